#pragma once

#include <QItemSelectionModel>

class Roster;

// The roster's current cell, shared by the grid and the commands that act on "the current row". It
// moves to the last participant added, and keeps its place (within the roster) when the roster is
// put back by an undo.
class RosterCursor : public QItemSelectionModel {
    Q_OBJECT
public:
    explicit RosterCursor(Roster& roster, QObject* parent = nullptr);

    // -1 while there is no current cell.
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);

private:
    int m_rowBeforeReset = -1;
    int m_columnBeforeReset = -1;
};
