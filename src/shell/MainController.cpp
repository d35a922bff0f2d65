#include "MainController.h"

#include "common/AppInfo.h"
#include "common/DialogHost.h"
#include "common/UserPrompt.h"
#include "history/HistoryListing.h"
#include "storage/DataFolder.h"
#include "storage/PasswordVault.h"
#include "storage/ProgramFolder.h"
#include "storage/SettingsStore.h"
#include "web/DemoPages.h"
#include "web/WebAddresses.h"

#include <QDir>
#include <QFileInfo>

MainController::MainController(UserPrompt& prompt, FileChooser& files, DialogHost& dialogs, QObject* parent)
    : QObject(parent), m_prompt(prompt), m_dialogs(dialogs), m_rules(DrawingRules::load()),
      m_selection(m_roster, m_cursor, m_states, m_undoStack), m_editing(m_roster, prompt, m_run, m_undoStack),
      // A loaded drawing is re-sent as it was kept: only who takes part is checked. A drawing whose notices
      // went out keeps the rules it was drawn by, so a rule changed afterwards does not undo it; it goes
      // only when the list changes under it.
      m_current(m_roster,
                [this](const Drawing& drawing) {
                    using Against = DrawingFlow::Against;
                    return m_drawing.follows(drawing, m_run.reSendMode() ? Against::Participants
                                                      : drawing.isKept() ? Against::Exclusions
                                                                         : Against::Rules);
                }),
      m_drawing(m_roster, m_current, m_selection, m_run, prompt, m_rules),
      m_lists(m_roster, m_run, m_work, prompt, files, dialogs, m_undoStack), m_history(m_roster, prompt),
      m_addressBook(m_roster, m_run, prompt, files, dialogs, m_undoStack),
      m_reSend(m_roster, m_current, m_run, m_work, prompt, files, dialogs), m_updates(prompt),
      m_handout({m_current, m_drawing, m_history, m_reSend, m_run, prompt}),
      m_sending({m_roster, m_handout, m_draft, m_settings, m_run, prompt, dialogs}),
      m_programFolder(ProgramFolder::path()) {
    // A drawing set aside says why; a drawing kept or dropped switches the commands.
    connect(&m_current, &CurrentDrawing::setAside, &m_run, &RunState::setStatusText);
    connect(&m_current, &CurrentDrawing::changed, this, &MainController::updateCommandStates);
    connect(&m_run, &RunState::statusTextChanged, this, &MainController::statusTextChanged);
    connect(&m_run, &RunState::commandsRefreshRequested, this, &MainController::updateCommandStates);
    connect(&m_run, &RunState::sendingChanged, this, &MainController::updateCommandStates);
    connect(&m_roster, &Roster::commandsNeedRefresh, &m_run, [this] { m_run.refreshCommands(); });
    // Names and marks decide which commands are on, whichever way they change (a click, Undo, a load).
    connect(&m_roster, &Roster::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (from.column() <= Roster::NameColumn && to.column() >= Roster::NameColumn)
            updateCommandStates();
    });
    connect(&m_undoStack, &QUndoStack::canUndoChanged, this, &MainController::updateCommandStates);
    connect(&m_undoStack, &QUndoStack::canRedoChanged, this, &MainController::updateCommandStates);
    // The title follows the list's file and its unsaved changes. A roster change marks the list changed
    // right after it tells its views, so the title is brought up to date once the change is complete.
    connect(&m_lists, &ListCommands::fileStateChanged, this, &MainController::refreshCaption);
    // A drawing is kept with the name of the list it came from.
    connect(&m_lists, &ListCommands::fileStateChanged, this, [this] {
        const QString file = m_lists.currentFile();
        m_history.setListName(file.isEmpty() ? QString() : QFileInfo(file).completeBaseName());
    });
    connect(&m_roster, &Roster::modelReset, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::dataChanged, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::rowsInserted, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::rowsRemoved, this, &MainController::refreshCaption, Qt::QueuedConnection);
    // Whatever way a re-send run ended, the loaded drawing goes and the program is back to a new list.
    connect(&m_sending, &SendCommands::runFinished, this, [this](bool reSend) {
        if (reSend)
            discardAndClear();
    });
}

MainController::~MainController() {
    // The stack empties itself as it goes; the commands' states are not worked out on the way.
    m_undoStack.disconnect(this);
}

void MainController::start() {
    m_run.setReSendMode(false);
    DataFolder::closeToOthers();
    m_settings = SettingsStore::load();
    moveLegacyPassword();
    m_selection.resetMarks();
    updateCommandStates();
    m_run.setStatusText(tr("Ready"));
    refreshCaption();
}

void MainController::moveLegacyPassword() {
    // Only a password left in the settings file by an older version is known at start-up. It goes into the
    // keyring at once, and once the keyring holds it the program forgets it until a run needs it; if the
    // keyring cannot take it, it stays where it was and is used from there.
    if (!m_settings.passwordKnown)
        return;
    auto* vault = new PasswordVault(this);
    connect(vault, &PasswordVault::writeFinished, this, [this, vault](bool ok, const QString&) {
        vault->deleteLater();
        if (ok && !runActive())
            m_settings.forgetPassword();
    });
    vault->write(m_settings.smtpPassword);
}

void MainController::refreshCaption() {
    // "[*]" is where the window shows its unsaved-changes marker.
    // A list without a file of its own is "Untitled" until it is saved.
    const QString file = m_lists.currentFile();
    const QString name = file.isEmpty() ? ListCommands::untitledName() : QFileInfo(file).fileName();
    const QString caption = tr("%1[*] — %2").arg(name, AppInfo::productTitle());
    const bool modified = m_roster.isModified() && !m_run.reSendMode();
    if (caption != m_caption) {
        m_caption = caption;
        Q_EMIT captionChanged(m_caption);
    }
    if (modified != m_modified) {
        m_modified = modified;
        Q_EMIT modifiedChanged(m_modified);
    }
}

void MainController::openRecent(const QString& path) {
    if (runActive())
        return;
    leaveReSendMode();
    if (m_lists.openRecent(path))
        goToFirstRow();
    refreshCaption();
}

void MainController::openFile(const QString& path) {
    if (m_lists.openWithDefaults(path))
        goToFirstRow();
    refreshCaption();
}

void MainController::goToFirstRow() {
    if (m_roster.isEmpty())
        return;
    m_cursor.setCurrentCell(0, Roster::NameColumn);
    m_editing.setSelectedRow(0);
    updateCommandStates();
}

void MainController::closing() {
    m_run.setStatusText(tr("Exiting..."));
}

void MainController::leaveReSendMode() {
    if (!m_run.reSendMode())
        return;
    m_run.setReSendMode(false);
    m_selection.resetMarks();
    // The status no longer tells how to mark for re-sending; a run's final count stays.
    if (m_run.statusText() == ReSendCommands::modeText())
        m_run.setStatusText(tr("Ready"));
    updateCommandStates();
}

void MainController::reSendPreviousDrawing() {
    if (!m_states.enabled(CommandId::ReSend))
        return;
    if (m_run.reSendMode()) {
        if (confirmLeavingReSend())
            discardAndClear();
    } else if (confirmDiscard()) {
        enterReSendMode(QString());
    }
    commandDone();
}

bool MainController::confirmLeavingReSend() {
    // The marks are the organiser's choice of whom to send to again: they are not dropped unasked.
    const int marked = m_roster.markedCount();
    if (marked == 0)
        return true;
    return m_prompt.tell(tr("Leave re-send mode? %n participants are marked; their notices will not be sent "
                            "again, and the marks are lost.",
                            nullptr, marked),
                         PromptIcon::Question, PromptButtons::YesNo,
                         PromptVerbs{tr("Leave Re-Send"), tr("Cancel")}) == PromptAnswer::Yes;
}

void MainController::offerToFinishCutOffRun() {
    const QString listFile = ReSendCommands::cutOffRun();
    if (listFile.isEmpty() || runActive() || m_run.reSendMode())
        return;
    const PromptAnswer answer = m_prompt.tell(
        tr("Sending the notices of the drawing %1 was cut off before it ended. Finish it now?\nThe "
           "participants without a notice are marked and the notices are sent again to them alone. If you "
           "choose Later, Tools->Re-Send Previous Drawing... can still finish it later.")
            .arg(QFileInfo(listFile).completeBaseName()),
        PromptIcon::Question, PromptButtons::YesNo, PromptVerbs{tr("Finish Now"), tr("Later")});
    if (answer != PromptAnswer::Yes) {
        ReSendCommands::closeRun(listFile);
        return;
    }
    if (confirmDiscard() && enterReSendMode(listFile))
        m_sending.calculateAndSend();
}

bool MainController::enterReSendMode(const QString& listFile) {
    if (!m_reSend.loadForReSend(listFile)) {
        discardAndClear();
        return false;
    }
    // The drawing belongs to the history, not to a list file of the organiser's; a re-send is kept
    // under the name of the list the drawing came from.
    m_lists.forgetFile();
    const QFileInfo loaded(m_reSend.loadedFile());
    m_history.setListName(HistoryListing::read(loaded.dir().filePath(loaded.completeBaseName())).listName);
    m_draft.confirmed = false;
    m_run.setReSendMode(true);
    goToFirstRow();
    return true;
}

void MainController::updateCommandStates() {
    using State = CommandStates::State;
    const bool sending = runActive();
    const bool reSend = m_run.reSendMode();
    // Nothing that changes the roster or draws runs while messages go out or long work is under way.
    const bool idle = !sending && !m_run.busy();
    const bool changeable = idle && !reSend;
    // The list counts as named when the current participant (the first while there is no current cell)
    // has a name.
    const int row = qMax(m_cursor.currentRow(), 0);
    const bool named = !m_roster.isEmpty() && !m_roster.text(row, Roster::NameColumn).isEmpty();
    const bool listed = changeable && m_roster.participantCount() >= 1 && named;
    const bool drawable = changeable && m_roster.participantCount() >= 2 && named;
    const bool marks = changeable && m_roster.markedCount() >= 2;

    const auto set = [this](CommandId id, bool enabled) {
        State state;
        state.enabled = enabled;
        m_states.set(id, state);
    };
    for (const CommandTable::Command& command : CommandTable::commands())
        set(command.id, true);
    for (CommandId id : {CommandId::NewList, CommandId::OpenList, CommandId::Setup})
        set(id, !sending);
    set(CommandId::StopSending, sending);
    set(CommandId::Undo, idle && m_undoStack.canUndo());
    set(CommandId::Redo, idle && m_undoStack.canRedo());
    for (CommandId id : {CommandId::AddFromAddressBook, CommandId::AddManually, CommandId::ImportTable})
        set(id, changeable);
    for (CommandId id :
         {CommandId::SaveList, CommandId::SaveListAs, CommandId::ExportCsv, CommandId::ClearExclusions})
        set(id, listed);
    // A drawing whose notices went out is shown and printed again as it is; sending a new one asks first.
    for (CommandId id : {CommandId::PrintNotices, CommandId::SendMessage, CommandId::CalculateAndView,
                         CommandId::CalculateAndSend})
        set(id, drawable);
    for (CommandId id :
         {CommandId::SetGroupExclusion, CommandId::SetIndividualExclusion, CommandId::ClearSelected})
        set(id, marks);
    set(CommandId::EditParticipant, idle && named);
    set(CommandId::DeleteParticipant, changeable && named);
    set(CommandId::ReSend, !sending);
    m_states.setGridToolTip(QString());
    if (!reSend || sending)
        return;

    // Re-send mode: the loaded drawing is sent or printed again to the marked participants, or the mode
    // is left; the toolbar shows Cancel Re-Send in Calculate & View's place. Names and addresses may be
    // corrected (Edit), never who gives to whom.
    State cancel;
    cancel.caption = tr("Cancel &Re-Send");
    m_states.set(CommandId::ReSend, cancel);
    State send;
    send.enabled = idle && m_roster.markedCount() >= 1;
    send.caption = tr("Re-Sen&d to Marked Participants");
    send.toolTip = tr("Re-Send...");
    send.picture = Picture::ReSend;
    m_states.set(CommandId::CalculateAndSend, send);
    State print;
    print.caption = tr("&Print Notices...");
    m_states.set(CommandId::PrintNotices, print);
    m_states.setGridToolTip(tr("Single click Participant Name to select for Re-Send"));
}

void MainController::commandDone() {
    refreshCaption();
    updateCommandStates();
}

void MainController::newList() {
    if (m_states.enabled(CommandId::NewList))
        discardAndClear();
    commandDone();
}

void MainController::discardAndClear() {
    if (!confirmDiscard())
        return;
    m_roster.clearList();
    leaveReSendMode();
    m_lists.forgetFile();
}

void MainController::openList() {
    if (!m_states.enabled(CommandId::OpenList))
        return;
    leaveReSendMode();
    if (m_lists.openList())
        goToFirstRow();
    commandDone();
}

void MainController::openListFile(const QString& path) {
    if (!m_states.enabled(CommandId::OpenList))
        return;
    leaveReSendMode();
    if (m_lists.openList(path))
        goToFirstRow();
    commandDone();
}

void MainController::addFromAddressBookFile(const QString& path) {
    if (m_states.enabled(CommandId::AddFromAddressBook))
        m_addressBook.addFromFile(path);
    commandDone();
}

void MainController::saveList() {
    if (m_states.enabled(CommandId::SaveList))
        m_lists.saveInPlace();
    commandDone();
}

void MainController::saveListAs() {
    if (m_states.enabled(CommandId::SaveListAs))
        m_lists.saveAs();
    commandDone();
}

void MainController::exitProgram() {
    Q_EMIT closeRequested();
}

void MainController::undo() {
    if (m_states.enabled(CommandId::Undo))
        m_undoStack.undo();
    commandDone();
}

void MainController::redo() {
    if (m_states.enabled(CommandId::Redo))
        m_undoStack.redo();
    commandDone();
}

void MainController::addFromAddressBook() {
    if (m_states.enabled(CommandId::AddFromAddressBook))
        m_addressBook.addFromAddressBook();
    commandDone();
}

void MainController::addManually() {
    if (m_states.enabled(CommandId::AddManually))
        m_dialogs.showManualAddition();
    commandDone();
}

void MainController::editParticipant() {
    if (m_states.enabled(CommandId::EditParticipant) && selectCurrentRow())
        editSelectedParticipant();
    commandDone();
}

void MainController::deleteParticipant() {
    if (m_states.enabled(CommandId::DeleteParticipant) && selectCurrentRow())
        m_editing.confirmAndDeleteSelected();
    commandDone();
}

void MainController::setGroupExclusion() {
    if (m_states.enabled(CommandId::SetGroupExclusion))
        m_selection.setGroupExclusion();
    commandDone();
}

void MainController::setIndividualExclusion() {
    if (m_states.enabled(CommandId::SetIndividualExclusion))
        m_selection.setIndividualExclusion();
    commandDone();
}

void MainController::clearSelected() {
    if (m_states.enabled(CommandId::ClearSelected))
        m_selection.clearMarks();
    commandDone();
}

void MainController::clearExclusions() {
    if (m_states.enabled(CommandId::ClearExclusions))
        m_selection.clearExclusions();
    commandDone();
}

void MainController::calculateAndView() {
    if (m_states.enabled(CommandId::CalculateAndView))
        m_drawing.calculateAndView();
    commandDone();
}

void MainController::calculateAndSend() {
    if (m_states.enabled(CommandId::CalculateAndSend))
        m_sending.calculateAndSend();
    commandDone();
}

void MainController::sendMessage() {
    if (m_states.enabled(CommandId::SendMessage))
        m_sending.sendMessage();
    commandDone();
}

void MainController::stopSending() {
    if (m_states.enabled(CommandId::StopSending))
        m_sending.stop();
}

void MainController::viewDrawingLog() {
    m_reSend.viewDrawingLog();
}

void MainController::showSetup() {
    if (m_states.enabled(CommandId::Setup))
        m_dialogs.showSettings();
    commandDone();
}

void MainController::showGuide(CommandId page) {
    const QString path = DemoPages::pathOf(page);
    if (path.isEmpty())
        return;
    // The page in the program's language when there is one.
    const QUrl address =
        DemoPages::address(m_programFolder, DemoPages::inLanguage(m_programFolder, path, QLocale()));
    const QString file = QDir::toNativeSeparators(address.toLocalFile());
    if (!QFileInfo::exists(address.toLocalFile()))
        m_prompt.tell(tr("%1 could not be found.").arg(file), PromptIcon::Exclamation);
    else if (!m_dialogs.openUrl(address))
        m_prompt.tell(tr("No web browser could be opened to show the guide. You can open its file in a web "
                         "browser yourself:\n%1")
                          .arg(file),
                      PromptIcon::Exclamation);
}

void MainController::openWebSite() {
    if (!m_dialogs.openUrl(QUrl(WebAddresses::product())))
        m_prompt.tell(
            tr("No web browser could be opened. The program's home page is %1").arg(WebAddresses::product()),
            PromptIcon::Exclamation);
}

void MainController::checkForUpdate() {
    m_updates.checkForNewVersion(false);
}

void MainController::showAbout() {
    m_dialogs.showAbout();
}

void MainController::setDrawingRule(DrawingRuleId rule, bool on) {
    m_rules.set(rule, on);
    m_current.recheck();
}

void MainController::editSelectedParticipant() {
    if (!m_editing.selectedRowExists())
        return;
    const int row = m_cursor.currentRow();
    const int column = m_cursor.currentColumn();
    m_cursor.setCurrentCell(m_editing.selectedRow(), Roster::NotesColumn);
    m_dialogs.showEditParticipant();
    m_cursor.setCurrentCell(row, column);
}

void MainController::cellPressed() {
    if (runActive())
        return;
    const int row = m_cursor.currentRow();
    m_editing.setSelectedRow(row);
    m_selection.cellPressed(m_run.reSendMode());
    updateCommandStates();
    // Names are marked for exclusions only in a list of four or more: a click on one in a smaller list
    // says so rather than doing nothing.
    if (!m_run.reSendMode() && m_cursor.currentColumn() == Roster::NameColumn && row >= 0 &&
        !m_roster.text(row, Roster::NameColumn).isEmpty() && m_roster.participantCount() < 4)
        m_run.setStatusText(tr("Names can be selected for exclusions once the list has at least four "
                               "participants."));
}

bool MainController::selectCurrentRow() {
    if (runActive() || m_cursor.currentRow() < 0)
        return false;
    m_editing.setSelectedRow(m_cursor.currentRow());
    return m_editing.selectedRowExists();
}

void MainController::editCurrentRow() {
    if (selectCurrentRow())
        editSelectedParticipant();
    commandDone();
}

void MainController::deleteCurrentRow() {
    if (m_run.reSendMode() || !selectCurrentRow())
        return;
    m_editing.confirmAndDeleteSelected();
    commandDone();
}

void MainController::cellDoubleClicked() {
    if (m_cursor.currentColumn() == Roster::NameColumn || runActive())
        return;
    m_editing.setSelectedRow(m_cursor.currentRow());
    if (!m_editing.selectedRowExists())
        return;
    m_cursor.setCurrentCell(m_editing.selectedRow(), Roster::NotesColumn);
    m_dialogs.showEditParticipant();
}
