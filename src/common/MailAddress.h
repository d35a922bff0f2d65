#pragma once

#include <QString>

// E-mail addresses as the program sends to them: "local@domain" with a dot-atom local part and a domain
// of letter, digit and hyphen labels (letters outside ASCII allowed in both). Nothing that could change
// an SMTP command, a header or a mail program's arguments passes: no spaces, control characters, angle
// brackets, commas, semicolons, colons, quotes, and no leading "-".
class MailAddress {
public:
    static bool isValid(const QString& address);
    // The address with its domain in ASCII (IDNA); empty when the domain has no ASCII form.
    static QString withAsciiDomain(const QString& address);
    static bool hasAsciiLocalPart(const QString& address);
};
