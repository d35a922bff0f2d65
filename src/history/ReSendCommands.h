#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

class CurrentDrawing;
class DialogHost;
class DrawnPairs;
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
    ReSendCommands(Roster& roster, CurrentDrawing& current, RunState& run, WorkProgress& work,
                   UserPrompt& prompt, FileChooser& files, DialogHost& dialogs);

    // Empties the roster and loads a drawing chosen from the history folder (or the given history list
    // file); it becomes the list's drawing, each giver with the receiver of its place in the file. When the
    // drawing's run was cut off, everyone without an accepted notice is marked for re-sending; whoever's
    // notice was handed over without an answer may have it, and the organiser is asked about them. False when
    // nothing was loaded (cancelled, or the file was refused): the roster then holds nothing of the
    // organiser's.
    bool loadForReSend(const QString& listFile = {});
    // The newest history list file whose notice run began and never ended; empty when none.
    static QString cutOffRun();
    // The organiser does not want to finish that run: it is no longer offered.
    static void closeRun(const QString& listFile);
    void viewDrawingLog();
    // The status text while a drawing is loaded for re-sending.
    static QString modeText();
    // The history list file loaded by the last loadForReSend().
    QString loadedFile() const { return m_loadedFile; }
    // Names corrected (Edit) since the drawing was loaded are taken into the pairs its notices are
    // checked against; who gives to whom is compared as before.
    void followCorrections(DrawnPairs& pairs) const;

private:
    // The kept drawings' files of `suffix`, offered by list name, size and date; the open dialog in the
    // history folder lists all files or those of `filter`, preselected.
    QString chooseFromHistory(const QString& title, const QString& filter, const QString& suffix);
    void markUnsent(const QString& listFile);

    Roster& m_roster;
    CurrentDrawing& m_current;
    RunState& m_run;
    WorkProgress& m_work;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    QString m_loadedFile;
    QHash<quint32, QString> m_loadedNames; // by participant id, as loaded
};
