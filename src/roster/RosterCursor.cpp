/*
 * Follows the roster's own signals to place the current cell, so code that inserts rows or resets
 * the model need not move it.
 */
#include "RosterCursor.h"

#include "Roster.h"

RosterCursor::RosterCursor(Roster& roster, QObject* parent) : QItemSelectionModel(&roster, parent) {
    connect(&roster, &Roster::rowsInserted, this,
            [this](const QModelIndex&, int, int last) { setCurrentCell(last, Roster::NameColumn); });
    // The selection model drops its current index on a reset, so the place is noted beforehand.
    connect(&roster, &Roster::modelAboutToBeReset, this, [this] {
        m_rowBeforeReset = currentRow();
        m_columnBeforeReset = currentColumn();
    });
    connect(&roster, &Roster::modelReset, this, [this, &roster] {
        // From row 7 with 5 rows left, the cursor goes to row 4. An emptied roster gives row -1,
        // whose invalid index setCurrentCell ignores.
        if (m_rowBeforeReset >= 0)
            setCurrentCell(qMin(m_rowBeforeReset, roster.rowCount() - 1), m_columnBeforeReset);
    });
}

int RosterCursor::currentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int RosterCursor::currentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void RosterCursor::setCurrentCell(int row, int column) {
    const QModelIndex target = model()->index(row, column);
    if (target.isValid() && target != currentIndex())
        setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}
