/*
 * Clears marks and exclusion texts row by row in the roster grid and switches the dependent
 * commands by name, keeping no selection state of its own.
 */
#include "SelectionMarks.h"

#include "roster/Roster.h"
#include "shell/CommandState.h"

SelectionMarks::SelectionMarks(Roster& roster, CommandState& commands)
    : m_roster(roster), m_commands(commands) {}

void SelectionMarks::enableSelectionCommands(bool enabled) {
    m_commands.setCommandEnabled(QStringLiteral("mnuClearSelected"), enabled);
    m_commands.setCommandEnabled(QStringLiteral("mnuSetGroupExclusion"), enabled);
    m_commands.setCommandEnabled(QStringLiteral("mnuSetIndividualExclusion"), enabled);
}

void SelectionMarks::ResetSelection(bool bClearExclusions) {
    enableSelectionCommands(false);
    // Paired with the call after the loop; an early return between them would leave redraw off.
    m_roster.setRedraw(false);
    // Starts at 1, so row 0 is never touched and a count of 0 or 1 changes no row.
    for (int row = 1; row < m_roster.gridRowCount(); ++row) {
        m_roster.setMarked(row, false);
        if (bClearExclusions)
            m_roster.setText(row, Roster::ExclusionColumn, QString());
    }
    m_roster.setRedraw(true);
}
