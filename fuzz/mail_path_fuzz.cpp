// Feeds arbitrary bytes to the mail path: reply framing and capability parsing, message building,
// dot-stuffing, quoted-printable, the address check, and the update check's URL and version texts.
// The input is split at 0x01 bytes into the fields below; each property that must hold traps when broken.
#include "common/MailAddress.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpReplyBuffer.h"
#include "web/UpdateCheck.h"

#include <QByteArrayList>
#include <QString>

#include <cstdint>

namespace {
void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes quoted-printable as a receiver does: "=XX" is one byte, "=" at a line end is a soft break.
QByteArray fromQuotedPrintable(const QByteArray& encoded) {
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '=') {
            out += c;
            continue;
        }
        if (encoded.mid(i + 1, 2) == "\r\n") {
            i += 2;
            continue;
        }
        check(i + 2 < encoded.size());
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        check(high >= 0 && low >= 0);
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

// Every line ends with CR LF, no CR or LF stands alone, and no line is longer than 998 octets.
void checkLines(const QByteArray& text, qsizetype longest) {
    check(text.endsWith("\r\n"));
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf("\r\n", start);
        check(end >= 0);
        const QByteArray line = text.mid(start, end - start);
        check(!line.contains('\r') && !line.contains('\n'));
        check(line.size() <= longest);
        start = end + 2;
    }
}

void checkReplyFraming(const QByteArray& replies, const QByteArray& cuts) {
    SmtpReplyBuffer buffer;
    QByteArray taken;
    qsizetype position = 0;
    int cut = 0;
    while (position < replies.size()) {
        const qsizetype piece = cuts.isEmpty() ? replies.size() : 1 + uchar(cuts[cut++ % cuts.size()]);
        buffer.append(replies.mid(position, piece));
        position += piece;
        for (QByteArray reply = buffer.takeReply(); !reply.isEmpty(); reply = buffer.takeReply()) {
            check(reply.endsWith('\n'));
            // A reply ends at its first line without a continuation hyphen: every earlier line has one.
            const QList<QByteArray> lines = reply.chopped(1).split('\n');
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                check(lines[i].size() > 3 && lines[i][3] == '-');
            SmtpReplyBuffer::offers(reply, "AUTH", "LOGIN");
            SmtpReplyBuffer::offers(reply, "STARTTLS");
            taken += reply;
        }
        if (buffer.overflowed())
            break;
    }
    // Nothing is lost or doubled: what was handed out is a prefix of what arrived.
    check(replies.startsWith(taken));
    check(buffer.hasPartial() == (taken.size() < qMin(position, replies.size())));
}

void checkMessage(const QByteArrayList& fields, bool eightBit) {
    const auto field = [&](int i) { return i < fields.size() ? QString::fromUtf8(fields[i]) : QString(); };
    MimeMessage message;
    message.fromName = field(0);
    message.fromAddress = MailAddress::isValid(field(1)) ? field(1) : QStringLiteral("santa@example.org");
    message.toName = field(2);
    message.toAddress = MailAddress::isValid(field(3)) ? field(3) : QStringLiteral("ida@example.org");
    message.subject = field(4);
    message.body = field(5);

    const QByteArray bytes = message.toBytes(eightBit);
    checkLines(bytes, 998);
    // The header ends at the first empty line; every line before it is one of the program's fields or
    // the folded continuation of one, so no text can add a header of its own.
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    check(headerEnd > 0);
    static const QByteArrayList names = {
        "Date:",    "Message-ID:",   "From:",         "To:",
        "Subject:", "MIME-Version:", "Content-Type:", "Content-Transfer-Encoding:"};
    int seen = 0;
    for (const QByteArray& line : bytes.left(headerEnd).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.startsWith(' ') || text.startsWith('\t'))
            continue;
        bool known = false;
        for (const QByteArray& name : names)
            known = known || text.startsWith(name);
        check(known);
        ++seen;
    }
    check(seen == (message.fromAddress.isEmpty() ? 7 : 8));

    // The body comes back whole after quoted-printable decoding, in lines of at most 76 characters.
    QString normal = message.body;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray body = normal.toUtf8();
    const QByteArray encoded = MimeMessage::quotedPrintable(body);
    check(fromQuotedPrintable(encoded) == body);
    if (!encoded.isEmpty())
        checkLines(encoded + "\r\n", 76);

    // Dot-stuffing: no line is a lone ".", and removing one leading dot per line gives back the message.
    const QByteArray stuffed = MimeMessage::dotStuffed(bytes);
    check(!stuffed.contains("\r\n.\r\n") && !stuffed.startsWith(".\r\n"));
    QByteArray restored;
    for (qsizetype start = 0; start < stuffed.size();) {
        qsizetype end = stuffed.indexOf('\n', start);
        end = end < 0 ? stuffed.size() : end + 1;
        const QByteArray line = stuffed.mid(start, end - start);
        restored += line.startsWith('.') ? line.mid(1) : line;
        start = end;
    }
    check(restored == bytes);
}

void checkAddress(const QString& address) {
    if (!MailAddress::isValid(address))
        return;
    // A valid address can stand in a command, a header and a program's arguments as it is.
    static const QString forbidden = QStringLiteral(" \t\r\n<>,;:\"()[]\\");
    for (QChar c : address)
        check(!forbidden.contains(c) && c.unicode() >= 0x20 && c.unicode() != 0x7f);
    check(!address.startsWith(QLatin1Char('-')) && address.count(QLatin1Char('@')) == 1);
    check(address.size() <= 254);
}

void checkUpdateTexts(const QString& url, const QString& left, const QString& right) {
    QString host;
    QString path;
    if (UpdateCheck::splitUrl(url, host, path)) {
        check(path.startsWith(QLatin1Char('/')));
        check(!host.contains(QLatin1Char('/')));
    }
    const std::optional<int> forward = UpdateCheck::compareVersions(left, right);
    const std::optional<int> backward = UpdateCheck::compareVersions(right, left);
    check(forward.has_value() == backward.has_value());
    if (forward) {
        check(*forward == -*backward);
        check(*UpdateCheck::compareVersions(left, left) == 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool eightBit = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArrayList fields = bytes.split('\x01');
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QByteArray(); };

    checkMessage(fields, eightBit);
    checkReplyFraming(field(6), field(7));
    for (int i : {1, 3, 8})
        checkAddress(QString::fromUtf8(field(i)));
    checkUpdateTexts(QString::fromUtf8(field(9)), QString::fromUtf8(field(10)), QString::fromUtf8(field(11)));
    return 0;
}
