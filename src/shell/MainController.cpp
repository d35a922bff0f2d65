#include "MainController.h"

#include "common/AppInfo.h"
#include "common/CommandIds.h"
#include "common/DialogHost.h"
#include "common/MenuLayout.h"
#include "common/UserPrompt.h"
#include "storage/DataFolder.h"
#include "storage/PasswordVault.h"
#include "storage/ProgramFolder.h"
#include "storage/SettingsStore.h"
#include "web/DemoPages.h"
#include "web/WebAddresses.h"

#include <QFileInfo>

MainController::MainController(UserPrompt& prompt, FileChooser& files, DialogHost& dialogs, QObject* parent)
    : QObject(parent), m_prompt(prompt), m_files(files), m_dialogs(dialogs),
      m_selection(m_roster, m_commands, m_undoStack), m_editing(m_roster, prompt, m_run, m_undoStack),
      m_drawing(m_roster, m_selection, m_run, prompt),
      m_lists(m_roster, m_run, m_work, prompt, files, dialogs, m_undoStack), m_history(m_roster, prompt, m_commands),
      m_addressBook(m_roster, m_run, prompt, files, dialogs, m_undoStack),
      m_reSend(m_roster, m_run, m_work, prompt, files, dialogs), m_updates(prompt),
      m_sending({m_roster, m_drawing, m_history, m_reSend, m_draft, m_settings, m_run, prompt, dialogs}),
      m_programFolder(ProgramFolder::path()) {
    connect(&m_run, &RunState::statusTextChanged, this, &MainController::statusTextChanged);
    connect(&m_run, &RunState::commandsRefreshRequested, this, &MainController::UpdateButtonEnables);
    connect(&m_run, &RunState::sendingChanged, this, &MainController::lockForRun);
    connect(&m_roster, &Roster::updateButtonEnablesRequested, this, [this] { UpdateButtonEnables(false); });
    // The title follows the list's file and its unsaved changes. A roster change marks the list changed
    // right after it tells its views, so the title is brought up to date once the change is complete.
    connect(&m_lists, &ListCommands::fileStateChanged, this, &MainController::refreshCaption);
    connect(&m_roster, &Roster::modelReset, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::dataChanged, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::rowsInserted, this, &MainController::refreshCaption, Qt::QueuedConnection);
    connect(&m_roster, &Roster::rowsRemoved, this, &MainController::refreshCaption, Qt::QueuedConnection);
    // Whatever way a re-send run ended, the loaded drawing goes and the program is back to a new list.
    connect(&m_sending, &SendCommands::runFinished, this, [this](bool reSend) {
        if (reSend)
            mnuNew_Click();
    });
    registerCommands();
}

void MainController::registerCommands() {
    const auto openPage = [this](const QString& address) { m_dialogs.openUrl(QUrl(address)); };
    // A guide that cannot be opened (a missing page, no viewer) is reported by the window.
    for (const DemoPages::Page& page : DemoPages::pages())
        setMenuHandler(page.menuName, [this, path = page.path] {
            m_dialogs.openUrl(DemoPages::address(m_programFolder, path));
        });
    setMenuHandler(Cmd::WebSite, [openPage] { openPage(WebAddresses::product()); });
    setMenuHandler(Cmd::About, [this] { m_dialogs.showAbout(); });
    setMenuHandler(Cmd::CheckNewVersion, [this] { m_updates.CheckForNewVersion(false); });
    setMenuHandler(Cmd::Setup, [this] { m_dialogs.showSettings(); });
    setMenuHandler(Cmd::CalculateSend, [this] { m_sending.CalculateAndSend(); });
    setMenuHandler(Cmd::SendMessage, [this] { m_sending.mnuSendMessage_Click(); });
    setMenuHandler(Cmd::StopSending, [this] { m_sending.stop(); });
    setMenuHandler(Cmd::ReSendList, [this] { mnuReSendList_Click(); });
    setMenuHandler(Cmd::ViewDrawingLog, [this] { m_reSend.mnuViewDrawingLog_Click(); });
    setMenuHandler(Cmd::AddressBook, [this] { m_addressBook.addFromAddressBook(); });
    setMenuHandler(Cmd::New, [this] { mnuNew_Click(); });
    setMenuHandler(Cmd::Exit, [this] { mnuExit_Click(); });
    setMenuHandler(Cmd::Open, [this] {
        leaveReSendMode();
        m_lists.mnuOpen_Click();
    });
    setMenuHandler(Cmd::SaveInPlace, [this] { m_lists.saveInPlace(); });
    setMenuHandler(Cmd::Save, [this] { m_lists.mnuSave_Click(); });
    setMenuHandler(Cmd::ManualAddition, [this] { m_dialogs.showManualAddition(); });
    // From the menu, the toolbar or their keys, these act on the row the grid's cursor is on: the one
    // last clicked, or the one the keyboard moved to since.
    setMenuHandler(Cmd::EditParticipant, [this] {
        selectCurrentRow();
        mnuEditParticipant_Click();
    });
    setMenuHandler(Cmd::DeleteParticipant, [this] {
        selectCurrentRow();
        m_editing.confirmAndDeleteSelected();
    });
    setMenuHandler(Cmd::SetGroupExclusion, [this] { m_selection.setGroupExclusion(); });
    setMenuHandler(Cmd::SetIndividualExclusion, [this] { m_selection.setIndividualExclusion(); });
    setMenuHandler(Cmd::CalculateView, [this] { m_drawing.CalculateAndView(); });
    setMenuHandler(Cmd::ClearSelected, [this] { m_selection.clearMarks(); });
    setMenuHandler(Cmd::ClearExclusions, [this] { m_selection.clearExclusions(); });
    for (QLatin1String rule : {Cmd::DrawOneCircle, Cmd::DrawNoMutual})
        setMenuHandler(rule, [this, rule] { m_drawing.toggleRule(rule); });
}

void MainController::Form_Load() {
    m_run.setReSendMode(false);
    DataFolder::closeToOthers();
    m_settings = SettingsStore::load();
    moveLegacyPassword();
    m_roster.setGridRowCount(2);
    m_roster.setCurrentCell(1, 1);
    UpdateButtonEnables(false);
    m_selection.resetMarks();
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
    vault->write(m_settings.SMTPAccountPassword);
}

void MainController::refreshCaption() {
    // "[*]" is where the window shows its unsaved-changes marker.
    const QString file = m_lists.currentFile();
    const QString caption = file.isEmpty()
                                ? AppInfo::productTitle() + QStringLiteral("[*]")
                                : tr("%1[*] — %2").arg(QFileInfo(file).fileName(), AppInfo::productTitle());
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
    m_lists.openRecent(path);
    refreshCaption();
}

void MainController::openFile(const QString& path) {
    m_lists.openWithDefaults(path);
    refreshCaption();
}

void MainController::Form_Unload() {
    m_run.setStatusText(tr("Exiting..."));
}

void MainController::lockForRun(bool running) {
    for (QLatin1String name : {Cmd::New, Cmd::Open, Cmd::ReSendList, Cmd::Setup})
        m_commands.setCommandEnabled(name, !running);
    m_commands.setCommandEnabled(Cmd::StopSending, running);
    UpdateButtonEnables(running);
}

void MainController::leaveReSendMode() {
    if (!m_run.reSendMode())
        return;
    m_run.setReSendMode(false);
    m_selection.resetMarks();
    UpdateButtonEnables(false);
}

void MainController::mnuReSendList_Click() {
    if (m_run.reSendMode()) {
        mnuNew_Click();
        return;
    }
    if (confirmDiscard())
        enterReSendMode(QString());
}

void MainController::offerToFinishCutOffRun() {
    const QString listFile = ReSendCommands::cutOffRun();
    if (listFile.isEmpty() || runActive() || m_run.reSendMode())
        return;
    const PromptAnswer answer = m_prompt.tell(
        tr("Sending the notices of the drawing %1 was cut off before it ended. Finish it now?\nThe "
           "participants without a notice are marked and the notices are sent again to them alone. If you "
           "choose No, Tools->Re-Send Previous Drawing... can still finish it later.")
            .arg(QFileInfo(listFile).completeBaseName()),
        PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes) {
        ReSendCommands::closeRun(listFile);
        return;
    }
    if (confirmDiscard() && enterReSendMode(listFile))
        m_sending.CalculateAndSend();
}

bool MainController::enterReSendMode(const QString& listFile) {
    if (!m_reSend.loadForReSend(listFile)) {
        mnuNew_Click();
        return false;
    }
    // The drawing belongs to the history, not to a list file of the organiser's.
    m_lists.forgetFile();
    UpdateButtonEnables(true);
    m_draft.Confirmed = false;
    m_run.setReSendMode(true);
    UpdateButtonEnables(false);
    return true;
}

void MainController::UpdateButtonEnables(bool bDisableAll) {
    for (const QString& name : MenuLayout::switchableMenus())
        m_commands.setCommandEnabled(name, false);
    m_commands.setCommandEnabled(Cmd::StopSending, runActive());
    if (runActive()) {
        // While messages go out, nothing may change the roster or start another run.
        m_commands.setButtonEnabled(Key::CalculateView, false);
        m_commands.setButtonEnabled(Key::CalculateSend, false);
        return;
    }

    if (m_run.reSendMode()) {
        m_commands.setButtonEnabled(Key::CalculateView, true);
        m_commands.setButtonTooltip(Key::CalculateView, tr("Cancel Re-Send"));
        m_commands.setButtonImage(Key::CalculateView, int(Picture::CancelReSend));
        m_commands.setButtonEnabled(Key::CalculateSend, true);
        m_commands.setButtonTooltip(Key::CalculateSend, tr("Re-Send..."));
        m_commands.setButtonImage(Key::CalculateSend, int(Picture::ReSend));
        m_commands.setMenuEnabled(Cmd::ReSendList, true);
        m_commands.setMenuCaption(Cmd::ReSendList, tr("Cancel &Re-Send"));
        m_commands.setMenuEnabled(Cmd::PrintNotices, true);
        m_commands.setMenuCaption(Cmd::PrintNotices, tr("&Print Notices..."));
        m_commands.setGridToolTip(tr("Single click Participant Name to select for Re-Send"));
        return;
    }
    m_commands.setButtonTooltip(Key::CalculateView, tr("Calculate && View"));
    m_commands.setButtonImage(Key::CalculateView, int(Picture::CalculateView));
    m_commands.setButtonTooltip(Key::CalculateSend, tr("Calculate && Send"));
    m_commands.setButtonImage(Key::CalculateSend, int(Picture::CalculateSend));
    m_commands.setMenuEnabled(Cmd::ReSendList, true);
    m_commands.setMenuCaption(Cmd::ReSendList, tr("&Re-Send Previous Drawing..."));
    m_commands.setMenuCaption(Cmd::PrintNotices, tr("Calculate && &Print Notices..."));
    m_commands.setGridToolTip(QString());
    if (bDisableAll)
        return;

    m_commands.setCommandEnabled(Cmd::ManualAddition, true);
    m_commands.setCommandEnabled(Cmd::AddressBook, true);
    m_commands.setCommandEnabled(Cmd::ImportTable, true);
    const int row = m_roster.currentRow();
    m_roster.setCurrentCell(row, Roster::NameColumn);
    const bool named = row >= 1 && !m_roster.text(row, Roster::NameColumn).isEmpty();
    if (m_roster.gridRowCount() >= 2 && named) {
        m_commands.setCommandEnabled(Cmd::SaveInPlace, true);
        m_commands.setCommandEnabled(Cmd::Save, true);
        m_commands.setCommandEnabled(Cmd::ExportCsv, true);
        m_commands.setCommandEnabled(Cmd::ClearExclusions, true);
    }
    if (m_roster.gridRowCount() >= 3 && named) {
        m_commands.setCommandEnabled(Cmd::CalculateView, true);
        m_commands.setCommandEnabled(Cmd::CalculateSend, true);
        m_commands.setCommandEnabled(Cmd::PrintNotices, true);
        m_commands.setCommandEnabled(Cmd::SendMessage, true);
    }
}

void MainController::Toolbar_ButtonClick(const QString& key) {
    if (!m_commands.buttonEnabled(key))
        return;
    if (key == Key::CalculateView && m_run.reSendMode()) {
        menuClick(Cmd::ReSendList);
        return;
    }
    const QString menu = MenuLayout::menuForKey(key);
    if (!menu.isEmpty())
        menuClick(menu);
}

void MainController::menuClick(const QString& name) {
    const auto handler = m_handlers.constFind(name);
    if (handler != m_handlers.constEnd() && *handler)
        (*handler)();
    refreshCaption();
}

void MainController::setMenuHandler(const QString& name, std::function<void()> handler) {
    m_handlers.insert(name, std::move(handler));
}

void MainController::mnuNew_Click() {
    if (!confirmDiscard())
        return;
    m_roster.ClearList();
    leaveReSendMode();
    m_lists.forgetFile();
}

void MainController::mnuExit_Click() {
    Q_EMIT closeRequested();
}

void MainController::mnuEditParticipant_Click() {
    if (!m_editing.selectedRowExists())
        return;
    const int row = m_roster.currentRow();
    const int column = m_roster.currentColumn();
    m_roster.setCurrentCell(m_roster.selectedRow(), Roster::NotesColumn);
    m_dialogs.showEditParticipant();
    m_roster.setCurrentCell(row, column);
}

void MainController::MSFlexGrid_MouseDown() {
    if (runActive())
        return;
    m_selection.cellPressed(m_run.reSendMode());
    // Names are marked for exclusions only in a list of four or more: a click on one in a smaller list
    // says so rather than doing nothing.
    const int row = m_roster.currentRow();
    if (!m_run.reSendMode() && m_roster.currentColumn() == Roster::NameColumn && row >= 1 &&
        !m_roster.text(row, Roster::NameColumn).isEmpty() && m_roster.gridRowCount() <= 4)
        m_run.setStatusText(tr("Names can be selected for exclusions once the list has at least four "
                               "participants."));
}

bool MainController::selectCurrentRow() {
    if (runActive() || m_roster.gridRowCount() <= 1 || m_roster.currentRow() < 1)
        return false;
    m_roster.setSelectedRow(m_roster.currentRow());
    return m_editing.selectedRowExists();
}

void MainController::editCurrentRow() {
    if (selectCurrentRow())
        mnuEditParticipant_Click();
    refreshCaption();
}

void MainController::deleteCurrentRow() {
    if (m_run.reSendMode() || !selectCurrentRow())
        return;
    m_editing.confirmAndDeleteSelected();
    refreshCaption();
}

void MainController::MSFlexGrid_DblClick() {
    if (m_roster.gridRowCount() <= 1 || m_roster.currentColumn() == Roster::NameColumn || runActive())
        return;
    m_roster.setSelectedRow(m_roster.currentRow());
    if (!m_editing.selectedRowExists())
        return;
    m_roster.setCurrentCell(m_roster.selectedRow(), Roster::NotesColumn);
    m_dialogs.showEditParticipant();
}
