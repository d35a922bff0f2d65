/*
 * Moves the roster between a step's two states through apply(), with m_done recording which state
 * it is in, and searches a stretch of the stack for steps that change saved content.
 */
#include "RosterCommand.h"

#include "Roster.h"

#include <QUndoStack>

RosterCommand::RosterCommand(Roster& roster, const QString& text, bool changesContent)
    : QUndoCommand(text), m_roster(roster), m_changesContent(changesContent) {}

void RosterCommand::undo() {
    apply(false);
    m_done = false;
    Q_EMIT m_roster.commandsNeedRefresh();
}

void RosterCommand::redo() {
    // Only undo() clears m_done, so the redo() that push() calls returns here without applying or
    // emitting.
    if (m_done)
        return;
    apply(true);
    m_done = true;
    Q_EMIT m_roster.commandsNeedRefresh();
}

namespace {
// A step made of several (a macro) changes content when any of its parts does.
bool stepChangesContent(const QUndoCommand* step) {
    if (const auto* own = dynamic_cast<const RosterCommand*>(step))
        return own->changesContent();
    // A childless command of another class cannot be asked, so it counts as a change.
    if (!step || step->childCount() == 0)
        return true;
    for (int child = 0; child < step->childCount(); ++child)
        if (stepChangesContent(step->child(child)))
            return true;
    return false;
}
} // namespace

bool RosterCommand::contentChangedBetween(const QUndoStack& stack, int from, int to) {
    // QUndoStack gives -1 as its clean index when no clean state can be reached.
    if (from < 0 || to < 0)
        return true;
    // Command i leads from index i to i + 1: between 5 and 3, commands 3 and 4 are checked; equal
    // indexes check none.
    for (int index = qMin(from, to); index < qMax(from, to); ++index)
        if (stepChangesContent(stack.command(index)))
            return true;
    return false;
}
