/*
 * Turns the bytes of a vCard file into name and address pairs in one pass. logicalLines() first
 * rejoins lines that were broken for length, parse() splits each into name, parameters and raw
 * value, and read() collects the values between BEGIN and END. Values stay bytes until
 * decodedValue(), because quoted-printable has to be undone before the charset can be applied.
 */
#include "VCardReader.h"

#include "common/TextEncoding.h"

#include <QTextCodec>

namespace {
struct Property {
    QByteArray name;
    QList<QByteArray> parameters; // upper-cased, "TYPE=PREF" style or bare 2.1 words
    QByteArray value;
};

// Unfolds lines: a line that starts with a space or tab continues the previous one; a quoted-printable
// value that ends in "=" continues on the next line.
QList<QByteArray> logicalLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Only the first blank belongs to the fold: "FN:Jo" followed by " hn" becomes "FN:John".
        if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            lines.back() += line.mid(1);
            continue;
        }
        // The test looks at the line joined so far, so a value may run over several lines as long
        // as each piece ends in "=".
        if (!lines.isEmpty() && lines.back().endsWith('=') &&
            lines.back().toUpper().contains("QUOTED-PRINTABLE")) {
            lines.back().chop(1);
            lines.back() += line;
            continue;
        }
        lines.append(line);
    }
    return lines;
}

Property parse(const QByteArray& line) {
    Property property;
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return property;
    QList<QByteArray> head = line.left(colon).split(';');
    QByteArray name = head.takeFirst().trimmed().toUpper();
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) // "item1.EMAIL" groups
        name = name.mid(dot + 1);
    property.name = name;
    for (const QByteArray& parameter : head)
        property.parameters.append(parameter.trimmed().toUpper());
    property.value = line.mid(colon + 1);
    return property;
}

// "=C3=A9" becomes the two bytes C3 and A9. An "=" without two hexadecimal digits after it is kept
// as it is.
QByteArray quotedPrintableDecoded(const QByteArray& value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size()) {
            bool ok = false;
            const int byte = value.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

QString decodedValue(const Property& property) {
    QByteArray value = property.value;
    QByteArray charset;
    bool quotedPrintable = false;
    for (const QByteArray& parameter : property.parameters) {
        if (parameter == "QUOTED-PRINTABLE" || parameter == "ENCODING=QUOTED-PRINTABLE")
            quotedPrintable = true;
        else if (parameter.startsWith("CHARSET="))
            charset = parameter.mid(8);
    }
    if (quotedPrintable)
        value = quotedPrintableDecoded(value);
    if (!charset.isEmpty()) {
        // A charset that Qt has no codec for falls through to the general decoding below.
        if (QTextCodec* codec = QTextCodec::codecForName(charset))
            return codec->toUnicode(value);
    }
    return TextEncoding::decode(value);
}

// Backslash escapes of 3.0 and 4.0 values.
QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            // An escaped line break becomes a space, which keeps the text on one line; other
            // escaped characters stand for themselves, so "a\,b" gives "a,b". A lone backslash at
            // the end stays.
            out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QLatin1Char(' ') : next;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Accepts the bare 2.1 word PREF, PREF inside a TYPE list such as TYPE=HOME,PREF, and the 4.0 form
// PREF=1. PREF=2 does not count.
bool isPreferred(const Property& property) {
    for (const QByteArray& parameter : property.parameters) {
        if (parameter == "PREF" || parameter == "PREF=1")
            return true;
        if (parameter.startsWith("TYPE=") && parameter.mid(5).split(',').contains("PREF"))
            return true;
    }
    return false;
}

// "Family;Given;Additional;Prefix;Suffix" as "Given Family".
QString nameFromN(const QString& value) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Escapes are resolved while splitting, so that an escaped semicolon stays inside its
        // part. The value must therefore arrive here without having gone through unescaped().
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            current += value[++i];
        } else if (value[i] == QLatin1Char(';')) {
            parts.append(current);
            current.clear();
        } else {
            current += value[i];
        }
    }
    parts.append(current);
    QStringList ordered;
    // Prefix, given, additional, family, suffix: "Doe;Jane;Q.;Dr.;" gives "Dr. Jane Q. Doe".
    // Missing or blank parts leave no extra space.
    for (int index : {3, 1, 2, 0, 4})
        if (index < parts.size() && !parts[index].trimmed().isEmpty())
            ordered.append(parts[index].trimmed());
    return ordered.join(QLatin1Char(' '));
}
} // namespace

QList<VCardReader::Contact> VCardReader::read(const QByteArray& bytes) {
    QList<Contact> contacts;
    bool inCard = false;
    QString fn;
    QString n;
    QString firstEmail;
    QString preferredEmail;
    // A UTF-8 byte order mark would stick to the first BEGIN and keep that card from being
    // recognised.
    for (const QByteArray& line : logicalLines(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes)) {
        const Property property = parse(line);
        // Clearing everything here keeps values of a card that was never ended out of the next
        // one.
        if (property.name == "BEGIN" && property.value.trimmed().toUpper() == "VCARD") {
            inCard = true;
            fn.clear();
            n.clear();
            firstEmail.clear();
            preferredEmail.clear();
        } else if (property.name == "END" && property.value.trimmed().toUpper() == "VCARD" && inCard) {
            inCard = false;
            const QString email = preferredEmail.isEmpty() ? firstEmail : preferredEmail;
            // The name falls back from FN to N and finally to the address, so a contact never has
            // an empty name.
            const QString name = fn.isEmpty() ? n : fn;
            if (!email.isEmpty())
                contacts.append(Contact{name.isEmpty() ? email : name, email});
        } else if (inCard && property.name == "FN") {
            fn = unescaped(decodedValue(property)).trimmed();
        } else if (inCard && property.name == "N") {
            n = nameFromN(decodedValue(property));
        } else if (inCard && property.name == "EMAIL") {
            const QString email = unescaped(decodedValue(property)).trimmed();
            if (email.isEmpty())
                continue;
            if (firstEmail.isEmpty())
                firstEmail = email;
            if (preferredEmail.isEmpty() && isPreferred(property))
                preferredEmail = email;
        }
    }
    return contacts;
}
