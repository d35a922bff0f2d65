/*
 * Reads and rewrites comma-separated participant numbers. canonicalValue decides which tokens
 * count as numbers: rewriteAfterRemoval and shifted leave the others as written, apart from a
 * token equal to the removed key, while validNumbers, and merge through it, drop them. join and
 * appendDecimal turn numbers back into text.
 */
#include "ExclusionList.h"

#include <algorithm>
#include <iterator>

int ExclusionList::canonicalValue(QStringView token) {
    // Nine digits always fit an int, so the sum below cannot overflow.
    if (token.isEmpty() || token.size() > 9)
        return -1;
    // "0" alone passes, "07" does not.
    if (token.size() > 1 && token.front() == QLatin1Char('0'))
        return -1;
    int value = 0;
    for (QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// With participant 3 of 5 removed, "2,3,4,5" becomes "2,3,4": the key "3" is dropped, 4 becomes 3
// and 5 becomes 4.
void ExclusionList::rewriteAfterRemoval(QString& list, const QString& removedKey, int removed,
                                        int lastOldNumber) {
    if (list.isEmpty())
        return;
    // One pass rewrites the text in place: a new token is never longer than the old one, so the write
    // position never overtakes the read position. Every token is read on its own, so a list that names
    // someone twice still names the same people afterwards.
    QChar* const data = list.data();
    const qsizetype size = list.size();
    qsizetype write = 0;
    qsizetype start = 0;
    bool firstOut = true;
    // Running up to size itself also reads the empty token after a trailing comma, so "2," keeps
    // its comma.
    while (start <= size) {
        qsizetype end = start;
        while (end < size && data[end] != QLatin1Char(','))
            ++end;
        const QStringView token(data + start, end - start);
        const qsizetype tokenStart = start;
        start = end + 1;

        if (token == removedKey)
            continue;
        const int value = canonicalValue(token);
        const int replacement = value > removed && value <= lastOldNumber ? value - 1 : -1;
        // A flag rather than a test for write being 0, because an empty first token writes nothing
        // and still needs a comma after it.
        if (!firstOut)
            data[write++] = QLatin1Char(',');
        firstOut = false;
        if (replacement >= 0) {
            write = appendDecimal(data + write, replacement) - data;
        } else if (write != tokenStart) {
            // Copying forwards is right although the ranges may overlap, since write lies before
            // tokenStart here.
            for (qsizetype i = 0; i < token.size(); ++i)
                data[write++] = data[tokenStart + i];
        } else {
            write += token.size();
        }
    }
    list.truncate(write);
}

QString ExclusionList::shifted(const QString& list, int offset, int lastNumber) {
    if (list.isEmpty() || offset == 0)
        return list;
    QString out;
    out.reserve(list.size() + 8);
    for (QStringView token : QStringView(list).tokenize(QLatin1Char(','))) {
        // The first token is the one starting at the list's own data. Testing only for an empty
        // result would lose a leading comma: ",2" moved on by 10 must give ",12".
        if (!out.isEmpty() || token.data() != list.constData())
            out += QLatin1Char(',');
        const int value = canonicalValue(token);
        if (value >= 1 && value <= lastNumber)
            out += QString::number(value + offset);
        else
            out += token;
    }
    return out;
}

QString ExclusionList::replaceFirst(const QString& list, QStringView from, QStringView to) {
    qsizetype start = 0;
    while (start <= list.size()) {
        qsizetype end = list.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = list.size();
        // Whole tokens are compared, so replacing "1" by "5" in "12,1" gives "12,5" and leaves the
        // 12 alone.
        if (QStringView(list).sliced(start, end - start) == from) {
            QString result = list;
            result.replace(start, end - start, to.toString());
            return result;
        }
        start = end + 1;
    }
    return list;
}

QList<int> ExclusionList::validNumbers(QStringView list, int lastNumber) {
    QList<int> numbers;
    if (list.isEmpty())
        return numbers;
    bool sorted = true;
    for (QStringView token : list.split(QLatin1Char(','))) {
        const int value = canonicalValue(token);
        if (value < 1 || value > lastNumber)
            continue;
        // An equal neighbour also clears the flag, because repeats are removed only in the sorting
        // branch below: "2,2" has to reach it.
        if (!numbers.isEmpty() && value <= numbers.back())
            sorted = false;
        numbers.append(value);
    }
    if (!sorted) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    return numbers;
}

QString ExclusionList::merge(const QString& existing, const QList<int>& sortedNumbers, int self,
                             int lastNumber) {
    const QList<int> own = validNumbers(existing, lastNumber);
    QList<int> merged;
    merged.reserve(own.size() + sortedNumbers.size());
    // Both inputs must be ascending; validNumbers ensures it for own, the caller for
    // sortedNumbers. For example, "2,5" merged with 3 and 5 for self 3 gives 2, 3, 5 and, after
    // join leaves out 3, "2,5".
    std::set_union(own.begin(), own.end(), sortedNumbers.begin(), sortedNumbers.end(),
                   std::back_inserter(merged));
    return join(merged, self);
}

QString ExclusionList::join(const QList<int>& numbers, int skip) {
    // Six characters per number hold five digits and a comma; a number of 100,000 or more could
    // write past the end.
    QString result(numbers.size() * 6, Qt::Uninitialized);
    QChar* out = result.data();
    QChar* const begin = out;
    for (int number : numbers) {
        if (number == skip)
            continue;
        if (out != begin)
            *out++ = QLatin1Char(',');
        out = appendDecimal(out, number);
    }
    result.truncate(out - begin);
    return result;
}

QChar* ExclusionList::appendDecimal(QChar* out, int number) {
    char digits[12];
    int length = 0;
    // Digits come out lowest first and are written back in reverse; the body runs once even for 0,
    // which gives "0".
    do {
        digits[length++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (length > 0)
        *out++ = QLatin1Char(digits[--length]);
    return out;
}
