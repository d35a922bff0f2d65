/*
 * Sets or clears the marks of a fixed group of rows.
 */
#include "MarksCommand.h"

#include "Roster.h"

MarksCommand::MarksCommand(Roster& roster, const QString& text, QList<int> rows, bool marked)
    : RosterCommand(roster, text, false), m_rows(std::move(rows)), m_marked(marked) {}

void MarksCommand::apply(bool forward) {
    // Undoing an unmark gives false == false, so the rows are marked again.
    m_roster.setMarks(m_rows, forward == m_marked);
}
