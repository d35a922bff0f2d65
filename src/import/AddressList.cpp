/*
 * Turns pasted mail recipients into name and address pairs. parse() cuts a header name off the
 * start of each line, items() splits the joined text into parts, and each part that is not blank
 * is read either as a name with an address in angle brackets or as a bare address. plainAddress()
 * checks each address found, and the first failure gives up the whole text, so a caller gets a
 * full list or none.
 */
#include "AddressList.h"

#include <QRegularExpression>

namespace {
// "To:", "Cc:" and their German, French, Spanish, Dutch and Italian names, where a copied header begins.
const QRegularExpression& headerName() {
    static const QRegularExpression expression(
        QStringLiteral(R"(^\s*(to|cc|bcc|an|kopie|blindkopie|a|à|para|aan|per|copie|cci|cco|ccn)\s*:)"),
        QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// The text must be one address from end to end: ann@localhost passes, since no dot is asked for,
// while a second @, a blank or a bracket inside it fails.
bool plainAddress(QStringView text) {
    static const QRegularExpression expression(QStringLiteral(R"(^[^\s@<>",;()]+@[^\s@<>",;()]+$)"));
    return expression.match(text).hasMatch();
}

// The parts between separators outside quotes, angle brackets and comments.
QStringList items(QStringView text) {
    QStringList parts;
    QString current;
    bool quoted = false;
    int angle = 0;
    int comment = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // An escaped character is copied together with its backslash, so that an escaped quote
            // does not end the quotes. displayName() drops the backslash later.
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                current += c;
                current += text[++i];
                continue;
            }
            if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('<')) {
            ++angle;
        } else if (c == QLatin1Char('>')) {
            // A stray closing bracket must not push the depth below zero, or the separators after
            // it would no longer split.
            angle = qMax(0, angle - 1);
        } else if (c == QLatin1Char('(')) {
            ++comment;
        } else if (c == QLatin1Char(')')) {
            comment = qMax(0, comment - 1);
        } else if (angle == 0 && comment == 0 &&
                   (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\n') ||
                    c == QLatin1Char('\r'))) {
            parts.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // The last part has no separator after it. Empty text therefore gives one empty part, which
    // parse() skips.
    parts.append(current);
    return parts;
}

// A display name without its quotes, escapes and comments.
QString displayName(QStringView text) {
    QString name;
    bool quoted = false;
    int comment = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < text.size())
            name += text[++i];
        else if (c == QLatin1Char('"') && comment == 0)
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++comment;
        else if (!quoted && c == QLatin1Char(')'))
            comment = qMax(0, comment - 1);
        else if (comment == 0)
            name += c;
    }
    return name.simplified();
}
} // namespace

std::optional<QList<AddressList::Address>> AddressList::parse(QStringView text) {
    QString body;
    body.reserve(text.size());
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch header = headerName().match(line);
        body += header.hasMatch() ? line.sliced(header.capturedEnd()) : line;
        body += QLatin1Char('\n');
    }
    QList<Address> addresses;
    for (const QString& item : items(body)) {
        const QString part = item.trimmed();
        if (part.isEmpty())
            continue;
        Address address;
        // The last < opens the address: in X <a@b> it stands at index 2 of 7 characters, so
        // sliced(3, 3) gives a@b.
        const qsizetype open = part.lastIndexOf(QLatin1Char('<'));
        if (open >= 0 && part.endsWith(QLatin1Char('>'))) {
            address.email = part.sliced(open + 1, part.size() - open - 2).trimmed();
            address.name = displayName(QStringView(part).left(open));
        } else {
            address.email = displayName(part); // a comment after a bare address goes
        }
        if (!plainAddress(address.email))
            return std::nullopt;
        if (address.name.isEmpty()) {
            address.name = address.email.left(address.email.indexOf(QLatin1Char('@')));
            address.nameFromAddress = true;
        }
        addresses.append(address);
    }
    // Blank text, or a header name with nothing after it, counts as no list rather than an empty
    // one.
    if (addresses.isEmpty())
        return std::nullopt;
    return addresses;
}
