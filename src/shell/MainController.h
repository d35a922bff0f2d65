#pragma once

#include "SendCommands.h"
#include "common/CommandState.h"
#include "common/RunState.h"
#include "common/WorkProgress.h"
#include "drawing/DrawingFlow.h"
#include "history/DrawingHistory.h"
#include "history/ReSendCommands.h"
#include "import/AddressBookImport.h"
#include "mail/MailDraft.h"
#include "roster/ParticipantEditing.h"
#include "roster/Roster.h"
#include "roster/SelectionMarks.h"
#include "roster/UndoCleanState.h"
#include "storage/AppSettings.h"
#include "storage/ListCommands.h"
#include "web/UpdateCheck.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class DialogHost;
class FileChooser;
class UserPrompt;

// The main window's state and the wiring of its commands: it owns the roster, the settings and the run
// state, hands each command object what it uses, runs a command by its menu name, and decides what
// follows when a command or a run ends (leaving re-send mode, which commands are enabled).
class MainController : public QObject {
    Q_OBJECT
public:
    MainController(UserPrompt& prompt, FileChooser& files, DialogHost& dialogs, QObject* parent = nullptr);

    Roster& roster() { return m_roster; }
    // Every change of the roster is a step on this stack (Edit › Undo and Redo).
    QUndoStack& undoStack() { return m_undoStack; }
    CommandState& commands() { return m_commands; }
    RunState& run() { return m_run; }
    SelectionMarks& selection() { return m_selection; }
    ParticipantEditing& editing() { return m_editing; }
    DrawingFlow& drawing() { return m_drawing; }
    ListCommands& lists() { return m_lists; }
    DrawingHistory& history() { return m_history; }
    MailDraft& draft() { return m_draft; }
    SendCommands& sending() { return m_sending; }
    AddressBookImport& addressBook() { return m_addressBook; }
    ReSendCommands& reSend() { return m_reSend; }
    UpdateCheck& updates() { return m_updates; }
    AppSettings& settings() { return m_settings; }
    // Progress of long work on list files, shown by the window.
    WorkProgress& work() { return m_work; }
    // The folder the program's own pages ("Demos") are opened from.
    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // True while messages are being sent: nothing may change the roster or start another run.
    bool runActive() const { return m_run.sending(); }
    bool reSendMode() const { return m_run.reSendMode(); }
    QString statusText() const { return m_run.statusText(); }
    // The window's title: "family.krg[*] — Kringlet", or "Kringlet[*]" for a list without a file; "[*]"
    // marks where the window shows that the list has unsaved changes.
    QString caption() const { return m_caption; }
    bool listModified() const { return m_modified; }
    // Opens a list file: one of the recent lists, or one given on the command line.
    void openRecent(const QString& path);
    void openFile(const QString& path);

    // Start-up and shutdown of the main window.
    void Form_Load();
    // Once the window is up: when a run of notices was cut off (a crash, a power cut, a full disk), offers
    // to finish it by sending the missing notices of that drawing.
    void offerToFinishCutOffRun();
    void Form_Unload();

    void UpdateButtonEnables(bool bDisableAll);
    void Toolbar_ButtonClick(const QString& key);
    // Runs the command of a menu item by its object name; items without a command do nothing.
    void menuClick(const QString& name);
    // Lets the window supply the commands that open its dialogs.
    void setMenuHandler(const QString& name, std::function<void()> handler);

    bool confirmDiscard() { return m_lists.confirmDiscard(); }
    void mnuNew_Click();
    void mnuExit_Click();
    void mnuEditParticipant_Click();
    void MSFlexGrid_MouseDown();
    void MSFlexGrid_DblClick();
    // The keyboard's edit and delete on the grid's current row.
    void editCurrentRow();
    void deleteCurrentRow();

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void captionChanged(const QString& caption);
    void modifiedChanged(bool modified);
    void closeRequested();

private:
    void registerCommands();
    void refreshCaption();
    void moveLegacyPassword();
    void lockForRun(bool running);
    void leaveReSendMode();
    void mnuReSendList_Click();
    // Enters re-send mode with the given history list file, or one the organiser chooses when empty.
    bool enterReSendMode(const QString& listFile);
    // The participant the keyboard's cursor is on becomes the selected one; false when there is none.
    bool selectCurrentRow();

    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    AppSettings m_settings;
    RunState m_run;
    QUndoStack m_undoStack;
    WorkProgress m_work;
    Roster m_roster;
    UndoCleanState m_undoState{m_roster, m_undoStack};
    CommandState m_commands;
    SelectionMarks m_selection;
    ParticipantEditing m_editing;
    DrawingFlow m_drawing;
    ListCommands m_lists;
    DrawingHistory m_history;
    MailDraft m_draft;
    AddressBookImport m_addressBook;
    ReSendCommands m_reSend;
    UpdateCheck m_updates;
    SendCommands m_sending;
    QString m_caption;
    bool m_modified = false;
    QString m_programFolder;
    QHash<QString, std::function<void()>> m_handlers;
};
