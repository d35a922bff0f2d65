#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the contacts of a vCard file (2.1, 3.0 and 4.0, as mail clients and phones export them): UTF-8 or
// UTF-16 by byte-order mark, any line ends, folded lines, quoted-printable and Base64 values with their
// charsets, quoted parameter values, several EMAIL and FN lines (the preferred one, else the first), and N
// when there is no FN. Nested AGENT cards belong to their parent; contacts without an address are left out.
class VCardReader {
public:
    struct Contact {
        QString name;
        QString email;
    };
    // The contacts of a file, or why the file could not be read.
    struct Book {
        QList<Contact> contacts;
        QString error;          // empty when the file was read
        int withoutAddress = 0; // cards left out for having no e-mail address
    };

    // Empty text and text with no card in it give no contacts; `error` (when given) says so for the latter.
    // `skipped` (when given) is told how many cards were left out for having no address.
    static QList<Contact> read(const QByteArray& bytes, QString* error = nullptr, int* skipped = nullptr);
    // A file larger than MaxFileBytes, or one that does not fit in memory, gives the reason as its error.
    static Book readFile(const QString& path);
    // Far more than any address book's size.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
};
