/*
 * Builds the main window around a single MainController and carries signals both ways between it
 * and the widgets. One QAction per command is made from CommandTable and shared by the menus, the
 * toolbar and the row menu; its trigger goes to a controller slot or a transfer command, and the
 * controller's changed signal comes back to showCommandState, which redraws the action. Unless
 * given another DialogHost, the controller also opens its dialogs through this window. Progress
 * and status text pass through pacers, so a run with many messages does not redraw the window for
 * each one. Dropped files are checked during the drag, then opened from the event loop once the
 * drop is over. Layout is restored before the controller starts and saved when a close is
 * confirmed.
 */
#include "MainWindow.h"

#include "FileDialogChooser.h"
#include "FileDrop.h"
#include "MainController.h"
#include "MessageBoxPrompt.h"
#include "TransferCommands.h"
#include "UpdatePacer.h"
#include "common/CommandTable.h"
#include "common/UserPrompt.h"
#include "import/AddressBookDialog.h"
#include "mail/GeneralMessageDialog.h"
#include "mail/SendDialog.h"
#include "mail/SmtpTestMessage.h"
#include "notices/NoticeOutputDialog.h"
#include "notices/SystemPrinter.h"
#include "roster/EditParticipantDialog.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/RosterFilterBar.h"
#include "roster/RosterGrid.h"
#include "storage/LoadOptionsDialog.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsDialog.h"
#include "storage/SettingsStore.h"
#include "web/AboutDialog.h"
#include "web/DemoPages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

// A null prompt, files or dialogs makes the window supply its own: a message box prompt and a file
// chooser it owns, and itself as the dialog host. Each reference may bind to the owned object
// before it, so m_ownPrompt must be declared ahead of m_prompt, and m_ownFiles ahead of m_files.
MainWindow::MainWindow(UserPrompt* prompt, FileChooser* files, DialogHost* dialogs, QWidget* parent)
    : QMainWindow(parent), m_ownPrompt(prompt ? nullptr : std::make_unique<MessageBoxPrompt>(this)),
      m_prompt(prompt ? *prompt : *m_ownPrompt),
      m_ownFiles(files ? nullptr : std::make_unique<FileDialogChooser>(this)),
      m_files(files ? *files : *m_ownFiles) {
    setObjectName(QStringLiteral("MainWindow"));
    // Created before the grid, which takes the controller's roster and cursor. As a child of the
    // window it is deleted by Qt, and when dialogs is null it holds a reference to this window
    // while the window is still being constructed.
    m_controller = new MainController(m_prompt, m_files, dialogs ? *dialogs : *this, this);
    resize(960, 600);

    // The grid is the window's working area, under its filter box: the window's layout keeps it filling
    // the space between the toolbar and the status bar at every size, with scroll bars whenever the rows or
    // columns need them.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("RosterArea"));
    m_filterBar = new RosterFilterBar(area);
    m_grid = new RosterGrid(m_controller->roster(), m_controller->cursor(), area);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_filterBar);
    column->addWidget(m_grid, 1);
    setCentralWidget(area);
    setTabOrder(m_filterBar->box(), m_grid);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, m_filterBar, &RosterFilterBar::takeFocus);
    connect(m_filterBar, &RosterFilterBar::textChanged, this, [this](const QString& text) {
        // The filter is set first, so the command states are worked out with the new filter
        // already in the grid.
        m_grid->setFilter(RosterFilter(text));
        m_controller->updateCommandStates();
    });
    connect(m_filterBar, &RosterFilterBar::leaveRequested, m_grid, [this] { m_grid->setFocus(); });
    connect(m_grid, &RosterGrid::rowMenuRequested, this, &MainWindow::showRowMenu);
    setAcceptDrops(true);

    // The order matters: menus, toolbar and connections look up the actions made here, and the
    // connections further down use the status panel and progress bar that buildStatusBar creates.
    buildActions();
    buildMenus();
    buildToolbar();
    buildStatusBar();
    connectCommands();

    const CommandStates& states = m_controller->commandStates();
    connect(&states, &CommandStates::changed, this, &MainWindow::showCommandState);
    connect(&states, &CommandStates::gridToolTipChanged, m_grid, &QWidget::setToolTip);
    // A send run changes the status and the progress for every message; the window shows them paced.
    auto* statusPacer =
        new UpdatePacer([this] { m_statusPanel->setText(m_controller->run().statusText()); }, this);
    // The pacer's callback reads the run's status text when it fires instead of keeping the
    // signal's text, so a delayed update shows the latest status, not the one that asked for it.
    connect(m_controller, &MainController::statusTextChanged, statusPacer, &UpdatePacer::request);
    connect(m_controller, &MainController::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_controller, &MainController::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_controller->lists(), &ListCommands::fileStateChanged, this, &MainWindow::fillRecentMenu);
    connect(m_grid, &RosterGrid::editRequested, m_controller, &MainController::editCurrentRow);
    connect(m_grid, &RosterGrid::deleteRequested, m_controller, &MainController::deleteCurrentRow);
    connect(m_controller, &MainController::closeRequested, this, &QWidget::close);
    connect(m_grid, &RosterGrid::mouseDown, m_controller, &MainController::cellPressed);
    connect(m_grid, &RosterGrid::cellDoubleClicked, m_controller, &MainController::cellDoubleClicked);
    connect(&m_controller->run(), &RunState::sendingChanged, m_progress, &QWidget::setVisible);
    const auto showProgress = [this](int done, int total) {
        // A range of 0 to 0 would turn the bar into Qt's busy animation, so a total of 0 is shown
        // as a range of 0 to 1.
        m_progress->setRange(0, qMax(1, total));
        m_progress->setValue(done);
    };
    // The callback draws whatever m_sent holds when it runs. With reports of 5, 6 and 7 of 40
    // before one paced update, the bar goes straight to 7.
    auto* progressPacer =
        new UpdatePacer([this, showProgress] { showProgress(m_sent.first, m_sent.second); }, this);
    connect(&m_controller->sending().sendRun(), &SendRun::progressChanged, progressPacer,
            [this, progressPacer](int done, int total) {
                m_sent = {done, total};
                progressPacer->request();
            });
    // Pacing is switched on when sending begins and off when it ends, for the status text and the
    // progress together.
    connect(&m_controller->run(), &RunState::sendingChanged, this,
            [statusPacer, progressPacer](bool sending) {
                statusPacer->setPaced(sending);
                progressPacer->setPaced(sending);
            });
    // Long work on a list file runs on this thread: whenever it reports progress the window gets to paint,
    // so it never stands frozen and unpainted.
    connect(&m_controller->work(), &WorkProgress::runningChanged, m_progress, &QWidget::setVisible);
    connect(&m_controller->work(), &WorkProgress::progressChanged, this,
            [this, showProgress](int done, int total) {
                showProgress(done, total);
                // The report with done at 0 paints at once, so the bar appears as the work starts;
                // later ones paint only when 100 ms have passed. With reports 40 and 110 ms after
                // that first paint, the second only sets the bar's value and the third paints.
                if (done == 0 || !m_lastPaint.isValid() || m_lastPaint.elapsed() >= 100) {
                    // User input stays queued while the work is under way, so a click or key
                    // cannot start a command in the middle of it. Socket events are held back in
                    // the same way.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                                    QEventLoop::ExcludeSocketNotifiers);
                    // Restarted after the painting, so the time spent painting does not count
                    // towards the next 100 ms.
                    m_lastPaint.start();
                }
            });

    fillRecentMenu();
    // Needs the toolbar and the grid to exist, because their saved state is applied to them here.
    restoreLayout();

    // Last, so that whatever the controller emits while starting finds the connections made and
    // the widgets in place.
    m_controller->start();
}

MainWindow::~MainWindow() = default;

// Pads the number to two digits: 7 gives ":/icons/07.svg" and 12 gives ":/icons/12.svg".
QIcon MainWindow::image(int number) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(number, 2, 10, QLatin1Char('0')));
}

// Loads an icon on first use and keeps it under its number. The reference points into m_images, so
// pass it straight on, as the callers do with setIcon, and do not hold it across another
// insertion.
const QIcon& MainWindow::buttonImage(int number) {
    auto found = m_images.constFind(number);
    if (found == m_images.constEnd())
        found = m_images.insert(number, image(number));
    return *found;
}

// Panels are counted from 1, matching the object names sbPanel1 to sbPanel3; another number gives
// a null string.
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

void MainWindow::buildActions() {
    for (const CommandTable::Command& command : CommandTable::commands()) {
        auto* action = new QAction(CommandTable::caption(command), this);
        action->setObjectName(QLatin1String(command.objectName));
        action->setShortcuts(CommandTable::shortcuts(command));
        action->setCheckable(command.checkable);
        if (command.picture != Picture::None)
            action->setIcon(buttonImage(int(command.picture)));
        action->setToolTip(CommandTable::toolTip(command));
        // Stored under the id's numeric value, so ids have to stay within the size of m_actions.
        // The window is the parent and owns the action, however many menus or bars show it.
        m_actions[size_t(command.id)] = action;
    }
}

// Commands whose controller slot takes no argument go in the table; the rest are connected one by
// one below, because they need an id or the window's own prompt, file chooser or parent.
void MainWindow::connectCommands() {
    MainController* c = m_controller;
    const std::pair<CommandId, void (MainController::*)()> slots[] = {
        {CommandId::NewList, &MainController::newList},
        {CommandId::OpenList, &MainController::openList},
        {CommandId::SaveList, &MainController::saveList},
        {CommandId::SaveListAs, &MainController::saveListAs},
        {CommandId::Exit, &MainController::exitProgram},
        {CommandId::Undo, &MainController::undo},
        {CommandId::Redo, &MainController::redo},
        {CommandId::AddFromAddressBook, &MainController::addFromAddressBook},
        {CommandId::AddManually, &MainController::addManually},
        {CommandId::EditParticipant, &MainController::editParticipant},
        {CommandId::DeleteParticipant, &MainController::deleteParticipant},
        {CommandId::SetGroupExclusion, &MainController::setGroupExclusion},
        {CommandId::SetIndividualExclusion, &MainController::setIndividualExclusion},
        {CommandId::ClearSelected, &MainController::clearSelected},
        {CommandId::ClearExclusions, &MainController::clearExclusions},
        {CommandId::CalculateAndView, &MainController::calculateAndView},
        {CommandId::CalculateAndSend, &MainController::calculateAndSend},
        {CommandId::SendMessage, &MainController::sendMessage},
        {CommandId::StopSending, &MainController::stopSending},
        {CommandId::ReSend, &MainController::reSendPreviousDrawing},
        {CommandId::ViewDrawingLog, &MainController::viewDrawingLog},
        {CommandId::Setup, &MainController::showSetup},
        {CommandId::WebSite, &MainController::openWebSite},
        {CommandId::CheckForUpdate, &MainController::checkForUpdate},
        {CommandId::About, &MainController::showAbout},
    };
    for (const auto& [id, slot] : slots)
        connect(action(id), &QAction::triggered, c, slot);
    // All the page commands share one slot, so the lambda carries a copy of the page's id; page
    // itself is only a loop variable.
    for (const DemoPages::Page& page : DemoPages::pages())
        connect(action(page.command), &QAction::triggered, c, [c, id = page.command] { c->showGuide(id); });
    // The lambda drops the checked flag that triggered passes, which importTable cannot take as
    // its file.
    connect(action(CommandId::ImportTable), &QAction::triggered, this, [this] { importTable(); });
    connect(action(CommandId::ExportCsv), &QAction::triggered, this, &MainWindow::exportCsv);
    connect(action(CommandId::PrintNotices), &QAction::triggered, this, &MainWindow::printNotices);
}

// Serves both the menu command, which names no file, and a dropped table, which does. commandDone
// runs whatever the outcome of the import, so the title and the command states are brought up to
// date even if nothing was imported.
void MainWindow::importTable(const QString& file) {
    TransferCommands::importTable(*m_controller, m_prompt, m_files, this, file);
    m_controller->commandDone();
}

void MainWindow::exportCsv() {
    TransferCommands::exportCsv(*m_controller, m_prompt, m_files);
    m_controller->commandDone();
}

void MainWindow::printNotices() {
    TransferCommands::printNotices(*m_controller, m_prompt, m_files);
    m_controller->commandDone();
}

void MainWindow::buildMenus() {
    std::array<QMenu*, CommandMenuCount> menus{};
    // A menu is created where its first entry goes, so the table's order is the menus' order.
    const auto menuFor = [&](CommandMenu id, auto& self) -> QMenu* {
        // The reference stays valid through the recursive call, since the array has a fixed size
        // and the parent fills a different slot.
        QMenu*& menu = menus[size_t(id)];
        if (menu)
            return menu;
        // The table is indexed by the menu's id, so its rows have to stand in the order of the
        // CommandMenu values.
        const CommandTable::Menu& entry = CommandTable::menus()[size_t(id)];
        // An entry that names itself as its parent is a top-level menu. This test also ends the
        // recursion.
        if (entry.parent == entry.id) {
            menu = menuBar()->addMenu(CommandTable::caption(entry));
        } else {
            QMenu* parentMenu = self(entry.parent, self);
            if (entry.separatorBefore)
                parentMenu->addSeparator();
            menu = parentMenu->addMenu(CommandTable::caption(entry));
        }
        menu->setObjectName(QLatin1String(entry.objectName));
        menu->menuAction()->setObjectName(QLatin1String(entry.objectName));
        return menu;
    };
    for (const CommandTable::Command& command : CommandTable::commands()) {
        QMenu* menu = menuFor(command.menu, menuFor);
        if (command.separatorBefore)
            menu->addSeparator();
        menu->addAction(action(command.id));
        // A submenu tied to this command is placed right after it, even if the submenu's own
        // commands come later in the table or it has none and is filled elsewhere. One that
        // already exists is returned unchanged.
        for (const CommandTable::Menu& entry : CommandTable::menus())
            if (entry.after == command.id && entry.parent == command.menu && entry.id != entry.parent)
                menuFor(entry.id, menuFor);
        // The drawing rules follow the drawing commands, checkable, one item per rule.
        if (command.id == CommandId::PrintNotices)
            for (const DrawingRules::Rule& rule : DrawingRules::table()) {
                QAction* item = menu->addAction(DrawingRules::caption(rule));
                item->setObjectName(QLatin1String(rule.settingKey));
                item->setCheckable(true);
                // Set before the connection below, so showing the rule's present value does not
                // call setDrawingRule.
                item->setChecked(m_controller->drawingRules().isOn(rule.id));
                connect(item, &QAction::toggled, m_controller,
                        [this, id = rule.id](bool on) { m_controller->setDrawingRule(id, on); });
            }
    }
    // Null when the table led to no such menu; fillRecentMenu checks for that.
    m_recentMenu = menus[size_t(CommandMenu::OpenRecent)];
}

// Rebuilds the whole submenu, once at construction and again whenever the list commands report a
// change of file state.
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
        // A single & would be taken as a shortcut mark and vanish from the name, so it is doubled.
        const QString shown = QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QLatin1String("&&"));
        // The path goes in last, so a "%1" inside a file name is not taken for a placeholder. As
        // third entry, /lists/A&B becomes "&3 /lists/A&&B", with 3 as its access key.
        QAction* action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        action->setObjectName(QStringLiteral("mnuRecent%1").arg(number));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { m_controller->openRecent(path); });
    }
    // An empty submenu gets one disabled entry as a placeholder. The next refill removes it like
    // the others.
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No Recent Lists"))->setEnabled(false);
}

// Each part is stored under its own key and applied only if present, so a missing one leaves the
// default set by the constructor.
void MainWindow::restoreLayout() {
    const QByteArray geometry = SettingsStore::fetchBytes(SettingKey::WindowGeometry);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = SettingsStore::fetchBytes(SettingKey::WindowState);
    if (!state.isEmpty())
        restoreState(state);
    const QByteArray columns = SettingsStore::fetchBytes(SettingKey::GridColumns);
    // The grid is told only when the header accepted the saved bytes; if it rejects them,
    // columnsRestored is not called.
    if (!columns.isEmpty() && m_grid->horizontalHeader()->restoreState(columns))
        m_grid->columnsRestored();
    fitToScreen();
    // Kept for the first showEvent, which compares it with the size at that moment to see whether
    // anyone resized the window in between.
    m_placedSize = size();
}

// The second fit happens once at most: the exchange leaves an invalid size that no later size()
// equals. A window placed at 960 by 600 and resized to 800 by 500 before it is shown fails the
// comparison and keeps its new size. Spontaneous events, which come from the window system, do not
// use up the stored size.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the window has its frame, the frame too goes within the screen; a size given since the window
    // placed itself is kept.
    if (!event->spontaneous() && std::exchange(m_placedSize, QSize()) == size())
        fitToScreen();
}

// Shrinks the window until it fits the screen's available area with its frame, then moves it by
// the least amount that brings it inside.
void MainWindow::fitToScreen() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The screen the window lands on: the one under its middle, else the one it is placed on.
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // The width and height the frame adds around the contents. Before the window is first shown
    // this can be zero, which is why showEvent calls for a second fit.
    const QSize frameExtra = frame.size() - geometry().size();
    // With 1280 by 720 available and a frame adding 16 by 39, the contents may be 1264 by 681 at
    // most, so 1400 by 700 becomes 1264 by 681. The minimum size is applied last and wins, even if
    // the window then exceeds the screen.
    const QSize size = geometry().size().boundedTo(available.size() - frameExtra).expandedTo(minimumSize());
    resize(size);
    const QSize outer = size + frameExtra;
    // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, an outer
    // width of 976 allows a left edge of up to 944, so a window at 1500 moves to 944. The qMax
    // keeps the limits in order for a window wider than the screen, which then starts at its left
    // edge.
    const int x =
        qBound(available.left(), frame.left(), qMax(available.left(), available.right() + 1 - outer.width()));
    const int y =
        qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() + 1 - outer.height()));
    // For a top-level window move() positions the frame, not the contents, so the comparison uses
    // the frame's corner too.
    if (QPoint(x, y) != frame.topLeft())
        move(x, y);
}

// Writes the three values restoreLayout reads, under the same keys.
void MainWindow::saveLayout() {
    SettingsStore::setValue(SettingKey::WindowGeometry, saveGeometry());
    SettingsStore::setValue(SettingKey::WindowState, saveState());
    SettingsStore::setValue(SettingKey::GridColumns, m_grid->horizontalHeader()->saveState());
}

void MainWindow::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    // saveState and restoreState recognise a toolbar by its object name; after a change of name a
    // stored state would no longer apply to it.
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    QList<const CommandTable::Command*> placed;
    for (const CommandTable::Command& command : CommandTable::commands())
        if (command.toolbarPlace != 0)
            placed.append(&command);
    // std::sort does not keep the order of equal elements, so two commands need different places
    // for their order to be certain.
    std::sort(placed.begin(), placed.end(),
              [](auto* a, auto* b) { return a->toolbarPlace < b->toolbarPlace; });
    int group = 0;
    for (const CommandTable::Command* command : placed) {
        // The place divided by ten is the button's group, and a separator goes where the group
        // changes: 11, 12, 21 gives one before 21. A group of 0 stands for no button placed yet,
        // so the bar does not begin with a separator.
        if (group != 0 && command->toolbarPlace / 10 != group)
            m_toolbar->addSeparator();
        group = command->toolbarPlace / 10;
        m_toolbar->addAction(action(command->id));
    }
}

// Calculate and View and Re-Send take turns in one spot on the toolbar. Re-Send has it only in
// re-send mode with no sending under way. The swap relies on just one of them being on the bar,
// since it stops as soon as it finds the wanted one there.
void MainWindow::placeReSendButton() {
    QAction* view = action(CommandId::CalculateAndView);
    QAction* cancel = action(CommandId::ReSend);
    const bool reSend = m_controller->reSendMode() && !m_controller->runActive();
    QAction* shown = reSend ? cancel : view;
    QAction* hidden = reSend ? view : cancel;
    if (m_toolbar->actions().contains(shown))
        return;
    // Insert first, remove second: the outgoing button marks the spot, and without it insertAction
    // would append the new one at the end. Removing an action from the bar does not delete it, so
    // its menu entry stays.
    m_toolbar->insertAction(hidden, shown);
    m_toolbar->removeAction(hidden);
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
    // The stretch of 1 gives the status text the free width; the permanent widgets keep to the
    // right of it.
    bar->addWidget(m_statusPanel, 1);
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("sbProgress"));
    m_progress->setMaximumWidth(180);
    // Reads as "12 of 40" at value 12 and maximum 40.
    m_progress->setFormat(tr("%v of %m"));
    // Hidden explicitly, so it does not appear with the window; the sending and work signals show
    // it.
    m_progress->hide();
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
    // Called directly as well, or the date and time would stay blank until the first tick a second
    // later.
    updateClock();
}

void MainWindow::updateClock() {
    // Read once for both panels, so around midnight the date and the time belong to the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

// Copies one command's state to its action. An empty caption or tooltip falls back to the table's
// text, so a state needs to fill in only what differs from it.
void MainWindow::showCommandState(CommandId id) {
    const CommandTable::Command& command = CommandTable::command(id);
    const CommandStates::State& state = m_controller->commandStates().state(id);
    QAction* shown = action(id);
    shown->setEnabled(state.enabled);
    // setChecked emits toggled but not triggered, and the commands are connected to triggered, so
    // showing a state does not run the command.
    if (shown->isCheckable())
        shown->setChecked(state.checked);
    shown->setText(state.caption.isEmpty() ? CommandTable::caption(command) : state.caption);
    shown->setToolTip(state.toolTip.isEmpty() ? CommandTable::toolTip(command) : state.toolTip);
    // The state's picture goes before the table's. If both are None, the icon is left as it was.
    const Picture picture = state.picture != Picture::None ? state.picture : command.picture;
    if (picture != Picture::None)
        shown->setIcon(buttonImage(int(picture)));
    if (id == CommandId::ReSend || id == CommandId::CalculateAndView)
        placeReSendButton();
}

void MainWindow::showManualAddition() {
    ManualAdditionDialog dialog(m_controller->editing(), this);
    dialog.exec();
}

void MainWindow::showEditParticipant() {
    EditParticipantDialog dialog(m_controller->editing(), m_controller->editing().selectedRow(), this);
    dialog.exec();
}

// The result of exec is not looked at, so the answer is whatever options() holds once the dialog
// closes, however it was closed.
LoadOptions MainWindow::chooseLoadOptions(bool previousEnabled) {
    LoadOptionsDialog dialog(previousEnabled, this);
    dialog.exec();
    return dialog.options();
}

void MainWindow::showSend(MailDraft& draft) {
    SendDialog dialog(draft, m_controller->settings().senderAddress, this);
    dialog.exec();
}

void MainWindow::showSendMessage(MailDraft& draft) {
    GeneralMessageDialog dialog(draft, this);
    dialog.exec();
}

// addressBookFile works both ways: it proposes a file to the dialog and returns the one used. A
// changed file is also stored in the settings, even if no contact was picked.
QList<QPair<QString, QString>> MainWindow::pickContacts(QString& addressBookFile) {
    AddressBookDialog dialog(addressBookFile, m_files, this);
    dialog.exec();
    if (dialog.file() != addressBookFile) {
        addressBookFile = dialog.file();
        SettingsStore::setValue(SettingKey::AddressBookFile, addressBookFile);
    }
    QList<QPair<QString, QString>> picked;
    for (const VCardReader::Contact& contact : dialog.picked())
        picked.append({contact.name, contact.email});
    return picked;
}

bool MainWindow::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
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

NoticeOutput MainWindow::chooseNoticeOutput(QPageSize::PageSizeId proposed) {
    NoticeOutputDialog dialog(proposed, this);
    dialog.exec();
    return dialog.output();
}

// The caller owns the returned device.
std::unique_ptr<QPagedPaintDevice> MainWindow::choosePrinter(const QPageSize& paper) {
    return SystemPrinter::choose(paper, this);
}

void MainWindow::showRowMenu(const QPoint& globalPosition) {
    // The commands follow the row the menu is for.
    m_controller->updateCommandStates();
    // The menu lives only for this call. It borrows the shared actions without owning them, so
    // they outlive it and their triggers reach the same slots as from the menu bar.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuRowMenu"));
    menu.addAction(action(CommandId::EditParticipant));
    menu.addAction(action(CommandId::DeleteParticipant));
    // The marks' commands where they apply: two or more participants marked.
    bool marks = false;
    for (CommandId id :
         {CommandId::SetGroupExclusion, CommandId::SetIndividualExclusion, CommandId::ClearSelected}) {
        if (!action(id)->isEnabled())
            continue;
        // The first enabled command brings the separator with it: if only Clear Selected is
        // enabled, the menu gets a separator and that entry, and if none is, it gets neither.
        if (!std::exchange(marks, true))
            menu.addSeparator();
        menu.addAction(action(id));
    }
    menu.exec(globalPosition);
}

// Answers a drag event and tells whether it was accepted. It asks only for URLs, a possible copy
// and a program free to take files; what the files are is decided in openDropped.
bool MainWindow::takeDrop(QDropEvent* event) {
    // Always as a copy: a file manager offering to move the file would otherwise take it away.
    if (!event->mimeData()->hasUrls() || !(event->possibleActions() & Qt::CopyAction) ||
        !FileDrop::acceptsNow(m_controller->run(), m_controller->work())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    takeDrop(event);
}

// Asked again at each move, so the answer follows a run or list work that starts or ends during
// the drag.
void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    takeDrop(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!takeDrop(event))
        return;
    // Copied out now and captured by value, because the event and its data are gone when the timer
    // fires.
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop is answered once the dragging program has let go: the dialogs it opens wait for the
    // organiser.
    QTimer::singleShot(0, this, [this, urls] { openDropped(urls); });
}

void MainWindow::openDropped(const QList<QUrl>& urls) {
    // Asked a second time because a run or list work may have begun between the drop and this
    // delayed call; the drop is then ignored without a message.
    if (!FileDrop::acceptsNow(m_controller->run(), m_controller->work()))
        return;
    // The target is chosen by the commands' states, so they have to be current before it is worked
    // out.
    m_controller->updateCommandStates();
    const FileDrop::Target target = FileDrop::target(urls, m_controller->commandStates());
    switch (target.kind) {
    case FileDrop::Kind::None:
        m_prompt.tell(target.refusal, PromptIcon::Exclamation);
        break;
    case FileDrop::Kind::List:
        m_controller->openListFile(target.path);
        break;
    case FileDrop::Kind::Contacts:
        m_controller->addFromAddressBookFile(target.path);
        break;
    case FileDrop::Kind::Table:
        // Goes through the window's own importTable, the path of the menu command, so commandDone
        // follows here too.
        importTable(target.path);
        break;
    }
}

// Close requests from the controller end here as well, through close(). The question about unsaved
// changes comes first: if the answer keeps the window open, neither the layout nor the
// controller's shutdown has been touched.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_controller->confirmDiscard()) {
        event->ignore();
        return;
    }
    saveLayout();
    m_controller->closing();
    event->accept();
}
