/*
 * Connects the roster's signals to the undo stack and works out the modified flag anew whenever
 * the stack's index moves.
 */
#include "UndoCleanState.h"

#include "Roster.h"
#include "RosterCommand.h"

#include <QUndoStack>

UndoCleanState::UndoCleanState(Roster& roster, QUndoStack& stack, QObject* parent)
    : QObject(parent), m_roster(roster), m_stack(stack) {
    connect(&roster, &Roster::cleared, &stack, &QUndoStack::clear);
    connect(&roster, &Roster::savedOrLoaded, &stack, &QUndoStack::setClean);
    connect(&stack, &QUndoStack::indexChanged, this, &UndoCleanState::follow);
}

void UndoCleanState::follow() {
    // The clean index can lie above or below the present one, or be -1 once the clean state is out
    // of reach.
    const bool changed = RosterCommand::contentChangedBetween(m_stack, m_stack.cleanIndex(), m_stack.index());
    // The flag is written only when it differs.
    if (changed != m_roster.isModified())
        m_roster.setModified(changed);
}
