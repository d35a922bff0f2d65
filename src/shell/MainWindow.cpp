#include "MainWindow.h"

#include "FileDialogChooser.h"
#include "MainController.h"
#include "MenuKeys.h"
#include "MessageBoxPrompt.h"
#include "TransferCommands.h"
#include "common/CommandIds.h"
#include "common/MenuLayout.h"
#include "common/UserPrompt.h"
#include "import/AddressBookDialog.h"
#include "mail/GeneralMessageDialog.h"
#include "mail/SendDialog.h"
#include "mail/SmtpTestMessage.h"
#include "roster/EditParticipantDialog.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/RosterGrid.h"
#include "storage/LoadOptionsDialog.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsDialog.h"
#include "storage/SettingsStore.h"
#include "web/AboutDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

MainWindow::MainWindow(UserPrompt* prompt, FileChooser* files, DialogHost* dialogs, QWidget* parent)
    : QMainWindow(parent), m_ownPrompt(prompt ? nullptr : std::make_unique<MessageBoxPrompt>(this)),
      m_prompt(prompt ? *prompt : *m_ownPrompt),
      m_ownFiles(files ? nullptr : std::make_unique<FileDialogChooser>(this)),
      m_files(files ? *files : *m_ownFiles) {
    setObjectName(QStringLiteral("MainWindow"));
    m_controller = new MainController(m_prompt, m_files, dialogs ? *dialogs : *this, this);
    resize(960, 600);

    // The grid is the window's working area: the window's layout keeps it filling the space between the
    // toolbar and the status bar at every size, with scroll bars whenever the rows or columns need them.
    m_grid = new RosterGrid(m_controller->roster(), this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid"));
    setCentralWidget(m_grid);

    buildMenus();
    buildToolbar();
    buildStatusBar();

    connect(&m_controller->commands(), &CommandState::menuChanged, this, &MainWindow::showMenuState);
    connect(&m_controller->commands(), &CommandState::buttonChanged, this, &MainWindow::showButtonState);
    connect(&m_controller->commands(), &CommandState::gridToolTipChanged, m_grid, &QWidget::setToolTip);
    connect(m_controller, &MainController::statusTextChanged, m_statusPanel, &QLabel::setText);
    connect(m_controller, &MainController::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_controller, &MainController::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_controller->lists(), &ListCommands::fileStateChanged, this, &MainWindow::fillRecentMenu);
    connect(m_grid, &RosterGrid::editRequested, m_controller, &MainController::editCurrentRow);
    connect(m_grid, &RosterGrid::deleteRequested, m_controller, &MainController::deleteCurrentRow);
    connect(m_controller, &MainController::closeRequested, this, &QWidget::close);
    connect(m_grid, &RosterGrid::mouseDown, m_controller, &MainController::MSFlexGrid_MouseDown);
    connect(m_grid, &RosterGrid::cellDoubleClicked, m_controller, &MainController::MSFlexGrid_DblClick);
    connect(&m_controller->run(), &RunState::sendingChanged, m_progress, &QWidget::setVisible);
    TransferCommands::install(*m_controller, m_prompt, m_files, this);
    const auto showProgress = [this](int done, int total) {
        m_progress->setRange(0, qMax(1, total));
        m_progress->setValue(done);
    };
    connect(&m_controller->sending().sendRun(), &SendRun::progressChanged, this, showProgress);
    // Long work on a list file runs on this thread: whenever it reports progress the window gets to paint,
    // so it never stands frozen and unpainted.
    connect(&m_controller->work(), &WorkProgress::runningChanged, m_progress, &QWidget::setVisible);
    connect(&m_controller->work(), &WorkProgress::progressChanged, this,
            [this, showProgress](int done, int total) {
                showProgress(done, total);
                if (done == 0 || !m_lastPaint.isValid() || m_lastPaint.elapsed() >= 100) {
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                                    QEventLoop::ExcludeSocketNotifiers);
                    m_lastPaint.start();
                }
            });

    fillRecentMenu();
    restoreLayout();

    m_controller->Form_Load();
}

MainWindow::~MainWindow() = default;

QIcon MainWindow::image(int number) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(number, 2, 10, QLatin1Char('0')));
}

const QIcon& MainWindow::buttonImage(int number) {
    auto found = m_images.constFind(number);
    if (found == m_images.constEnd())
        found = m_images.insert(number, image(number));
    return *found;
}

QString MainWindow::statusPanelText(int panel) const {
    switch (panel) {
    case 1:
        return m_statusPanel->text();
    case 2:
        return m_datePanel->text();
    case 3:
        return m_timePanel->text();
    default:
        return {};
    }
}

void MainWindow::openFile(const QString& path) {
    m_controller->openFile(path);
}

void MainWindow::offerToFinishCutOffRun() {
    m_controller->offerToFinishCutOffRun();
}

void MainWindow::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const MenuLayout::MenuEntry& entry : MenuLayout::menus()) {
        QMenu* parentMenu = menus.value(entry.parent);
        const bool hasChildren =
            std::any_of(MenuLayout::menus().begin(), MenuLayout::menus().end(),
                        [&](const MenuLayout::MenuEntry& e) { return e.parent == entry.name; });
        QAction* action = nullptr;
        if (hasChildren || entry.name == Cmd::OpenRecent) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            menus.insert(entry.name, menu);
            action = menu->menuAction();
        } else if (entry.caption == QLatin1String("-")) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu->addAction(entry.caption);
            action->setShortcuts(MenuKeys::forMenu(entry.name));
            const QString name = entry.name;
            connect(action, &QAction::triggered, this, [this, name] { m_controller->menuClick(name); });
            if (DrawingFlow::isRuleMenu(name)) {
                action->setCheckable(true);
                action->setChecked(m_controller->drawing().ruleChecked(name));
            }
        }
        action->setObjectName(entry.name);
        m_menuActions.insert(entry.name, action);
    }
    m_recentMenu = menus.value(Cmd::OpenRecent);
}

void MainWindow::fillRecentMenu() {
    if (!m_recentMenu)
        return;
    // The entries go later: this may run while one of them is still delivering its click.
    for (QAction* old : m_recentMenu->actions()) {
        m_recentMenu->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = m_controller->lists().recentFiles();
    int number = 0;
    for (const QString& path : files) {
        ++number;
        const QString shown = QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        action->setObjectName(QStringLiteral("mnuRecent%1").arg(number));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { m_controller->openRecent(path); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No Recent Lists"))->setEnabled(false);
}

void MainWindow::restoreLayout() {
    const QByteArray geometry = SettingsStore::fetchBytes(SettingKey::WindowGeometry);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = SettingsStore::fetchBytes(SettingKey::WindowState);
    if (!state.isEmpty())
        restoreState(state);
    const QByteArray columns = SettingsStore::fetchBytes(SettingKey::GridColumns);
    if (!columns.isEmpty())
        m_grid->horizontalHeader()->restoreState(columns);
}

void MainWindow::saveLayout() {
    SettingsStore::StoreSettingValue(SettingKey::WindowGeometry, saveGeometry());
    SettingsStore::StoreSettingValue(SettingKey::WindowState, saveState());
    SettingsStore::StoreSettingValue(SettingKey::GridColumns, m_grid->horizontalHeader()->saveState());
}

void MainWindow::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    for (const MenuLayout::ButtonEntry& entry : MenuLayout::buttons()) {
        if (entry.key.isEmpty()) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* action = m_toolbar->addAction(buttonImage(entry.image), entry.tooltip);
        action->setObjectName(QStringLiteral("Toolbar_") + entry.key);
        action->setData(entry.key);
        action->setToolTip(plainText(entry.tooltip));
        const QString key = entry.key;
        connect(action, &QAction::triggered, this, [this, key] { m_controller->Toolbar_ButtonClick(key); });
        m_buttonActions.insert(entry.key, action);
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    m_statusPanel = new QLabel(bar);
    m_datePanel = new QLabel(bar);
    m_timePanel = new QLabel(bar);
    m_statusPanel->setObjectName(QStringLiteral("sbPanel1"));
    m_datePanel->setObjectName(QStringLiteral("sbPanel2"));
    m_timePanel->setObjectName(QStringLiteral("sbPanel3"));
    bar->addWidget(m_statusPanel, 1);
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("sbProgress"));
    m_progress->setMaximumWidth(180);
    m_progress->setFormat(tr("%v of %m"));
    m_progress->hide();
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
    updateClock();
}

void MainWindow::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::showMenuState(const QString& name) {
    QAction* action = m_menuActions.value(name);
    if (!action)
        return;
    action->setEnabled(m_controller->commands().menuEnabled(name));
    action->setText(m_controller->commands().menuCaption(name));
}

void MainWindow::showButtonState(const QString& key) {
    QAction* action = m_buttonActions.value(key);
    if (!action)
        return;
    const CommandState& commands = m_controller->commands();
    action->setEnabled(commands.buttonEnabled(key));
    action->setToolTip(plainText(commands.buttonTooltip(key)));
    action->setText(commands.buttonTooltip(key));
    action->setIcon(buttonImage(commands.buttonImage(key)));
}

void MainWindow::showManualAddition() {
    ManualAdditionDialog dialog(m_controller->editing(), this);
    dialog.exec();
}

void MainWindow::showEditParticipant() {
    EditParticipantDialog dialog(m_controller->editing(), m_controller->roster().selectedRow(), this);
    dialog.exec();
}

LoadOptions MainWindow::chooseLoadOptions(bool previousEnabled) {
    LoadOptionsDialog dialog(previousEnabled, this);
    dialog.exec();
    return dialog.options();
}

void MainWindow::showSend(MailDraft& draft) {
    SendDialog dialog(draft, m_controller->settings().SMTPAccountName, this);
    dialog.exec();
}

void MainWindow::showSendMessage(MailDraft& draft) {
    GeneralMessageDialog dialog(draft, this);
    dialog.exec();
}

QList<QPair<QString, QString>> MainWindow::pickContacts(QString& addressBookFile) {
    AddressBookDialog dialog(addressBookFile, m_files, this);
    dialog.exec();
    if (dialog.file() != addressBookFile) {
        addressBookFile = dialog.file();
        SettingsStore::StoreSettingValue(SettingKey::AddressBookFile, addressBookFile);
    }
    QList<QPair<QString, QString>> picked;
    for (const VCardReader::Contact& contact : dialog.picked())
        picked.append({contact.name, contact.email});
    return picked;
}

bool MainWindow::openUrl(const QUrl& url) {
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        m_prompt.tell(tr("%1 could not be found.").arg(QDir::toNativeSeparators(url.toLocalFile())),
                      PromptIcon::Exclamation);
        return false;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    const QString where = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    m_prompt.tell(tr("No program on this system could open %1.").arg(where), PromptIcon::Exclamation);
    return false;
}

void MainWindow::showSettings() {
    SettingsDialog dialog(m_controller->settings(), m_prompt, m_controller->programFolder(), this,
                          &SmtpTestMessage::send);
    dialog.exec();
}

void MainWindow::showAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

QString MainWindow::plainText(const QString& caption) {
    // A caption writes "&&" for a shown "&"; a tooltip shows its text as it stands.
    return QString(caption).replace(QLatin1String("&&"), QLatin1String("&"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_controller->confirmDiscard()) {
        event->ignore();
        return;
    }
    saveLayout();
    m_controller->Form_Unload();
    event->accept();
}
