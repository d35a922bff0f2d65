/*
 * Turns the fields of a message into the bytes that go out. toBytes() writes the headers, with
 * names passing through mailbox() and long or non-ASCII texts through encodedWord(), then picks
 * the body's encoding by its longest line. Line ends are made uniform before that choice, since
 * the measuring and quotedPrintable() both count on CR LF. dotStuffed() is a separate step on
 * finished bytes, needed where a message travels in an SMTP DATA command.
 */
#include "MimeMessage.h"

#include <QUrl>
#include <QUuid>

namespace {
// Header texts longer than this go out as encoded words, which fold; no header line then comes near the
// 998-octet limit of a line.
constexpr qsizetype MaxPlainHeaderText = 200;

// A line break left in a name or subject would begin a new header line. CR LF goes first, so that
// the pair gives one space and not two.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.remove(QChar(0));
    return text;
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80 || (c.unicode() < 0x20 && c != QLatin1Char('\t')))
            return false;
    return true;
}

// Characters that may stand in a display name without quotes (RFC 5322 atext and spaces).
bool isAtomText(const QString& text) {
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    for (QChar c : text)
        if (specials.contains(c))
            return false;
    return true;
}

// Everything is brought down to LF before it is turned into CR LF; replacing LF directly would
// make CR CR LF of an existing pair. "a\rb\r\nc" gives "a\r\nb\r\nc".
QByteArray normalisedLines(const QString& text) {
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return normal.toUtf8();
}
} // namespace

QByteArray MimeMessage::encodedWord(const QString& text) {
    // Encoded words of at most 75 characters, split between whole UTF-8 sequences, after a space where
    // the word holds one (a reader may show a gap where two encoded words meet).
    QByteArray result;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one piece, because half a pair has no UTF-8 form.
        QString piece(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            piece += text[++i];
        const QByteArray bytes = piece.toUtf8();
        // 45 bytes give 60 Base64 characters, and with the 12 of the frame a word has 72. When the
        // next piece does not fit, the chunk is cut after its last space and the rest moves on to
        // the next word; without a usable space the whole chunk goes out.
        while (chunk.size() + bytes.size() > 45) {
            const qsizetype space = chunk.lastIndexOf(' ');
            if (space <= 0 || space == chunk.size() - 1) {
                flush();
                break;
            }
            // A space byte is never part of a longer UTF-8 sequence, so the split after it is safe.
            const QByteArray rest = chunk.mid(space + 1);
            chunk.truncate(space + 1);
            flush();
            chunk = rest;
        }
        chunk += bytes;
    }
    flush();
    return result;
}

QByteArray MimeMessage::mailbox(const QString& name, const QString& address) {
    const QString display = oneLine(name).trimmed();
    QByteArray phrase;
    if (display.isEmpty())
        return "<" + address.toUtf8() + ">";
    // Encoded words fold into lines of their own, so even a very long name keeps every line short.
    if (!isAscii(display) || display.size() > MaxPlainHeaderText) {
        phrase = encodedWord(display);
    } else if (isAtomText(display)) {
        phrase = display.toLatin1();
    } else {
        QString quoted = display;
        // Backslashes go first: otherwise those put before the quotes would be doubled themselves.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
        phrase = "\"" + quoted.toLatin1() + "\"";
    }
    return phrase + " <" + address.toUtf8() + ">";
}

QByteArray MimeMessage::quotedPrintable(const QByteArray& utf8) {
    QByteArray out;
    int lineLength = 0;
    const auto put = [&](const QByteArray& piece) {
        // 75 leaves room for the "=" of the soft break, within the 76 characters quoted-printable
        // allows. An escape such as =C3 comes as one piece and is never split.
        if (lineLength + piece.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += int(piece.size());
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8[i]);
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
            out += "\r\n";
            lineLength = 0;
            ++i;
            continue;
        }
        // A space or tab at the end of a line may get lost on the way, so it is written as =20 or
        // =09. A dot that begins a body line becomes =2E.
        const bool lineEnd = i + 1 == utf8.size() || utf8[i + 1] == '\r';
        const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEnd);
        if (plain && !(c == '.' && lineLength == 0))
            put(QByteArray(1, char(c)));
        else
            put("=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
    }
    return out;
}

QByteArray MimeMessage::toBytes(bool eightBit) const {
    const QByteArray body = normalisedLines(this->body);
    QByteArray message;
    message += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    const QByteArray domain = QUrl::toAce(fromAddress.section(QLatin1Char('@'), 1));
    message += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
               (domain.isEmpty() ? QByteArray("kringlet.invalid") : domain) + ">\r\n";
    if (!fromAddress.isEmpty())
        message += "From: " + mailbox(fromName, fromAddress) + "\r\n";
    message += "To: " + mailbox(toName, toAddress) + "\r\n";
    const QString subjectLine = oneLine(subject);
    message += "Subject: " +
               (isAscii(subjectLine) && subjectLine.size() <= MaxPlainHeaderText ? subjectLine.toLatin1()
                                                                                 : encodedWord(subjectLine)) +
               "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    qsizetype longest = 0;
    for (qsizetype start = 0; start < body.size();) {
        qsizetype end = body.indexOf('\n', start);
        if (end < 0)
            end = body.size();
        // The length counts the CR but not the LF: a line of 996 octets measures 997 and can go as
        // 8bit, one of 997 measures 998 and makes the body quoted-printable.
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    if (eightBit && longest < 998) {
        message += "Content-Transfer-Encoding: 8bit\r\n\r\n";
        message += body;
    } else {
        message += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        message += quotedPrintable(body);
    }
    if (!message.endsWith("\r\n"))
        message += "\r\n";
    return message;
}

// The receiving server takes the added dot off again; the lone dot that ends the data is not added
// here.
QByteArray MimeMessage::dotStuffed(const QByteArray& message) {
    QByteArray out;
    out.reserve(message.size() + 16);
    bool lineStart = true;
    for (char c : message) {
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = c == '\n';
    }
    return out;
}
