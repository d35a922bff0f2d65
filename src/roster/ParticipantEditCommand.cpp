/*
 * Swaps one row between two complete states; the row is held by position, so it must be where it
 * was at the edit.
 */
#include "ParticipantEditCommand.h"

#include "Roster.h"

ParticipantEditCommand::ParticipantEditCommand(Roster& roster, const QString& text, int row,
                                               Participant before, Participant after)
    : RosterCommand(roster, text, true), m_row(row), m_before(std::move(before)), m_after(std::move(after)) {}

void ParticipantEditCommand::apply(bool forward) {
    m_roster.setParticipantTexts(m_row, forward ? m_after : m_before);
}
