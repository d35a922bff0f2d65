#include "ExclusionList.h"

#include <QSet>

#include <algorithm>

int ExclusionList::canonicalValue(QStringView token) {
    if (token.isEmpty() || token.size() > 9)
        return -1;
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

QString ExclusionList::afterRemoval(const QString& list, const QString& removedKey, int removed, int lastOldNumber) {
    const QList<QStringView> tokens = QStringView(list).split(QLatin1Char(','));
    if (tokens.size() == 1 && tokens.front() == removedKey)
        return QString();

    qsizetype removedAt = -1;
    QList<qsizetype> shifted; // indexes of tokens that get a new number
    int lastSeen = -1;        // tokens built by the program ascend, so a repeat is only possible below this
    QSet<int> seen;
    bool ascending = true;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (removedAt < 0 && tokens[i] == removedKey) {
            removedAt = i;
            continue;
        }
        const int value = canonicalValue(tokens[i]);
        if (value < 0)
            continue;
        if (ascending && value <= lastSeen) {
            ascending = false;
            for (qsizetype j = 0; j < i; ++j)
                if (j != removedAt && canonicalValue(tokens[j]) >= 0)
                    seen.insert(canonicalValue(tokens[j]));
        }
        const bool first = ascending ? true : !seen.contains(value);
        if (ascending)
            lastSeen = value;
        else
            seen.insert(value);
        if (first && value > removed && value <= lastOldNumber)
            shifted.append(i);
    }
    if (removedAt < 0 && shifted.isEmpty())
        return list;

    QString result;
    result.reserve(list.size());
    qsizetype next = 0;
    bool firstOut = true;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i == removedAt)
            continue;
        if (!firstOut)
            result.append(QLatin1Char(','));
        firstOut = false;
        if (next < shifted.size() && shifted[next] == i) {
            result.append(QString::number(canonicalValue(tokens[i]) - 1));
            ++next;
        } else {
            result.append(tokens[i]);
        }
    }
    return result;
}

QString ExclusionList::replaceFirst(const QString& list, QStringView from, QStringView to) {
    qsizetype start = 0;
    while (start <= list.size()) {
        qsizetype end = list.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = list.size();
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

QString ExclusionList::join(const QList<int>& numbers, int skip) {
    QString result;
    result.reserve(numbers.size() * 6);
    for (int number : numbers) {
        if (number == skip)
            continue;
        if (!result.isEmpty())
            result.append(QLatin1Char(','));
        result.append(QString::number(number));
    }
    return result;
}
