#pragma once

#include <QObject>

class QUndoStack;
class Roster;

// Keeps the roster's unsaved-changes flag and the undo stack in step: a save or an open makes the stack's
// present state the clean one; a new list, an opened list or a re-send load starts a new stack; after each
// step, undo or redo the list counts as changed exactly when a step between it and the clean state changes
// participants or exclusions (marks alone do not).
class UndoCleanState : public QObject {
    Q_OBJECT
public:
    UndoCleanState(Roster& roster, QUndoStack& stack, QObject* parent = nullptr);

private:
    void follow();

    Roster& m_roster;
    QUndoStack& m_stack;
};
