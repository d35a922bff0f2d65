#pragma once

class CommandState;
class Roster;

// Selection marks on participant names, and the commands that act on the marked set.
class SelectionMarks {
public:
    SelectionMarks(Roster& roster, CommandState& commands);

    // Unmarks every row; with the flag, also empties every exclusion list. The current cell stays.
    void ResetSelection(bool bClearExclusions);
    // Turns the three selection commands on or off together.
    void enableSelectionCommands(bool enabled);

private:
    Roster& m_roster;
    CommandState& m_commands;
};
