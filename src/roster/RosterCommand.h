#pragma once

#include <QUndoCommand>

class QUndoStack;
class Roster;

// An undo step of the roster. The change is made before the step is pushed, so the stack's first redo()
// finds it done; later ones make it again.
class RosterCommand : public QUndoCommand {
public:
    // Whether the step changes what a list file holds (participants, exclusions); a mark does not.
    bool changesContent() const { return m_changesContent; }
    void undo() final;
    void redo() final;

    // Whether the steps between two indexes of the stack change what a list file holds.
    static bool contentChangedBetween(const QUndoStack& stack, int from, int to);

protected:
    RosterCommand(Roster& roster, const QString& text, bool changesContent);
    // Puts the roster in the state after the step (forward) or before it.
    virtual void apply(bool forward) = 0;

    Roster& m_roster;

private:
    bool m_changesContent;
    bool m_done = true;
};
