#pragma once

#include <QCoreApplication>
#include <QString>

class DialogHost;
class FileChooser;
class Roster;
class RunState;
class SelectionMarks;
class UserPrompt;
class WorkProgress;

// The Open List and Save List commands, opening a list given on the command line, and the question
// before a changed list is discarded.
class ListCommands {
    Q_DECLARE_TR_FUNCTIONS(ListCommands)

public:
    ListCommands(Roster& roster, RunState& run, WorkProgress& work, UserPrompt& prompt, FileChooser& files, DialogHost& dialogs);

    void mnuOpen_Click();
    // True when the list was written.
    bool mnuSave_Click();
    // Loads a file with the usual options (clear, add, include exclusions) and no options dialog.
    bool openWithDefaults(const QString& path);
    static QString defaultSaveName();

    // Before a changed, non-empty list is discarded: "Save changes to the participant list?" Yes saves
    // (a cancelled save cancels), No goes on, Cancel stops. True when the caller may go on.
    bool confirmDiscard();

private:
    Roster& m_roster;
    RunState& m_run;
    WorkProgress& m_work;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
};
