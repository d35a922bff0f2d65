#pragma once

#include <QList>
#include <QString>

class CommandStates;
class Roster;

// Selection marks on participant names, and the commands that act on the marked set: group and
// individual exclusions, Clear Selected and Clear Exclusions.
class SelectionMarks {
public:
    SelectionMarks(Roster& roster, const CommandStates& commands);

    // A press in the grid, after the current cell has moved to the pressed cell.
    void MSFlexGrid_MouseDown(bool reSendMode);
    // Unmarks every row; with the flag, also empties every exclusion list. The current cell stays.
    void ResetSelection(bool bClearExclusions);
    void ClearSelected() { ResetSelection(false); }
    void ClearExclusions() { ResetSelection(true); }
    int CountSelected() const;
    // The marked participants may not draw one another.
    void SetGroupExclusion();
    // The participant on the current row may not draw any marked participant.
    void SetIndividualExclusion();

private:
    QList<int> markedNumbers() const;
    // Runs `work` with the grid's repainting off.
    template <typename Work> void withoutRedraw(Work work);

    Roster& m_roster;
    const CommandStates& m_commands;
};
