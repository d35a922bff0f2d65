#pragma once

#include "CommandState.h"
#include "WorkProgress.h"
#include "drawing/DrawingFlow.h"
#include "drawing/SelectionMarks.h"
#include "history/DrawingHistory.h"
#include "history/ReSendCommands.h"
#include "mail/MailDraft.h"
#include "mail/MapiDelivery.h"
#include "mail/SmtpEngine.h"
#include "roster/AddressBookImport.h"
#include "roster/ParticipantEditing.h"
#include "roster/Roster.h"
#include "storage/AppSettings.h"
#include "storage/ListCommands.h"
#include "web/UpdateCheck.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class DialogHost;
class FileChooser;
class UserPrompt;

// The main window's state and command logic: the roster, the settings, the run state and every command.
// The window shows this object and forwards the user's actions to it.
class MainController : public QObject {
    Q_OBJECT
public:
    MainController(UserPrompt& prompt, FileChooser& files, QObject* parent = nullptr);

    Roster& roster() { return m_roster; }
    CommandState& commands() { return m_commands; }
    SelectionMarks& selection() { return m_selection; }
    ParticipantEditing& editing() { return m_editing; }
    DrawingFlow& drawing() { return m_drawing; }
    void setDialogHost(DialogHost* host) { m_dialogs = host; }
    DialogHost* dialogs() const { return m_dialogs; }
    ListCommands& lists() { return m_lists; }
    DrawingHistory& history() { return m_history; }
    MailDraft& draft() { return m_draft; }
    SmtpEngine& smtp() { return m_smtp; }
    MapiDelivery& mapi() { return m_mapi; }
    AddressBookImport& addressBook() { return m_addressBook; }
    ReSendCommands& reSend() { return m_reSend; }
    UpdateCheck& updates() { return m_updates; }
    // Progress of long work on list files, shown by the window.
    WorkProgress& work() { return m_work; }
    // The folder the program's own pages ("Demos") are opened from.
    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // True while messages are being sent: nothing may change the roster or start another run.
    bool runActive() const { return m_smtp.isRunning() || m_mapi.isRunning(); }

    // The mail-client session: signing on finds what the purpose needs, a mail program for delivery or
    // an address book file for picking participants.
    enum class MapiPurpose { Delivery, AddressBook };
    bool MapiLogon(MapiPurpose purpose);
    void MapiLogoff();
    AppSettings& settings() { return m_settings; }
    UserPrompt& prompt() { return m_prompt; }
    FileChooser& files() { return m_files; }

    bool reSendMode() const { return m_reSendMode; }
    void setReSendMode(bool on) { m_reSendMode = on; }
    bool mapiLoggedOn() const { return m_mapiLoggedOn; }
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);
    QString caption() const { return m_caption; }

    // Start-up and shutdown of the main window.
    void Form_Load();
    void Form_Unload();

    void UpdateButtonEnables(bool bDisableAll);
    void Toolbar_ButtonClick(const QString& key);
    // Runs the command of a menu item by its object name; items without a command do nothing.
    void menuClick(const QString& name);
    // Lets the window supply the commands that open its dialogs.
    void setMenuHandler(const QString& name, std::function<void()> handler);

    // Before a changed, non-empty list is discarded: "Save changes to the participant list?" Yes saves
    // (a cancelled save cancels), No goes on, Cancel stops. True when the caller may go on.
    bool confirmDiscard();
    void mnuNew_Click();
    void mnuExit_Click();
    void mnuEditParticipant_Click();
    void mnuSendMessage_Click();
    // Opens frmSendMessage for a general message; true when the organiser pressed Send.
    bool composeGeneralMessage();
    void MSFlexGrid_MouseDown();
    void MSFlexGrid_DblClick();

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void captionChanged(const QString& caption);
    void closeRequested();

private:
    void lockForRun(bool running);

    UserPrompt& m_prompt;
    FileChooser& m_files;
    Roster m_roster;
    CommandState m_commands;
    SelectionMarks m_selection;
    ParticipantEditing m_editing;
    DrawingFlow m_drawing;
    ListCommands m_lists;
    DrawingHistory m_history;
    MailDraft m_draft;
    SmtpEngine m_smtp;
    MapiDelivery m_mapi;
    AddressBookImport m_addressBook;
    ReSendCommands m_reSend;
    UpdateCheck m_updates;
    WorkProgress m_work;
    DialogHost* m_dialogs = nullptr;
    AppSettings m_settings;
    bool m_reSendMode = false;
    bool m_mapiLoggedOn = false;
    QString m_statusText;
    QString m_caption;
    QString m_programFolder;
    QHash<QString, std::function<void()>> m_handlers;
};
