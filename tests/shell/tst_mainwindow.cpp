/*
 * Drives a real MainWindow through its actions, its controller and its roster, and checks what a
 * user would see: menus, toolbar, command states, status panels, progress bar and grid. Qt Test
 * runs the private slots in the order they are declared, and a slot whose name ends in _data
 * supplies the table rows for the test of the same name. Apart from the plain-text check of the
 * message box, a test builds its own window over a RecordingPrompt, so no state passes between
 * tests through the window. The prompt is declared before the window and so outlives it. The
 * static helpers at the top fill rosters, list the enabled commands and paint single cells for
 * comparison.
 */
#include "common/CommandTable.h"
#include "common/RunState.h"
#include "common/WorkProgress.h"
#include "mail/SendRun.h"
#include "roster/HeaderFormat.h"
#include "roster/RosterGrid.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxPrompt.h"
#include "shell/SendCommands.h"
#include "storage/SettingsStore.h"
#include "support/Keyring.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUndoCommand>

#include <functional>

class TestMainWindow : public QObject {
    Q_OBJECT

    // The object names of the commands whose actions are enabled, sorted.
    static QStringList enabledCommands(MainWindow& window) {
        // Names are looked up from the command table, so an action that belongs to no command is
        // left out. A command without an action in the window is skipped too and shows up as a
        // name missing from the result.
        QStringList enabled;
        for (const CommandTable::Command& command : CommandTable::commands()) {
            auto* action = window.findChild<QAction*>(QLatin1String(command.objectName));
            if (action && action->isEnabled())
                enabled.append(action->objectName());
        }
        // Sorted because the expected lists are sorted as well; without it the comparison would
        // depend on the order of the command table.
        enabled.sort();
        return enabled;
    }

    // Always on, whatever the roster and the run: leaving, the pages, the log and the update check.
    static QStringList alwaysOn() {
        return {"mnuAbout",          "mnuCheckNewVersion", "mnuDemoGettingStarted",
                "mnuDemoReSending",  "mnuDemoSetup",       "mnuDemoViewHistory",
                "mnuExit",           "mnuKRNGFAQ",         "mnuKRNGSupport",
                "mnuViewDrawingLog", "mnuWebSite"};
    }
    // Takes the list by value, so the caller's own list stays as it was and can serve several
    // rows. Duplicates are kept: a name given here that alwaysOn() also holds would appear twice
    // and fail the comparison. Seven names for the empty roster become 7 + 11 = 18.
    static QStringList withAlwaysOn(QStringList names) {
        names += alwaysOn();
        names.sort();
        return names;
    }

    // A change of the roster that the undo stack can take back, as the roster's own commands are.
    class RenameFirst : public QUndoCommand {
    public:
        // The old name is read when the command is built, not when it is pushed, so row 0 must
        // exist by then. A rename made between the two would be lost on undo.
        RenameFirst(Roster& roster, const QString& name)
            : m_roster(roster), m_before(roster.text(0, Roster::NameColumn)), m_after(name) {}
        // QUndoStack::push() calls this, so building the command changes nothing and pushing it
        // does the rename.
        void redo() override { m_roster.setText(0, Roster::NameColumn, m_after); }
        void undo() override { m_roster.setText(0, Roster::NameColumn, m_before); }

    private:
        // Held by reference: the roster must live as long as the stack that keeps this command.
        Roster& m_roster;
        QString m_before;
        QString m_after;
    };

    // Rows count from 0 and names from 1: on an empty roster a count of 3 puts P1, P2 and P3 in
    // rows 0, 1 and 2. The roster is filled directly, which leaves no step on the undo stack; the
    // tests that expect Undo to be off after this rely on it.
    static void addParticipants(MainWindow& window, int count) {
        for (int i = 0; i < count; ++i)
            window.controller().roster().addParticipant({}, QStringLiteral("P%1").arg(i + 1),
                                                        QStringLiteral("p%1@x.org").arg(i + 1), {}, true);
    }

    // The pixels a cell of the given width paints for a text, cut to what the text itself covers.
    static QImage inkOf(QWidget* grid, int width, const QString& text) {
        // The style draws the cell straight into an image instead of the grid being captured, so a
        // cell of a width that the grid does not have can be painted too. Font, palette and state
        // still come from the grid.
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = QRect(0, 0, width, grid->fontMetrics().height() + 4);
        option.font = grid->font();
        option.text = text;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.displayAlignment = Qt::AlignCenter;
        // A text too wide for the cell is cut with an ellipsis, which changes its ink. That is how
        // a caller can tell that a number did not fit.
        option.textElideMode = Qt::ElideRight;
        // A focus frame would count as ink and make the result depend on which widget has the
        // focus.
        option.state &= ~QStyle::State_HasFocus;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // Black on a white ground, so that whatever differs from pure white below counts as text,
        // smoothed edges included.
        option.palette.setColor(QPalette::Text, Qt::black);
        QPainter painter(&image);
        grid->style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, grid);
        painter.end();
        // Starts null and grows to the smallest rectangle around the pixels that are not white:
        // ink at (5,3) and (9,7) gives a rectangle of 5 by 5. Cutting to it drops the margins, so
        // the same text centred in a narrow and in a wide cell compares equal. With no ink at all
        // it stays null, and QImage::copy then returns the whole image.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        return image.copy(ink);
    }

private Q_SLOTS:
    // Every message box shows its texts as written: markup and links from outside stay plain text.
    void messageBoxesShowPlainText() {
        MessageBoxPrompt prompt(nullptr);
        PromptMessage message;
        message.text = QStringLiteral("<b>Ann</b> <a href=\"https://evil.example/\">update</a>");
        message.detail = QStringLiteral("<img src=\"x\"><i>detail</i>");
        message.icon = PromptIcon::Information;
        // What the box shows is read while it is open and checked once it has closed.
        bool seen = false;
        // Starts at a value that the check further down rejects, so a format that was not read
        // cannot pass for plain text.
        Qt::TextFormat boxFormat = Qt::AutoText;
        QList<Qt::TextFormat> formats;
        QStringList shown;
        // ask() blocks until the box is closed, so the reading is queued beforehand and runs in
        // the event loop of the open box. The lambda only collects: QCOMPARE fails by returning
        // from the function it stands in, which here would leave the lambda with the box still
        // open.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            boxFormat = box->textFormat();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // Labels without text and the label that carries the icon show no words, so their
                // format does not matter.
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                formats.append(label->textFormat());
                shown.append(label->text());
            }
            // Closes the box and lets ask() return, with the Ok that the comparison after the
            // lambda expects.
            box->accept();
        });
        QCOMPARE(prompt.ask(message), PromptAnswer::Ok);
        QVERIFY(seen);
        QCOMPARE(boxFormat, Qt::PlainText);
        // Both texts must have been found with their markup intact. This also keeps the loop over
        // the formats from passing on an empty list.
        QVERIFY(shown.contains(message.text));
        QVERIFY(shown.contains(message.detail));
        for (Qt::TextFormat format : formats)
            QCOMPARE(format, Qt::PlainText);
    }

    void startsReadyWithAnEmptyRosterAndNoDialog() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it was set,
        // whether or not the mark is showing, so the modified state is checked separately.
        QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] \u2014 Kringlet"));
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Ready"));
        QVERIFY(!window.statusPanelText(2).isEmpty());
        QVERIFY(!window.statusPanelText(3).isEmpty());
        const Roster& roster = window.controller().roster();
        QCOMPARE(roster.rowCount(), 0);
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        // Hidden top-level widgets and menus are allowed, since a QMenu may be a top-level widget
        // of its own. A visible widget of another kind would be a dialog nobody asked for.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(widget == &window || !widget->isVisible() || qobject_cast<QMenu*>(widget));

        QCOMPARE(enabledCommands(window),
                 withAlwaysOn({"mnuAddressBook", "mnuImportTable", "mnuManualAddition", "mnuNew", "mnuOpen",
                               "mnuReSendList", "mnuSetup"}));
        QCOMPARE(window.findChild<QAction*>("mnuReSendList")->text(),
                 QStringLiteral("&Re-Send Previous Drawing..."));
    }

    // A password that an older version left in the settings file is moved into the keyring at start-up and
    // then no longer held by the program until a run needs it.
    void aPasswordLeftInTheSettingsFileMovesToTheKeyringAtStart() {
        REQUIRE_KEYRING(Keyring::readPassword().second);
        // The setting has to be in place before the window is built, because the move belongs to
        // start-up.
        SettingsStore::setValue(QStringLiteral("SMTPAccountPassword"), QStringLiteral("bGVmdA=="));
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        const AppSettings& settings = window.controller().settings();
        // The move finishes some time after the constructor returns, so this runs the event loop
        // until the flag drops, for at most 20 seconds. The checks below hold only after that. The
        // settings are held by reference, so the wait sees the change.
        QTRY_VERIFY_WITH_TIMEOUT(!settings.passwordKnown, 20000);
        QVERIFY(settings.smtpPassword.isEmpty());
        QVERIFY(!SettingsStore::value(QStringLiteral("SMTPAccountPassword")).isValid());
        // The keyring must hold the very text that stood in the settings file; the move does not
        // convert it.
        QCOMPARE(Keyring::readPassword().first, QStringLiteral("bGVmdA=="));
        QVERIFY(prompt.messages.isEmpty());
    }

    void menusAndToolbarAreComplete() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        QStringList topNames;
        for (QAction* action : window.menuBar()->actions())
            topNames.append(action->objectName());
        QCOMPARE(topNames, (QStringList{"mnuFile", "mnuEdit", "mnuTools", "mnuHelp"}));
        // Lists a menu in order with "-" for a separator, so the grouping is checked along with
        // the entries. A submenu appears under the object name of its action, and the QMenu bears
        // the same name: "mnuDemos" is an entry of Help and can be passed here in turn. The name
        // must belong to an existing menu, as the result of findChild is used at once.
        const auto entries = [&](const char* menu) {
            QStringList names;
            for (QAction* action : window.findChild<QMenu*>(QLatin1String(menu))->actions())
                names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
            return names;
        };
        QCOMPARE(entries("mnuFile"), (QStringList{"mnuNew", "mnuOpen", "mnuOpenRecent", "mnuSaveInPlace",
                                                  "mnuSave", "mnuExportCsv", "-", "mnuExit"}));
        QCOMPARE(entries("mnuEdit"),
                 (QStringList{"mnuUndo", "mnuRedo", "-", "mnuAddParticipants", "mnuEditParticipant",
                              "mnuDeleteParticipant", "-", "mnuSetGroupExclusion",
                              "mnuSetIndividualExclusion", "mnuClearSelected", "mnuClearExclusions"}));
        QCOMPARE(entries("mnuAddParticipants"),
                 (QStringList{"mnuAddressBook", "mnuManualAddition", "mnuImportTable"}));
        QCOMPARE(entries("mnuTools"),
                 (QStringList{"mnuCalculateView", "mnuCalculateSend", "mnuPrintNotices", "mnuDrawOneCircle",
                              "mnuDrawNoMutual", "mnuSendMessage", "mnuStopSending", "mnuReSendList",
                              "mnuViewDrawingLog", "mnuSetup"}));
        QCOMPARE(entries("mnuHelp"), (QStringList{"mnuDemos", "mnuWebSite", "mnuKRNGFAQ", "mnuKRNGSupport",
                                                  "mnuCheckNewVersion", "mnuAbout"}));
        QCOMPARE(entries("mnuDemos"), (QStringList{"mnuDemoSetup", "mnuDemoGettingStarted",
                                                   "mnuDemoReSending", "mnuDemoViewHistory"}));
        // In the ordinary state the window shows the captions of the table unchanged; the re-send
        // mode replaces some of them.
        for (const CommandTable::Command& command : CommandTable::commands())
            QCOMPARE(window.findChild<QAction*>(QLatin1String(command.objectName))->text(),
                     CommandTable::caption(command));
        // In an action's text "&&" shows one ampersand and a single "&" marks the access key, so
        // this reads "Calculate & View" with V as its key.
        QCOMPARE(window.findChild<QAction*>("mnuCalculateView")->text(),
                 QStringLiteral("Calculate && &View"));
        QCOMPARE(window.findChild<QAction*>("mnuNew")->text(), QStringLiteral("Ne&w List"));
        // The order counts in this comparison: the first shortcut is the one a menu shows beside
        // the entry.
        QCOMPARE(window.findChild<QAction*>("mnuEditParticipant")->shortcuts(),
                 (QList<QKeySequence>{Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}));
        // The usual keys for Undo and Redo differ between platforms, so the expected lists are
        // asked from Qt rather than written out.
        QCOMPARE(window.findChild<QAction*>("mnuUndo")->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::Undo));
        QCOMPARE(window.findChild<QAction*>("mnuRedo")->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::Redo));

        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar"));
        QVERIFY(toolbar);
        const QList<QAction*> buttons = toolbar->actions();
        // Twelve buttons and three separators, 12 + 3 = 15.
        QCOMPARE(buttons.size(), 15);
        // An empty name stands for a separator, here at positions 3, 8 and 12. Calculate & View is
        // at position 13, which the re-send test relies on when it looks for the button that takes
        // its place.
        const QStringList names{"mnuNew",
                                "mnuOpen",
                                "mnuSave",
                                "",
                                "mnuAddressBook",
                                "mnuManualAddition",
                                "mnuDeleteParticipant",
                                "mnuEditParticipant",
                                "",
                                "mnuSetIndividualExclusion",
                                "mnuSetGroupExclusion",
                                "mnuClearExclusions",
                                "",
                                "mnuCalculateView",
                                "mnuCalculateSend"};
        // Runs in step with the names above, entry for entry, so an insertion in one list needs
        // one in the other. The space at the end of the delete and edit tips is part of the
        // expected text.
        const QStringList tips{"New List",
                               "Open List",
                               "Save List",
                               "",
                               "Add participants from address book",
                               "Add participants",
                               "Delete participant ",
                               "Edit participant ",
                               "",
                               "Set Individual Exclusion",
                               "Set Group Exclusion",
                               "Clear Exclusions",
                               "",
                               "Calculate & View",
                               "Calculate & Send"};
        for (int i = 0; i < 15; ++i) {
            // Checked for all positions before the separators are skipped, so a button where a
            // separator belongs fails as well as the reverse.
            QCOMPARE(buttons[i]->isSeparator(), names[i].isEmpty());
            if (names[i].isEmpty())
                continue;
            QCOMPARE(buttons[i]->objectName(), names[i]);
            QCOMPARE(buttons[i]->toolTip(), tips[i]);
            QVERIFY(!buttons[i]->icon().isNull());
        }
        // Pictures are numbered from 1 and PictureCount itself is included.
        for (int image = 1; image <= PictureCount; ++image) {
            const QImage picture = MainWindow::image(image).pixmap(QSize(32, 32)).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(image)));
            // Two points are sampled because a picture may be transparent at its centre. One
            // painted point is enough to show that it is not blank.
            QVERIFY(picture.pixelColor(16, 16).alpha() > 0 || picture.pixelColor(10, 14).alpha() > 0);
        }
    }

    // One action per command: the menu item and the toolbar button are the same action, and no command's
    // name is found twice.
    void menuAndToolbarShareOneActionPerCommand() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        QList<QAction*> inMenus;
        // A std::function, because the lambda calls itself through its own name, which an auto
        // variable could not do. An action that opens a submenu is followed and not listed, so
        // only entries that run something are collected.
        const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    collect(action->menu());
                else if (!action->isSeparator())
                    inMenus.append(action);
            }
        };
        for (QAction* top : window.menuBar()->actions())
            collect(top->menu());
        for (const CommandTable::Command& command : CommandTable::commands()) {
            // The search covers all descendants of the window, so a second action of the same name
            // is found wherever it hangs.
            const QList<QAction*> found = window.findChildren<QAction*>(QLatin1String(command.objectName));
            QVERIFY2(found.size() == 1, command.objectName);
            // Pointers are counted, not names: this very action must stand in the menus exactly
            // once. The toolbar loop below compares pointers too, so a button with its own copy of
            // an action would fail.
            QCOMPARE(inMenus.count(found.front()), 1);
        }
        for (QAction* button : window.findChild<QToolBar*>(QStringLiteral("Toolbar"))->actions())
            if (!button->isSeparator())
                QVERIFY2(inMenus.contains(button), qPrintable(button->objectName()));
    }

    // Every command's state follows the roster, its marks and the run: a table of states through the real
    // window, each naming the commands that are on. Marks set by pressing names are undoable steps.
    void commandStatesFollowTheRosterAndTheRun_data() {
        // The values of a row must follow the order of these columns. An empty mode means that
        // nothing is under way; the other words are translated into calls by the test itself.
        QTest::addColumn<int>("participants");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("empty roster")
            << 0 << 0 << QString()
            << withAlwaysOn({"mnuAddressBook", "mnuImportTable", "mnuManualAddition", "mnuNew", "mnuOpen",
                             "mnuReSendList", "mnuSetup"});
        // What a list long enough to draw from has on with nothing marked. Three rows build on it:
        // "five", "five, two marked" and "drawn".
        const QStringList listed{"mnuAddressBook",
                                 "mnuCalculateSend",
                                 "mnuCalculateView",
                                 "mnuClearExclusions",
                                 "mnuDeleteParticipant",
                                 "mnuEditParticipant",
                                 "mnuExportCsv",
                                 "mnuImportTable",
                                 "mnuManualAddition",
                                 "mnuNew",
                                 "mnuOpen",
                                 "mnuPrintNotices",
                                 "mnuReSendList",
                                 "mnuSave",
                                 "mnuSaveInPlace",
                                 "mnuSendMessage",
                                 "mnuSetup"};
        // The 17 names of the longer list without the four that draw, print or send: 17 - 4 = 13.
        QTest::newRow("one") << 1 << 0 << QString()
                             << withAlwaysOn({"mnuAddressBook", "mnuClearExclusions", "mnuDeleteParticipant",
                                              "mnuEditParticipant", "mnuExportCsv", "mnuImportTable",
                                              "mnuManualAddition", "mnuNew", "mnuOpen", "mnuReSendList",
                                              "mnuSave", "mnuSaveInPlace", "mnuSetup"});
        QTest::newRow("five") << 5 << 0 << QString() << withAlwaysOn(listed);
        QTest::newRow("five, two marked")
            << 5 << 2 << QString()
            << withAlwaysOn(listed + QStringList{"mnuClearSelected", "mnuSetGroupExclusion",
                                                 "mnuSetIndividualExclusion", "mnuUndo"});
        // Re-sending waits for someone to be marked.
        QTest::newRow("re-send, none marked")
            << 5 << 0 << QStringLiteral("re-send")
            << withAlwaysOn({"mnuEditParticipant", "mnuNew", "mnuOpen", "mnuPrintNotices", "mnuReSendList",
                             "mnuSetup"});
        // The marks turn on Calculate & Send, which re-sends in this mode. Undo is on because the
        // marks were set by pressing names.
        QTest::newRow("re-send, two marked")
            << 5 << 2 << QStringLiteral("re-send")
            << withAlwaysOn({"mnuCalculateSend", "mnuEditParticipant", "mnuNew", "mnuOpen", "mnuPrintNotices",
                             "mnuReSendList", "mnuSetup", "mnuUndo"});
        // The marks have left a step on the undo stack, yet Undo stays off: a run in progress
        // outweighs it.
        QTest::newRow("sending") << 5 << 2 << QStringLiteral("sending") << withAlwaysOn({"mnuStopSending"});
        QTest::newRow("drawing") << 5 << 0 << QStringLiteral("busy")
                                 << withAlwaysOn({"mnuNew", "mnuOpen", "mnuReSendList", "mnuSetup"});
        // A drawing on screen leaves every command as it was: drawing again, sending and printing stay on.
        QTest::newRow("drawn") << 5 << 0 << QStringLiteral("drawn") << withAlwaysOn(listed);
    }
    void commandStatesFollowTheRosterAndTheRun() {
        QFETCH(int, participants);
        QFETCH(int, marked);
        QFETCH(QString, mode);
        QFETCH(QStringList, enabled);
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        MainController& controller = window.controller();
        addParticipants(window, participants);
        // Marks the rows from 1 on and leaves row 0 alone: two marks fall on rows 1 and 2.
        // cellPressed() takes no arguments and works on the current cell, so the cursor has to be
        // moved first. The table must ask for fewer marks than participants.
        for (int row = 1; row < 1 + marked; ++row) {
            controller.cursor().setCurrentCell(row, Roster::NameColumn);
            controller.cellPressed();
        }
        // Brings the cursor back to the first participant, so that rows with and without marks are
        // compared from the same cell. An empty roster has no such row.
        if (participants > 0)
            controller.cursor().setCurrentCell(0, Roster::NameColumn);
        // Confirms the starting point, so that a mark which did not take is reported here and not
        // as a puzzling command state.
        QCOMPARE(controller.roster().markedCount(), marked);
        if (mode == QLatin1String("re-send"))
            controller.run().setReSendMode(true);
        else if (mode == QLatin1String("sending"))
            controller.run().setSending(true);
        else if (mode == QLatin1String("busy"))
            controller.run().refreshCommands(true);
        else if (mode == QLatin1String("drawn"))
            window.findChild<QAction*>("mnuCalculateView")->trigger();
        // A refresh without arguments: the "drawing" row expects the busy state set through
        // refreshCommands(true) to survive it.
        controller.updateCommandStates();
        QCOMPARE(enabledCommands(window), enabled);
        // The controller's own record must agree with the actions. The comparison above sees only
        // the window, so a state that did not reach its action, or an action switched behind the
        // controller's back, shows up between the two.
        for (const CommandTable::Command& command : CommandTable::commands())
            QCOMPARE(controller.commandStates().enabled(command.id),
                     enabled.contains(QLatin1String(command.objectName)));
        // Ends the sending state before the window is destroyed.
        controller.run().setSending(false);
    }

    // Edit › Undo and Redo follow the undo stack: on when it has a step to take back or to do again, and
    // running them takes the step back and does it again.
    void undoAndRedoFollowTheStack() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        MainController& controller = window.controller();
        addParticipants(window, 3);
        auto* undo = window.findChild<QAction*>("mnuUndo");
        auto* redo = window.findChild<QAction*>("mnuRedo");
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The stack takes ownership of the command and runs its redo() at once, which is why the
        // name has already changed on the next line.
        controller.undoStack().push(new RenameFirst(controller.roster(), QStringLiteral("Ann")));
        QCOMPARE(controller.roster().text(0, Roster::NameColumn), QStringLiteral("Ann"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QCOMPARE(controller.roster().text(0, Roster::NameColumn), QStringLiteral("P1"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(controller.roster().text(0, Roster::NameColumn), QStringLiteral("Ann"));
        QVERIFY(undo->isEnabled());
        // While messages go out nothing is taken back.
        controller.run().setSending(true);
        QVERIFY(!undo->isEnabled());
        // Two ways in are tried. A disabled QAction ignores trigger(), so that call tests the
        // action; the direct call to undo() goes past the action and needs a check of the
        // controller's own.
        undo->trigger();
        controller.undo();
        QCOMPARE(controller.roster().text(0, Roster::NameColumn), QStringLiteral("Ann"));
        controller.run().setSending(false);
        // Undo comes back without a new push, so the refused attempts did not use up the step.
        QVERIFY(undo->isEnabled());
    }

    // The grid shows a drawing only while it follows the list: an exclusion that breaks it takes it off
    // the screen with a word why, and Undo brings back the list and the drawing that belonged to it
    // together, never one list with another list's drawing.
    void aDrawingFollowsTheListThroughChangesAndUndo() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        MainController& controller = window.controller();
        Roster& roster = controller.roster();
        addParticipants(window, 6);
        const auto action = [&window](const char* name) { return window.findChild<QAction*>(name); };
        // The position in the list is the giver's row and the value is the receiver's row; a row
        // without a receiver gives -1.
        const auto receivers = [&roster] {
            QList<int> rows;
            for (int row = 0; row < roster.participantCount(); ++row)
                rows.append(roster.receiverRow(row));
            return rows;
        };
        // A valid drawing has each row as receiver exactly once and nobody drawing themselves.
        // Sorted, the receivers must then read 0, 1, 2 and so on. {1,2,0} passes; {1,0,0} sorts to
        // {0,0,1} and fails at row 1; {0,2,1} fails at row 0, which drew itself. A cleared drawing
        // fails at once because of its -1.
        const auto isDrawing = [&roster](const QList<int>& rows) {
            QList<int> sorted = rows;
            std::sort(sorted.begin(), sorted.end());
            for (int row = 0; row < rows.size(); ++row)
                if (rows[row] == row || sorted[row] != row)
                    return false;
            return rows.size() == roster.participantCount();
        };
        action("mnuCalculateView")->trigger();
        const QList<int> first = receivers();
        QVERIFY(isDrawing(first));
        // The drawing is held twice, as row numbers and as text in the grid. The text must be the
        // receiver's name.
        QCOMPARE(roster.text(0, Roster::SantaColumn), roster.text(first[0], Roster::NameColumn));

        // Row 0 and its receiver in one group: the drawing no longer follows the list.
        for (int row : {0, int(first[0])}) {
            // isDrawing() has shown that row 0 did not draw itself, so these are two different
            // rows and the group has two members.
            controller.cursor().setCurrentCell(row, Roster::NameColumn);
            controller.cellPressed();
        }
        action("mnuSetGroupExclusion")->trigger();
        // The whole drawing goes, not only the two rows that now exclude each other.
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(roster.receiverRow(row), -1);
            QVERIFY(roster.text(row, Roster::SantaColumn).isEmpty());
        }
        QVERIFY2(
            window.statusPanelText(1).startsWith(QStringLiteral("The drawing no longer follows the list")),
            qPrintable(window.statusPanelText(1)));
        // Taking the exclusion back brings the drawing back with it.
        action("mnuUndo")->trigger();
        // Compared with the first drawing itself, because isDrawing() alone would also accept a
        // new one.
        QCOMPARE(receivers(), first);
        QCOMPARE(roster.text(0, Roster::SantaColumn), roster.text(first[0], Roster::NameColumn)); // as shown

        // Delete the last participant, draw again, then undo the delete: the one who returns belongs to
        // the first drawing, so that drawing comes back whole.
        controller.cursor().setCurrentCell(5, Roster::NameColumn);
        // Deleting asks for confirmation, and the action runs to its end inside trigger(), so the
        // answer must be waiting beforehand.
        prompt.answers = {PromptAnswer::Yes};
        action("mnuDeleteParticipant")->trigger();
        QCOMPARE(roster.participantCount(), 5);
        action("mnuCalculateView")->trigger();
        const QList<int> second = receivers();
        QVERIFY(isDrawing(second));
        // Takes back as many steps as it needs for the sixth participant to return, without fixing
        // their number. The second condition ends the loop if the stack runs out first.
        while (roster.participantCount() < 6 && action("mnuUndo")->isEnabled())
            action("mnuUndo")->trigger();
        QCOMPARE(roster.participantCount(), 6);
        QCOMPARE(receivers(), first);
        QVERIFY(isDrawing(receivers()));
        // Redo: the list of five and its own drawing again.
        action("mnuRedo")->trigger();
        // One Redo is enough: the delete and the drawing made after it return in a single step.
        QCOMPARE(receivers(), second);
    }

    void reSendModeSwapsButtonsAndCaptions() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        MainController& controller = window.controller();
        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar"));
        auto* view = window.findChild<QAction*>("mnuCalculateView");
        auto* send = window.findChild<QAction*>("mnuCalculateSend");
        auto* reSend = window.findChild<QAction*>("mnuReSendList");
        addParticipants(window, 5);
        controller.run().setReSendMode(true);
        // Re-sending is on only while someone is marked, so without this mark the check on the
        // send action below would fail.
        controller.roster().setMarked(1, true);
        controller.updateCommandStates();
        QCOMPARE(window.findChild<QAction*>("mnuPrintNotices")->text(), QStringLiteral("&Print Notices..."));
        // Cancel Re-Send takes Calculate & View's place on the toolbar; Calculate & Send re-sends.
        QCOMPARE(toolbar->actions().at(13), reSend);
        // A swap and not an addition: the button at position 13 gives way to the other, so the
        // places of the other buttons hold.
        QVERIFY(!toolbar->actions().contains(view));
        QCOMPARE(reSend->text(), QStringLiteral("Cancel &Re-Send"));
        QCOMPARE(reSend->toolTip(), QStringLiteral("Cancel Re-Send"));
        QVERIFY(reSend->isEnabled());
        // Leaving the toolbar is not enough; the action must be off as well, or its shortcut and
        // menu entry could still start a new drawing.
        QVERIFY(!view->isEnabled());
        QCOMPARE(send->toolTip(), QStringLiteral("Re-Send..."));
        QVERIFY(send->isEnabled());
        // The menu names what it does; its key stays F6.
        QCOMPARE(send->text(), QStringLiteral("Re-Sen&d to Marked Participants"));
        QVERIFY(send->shortcuts().contains(QKeySequence(Qt::Key_F6)));
        // The picture is checked through the recorded state because QIcon offers no comparison. In
        // the ordinary mode the same field is None, as the check after New List shows.
        QCOMPARE(controller.commandStates().state(CommandId::CalculateAndSend).picture, Picture::ReSend);
        QCOMPARE(window.grid()->toolTip(),
                 QStringLiteral("Single click Participant Name to select for Re-Send"));

        // New List empties the roster and leaves the mode, restoring tooltips, pictures and caption.
        controller.roster().setMarked(1, true);
        window.findChild<QAction*>("mnuNew")->trigger();
        // Leaving the mode is a side effect of New List; the test does not switch it off itself.
        // The checks that follow undo, one by one, what the mode had changed.
        QVERIFY(!controller.reSendMode());
        QCOMPARE(controller.roster().participantCount(), 0);
        QCOMPARE(controller.roster().markedCount(), 0);
        QCOMPARE(toolbar->actions().at(13), view);
        QVERIFY(!toolbar->actions().contains(reSend));
        QCOMPARE(view->toolTip(), QStringLiteral("Calculate & View"));
        QCOMPARE(send->toolTip(), QStringLiteral("Calculate & Send"));
        QCOMPARE(send->text(), QStringLiteral("Calculate && Sen&d ..."));
        QCOMPARE(controller.commandStates().state(CommandId::CalculateAndSend).picture, Picture::None);
        QCOMPARE(reSend->text(), QStringLiteral("&Re-Send Previous Drawing..."));
        QCOMPARE(window.grid()->toolTip(), QString());

        // Marks switch the commands whichever way they are set. A command whose action is off does
        // nothing, from its action or its slot.
        addParticipants(window, 2);
        auto* group = window.findChild<QAction*>("mnuSetGroupExclusion");
        QVERIFY(!group->isEnabled());
        // The marks are set on the roster directly, with no press and no call to
        // updateCommandStates(), so the action has to follow the roster's own change.
        controller.roster().setMarked(0, true);
        controller.roster().setMarked(1, true);
        QVERIFY(group->isEnabled());
        controller.run().refreshCommands(true); // long work under way
        QVERIFY(!group->isEnabled());
        // As with Undo, both ways in are tried: the disabled action ignores the trigger, and the
        // controller must refuse the direct call by itself. With two people marked, either one
        // getting through would leave text in the exclusion column.
        group->trigger();
        controller.setGroupExclusion();
        QCOMPARE(controller.roster().text(0, Roster::ExclusionColumn), QString());
        // Without an argument the busy state ends. The marks are still there, so the command comes
        // back on without being marked again.
        controller.run().refreshCommands();
        QVERIFY(group->isEnabled());
    }

    void exitRunsTheShutdown() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction*>("mnuExit")->trigger();
        // The window lives on the stack, so closing hides it without destroying it and its last
        // status text can still be read.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Exiting..."));
        QVERIFY(prompt.messages.isEmpty());
    }

    void gridColumnsAreAsWideAsTheirHeaderSegments() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        RosterGrid* grid = window.grid();
        // Measured with the grid's own font, since widths in pixels taken from another font would
        // not match the columns.
        const QFontMetrics metrics(grid->font());
        const QList<HeaderFormat::Column> columns = HeaderFormat::parse(HeaderFormat::rosterFormat());
        for (int column = 0; column < 6; ++column) {
            // A caption wider than its segment widens its column.
            const int segment = qMax(metrics.horizontalAdvance(columns[column].segment),
                                     grid->horizontalHeader()->sectionSizeHint(column));
            // The first column may be wider than its header asks for, so only its lower bound is
            // checked. The others must match to the pixel.
            if (column == 0)
                QVERIFY(grid->columnWidth(column) >= segment);
            else
                QCOMPARE(grid->columnWidth(column), segment);
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), columns[column].caption);
        }
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
    }

    // The highest participant number is drawn in full in the "#" column, exactly as in a far wider cell.
    void numberColumnShowsFiveDigits() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        RosterGrid* grid = window.grid();
        const QString highest = QString::number(Roster::MaxParticipants);
        const int width = grid->columnWidth(Roster::NumberColumn);
        // Equal ink in both cells means that nothing was cut off. With a column of 60 pixels this
        // compares 60 with 260, and the counter-check below uses 40. inkOf() trims the margins, so
        // the extra 200 pixels make no difference of their own.
        QCOMPARE(inkOf(grid, width, highest), inkOf(grid, width + 200, highest));
        // The check can fail: squeezed by a third, the number no longer fits.
        QVERIFY(inkOf(grid, width * 2 / 3, highest) != inkOf(grid, width + 200, highest));
    }

    // Opening a large list shows its progress in the status bar while the work goes on; afterwards the
    // bar is gone and the status is "Ready".
    void openingShowsProgressInTheStatusBar() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("big.krg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One participant per line in five quoted fields, of which only the name and the address
        // are filled. 3000 lines are enough for several progress steps.
        for (int i = 1; i <= 3000; ++i)
            file.write(QStringLiteral("\"\",\"P%1\",\"p%1@x.org\",\"\",\"\"\r\n").arg(i).toUtf8());
        // Closing writes out what is still buffered, so the window reads the complete file.
        file.close();
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        // isVisible() is false for a child of a window that is not shown, so without this the bar
        // would be recorded as hidden throughout.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("sbProgress"));
        QVERIFY(bar);
        QList<QString> seen;
        // Called while the file is still being read, so it records the panel and the bar as they
        // stand at that moment. After openWithDefaults() returns, both have already been reset.
        connect(
            &window.controller().work(), &WorkProgress::progressChanged, &window, [&](int done, int total) {
                seen.append(QStringLiteral("%1|%2/%3|%4")
                                .arg(window.statusPanelText(1))
                                .arg(done)
                                .arg(total)
                                .arg(bar->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
            });
        QVERIFY(window.controller().lists().openWithDefaults(path));
        // Progress is reported at 0 and then after every 1024 participants. The next step would be
        // 3072, beyond 3000, so the third report is the last and no 3000/3000 follows.
        QCOMPARE(seen, (QList<QString>{"Adding participants from File...|0/3000|shown",
                                       "Adding participants from File...|1024/3000|shown",
                                       "Adding participants from File...|2048/3000|shown"}));
        // The bar keeps the last value it was given and is simply hidden, so a value below the
        // total here does not mean that the load stopped early.
        QCOMPARE(bar->value(), 2048);
        QVERIFY(bar->isHidden());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Ready"));
        QCOMPARE(window.controller().roster().participantCount(), 3000);
    }

    // A send run changes the status and the progress for every message: the window shows the first change
    // at once and folds the ones that follow quickly into the latest; when the run ends, its last words
    // show at once.
    void sendingStatusIsPacedAndEndsExact() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("sbProgress"));
        RunState& run = window.controller().run();
        // Signals are public in Qt, so the test can emit the run's progress itself and no message
        // has to be sent.
        SendRun& sendRun = window.controller().sending().sendRun();
        // Comes first, because changes are held back only during a run; the "Ready" at the end,
        // after the run, shows at once.
        run.setSending(true);
        run.setStatusText(QStringLiteral("Sending 1"));
        Q_EMIT sendRun.progressChanged(1, 3);
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Sending 1"));
        QCOMPARE(bar->value(), 1);
        run.setStatusText(QStringLiteral("Sending 2"));
        run.setStatusText(QStringLiteral("Sending 3"));
        Q_EMIT sendRun.progressChanged(2, 3);
        // No event loop has run since the first change, so the later ones are still waiting and
        // the panel keeps its old text.
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Sending 1"));
        // Waiting runs the event loop, and the held-back update arrives with the newest text. The
        // progress is folded in the same way and is awaited on the next line.
        QTRY_COMPARE(window.statusPanelText(1), QStringLiteral("Sending 3"));
        QTRY_COMPARE(bar->value(), 2);
        Q_EMIT sendRun.progressChanged(3, 3);
        run.setStatusText(QStringLiteral("3 Mail Messages Sent"));
        // Ending the run must bring out what is still held back. The two checks below do not wait,
        // so an update left to a timer would fail them.
        run.setSending(false);
        QCOMPARE(window.statusPanelText(1), QStringLiteral("3 Mail Messages Sent"));
        QCOMPARE(bar->value(), 3);
        run.setStatusText(QStringLiteral("Ready"));
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Ready"));
    }
};

// Widgets need a QApplication, so that class is named here. The include after it brings in the moc
// code for Q_OBJECT; as the class is declared in a .cpp file, it has to follow the class.
KRNG_TEST_MAIN(TestMainWindow, QApplication)
#include "tst_mainwindow.moc"
