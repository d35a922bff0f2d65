/*
 * Keeps the whole roster from before and after a change, so undo and redo each restore a complete
 * state instead of reversing single edits.
 */
#include "RosterSnapshotCommand.h"

#include "Roster.h"

#include <QUndoStack>

RosterSnapshotCommand::RosterSnapshotCommand(Roster& roster, const QString& text, RosterSnapshot before,
                                             RosterSnapshot after)
    : RosterCommand(roster, text, true), m_before(std::move(before)), m_after(std::move(after)) {}

void RosterSnapshotCommand::record(QUndoStack& stack, Roster& roster, const QString& text,
                                   const std::function<void()>& change) {
    RosterSnapshot before = roster.snapshot();
    change();
    RosterSnapshot after = roster.snapshot();
    // A change that alters nothing adds no step, and so keeps the steps that could still be
    // redone, which push() would delete. The stack owns the pushed command.
    if (after != before)
        stack.push(new RosterSnapshotCommand(roster, text, std::move(before), std::move(after)));
}

void RosterSnapshotCommand::apply(bool forward) {
    m_roster.restore(forward ? m_after : m_before);
}
