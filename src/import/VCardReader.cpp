/*
 * Reads the contacts of a vCard file as pairs of name and address. The bytes are first brought to
 * an ASCII-compatible form, then unfolded into logical lines, and each line is split into a
 * property with its parameters and raw value. Properties gather until their card ends; only then
 * are values decoded, because a charset declared on one property may apply to the others of that
 * card. The best address and name are then picked, and a card without an address is just counted.
 */
#include "VCardReader.h"

#include "common/FileBytes.h"
#include "common/TextEncoding.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextCodec>

#include <new>

namespace {
// Gives the free functions here a fixed translation context without a QObject.
QString tr(const char* text) {
    return QCoreApplication::translate("VCardReader", text);
}

// A parameter as written: "TYPE=home,pref" gives TYPE with two values; a bare 2.1 word ("PREF",
// "QUOTED-PRINTABLE") has an empty name. Names and values are upper-cased, quotes removed.
struct Parameter {
    QByteArray name;
    QList<QByteArray> values;
};

// One logical line taken apart. The name is upper-cased and has no group prefix; the value is
// still as written, with its transfer encoding, charset and escapes in place.
struct Property {
    QByteArray name;
    QList<Parameter> parameters;
    QByteArray value;

    // Compares exactly, which works because parse() upper-cases names and values; pass upper-case
    // words. An empty parameter name looks among the bare 2.1 words.
    bool hasWord(const QByteArray& parameterName, const QByteArray& word) const {
        for (const Parameter& parameter : parameters)
            if (parameter.name == parameterName && parameter.values.contains(word))
                return true;
        return false;
    }
    QByteArray first(const QByteArray& parameterName) const {
        for (const Parameter& parameter : parameters)
            if (parameter.name == parameterName && !parameter.values.isEmpty())
                return parameter.values.front();
        return {};
    }
    bool quotedPrintable() const {
        return hasWord("ENCODING", "QUOTED-PRINTABLE") || hasWord({}, "QUOTED-PRINTABLE");
    }
    bool base64() const {
        return hasWord("ENCODING", "BASE64") || hasWord("ENCODING", "B") || hasWord({}, "BASE64");
    }
    // 1 is the most preferred; 101 for a value without any preference.
    int preference() const {
        // PREF=20 gives 20, while TYPE=home,pref or a bare PREF gives 1. A PREF value that is no
        // number from 1 to 100 is passed over.
        for (const Parameter& parameter : parameters) {
            if (parameter.name == "PREF") {
                bool ok = false;
                const int rank = parameter.values.value(0).toInt(&ok);
                if (ok && rank >= 1 && rank <= 100)
                    return rank;
            }
        }
        return hasWord("TYPE", "PREF") || hasWord({}, "PREF") ? 1 : 101;
    }
};

// Where the head of a line ("NAME;PARAM=...") ends: the first colon outside double quotes.
qsizetype headEnd(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

// Drops the quotes while splitting. The result has at least one part, even for empty text, which
// parse() relies on when it takes the first.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    parts.append(current);
    return parts;
}

Property parse(const QByteArray& line) {
    Property property;
    const qsizetype colon = headEnd(line);
    if (colon < 0)
        return property;
    QList<QByteArray> head = splitOutsideQuotes(line.left(colon), ';');
    QByteArray name = head.takeFirst().trimmed().toUpper();
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) // "item1.EMAIL" groups
        name = name.mid(dot + 1);
    property.name = name;
    for (const QByteArray& text : head) {
        Parameter parameter;
        QByteArray values = text.trimmed();
        if (const qsizetype equals = values.indexOf('='); equals >= 0) {
            parameter.name = values.left(equals).trimmed().toUpper();
            values = values.mid(equals + 1);
        }
        // The quotes are already gone, so TYPE="home,pref" gives two values just as TYPE=home,pref
        // does.
        for (const QByteArray& value : values.split(','))
            parameter.values.append(value.trimmed().toUpper());
        property.parameters.append(parameter);
    }
    property.value = line.mid(colon + 1);
    return property;
}

// Lets logicalLines() tell a soft line break from base64 padding: both end a line in "=", but only
// a quoted-printable value goes on with the next line for that reason.
bool isQuotedPrintableHead(const QByteArray& line) {
    const qsizetype colon = headEnd(line);
    return colon >= 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Unfolds lines ending in CR LF, LF or CR alone. A quoted-printable value ending in "=" continues with the
// next line exactly as it stands; a line starting with a space or tab continues the previous one, without
// that first blank in 3.0 and 4.0 and with it in 2.1, whose folding keeps the text's own space.
QList<QByteArray> logicalLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    bool version21 = false;
    bool currentIsQuotedPrintable = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArray line = bytes.mid(start, end - start);
        start = end;
        // CR LF must count as one line end. Taken as two, it would put an empty line in between,
        // and a folded line would be joined to that instead of to its property.
        if (start < bytes.size() && bytes[start] == '\r')
            ++start;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;

        // Tested before folding, so that a blank at the start of the continuation is kept in any
        // version. The flag still describes the line that began the value, so several soft breaks
        // in a row work.
        if (!lines.isEmpty() && currentIsQuotedPrintable && lines.back().endsWith('=')) {
            lines.back().chop(1);
            lines.back() += line;
            continue;
        }
        if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            // "NOTE:ab" followed by " cd" becomes "NOTE:abcd" in 3.0 and "NOTE:ab cd" in 2.1.
            lines.back() += version21 ? line : line.mid(1);
            continue;
        }
        const QByteArray upper = line.trimmed().toUpper();
        // A file may mix versions, so each card starts with the blank-dropping rule until its own
        // VERSION line says 2.1.
        if (upper == "BEGIN:VCARD")
            version21 = false;
        else if (upper.startsWith("VERSION:"))
            version21 = upper.mid(8).trimmed() == "2.1";
        currentIsQuotedPrintable = isQuotedPrintableHead(line);
        lines.append(line);
    }
    return lines;
}

QByteArray quotedPrintableDecoded(const QByteArray& value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Two characters must follow the "=". "=C3=A9" gives the two bytes of a UTF-8 "é"; a pair
        // that is no hex number, as in "=ZZ", stays as written.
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

// Text without any declared charset: UTF-8 when it is valid UTF-8, else the system's encoding when that is
// not UTF-8, else Windows-1252.
QString undeclaredText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QTextCodec* locale = QTextCodec::codecForLocale();
    // 106 is the registered number of UTF-8, which has just failed on these bytes. The system's
    // encoding is accepted only if it converts them without an invalid character.
    if (locale && locale->mibEnum() != 106) {
        QTextCodec::ConverterState state;
        const QString local = locale->toUnicode(bytes.constData(), int(bytes.size()), &state);
        if (state.invalidChars == 0)
            return local;
    }
    return TextEncoding::decode(bytes);
}

struct CardContext {
    QByteArray charset;       // the charset some property of the card declares, used for all of its text
    bool unicodeFile = false; // the file was UTF-16 and is already UTF-8 here: charsets do not apply
};

QString decodedValue(const Property& property, const CardContext& card) {
    // The transfer encoding is undone before the charset is applied, since one character may be
    // spread over several encoded bytes.
    QByteArray value = property.value;
    if (property.quotedPrintable())
        value = quotedPrintableDecoded(value);
    else if (property.base64())
        value = QByteArray::fromBase64(value);
    if (card.unicodeFile)
        return QString::fromUtf8(value);
    QByteArray charset = property.first("CHARSET");
    // A property's own charset goes before the card's. A name that QTextCodec does not know falls
    // through to the guess for undeclared text.
    if (charset.isEmpty())
        charset = card.charset;
    if (!charset.isEmpty()) {
        if (QTextCodec* codec = QTextCodec::codecForName(charset))
            return codec->toUnicode(value);
    }
    return undeclaredText(value);
}

// Backslash escapes of 3.0 and 4.0 values.
QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            // Stepping over the escaped character keeps it from being read again: two backslashes
            // and an "n" give one backslash and an "n", not a blank. A backslash at the very end
            // is kept.
            const QChar next = text[++i];
            out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QLatin1Char(' ') : next;
            continue;
        }
        out += text[i];
    }
    return out;
}

// "Family;Given;Additional;Prefix;Suffix" as "Prefix Given Additional Family Suffix".
QString nameFromN(const QString& value) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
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
    for (int index : {3, 1, 2, 0, 4})
        if (index < parts.size() && !parts[index].trimmed().isEmpty())
            ordered.append(parts[index].trimmed());
    return ordered.join(QLatin1Char(' '));
}

// The first non-empty value of the most preferred property of a name.
QString preferred(const QList<Property>& properties, const QByteArray& name, const CardContext& card) {
    QString best;
    // Above the 101 of a value without preference, so that such a value can still be chosen.
    int bestRank = 1000;
    for (const Property& property : properties) {
        if (property.name != name)
            continue;
        const int rank = property.preference();
        // Among equal ranks the first in the card wins. The rank is only taken over along with a
        // non-empty value, so an empty preferred EMAIL does not block a plain one after it.
        if (rank >= bestRank)
            continue;
        const QString value = unescaped(decodedValue(property, card)).trimmed();
        if (value.isEmpty())
            continue;
        best = value;
        bestRank = rank;
    }
    return best;
}

// Adds the card's contact; a card without an address is counted instead.
void finishCard(const QList<Property>& properties, bool unicodeFile, QList<VCardReader::Contact>& contacts,
                int& withoutAddress) {
    CardContext card;
    card.unicodeFile = unicodeFile;
    // The first charset found on any property serves those that declare none.
    for (const Property& property : properties) {
        card.charset = property.first("CHARSET");
        if (!card.charset.isEmpty())
            break;
    }
    const QString email = preferred(properties, "EMAIL", card);
    if (email.isEmpty()) {
        ++withoutAddress;
        return;
    }
    QString name = preferred(properties, "FN", card);
    if (name.isEmpty()) {
        for (const Property& property : properties) {
            if (property.name == "N") {
                // Passed on without unescaped(), as nameFromN() splits and unescapes in one pass.
                name = nameFromN(decodedValue(property, card));
                break;
            }
        }
    }
    contacts.append(VCardReader::Contact{name.isEmpty() ? email : name, email});
}

// The line and property splitting compares single bytes, which UTF-16 text would defeat with its
// zero bytes.
QByteArray utf16AsUtf8(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding);
    const QString text = decoder.decode(bytes);
    return text.toUtf8();
}

// UTF-16 (by byte-order mark, or by the zero bytes of plain ASCII text) becomes UTF-8.
QByteArray unicodeAsUtf8(const QByteArray& bytes, bool& wasUtf16) {
    wasUtf16 = true;
    if (bytes.startsWith("\xFF\xFE"))
        return utf16AsUtf8(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return utf16AsUtf8(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2));
    // Without a mark, the first two characters decide: "BE" is 42 00 45 00 in little-endian order
    // and 00 42 00 45 in big-endian.
    if (bytes.size() >= 4 && bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0)
        return utf16AsUtf8(QStringDecoder::Utf16LE, bytes);
    if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0)
        return utf16AsUtf8(QStringDecoder::Utf16BE, bytes);
    wasUtf16 = false;
    // A UTF-8 mark left in place would stick to the first BEGIN and hide that card's start.
    // Declared charsets still apply here, since the flag is false.
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

bool isCardLine(const Property& property, const char* what) {
    return property.name == what && property.value.trimmed().toUpper() == "VCARD";
}
} // namespace

QList<VCardReader::Contact> VCardReader::read(const QByteArray& bytes, QString* error, int* skipped) {
    QList<Contact> contacts;
    int withoutAddress = 0;
    bool unicodeFile = false;
    const QByteArray text = unicodeAsUtf8(bytes, unicodeFile);
    bool sawCard = false;
    bool inCard = false;
    int nested = 0; // depth inside AGENT cards, whose lines belong to the agent, not to the contact
    bool agentOpen = false;
    QList<Property> properties;
    for (const QByteArray& line : logicalLines(text)) {
        const Property property = parse(line);
        if (isCardLine(property, "BEGIN")) {
            sawCard = true;
            // A BEGIN right after an empty AGENT property opens the agent's card. The depth goes
            // to 1, its lines are skipped, its END brings the depth back to 0, and the outer card
            // goes on collecting.
            if (inCard && (agentOpen || nested > 0)) {
                ++nested;
            } else {
                if (inCard) // a card left without its end line
                    finishCard(properties, unicodeFile, contacts, withoutAddress);
                inCard = true;
                properties.clear();
            }
            agentOpen = false;
        } else if (isCardLine(property, "END")) {
            if (nested > 0) {
                --nested;
            } else if (inCard) {
                finishCard(properties, unicodeFile, contacts, withoutAddress);
                inCard = false;
            }
            agentOpen = false;
        } else if (inCard && nested == 0 && !property.name.isEmpty()) {
            properties.append(property);
            // Any other named property closes the wait for an agent's card again; a blank line,
            // having no name, leaves it open.
            agentOpen = property.name == "AGENT" && property.value.trimmed().isEmpty();
        }
    }
    // A text that stops before the END line still yields its last contact.
    if (inCard)
        finishCard(properties, unicodeFile, contacts, withoutAddress);
    if (skipped)
        *skipped = withoutAddress;
    // Cleared on success, so an earlier message does not linger. An empty file is no error, nor is
    // one whose cards all lack an address; the skipped count tells of those.
    if (error)
        *error = sawCard || text.trimmed().isEmpty() ? QString() : tr("The file holds no vCard contacts.");
    return contacts;
}

VCardReader::Book VCardReader::readFile(const QString& path) {
    Book book;
    // Reading and parsing both hold large buffers; running out of memory in either becomes an
    // error text in the returned book instead of an exception for the caller.
    try {
        QByteArray bytes;
        if (FileBytes::read(path, bytes, &book.error, MaxFileBytes))
            book.contacts = read(bytes, &book.error, &book.withoutAddress);
    } catch (const std::bad_alloc&) {
        book.contacts.clear();
        book.error = tr("There is not enough memory to read it.");
    }
    return book;
}
