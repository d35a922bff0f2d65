/*
 * Holds the roster grid's column layout as one text and splits such a text into columns, in order
 * from left to right.
 */
#include "HeaderFormat.h"

QString HeaderFormat::rosterFormat() {
    return QStringLiteral(
        "   #    |"
        "<Exclusion # |"
        "<Participant Name                |"
        "<Email Address                     |"
        "<Secret Santa For                   |"
        "<Notes                                                                                  ");
}

QList<HeaderFormat::Column> HeaderFormat::parse(const QString& format) {
    QList<Column> columns;
    for (const QString& piece : format.split(QLatin1Char('|'))) {
        Column column;
        // "<Exclusion # " gives a left-aligned column with the segment "Exclusion # " and the
        // caption "Exclusion #".
        column.leftAligned = piece.startsWith(QLatin1Char('<'));
        column.segment = column.leftAligned ? piece.mid(1) : piece;
        column.caption = column.segment.trimmed();
        columns.append(column);
    }
    return columns;
}
