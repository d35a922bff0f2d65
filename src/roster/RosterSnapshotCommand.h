#pragma once

#include "RosterCommand.h"
#include "RosterSnapshot.h"

#include <functional>

class QUndoStack;

// An undo step that changes rows: participants added (one by one, or a whole import, paste, address-book
// pick or list file at once), deleted or renumbered. It keeps the roster before and after as values.
class RosterSnapshotCommand : public RosterCommand {
public:
    RosterSnapshotCommand(Roster& roster, const QString& text, RosterSnapshot before, RosterSnapshot after);

    // Makes `change` and pushes it as one step when it changed the roster.
    static void record(QUndoStack& stack, Roster& roster, const QString& text,
                       const std::function<void()>& change);

protected:
    void apply(bool forward) override;

private:
    RosterSnapshot m_before;
    RosterSnapshot m_after;
};
