#pragma once

#include <QString>

class QUndoStack;
class Roster;
class RunState;
class UserPrompt;

// The rules behind the participant dialogs and the delete command: checks, messages and roster changes.
class ParticipantEditing {
public:
    // Where the dialog puts the focus after an attempt: nowhere when it went through; Unchanged when the
    // user chose not to go on, and the dialog stays as it is.
    enum class Focus { None, Name, Email, Notes, Unchanged };

    struct Entry {
        QString name;
        QString email;
        QString notes;
    };

    // Each addition, edit and deletion is one step on `undo`.
    ParticipantEditing(Roster& roster, UserPrompt& prompt, const RunState& run, QUndoStack& undo);

    // Manual addition: checks the name, then the address, then the length of the notes, and appends the
    // participant. A name and address already on the list are added again only when the user says so.
    Focus add(const Entry& entry);
    // The texts of a row, as the edit dialog shows them.
    Entry load(int row) const;
    // Writes name, address and notes into a row; its number, exclusions, result and colours stay.
    Focus save(int row, const Entry& entry);
    // Whether the selected participant may be deleted: not while a stored drawing is loaded for
    // re-sending, whose participants are history.
    bool canDeleteSelected() const;
    // Deletes the participant in the selected row without asking; the last one leaves an empty roster.
    void deleteSelected();
    // Asks "Delete Participant <name>" and deletes on Yes.
    void confirmAndDeleteSelected();
    // The row the Edit and Delete commands act on: the last one pressed or chosen, -1 for none.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row) { m_selectedRow = row; }
    bool selectedRowExists() const;

private:
    // The checks of both dialogs, in order, each telling the user why it refuses; on success `notes`
    // holds the notes as they are stored.
    Focus check(const Entry& entry, QString& notes);
    bool tellProblem(const QString& problem);
    bool alreadyListed(const Entry& entry) const;

    Roster& m_roster;
    UserPrompt& m_prompt;
    const RunState& m_run;
    QUndoStack& m_undo;
    int m_selectedRow = -1;
};
