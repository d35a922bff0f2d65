#pragma once

#include "roster/Roster.h"

#include <QList>
#include <QStringList>

// Every participant's row as its cells in `columns`, joined by "|".
inline QStringList rosterRows(const Roster& roster, const QList<int>& columns) {
    QStringList rows;
    for (int row = 0; row < roster.participantCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells.append(roster.text(row, column));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}
