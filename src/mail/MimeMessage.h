#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A standard Internet message: Date, Message-ID, From, To, Subject, MIME-Version and a UTF-8 text/plain
// body, 8bit or quoted-printable. Display names and subjects outside ASCII become RFC 2047 encoded words;
// display names are quoted where RFC 5322 needs it; line breaks in header texts become spaces.
class MimeMessage {
public:
    QString fromName;
    QString fromAddress;
    QString toName;
    QString toAddress;
    QString subject;
    QString body;
    QDateTime date = QDateTime::currentDateTime();

    // The whole message with CR LF line ends and no dot-stuffing.
    QByteArray toBytes(bool eightBit) const;

    static QByteArray dotStuffed(const QByteArray& message);
    static QByteArray encodedWord(const QString& text);
    static QByteArray mailbox(const QString& name, const QString& address);
    static QByteArray quotedPrintable(const QByteArray& utf8);
};
