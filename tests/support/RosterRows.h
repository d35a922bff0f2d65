#pragma once

#include "roster/Roster.h"

#include <QList>
#include <QStringList>

// Every grid row as its cells in `columns`, joined by "|" (an empty roster's one blank row included).
inline QStringList rosterRows(const Roster& roster, const QList<int>& columns) {
    QStringList rows;
    for (int row = 1; row < roster.gridRowCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells.append(roster.text(row, column));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}
