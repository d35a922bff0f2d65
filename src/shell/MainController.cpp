#include "MainController.h"

#include "AppInfo.h"
#include "DialogHost.h"
#include "MenuLayout.h"
#include "UserPrompt.h"
#include "storage/ProgramFolder.h"
#include "storage/SettingsStore.h"
#include "web/DemoPages.h"
#include "web/WebAddresses.h"

MainController::MainController(UserPrompt& prompt, FileChooser& files, QObject* parent)
    : QObject(parent), m_prompt(prompt), m_files(files), m_selection(m_roster, m_commands),
      m_editing(m_roster, prompt), m_drawing(*this), m_lists(*this), m_history(*this), m_smtp(*this),
      m_mapi(*this), m_addressBook(*this), m_reSend(*this), m_updates(*this),
      m_programFolder(ProgramFolder::path()) {
    const auto openPage = [this](const QString& address) {
        if (m_dialogs)
            m_dialogs->openUrl(QUrl(address));
    };
    // A guide that cannot be opened (a missing page, no viewer) is passed over in silence.
    for (const DemoPages::Page& page : DemoPages::pages())
        setMenuHandler(page.menuName, [this, path = page.path] {
            if (m_dialogs)
                m_dialogs->openUrl(DemoPages::address(m_programFolder, path));
        });
    setMenuHandler(QStringLiteral("mnuWebSite"), [openPage] { openPage(WebAddresses::product()); });
    setMenuHandler(QStringLiteral("mnuKRNGFAQ"), [openPage] { openPage(WebAddresses::faq()); });
    setMenuHandler(QStringLiteral("mnuKRNGSupport"), [openPage] { openPage(WebAddresses::support()); });
    setMenuHandler(QStringLiteral("mnuAbout"), [this] {
        if (m_dialogs)
            m_dialogs->showAbout();
    });
    setMenuHandler(QStringLiteral("mnuCheckNewVersion"), [this] { m_updates.CheckForNewVersion(false); });
    setMenuHandler(QStringLiteral("mnuSetup"), [this] {
        if (m_dialogs)
            m_dialogs->showSettings();
    });
    setMenuHandler(QStringLiteral("mnuCalculateSend"), [this] { m_drawing.CalculateAndSend(); });
    setMenuHandler(QStringLiteral("mnuReSendList"), [this] { m_reSend.mnuReSendList_Click(); });
    setMenuHandler(QStringLiteral("mnuViewDrawingLog"), [this] { m_reSend.mnuViewDrawingLog_Click(); });
    connect(&m_smtp, &SmtpEngine::runningChanged, this, &MainController::lockForRun);
    connect(&m_mapi, &MapiDelivery::runningChanged, this, &MainController::lockForRun);
    setMenuHandler(QStringLiteral("mnuAddressBook"), [this] { m_addressBook.AddFromAddressBook(); });
    setMenuHandler(QStringLiteral("mnuSendMessage"), [this] { mnuSendMessage_Click(); });
    connect(&m_roster, &Roster::updateButtonEnablesRequested, this, [this] { UpdateButtonEnables(false); });
    setMenuHandler(QStringLiteral("mnuNew"), [this] { mnuNew_Click(); });
    setMenuHandler(QStringLiteral("mnuExit"), [this] { mnuExit_Click(); });
    setMenuHandler(QStringLiteral("mnuOpen"), [this] { m_lists.mnuOpen_Click(); });
    setMenuHandler(QStringLiteral("mnuSave"), [this] { m_lists.mnuSave_Click(); });
    setMenuHandler(QStringLiteral("mnuManualAddition"), [this] {
        if (m_dialogs)
            m_dialogs->showManualAddition();
    });
    setMenuHandler(QStringLiteral("mnuEditParticipant"), [this] { mnuEditParticipant_Click(); });
    setMenuHandler(QStringLiteral("mnuDeleteParticipant"), [this] { m_editing.confirmAndDeleteSelected(); });
    setMenuHandler(QStringLiteral("mnuSetGroupExclusion"), [this] { m_selection.SetGroupExclusion(); });
    setMenuHandler(QStringLiteral("mnuSetIndividualExclusion"),
                   [this] { m_selection.SetIndividualExclusion(); });
    setMenuHandler(QStringLiteral("mnuCalculateView"), [this] { m_drawing.CalculateAndView(); });
    for (const QString& rule : {QStringLiteral("mnuDrawOneCircle"), QStringLiteral("mnuDrawNoMutual")})
        setMenuHandler(rule, [this, rule] { m_drawing.toggleRule(rule); });
    setMenuHandler(QStringLiteral("mnuClearSelected"), [this] { m_selection.ClearSelected(); });
    setMenuHandler(QStringLiteral("mnuClearExclusions"), [this] { m_selection.ClearExclusions(); });
}

void MainController::setStatusText(const QString& text) {
    if (text == m_statusText)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged(text);
}

void MainController::Form_Load() {
    m_mapiLoggedOn = false;
    m_reSendMode = false;
    m_settings = SettingsStore::load();
    m_roster.setGridRowCount(2);
    m_roster.setCurrentCell(1, 1);
    UpdateButtonEnables(false);
    m_selection.ResetSelection(true);
    setStatusText(tr("Ready"));
    m_caption = AppInfo::productTitle();
    Q_EMIT captionChanged(m_caption);
}

void MainController::Form_Unload() {
    setStatusText(tr("Exiting..."));
    if (m_mapiLoggedOn)
        MapiLogoff();
}

void MainController::lockForRun(bool running) {
    for (const char* name : {"mnuNew", "mnuOpen", "mnuReSendList", "mnuSetup"})
        m_commands.setCommandEnabled(QLatin1String(name), !running);
    UpdateButtonEnables(running);
}

void MainController::mnuSendMessage_Click() {
    if (m_settings.UseSMTP)
        m_smtp.ConnectForMessage();
    else
        m_mapi.SendMessageByMapi();
}

bool MainController::composeGeneralMessage() {
    m_draft.Confirmed = false;
    if (m_dialogs)
        m_dialogs->showSendMessage(m_draft);
    return m_draft.Confirmed;
}

bool MainController::MapiLogon(MapiPurpose purpose) {
    setStatusText(tr("Logging on to MAPI Email Client..."));
    m_mapiLoggedOn = false;
    const bool found = purpose == MapiPurpose::Delivery ? !MailProgram::locate().isEmpty()
                                                        : !m_addressBook.addressBookFile(true).isEmpty();
    if (!found)
        return false;
    m_mapiLoggedOn = true;
    setStatusText(tr("Ready"));
    return true;
}

void MainController::MapiLogoff() {
    m_mapiLoggedOn = false;
}

void MainController::UpdateButtonEnables(bool bDisableAll) {
    for (const QString& name : MenuLayout::switchableMenus())
        m_commands.setCommandEnabled(name, false);
    if (runActive()) {
        // While messages go out, nothing may change the roster or start another run.
        m_commands.setButtonEnabled(QStringLiteral("CALCVIEW"), false);
        m_commands.setButtonEnabled(QStringLiteral("CALCSEND"), false);
        return;
    }

    if (m_reSendMode) {
        m_commands.setButtonEnabled(QStringLiteral("CALCVIEW"), true);
        m_commands.setButtonTooltip(QStringLiteral("CALCVIEW"), tr("Cancel Re-Send"));
        m_commands.setButtonImage(QStringLiteral("CALCVIEW"), 13);
        m_commands.setButtonEnabled(QStringLiteral("CALCSEND"), true);
        m_commands.setButtonTooltip(QStringLiteral("CALCSEND"), tr("Re-Send..."));
        m_commands.setButtonImage(QStringLiteral("CALCSEND"), 14);
        m_commands.setMenuEnabled(QStringLiteral("mnuReSendList"), true);
        m_commands.setMenuCaption(QStringLiteral("mnuReSendList"), tr("Cancel Re-Send"));
        m_commands.setGridToolTip(tr("Single click Participant Name to select for Re-Send"));
        return;
    }
    m_commands.setButtonTooltip(QStringLiteral("CALCVIEW"), tr("Calculate && View"));
    m_commands.setButtonImage(QStringLiteral("CALCVIEW"), 11);
    m_commands.setButtonTooltip(QStringLiteral("CALCSEND"), tr("Calculate && Send"));
    m_commands.setButtonImage(QStringLiteral("CALCSEND"), 12);
    m_commands.setMenuEnabled(QStringLiteral("mnuReSendList"), true);
    m_commands.setMenuCaption(QStringLiteral("mnuReSendList"), tr("Re-Send Previous Drawing..."));
    m_commands.setGridToolTip(QString());
    if (bDisableAll)
        return;

    m_commands.setCommandEnabled(QStringLiteral("mnuManualAddition"), true);
    m_commands.setCommandEnabled(QStringLiteral("mnuAddressBook"), true);
    const int row = m_roster.currentRow();
    m_roster.setCurrentCell(row, Roster::NameColumn);
    const bool named = row >= 1 && !m_roster.text(row, Roster::NameColumn).isEmpty();
    if (m_roster.gridRowCount() >= 2 && named) {
        m_commands.setCommandEnabled(QStringLiteral("mnuSave"), true);
        m_commands.setCommandEnabled(QStringLiteral("mnuClearExclusions"), true);
    }
    if (m_roster.gridRowCount() >= 3 && named) {
        m_commands.setCommandEnabled(QStringLiteral("mnuCalculateView"), true);
        m_commands.setCommandEnabled(QStringLiteral("mnuCalculateSend"), true);
        m_commands.setCommandEnabled(QStringLiteral("mnuSendMessage"), true);
    }
}

void MainController::Toolbar_ButtonClick(const QString& key) {
    if (!m_commands.buttonEnabled(key))
        return;
    if (key == QLatin1String("CALCVIEW") && m_reSendMode) {
        menuClick(QStringLiteral("mnuReSendList"));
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
}

void MainController::setMenuHandler(const QString& name, std::function<void()> handler) {
    m_handlers.insert(name, std::move(handler));
}

bool MainController::confirmDiscard() {
    if (m_reSendMode || !m_roster.isModified() || m_roster.participantCount() == 0)
        return true;
    switch (m_prompt.tell(tr("Save changes to the participant list?"), PromptIcon::Question,
                          PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return m_lists.mnuSave_Click();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void MainController::mnuNew_Click() {
    if (!confirmDiscard())
        return;
    m_roster.ClearList();
    if (m_reSendMode) {
        m_reSendMode = false;
        m_selection.ResetSelection(false);
        UpdateButtonEnables(false);
    }
}

void MainController::mnuExit_Click() {
    Q_EMIT closeRequested();
}

void MainController::mnuEditParticipant_Click() {
    if (!m_editing.selectedRowExists() || !m_dialogs)
        return;
    const int row = m_roster.currentRow();
    const int column = m_roster.currentColumn();
    m_roster.setCurrentCell(m_roster.selectedRow(), Roster::NotesColumn);
    m_dialogs->showEditParticipant();
    m_roster.setCurrentCell(row, column);
}

void MainController::MSFlexGrid_MouseDown() {
    if (runActive())
        return;
    m_selection.MSFlexGrid_MouseDown(m_reSendMode);
}

void MainController::MSFlexGrid_DblClick() {
    if (m_roster.gridRowCount() <= 1 || m_roster.currentColumn() == Roster::NameColumn || !m_dialogs ||
        runActive())
        return;
    m_roster.setSelectedRow(m_roster.currentRow());
    if (!m_editing.selectedRowExists())
        return;
    m_roster.setCurrentCell(m_roster.selectedRow(), Roster::NotesColumn);
    m_dialogs->showEditParticipant();
}
