/*
 * Holds the exclusion texts of several rows from before and after a change, and writes one set or
 * the other depending on direction.
 */
#include "ExclusionTextsCommand.h"

#include "Roster.h"

ExclusionTextsCommand::ExclusionTextsCommand(Roster& roster, const QString& text, QList<int> rows,
                                             QStringList before, QStringList after)
    : RosterCommand(roster, text, true), m_rows(std::move(rows)), m_before(std::move(before)),
      m_after(std::move(after)) {}

void ExclusionTextsCommand::apply(bool forward) {
    m_roster.setExclusionTexts(m_rows, forward ? m_after : m_before);
}
