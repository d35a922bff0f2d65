#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

// Exclusion lists are kept as text: participant numbers separated by "," with no spaces, exactly as the
// grid shows them and list files store them. These helpers rewrite such texts token by token, so a list
// read from a file keeps whatever odd tokens it holds where the rules leave them alone.
class ExclusionList {
public:
    // The value of a token written as a plain decimal number (no sign, no leading zero, no spaces), or -1.
    static int canonicalValue(QStringView token);

    // Rewrites a list for participant `removed` (whose "#" text is `removedKey`) leaving a roster whose
    // participants after it, numbered removed + 1 to lastOldNumber, each move up by one: every token
    // equal to the key is dropped, and every token naming a moved participant gets its new number.
    static void rewriteAfterRemoval(QString& list, const QString& removedKey, int removed, int lastOldNumber);

    // The list with every number from 1 to lastNumber moved on by `offset`, for a list of participants
    // appended after `offset` others; other tokens stay as they are.
    static QString shifted(const QString& list, int offset, int lastNumber);

    // The list with its first token equal to `from` replaced by `to`.
    static QString replaceFirst(const QString& list, QStringView from, QStringView to);

    // The numbers 1 to rowCount - 1 that the list names, ascending and without repeats.
    static QList<int> validNumbers(QStringView list, int lastNumber);

    // The union of a list and sorted numbers, without `self`, ascending and without repeats; numbers of
    // the list that name no participant up to lastNumber are dropped. This is the group exclusion's merge.
    static QString merge(const QString& existing, const QList<int>& sortedNumbers, int self, int lastNumber);

    // Joins non-negative numbers below 100,000 with ",", leaving out `skip`.
    static QString join(const QList<int>& numbers, int skip = -1);
    // Writes a non-negative number in decimal at `out`; returns the position after it.
    static QChar* appendDecimal(QChar* out, int number);
};
