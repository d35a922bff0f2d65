/*
 * Checks addresses character by character and converts their domains to ASCII. isValid applies the
 * length limits, splits at the last @ and passes the left side to isDotAtom and the right to
 * isDomain. The other two methods split at the same place but validate nothing: without an @,
 * withAsciiDomain takes the whole text as the domain and hasAsciiLocalPart takes it as the local
 * part.
 */
#include "MailAddress.h"

#include <QUrl>

namespace {
constexpr qsizetype MaxAddress = 254;
constexpr qsizetype MaxLocalPart = 64;

bool isAtomChar(QChar c) {
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    if (c.unicode() >= 0x80)
        return c.isLetterOrNumber() || c.isMark();
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || specials.contains(c);
}

bool isLabelChar(QChar c) {
    if (c.unicode() >= 0x80)
        return c.isLetterOrNumber() || c.isMark();
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

bool isDotAtom(QStringView text) {
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.')))
        return false;
    QChar previous;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (previous == QLatin1Char('.'))
                return false;
        } else if (!isAtomChar(c)) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool isDomain(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QStringView label : text.split(QLatin1Char('.'))) {
        // An empty label comes from a leading, trailing or doubled dot, so "example..org" and
        // "example.org." both fail.
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (!isLabelChar(c))
                return false;
    }
    return true;
}
} // namespace

bool MailAddress::isValid(const QString& address) {
    // isAtomChar accepts a hyphen, so a leading one has to be refused here.
    if (address.size() > MaxAddress || address.startsWith(QLatin1Char('-')))
        return false;
    // With two @ signs the first lands in the local part, where isAtomChar refuses it.
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    // The index of the @ is also the local part's length: -1 means no @, 0 an empty part, and 64
    // still passes.
    if (at < 1 || at > MaxLocalPart)
        return false;
    return isDotAtom(QStringView(address).left(at)) && isDomain(QStringView(address).mid(at + 1));
}

QString MailAddress::withAsciiDomain(const QString& address) {
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    const QString domain = address.mid(at + 1);
    const QByteArray ascii = QUrl::toAce(domain);
    if (ascii.isEmpty())
        return {};
    return address.left(at + 1) + QString::fromLatin1(ascii);
}

bool MailAddress::hasAsciiLocalPart(const QString& address) {
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    for (QChar c : QStringView(address).left(at < 0 ? address.size() : at))
        if (c.unicode() >= 0x80)
            return false;
    return true;
}
