#pragma once

#include "Handout.h"
#include "SendCommands.h"
#include "common/CommandStates.h"
#include "common/RunState.h"
#include "common/WorkProgress.h"
#include "drawing/DrawingFlow.h"
#include "drawing/DrawingRules.h"
#include "history/DrawingHistory.h"
#include "history/ReSendCommands.h"
#include "import/AddressBookImport.h"
#include "mail/MailDraft.h"
#include "roster/CurrentDrawing.h"
#include "roster/ParticipantEditing.h"
#include "roster/Roster.h"
#include "roster/RosterCursor.h"
#include "roster/SelectionMarks.h"
#include "roster/UndoCleanState.h"
#include "storage/AppSettings.h"
#include "storage/ListCommands.h"
#include "web/UpdateCheck.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

class DialogHost;
class FileChooser;
class UserPrompt;

// The main window's state and its commands: it owns the roster, the settings and the run state, hands
// each command object what it uses, has one slot per command, works out every command's state in one
// place (updateCommandStates) and decides what follows when a command or a run ends (leaving re-send
// mode). The window places one action per command and connects it to the slot here.
class MainController : public QObject {
    Q_OBJECT
public:
    MainController(UserPrompt& prompt, FileChooser& files, DialogHost& dialogs, QObject* parent = nullptr);
    ~MainController() override;

    Roster& roster() { return m_roster; }
    // The roster's current cell, shared with the grid.
    RosterCursor& cursor() { return m_cursor; }
    // Every change of the roster is a step on this stack (Edit › Undo and Redo).
    QUndoStack& undoStack() { return m_undoStack; }
    // Every command's state as updateCommandStates() last worked it out.
    const CommandStates& commandStates() const { return m_states; }
    // Whether the list has changes the window shows as unsaved ("[*]" in its title).
    bool listModified() const { return m_modified; }
    const DrawingRules& drawingRules() const { return m_rules; }
    RunState& run() { return m_run; }
    ParticipantEditing& editing() { return m_editing; }
    DrawingFlow& drawing() { return m_drawing; }
    // How a drawing's notices go out, by mail or on paper.
    Handout& handout() { return m_handout; }
    ListCommands& lists() { return m_lists; }
    DrawingHistory& history() { return m_history; }
    MailDraft& draft() { return m_draft; }
    SendCommands& sending() { return m_sending; }
    ReSendCommands& reSend() { return m_reSend; }
    AppSettings& settings() { return m_settings; }
    DialogHost& dialogs() { return m_dialogs; }
    // Progress of long work on list files, shown by the window.
    WorkProgress& work() { return m_work; }
    // The folder the program's own pages ("Demos") are opened from.
    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // True while messages are being sent: nothing may change the roster or start another run.
    bool runActive() const { return m_run.sending(); }
    bool reSendMode() const { return m_run.reSendMode(); }
    // Opens a list file: one of the recent lists, or one given on the command line.
    void openRecent(const QString& path);
    void openFile(const QString& path);
    bool confirmDiscard() { return m_lists.confirmDiscard(); }

    // Start-up and shutdown of the main window.
    void start();
    // Once the window is up: when a run of notices was cut off (a crash, a power cut, a full disk), offers
    // to finish it by sending the missing notices of that drawing.
    void offerToFinishCutOffRun();
    void closing();

    // Works out every command's enabled and checked state, caption, tooltip and picture from the roster,
    // its marks, the undo stack and the run state. Nothing else switches a command.
    void updateCommandStates();
    // After a command: the title and the commands' states follow what it changed.
    void commandDone();

    // The commands, one slot each.
    void newList();
    void openList();
    // Open List and Using Address Book... with a file dropped onto the window.
    void openListFile(const QString& path);
    void addFromAddressBookFile(const QString& path);
    void saveList();
    void saveListAs();
    void exitProgram();
    void undo();
    void redo();
    void addFromAddressBook();
    void addManually();
    // From the menu, the toolbar or their keys, these act on the row the grid's cursor is on: the one
    // last clicked, or the one the keyboard moved to since.
    void editParticipant();
    void deleteParticipant();
    void setGroupExclusion();
    void setIndividualExclusion();
    void clearSelected();
    void clearExclusions();
    void calculateAndView();
    void calculateAndSend();
    void sendMessage();
    void stopSending();
    // Re-Send Previous Drawing..., or Cancel Re-Send in re-send mode.
    void reSendPreviousDrawing();
    void viewDrawingLog();
    void showSetup();
    // One of the program's own pages (Help › Demos, FAQ, Support).
    void showGuide(CommandId page);
    void openWebSite();
    void checkForUpdate();
    void showAbout();
    void setDrawingRule(DrawingRuleId rule, bool on);

    // The grid: a press on a cell, a double click, and the keyboard's edit and delete on the current row.
    void cellPressed();
    void cellDoubleClicked();
    void editCurrentRow();
    void deleteCurrentRow();

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void captionChanged(const QString& caption);
    void modifiedChanged(bool modified);
    void closeRequested();

private:
    void refreshCaption();
    void moveLegacyPassword();
    void leaveReSendMode();
    // Cancel Re-Send with participants marked asks first; true when the mode may be left.
    bool confirmLeavingReSend();
    // After a list opens: its first participant is the current one, for Edit and Delete at once.
    void goToFirstRow();
    // Asks about unsaved changes, then empties the roster and leaves re-send mode.
    void discardAndClear();
    // Enters re-send mode with the given history list file, or one the organiser chooses when empty.
    bool enterReSendMode(const QString& listFile);
    // The participant the keyboard's cursor is on becomes the selected one; false when there is none.
    bool selectCurrentRow();
    void editSelectedParticipant();

    UserPrompt& m_prompt;
    DialogHost& m_dialogs;
    AppSettings m_settings;
    DrawingRules m_rules;
    RunState m_run;
    QUndoStack m_undoStack;
    WorkProgress m_work;
    Roster m_roster;
    RosterCursor m_cursor{m_roster};
    UndoCleanState m_undoState{m_roster, m_undoStack};
    CommandStates m_states;
    SelectionMarks m_selection;
    ParticipantEditing m_editing;
    CurrentDrawing m_current;
    DrawingFlow m_drawing;
    ListCommands m_lists;
    DrawingHistory m_history;
    MailDraft m_draft;
    AddressBookImport m_addressBook;
    ReSendCommands m_reSend;
    UpdateCheck m_updates;
    Handout m_handout;
    SendCommands m_sending;
    QString m_caption;
    bool m_modified = false;
    QString m_programFolder;
};
