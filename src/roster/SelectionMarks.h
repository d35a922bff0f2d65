#pragma once

#include <QList>
#include <QString>

class CommandStates;
class QUndoStack;
class Roster;
class RosterCursor;

// Selection marks on participant names, and the commands that act on the marked set: group and
// individual exclusions, Clear Selected and Clear Exclusions. Each is one step on the undo stack.
class SelectionMarks {
public:
    SelectionMarks(Roster& roster, RosterCursor& cursor, const CommandStates& commands, QUndoStack& undo);

    // A press in the grid, after the current cell has moved to the pressed cell.
    void cellPressed(bool reSendMode);
    // Unmarks every row (Clear Selected).
    void clearMarks();
    // Empties every exclusion list and unmarks every row (Clear Exclusions). The current cell stays.
    void clearExclusions();
    // Unmarks every row without an undo step: before a drawing, on leaving re-send mode.
    void resetMarks();
    int markedCount() const;
    // The marked participants may not draw one another.
    void setGroupExclusion();
    // The participant on the current row may not draw any marked participant.
    void setIndividualExclusion();

private:
    QList<int> markedNumbers() const;
    void toggleMark(int row);
    // Pushes the change of `rows`' exclusion lists to `after` as one step and makes it.
    void changeExclusions(const QString& text, const QList<int>& rows, const QStringList& after);

    Roster& m_roster;
    RosterCursor& m_cursor;
    const CommandStates& m_commands;
    QUndoStack& m_undo;
};
