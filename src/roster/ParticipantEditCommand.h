#pragma once

#include "Participant.h"
#include "RosterCommand.h"

// An undo step that changes one participant's name, address and notes.
class ParticipantEditCommand : public RosterCommand {
public:
    ParticipantEditCommand(Roster& roster, const QString& text, int row, Participant before,
                           Participant after);

protected:
    void apply(bool forward) override;

private:
    int m_row;
    Participant m_before;
    Participant m_after;
};
