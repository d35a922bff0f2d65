#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QUndoStack;
class DialogHost;
class FileChooser;
class Roster;
class RunState;
class SelectionMarks;
class UserPrompt;
class WorkProgress;

// The Open List, Save and Save List commands, the recent lists, opening a list given on the command line,
// and the question before a changed list is discarded. It knows the list's own file: the one it was opened
// from or last saved to.
class ListCommands : public QObject {
    Q_OBJECT

public:
    // A file added to the list through Open is one step on `undo`.
    ListCommands(Roster& roster, RunState& run, WorkProgress& work, UserPrompt& prompt, FileChooser& files,
                 DialogHost& dialogs, QUndoStack& undo);

    // True when a file was loaded.
    bool openList();
    // Open List with a file already chosen (one dropped onto the window): the options, then the file.
    bool openList(const QString& path);
    // "Save List...": asks for a file, proposing the list's own name in its own folder, or "Untitled" in
    // the Documents folder for a list never saved. True when the list was written.
    bool saveAs();
    // "Save": writes to the list's own file without asking; a list without one, or one read from the
    // drawing history (never overwritten), goes through "Save List...". True when the list was written.
    bool saveInPlace();
    // Loads a file with the usual options (clear, add, include exclusions) and no options dialog.
    bool openWithDefaults(const QString& path);
    // Opens one of the recent lists; a file that is gone is taken off them with a message.
    bool openRecent(const QString& path);
    // The name a list without a file of its own goes by, translated.
    static QString untitledName();
    // The file name Save List proposes, and the folder Open List and Save List start in.
    QString proposedSaveName() const;
    QString listFolder() const;

    // The list's own file; empty for a new list.
    QString currentFile() const { return m_currentFile; }
    // The list no longer belongs to a file (a new list, a drawing loaded for re-sending).
    void forgetFile();
    // The files opened or saved lately, most recent first.
    QStringList recentFiles() const;

    // Before a changed, non-empty list is discarded: "Save changes to the participant list?" Yes saves
    // (a cancelled save cancels), No goes on, Cancel stops. True when the caller may go on.
    bool confirmDiscard();

Q_SIGNALS:
    // The list's own file, its unsaved state or the recent lists may have changed.
    void fileStateChanged();

private:
    bool write(const QString& path);
    void setCurrentFile(const QString& path);
    static bool inHistoryFolder(const QString& path);

    Roster& m_roster;
    RunState& m_run;
    WorkProgress& m_work;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    QUndoStack& m_undo;
    QString m_currentFile;
};
