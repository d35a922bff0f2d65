/*
 * Checks the SMTP server, sender address and sender name in that order and reports the first
 * problem found.
 */
#include "SmtpSettingsCheck.h"

#include "AppSettings.h"
#include "common/MailAddress.h"

bool SmtpSettingsCheck::splitServer(const QString& server, QString* host, quint16* port) {
    const QString text = server.trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? text : text.left(colon);
    bool ok = true;
    // "mail.example:587" gives 587. An empty, non-numeric or over 65535 port clears ok, and the
    // port is then passed out as 0.
    const quint16 number = colon < 0 ? 25 : text.mid(colon + 1).toUShort(&ok);
    if (host)
        *host = name;
    if (port)
        *port = ok ? number : 0;
    // The dot may not come first: "a.bc" passes, ".abc" does not.
    return ok && number != 0 && name.size() >= 4 && name.indexOf(QLatin1Char('.')) >= 1;
}

QString SmtpSettingsCheck::problem(const AppSettings& settings) {
    if (!splitServer(settings.smtpServer, nullptr, nullptr))
        return tr("Invalid SMTP Server entry");
    const QString account = settings.senderAddress.trimmed();
    if (account.size() < 6 || !MailAddress::isValid(account))
        return tr("Invalid SMTP email address entry");
    if (settings.senderName.size() <= 2)
        return tr("Invalid SMTP name entry, must be longer than 2 characters");
    // Only a name of exactly 3 characters gets here and fails.
    if (settings.senderName.size() < 4)
        return tr("Your name must be at least 4 characters long to send through your SMTP server.");
    return {};
}
