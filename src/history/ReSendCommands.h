#pragma once

#include <QCoreApplication>
#include <QString>

class DialogHost;
class FileChooser;
class Roster;
class RunState;
class UserPrompt;
class WorkProgress;

// Loading a stored drawing to re-send its notices to chosen participants, and opening a stored
// drawing's log.
class ReSendCommands {
    Q_DECLARE_TR_FUNCTIONS(ReSendCommands)

public:
    ReSendCommands(Roster& roster, RunState& run, WorkProgress& work, UserPrompt& prompt, FileChooser& files,
                   DialogHost& dialogs);

    // Empties the roster and loads a drawing chosen from the history folder. When the drawing's run was
    // cut off, everyone without an accepted notice is marked for re-sending. False when nothing was
    // loaded (cancelled, or the file was refused): the roster then holds nothing of the organiser's.
    bool loadForReSend();
    void mnuViewDrawingLog_Click();
    // The history list file loaded by the last loadForReSend().
    QString loadedFile() const { return m_loadedFile; }

private:
    // An open dialog in the history folder listing all files or those of `filter`, preselected.
    QString chooseFromHistory(const QString& filter);
    void markUnsent(const QString& listFile);

    Roster& m_roster;
    RunState& m_run;
    WorkProgress& m_work;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    QString m_loadedFile;
};
