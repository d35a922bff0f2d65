#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the contacts of a vCard file (2.1, 3.0 and 4.0, as mail clients and phones export them): folded
// lines, quoted-printable values with their charsets, several EMAIL lines (the preferred one, else the
// first), and FN, or N when there is no FN, for the name. Contacts without an e-mail address are left out.
class VCardReader {
public:
    struct Contact {
        QString name;
        QString email;
    };
    static QList<Contact> read(const QByteArray& bytes);
};
