/*
 * Runs the main window as a user would, through its actions, keys, dialogs and command line, and
 * checks what then shows on screen, in the roster and on disk. Most tests build their own
 * WindowFixture, script the replies in `f.files.answers` and `f.prompt.answers`, trigger an
 * action, then read back the recorded requests and messages. The replies have to be in place
 * before the trigger, as the action asks while it runs. Modal dialogs block the caller, so the
 * steps inside them are queued on a zero timer beforehand. The command-line test instead starts
 * the built program as a child process.
 */
#include "common/CommandTable.h"
#include "drawing/DrawingRules.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/RosterGrid.h"
#include "shell/FileListDialog.h"
#include "storage/DataFolder.h"
#include "storage/LoadOptionsDialog.h"
#include "support/RecordingDialogHost.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

// The main window as a desktop program: its grid at every size, Save in place, the title, the recent
// lists, the keys, the command line, and the dialogs' keyboard and cancel paths.
class TestNativeWindow : public QObject {
    Q_OBJECT

    static QString writeList(const QString& name, const QByteArray& records) {
        const QString path = QDir(DataFolder::savedFolder()).filePath(name);
        QFile file(path);
        // An empty path tells the caller of a failure, since QVERIFY cannot be used in a function
        // that returns a value.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(records);
        // The file closes as `file` goes out of scope, so the bytes are written out before the
        // caller opens the path.
        return path;
    }

    // The title as the window shows it, with the unsaved-changes marker in place of "[*]".
    static QString shownTitle(const QWidget& window) {
        QString title = window.windowTitle();
        return title.replace(QLatin1String("[*]"),
                             window.isWindowModified() ? QStringLiteral("*") : QString());
    }

    // Runs `work` on the modal dialog that `open` shows, once it is up.
    template <typename Dialog, typename Work>
    static bool onModal(const std::function<void()>& open, Work work) {
        bool ran = false;
        // Queued before `open` because a modal dialog keeps `open` from returning; the timer fires
        // in the dialog's own event loop. The lambda refers to this function's locals, so `open`
        // has to run that loop before it returns.
        QTimer::singleShot(0, [&] {
            // With no modal dialog up, or one of another type, the cast gives null, `work` is
            // skipped and the result stays false.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A failed QCOMPARE in `work` leaves only that lambda, so true means that the dialog
            // was reached, not that the checks in it held.
            ran = true;
            work(*dialog);
        });
        open();
        return ran;
    }

private Q_SLOTS:
    void gridFillsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(640, 400);
        QTest::newRow("large") << QSize(1600, 1000);
    }

    void gridFillsTheWindow() {
        QFETCH(QSize, size);
        WindowFixture f;
        // Sixty rows are meant to overfill even the 1000-pixel window, so that the vertical scroll
        // bar awaited below is needed at both sizes.
        f.addParticipants(60);
        f.window.resize(size);
        // The window system may apply a resize later, so the size is polled before any position is
        // measured.
        QTRY_COMPARE(f.window.size(), size);
        RosterGrid* grid = f.window.grid();
        QTRY_VERIFY(grid->verticalScrollBar()->isVisible());
        // The grid reaches the status bar and the window's right edge, never under or past them.
        const QRect area = QRect(grid->mapTo(&f.window, QPoint(0, 0)), grid->size());
        // The status bar's geometry is in window coordinates, the same as those the grid was
        // mapped to, so the two can be compared.
        const int statusTop = f.window.statusBar()->geometry().top();
        // QRect::bottom() is top + height - 1, the last row of pixels inside. A grid with top 30
        // and height 340 ends at 369, and the status bar must then start at 370.
        QCOMPARE(area.bottom() + 1, statusTop);
        // The same off-by-one holds for right(): in a window 640 wide the grid's last column of
        // pixels is 639.
        QCOMPARE(area.right() + 1, f.window.width());
        // The last row can be scrolled into view inside the grid.
        grid->scrollToBottom();
        const QRect last = grid->visualRect(f.roster.index(f.roster.rowCount() - 1, 1));
        // Only the lower left corner is tested, so a cell cut off at the right would not fail a
        // check that is about height.
        QVERIFY(grid->viewport()->rect().contains(last.bottomLeft()));
        // Whether this bar shows depends on how the columns fit the width, so its place is checked
        // only when it is there.
        if (grid->horizontalScrollBar()->isVisible()) {
            const QRect bar(grid->horizontalScrollBar()->mapTo(&f.window, QPoint(0, 0)),
                            grid->horizontalScrollBar()->size());
            QVERIFY(bar.bottom() < statusTop);
        }
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void saveInPlaceAndSaveList() {
        WindowFixture f;
        QCOMPARE(shownTitle(f.window), QStringLiteral("Untitled \u2014 Kringlet"));
        // One record of five quoted fields ended by CRLF, here with the name second and the
        // address third.
        const QString path =
            writeList(QStringLiteral("family.krg"), "\"\",\"Ann\",\"ann@x.org\",\"\",\"\"\r\n");
        QVERIFY(f.controller.lists().openWithDefaults(path));
        f.controller.openFile(path);
        QCOMPARE(shownTitle(f.window), QStringLiteral("family.krg \u2014 Kringlet"));

        // Ann already holds the first row, so the added participant is named P2, which is what the
        // saved file is searched for.
        f.addParticipants(1);
        QTRY_COMPARE(shownTitle(f.window), QStringLiteral("family.krg* \u2014 Kringlet"));
        // Save writes the same file without asking.
        f.window.findChild<QAction*>("mnuSaveInPlace")->trigger();
        // Each file dialog the window asks for is recorded in `requests`, so an empty list proves
        // that Save went straight to the known file.
        QVERIFY(f.files.requests.isEmpty());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Read back from disk, as the title alone would not show that the new row was written.
        QVERIFY(saved.readAll().contains("P2"));
        QCOMPARE(shownTitle(f.window), QStringLiteral("family.krg \u2014 Kringlet"));

        // Save List... asks, proposing the list's own name in its folder, and the list then belongs to the
        // new file.
        const QString other = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("copy.krg"));
        f.files.answers = {other};
        f.window.findChild<QAction*>("mnuSave")->trigger();
        QCOMPARE(f.files.requests.size(), 1);
        // The request is recorded before its answer takes effect, so it still proposes the old
        // name although the list moves to copy.krg.
        QCOMPARE(f.files.requests.back().proposedName, QStringLiteral("family.krg"));
        QCOMPARE(f.files.requests.back().folder, QFileInfo(path).absolutePath());
        QCOMPARE(f.controller.lists().currentFile(), QFileInfo(other).absoluteFilePath());
        QCOMPARE(shownTitle(f.window), QStringLiteral("copy.krg \u2014 Kringlet"));

        // A cancelled Save List... leaves the list changed.
        f.addParticipants(1);
        // The one scripted answer is used up, and a request without an answer counts as cancelled.
        // It is still recorded, as the second of the three counted below.
        f.window.findChild<QAction*>("mnuSave")->trigger();
        QTRY_VERIFY(f.window.isWindowModified());

        // A new list has no file: Save asks.
        f.prompt.answers = {PromptAnswer::No};
        // The list is still changed, so New asks first. No drops the changes without a save and so
        // adds no file request.
        f.window.findChild<QAction*>("mnuNew")->trigger();
        QCOMPARE(shownTitle(f.window), QStringLiteral("Untitled \u2014 Kringlet"));
        f.addParticipants(2);
        f.window.findChild<QAction*>("mnuSaveInPlace")->trigger();
        // The three are the save to copy.krg, the cancelled one and this one; the first Save, into
        // family.krg, asked for nothing.
        QCOMPARE(f.files.requests.size(), 3);
        QCOMPARE(f.files.requests.back().mode, FileRequest::Mode::Save);
    }

    // The kept drawings are chosen from a list by keyboard: the newest is chosen at first, arrows and
    // Return choose another, Escape cancels, Browse... hands over to the file dialog.
    void keptDrawingsAreChosenFromAList_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("browse");
        // Each entry of `keys` is a key name that QKeySequence can read, except "Browse", which
        // the test turns into a click on the button.
        QTest::newRow("the newest") << QStringList{"Return"} << "/h/b.krg" << false;
        QTest::newRow("the one below") << QStringList{"Down", "Return"} << "/h/a.krg" << false;
        // Down comes before Escape so that the cancel is tried after the choice has moved.
        QTest::newRow("cancelled") << QStringList{"Down", "Escape"} << "" << false;
        QTest::newRow("browse") << QStringList{"Browse"} << "" << true;
    }
    void keptDrawingsAreChosenFromAList() {
        QFETCH(QStringList, keys);
        QFETCH(QString, chosen);
        QFETCH(bool, browse);
        // The dialog is built straight from a request, with no main window behind it, so the rows
        // and their order are exactly those given here.
        FileRequest request;
        request.title = QStringLiteral("Re-Send Previous Drawing");
        request.columns = {QStringLiteral("List"), QStringLiteral("Participants"), QStringLiteral("Date")};
        // The first row is the one chosen at the start, so Return alone gives b.krg, and Down then
        // Return gives a.krg.
        request.listed = {{QStringLiteral("/h/b.krg"), {"Family", "12", "today"}},
                          {QStringLiteral("/h/a.krg"), {"(unknown list)", "4", "last year"}}};
        FileListDialog dialog(request);
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstFiles"));
        QVERIFY(list);
        QCOMPARE(dialog.windowTitle(), request.title);
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Participants"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("(unknown list)"));
        // Queued because exec() below blocks. With the dialog as context object, the call is
        // dropped if the dialog is gone before the timer fires.
        QTimer::singleShot(0, &dialog, [&] {
            // A widget receives the focus only in the active window, so the dialog is made active
            // before the list takes the focus.
            QApplication::setActiveWindow(&dialog);
            list->setFocus();
            for (const QString& key : keys) {
                if (key == QLatin1String("Browse")) {
                    child<QPushButton>(&dialog, "cmdBrowse")->click();
                    continue;
                }
                // The name is parsed to its key code, "Down" to Qt::Key_Down, and the key is sent
                // to the list as if typed there.
                QTest::keyClick(list, QKeySequence::fromString(key)[0].key());
            }
            // If the keys did not close the dialog, this ends exec() so that the test fails
            // instead of waiting forever. The code -1 differs from both Accepted (1) and Rejected
            // (0).
            if (dialog.isVisible())
                dialog.done(-1);
        });
        QVERIFY(dialog.exec() != -1);
        QCOMPARE(dialog.chosenFile(), chosen);
        QCOMPARE(dialog.browseRequested(), browse);
    }

    void historyDrawingIsNeverOverwritten() {
        WindowFixture f;
        // The folder is what sets this test apart from saveInPlaceAndSaveList, where Save writes a
        // file in the saved folder without asking.
        const QString path = QDir(DataFolder::historyFolder()).filePath(QStringLiteral("20261201-1000.krg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray drawing =
            "\"\",\"Ann\",\"ann@x.org\",\"2\",\"\"\r\n\"\",\"Bo\",\"bo@x.org\",\"1\",\"\"\r\n";
        file.write(drawing);
        // Closing puts the bytes on disk before the window reads them, and lets the same QFile be
        // opened again below.
        file.close();
        f.controller.openFile(path);
        QCOMPARE(f.roster.participantCount(), 2);
        f.addParticipants(1);
        f.window.findChild<QAction*>("mnuSaveInPlace")->trigger();
        // Save turns into a request for a file name. No answer is scripted, so it counts as
        // cancelled and nothing is written elsewhere.
        QCOMPARE(f.files.requests.size(), 1);
        QCOMPARE(f.files.requests.back().mode, FileRequest::Mode::Save);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole content is compared, so a rewrite that kept the two records but changed a
        // single byte would fail too.
        QCOMPARE(file.readAll(), drawing);
    }

    void recentLists() {
        WindowFixture f;
        QStringList paths;
        // Nine files are one more than the menu holds, so that the oldest has to drop out.
        for (int i = 1; i <= 9; ++i) {
            // Each path goes to the front, so `paths` runs from newest to oldest like the menu:
            // paths[0] is list9.krg and paths[8] is list1.krg.
            paths.prepend(QFileInfo(writeList(QStringLiteral("list%1.krg").arg(i),
                                              "\"\",\"Ann\",\"ann@x.org\",\"\",\"\"\r\n"))
                              .absoluteFilePath());
            f.controller.openFile(paths.first());
        }
        auto* menu = f.window.findChild<QMenu*>(QStringLiteral("mnuOpenRecent"));
        QVERIFY(menu);
        QStringList shown;
        for (QAction* action : menu->actions())
            shown.append(action->data().toString());
        // The first eight are list9.krg down to list2.krg; list1.krg has been pushed out.
        QCOMPARE(shown, paths.mid(0, 8));
        // The caption starts with the entry's number as its accelerator, while the action's data
        // holds the plain path used for comparing.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[0]));

        // Opening one moves it to the top; a missing one goes, with a message naming it.
        menu->actions().at(2)->trigger();
        // Index 2 is list7.krg, so the menu now runs list7, list9, list8, list6, list5 and so on.
        QCOMPARE(f.controller.lists().currentFile(), paths[2]);
        QCOMPARE(menu->actions().first()->data().toString(), paths[2]);
        QVERIFY(QFile::remove(paths[4]));
        // Held in a variable because actions() returns a new list at each call, and begin() and
        // end() must come from the same one.
        const QList<QAction*> entries = menu->actions();
        // Found by its path, since the order changed when list7.krg moved to the top.
        const auto gone = std::find_if(entries.begin(), entries.end(),
                                       [&](QAction* a) { return a->data().toString() == paths[4]; });
        QVERIFY(gone != entries.end());
        (*gone)->trigger();
        QVERIFY(f.prompt.lastText().contains(QDir::toNativeSeparators(paths[4])));
        // Eight less the missing one: list1.krg, pushed out earlier, does not come back to fill
        // the gap.
        QCOMPARE(menu->actions().size(), 7);
        for (QAction* action : menu->actions())
            QVERIFY(action->data().toString() != paths[4]);
    }

    void keys_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QKeySequence>("key");
        // The standard keys take the platform's own binding, whereas those built from Qt::Key
        // values are spelled out.
        QTest::newRow("new") << "mnuNew" << QKeySequence(QKeySequence::New);
        QTest::newRow("open") << "mnuOpen" << QKeySequence(QKeySequence::Open);
        QTest::newRow("save") << "mnuSaveInPlace" << QKeySequence(QKeySequence::Save);
        QTest::newRow("save list") << "mnuSave" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("quit") << "mnuExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("help") << "mnuDemoGettingStarted" << QKeySequence(Qt::Key_F1);
        QTest::newRow("delete") << "mnuDeleteParticipant" << QKeySequence(Qt::Key_Delete);
        QTest::newRow("edit") << "mnuEditParticipant" << QKeySequence(Qt::Key_F2);
        // The edit action has two keys, F2 and Return, which is why keys() looks for the key among
        // the shortcuts and does not compare the whole list.
        QTest::newRow("edit by return") << "mnuEditParticipant" << QKeySequence(Qt::Key_Return);
        QTest::newRow("add") << "mnuManualAddition" << QKeySequence(Qt::Key_Insert);
        QTest::newRow("view") << "mnuCalculateView" << QKeySequence(Qt::Key_F5);
        QTest::newRow("send") << "mnuCalculateSend" << QKeySequence(Qt::Key_F6);
    }

    void keys() {
        QFETCH(QString, menu);
        QFETCH(QKeySequence, key);
        WindowFixture f;
        QAction* action = f.window.findChild<QAction*>(menu);
        QVERIFY(action);
        QVERIFY(action->shortcuts().contains(key));
        // Every menu item has an accelerator.
        QStringList captions;
        // The captions come from three tables, the commands, the menus and the drawing rules. This
        // part does not depend on the data row and is repeated for each.
        for (const CommandTable::Command& command : CommandTable::commands())
            captions.append(CommandTable::caption(command));
        for (const CommandTable::Menu& entry : CommandTable::menus())
            captions.append(CommandTable::caption(entry));
        for (const DrawingRules::Rule& rule : DrawingRules::table())
            captions.append(DrawingRules::caption(rule));
        for (const QString& caption : captions)
            QVERIFY2(QString(caption).remove(QLatin1String("&&")).contains(QLatin1Char('&')),
                     qPrintable(caption));
    }

    void keyboardEditsAndDeletesTheCursorRow() {
        // Declared before the fixture that is given its address, so that it is destroyed after it.
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        f.addParticipants(3);
        // A shortcut fires only in the active window, so the window is activated and the grid
        // focused before any key is sent.
        f.window.activateWindow();
        f.window.grid()->setFocus();
        f.controller.cursor().setCurrentCell(1, Roster::EmailColumn);
        QTest::keyClick(f.window.grid(), Qt::Key_F2);
        QCOMPARE(dialogs.calls, QStringList{"editParticipant"});
        QCOMPARE(f.controller.editing().selectedRow(), 1);
        // Delete asks before it removes a row, so the Yes has to be scripted before the key is
        // pressed.
        f.prompt.answers = {PromptAnswer::Yes};
        f.controller.cursor().setCurrentCell(2, Roster::EmailColumn);
        QTest::keyClick(f.window.grid(), Qt::Key_Delete);
        QCOMPARE(f.roster.participantCount(), 2);
        // Row 1 still holds P2, so the row removed was P3 at the cursor, not the row edited
        // before.
        QCOMPARE(f.roster.text(1, Roster::NameColumn), QStringLiteral("P2"));
    }

    void loadOptionsCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close") << "close";
    }

    void loadOptionsCancel() {
        QFETCH(QString, how);
        WindowFixture f;
        f.addParticipants(2);
        const QString path =
            writeList(QStringLiteral("more.krg"), "\"\",\"Zed\",\"zed@x.org\",\"\",\"\"\r\n");
        // Open first asks for a file, which this answers, and then shows the load options, where
        // onModal steps in.
        f.files.answers = {path};
        QVERIFY(onModal<LoadOptionsDialog>(
            [&] { f.window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger(); },
            [&](LoadOptionsDialog& dialog) {
                if (how == QLatin1String("cancel"))
                    child<QPushButton>(dialog, "cmdCancel")->click();
                else if (how == QLatin1String("escape"))
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
            }));
        QCOMPARE(f.roster.participantCount(), 2);
        QCOMPARE(f.roster.text(1, Roster::NameColumn), QStringLiteral("P2"));
        // The two rows were never saved, so the list has to count as changed still; a cancelled
        // load must not clear that mark.
        QVERIFY(f.roster.isModified());
        QVERIFY(f.controller.lists().currentFile().isEmpty());
        // No question about unsaved changes has come up: it belongs to Continue, as
        // openWithClearAsks in tst_unsaved.cpp shows.
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void manualAdditionByReturnAndDuplicates() {
        WindowFixture f;
        QVERIFY(onModal<ManualAdditionDialog>(
            [&] { f.window.findChild<QAction*>("mnuManualAddition")->trigger(); },
            [&](ManualAdditionDialog& dialog) {
                child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Ann Lee"));
                child<QLineEdit>(dialog, "txtEmailAddress")->setText(QStringLiteral("ann@example.org"));
                QTest::keyClick(child<QLineEdit>(dialog, "txtEmailAddress"), Qt::Key_Return);
                QCOMPARE(f.roster.participantCount(), 1);
                // The dialog stays open with both fields cleared and the focus back on the name,
                // ready for the next person.
                QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "txtName"));
                QVERIFY(child<QLineEdit>(dialog, "txtName")->text().isEmpty());
                QVERIFY(child<QLineEdit>(dialog, "txtEmailAddress")->text().isEmpty());
                // The same person again: asked; No leaves all as it is.
                child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Ann Lee"));
                child<QLineEdit>(dialog, "txtEmailAddress")->setText(QStringLiteral("ann@example.org"));
                f.prompt.answers = {PromptAnswer::No};
                // Return is pressed in the name field this time, so both fields are shown to add
                // the entry.
                QTest::keyClick(child<QLineEdit>(dialog, "txtName"), Qt::Key_Return);
                QCOMPARE(f.prompt.lastText(), QStringLiteral("Ann Lee <ann@example.org> is already "
                                                             "on the list. Add again?"));
                QCOMPARE(f.roster.participantCount(), 1);
                // The text is kept after No, so the click on Add below offers the same person
                // again without retyping.
                QCOMPARE(child<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("Ann Lee"));
                f.prompt.answers = {PromptAnswer::Yes};
                child<QPushButton>(dialog, "cmdAdd")->click();
                QCOMPARE(f.roster.participantCount(), 2);
                // Ends the dialog's event loop; until then the trigger() that opened it does not
                // return.
                child<QPushButton>(dialog, "cmdClose")->click();
            }));
        // One question for the No and one for the Yes; the first addition asked nothing.
        QCOMPARE(f.prompt.messages.size(), 2);
    }

    void fewNamesExplainAClick() {
        WindowFixture f;
        // Three is one short of the four that the message asks for.
        f.addParticipants(3);
        f.controller.cursor().setCurrentCell(0, Roster::NameColumn);
        // Called directly in place of a mouse press. It takes no cell, so the cursor is set first.
        f.controller.cellPressed();
        QVERIFY(f.window.statusPanelText(1).contains(QStringLiteral("at least four")));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // The help lists the program's options, so the text "--version" in the output shows that
        // the help was printed.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--version";
        QTest::newRow("help, short") << QStringList{"-h"} << 0 << "--version";
        QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << 0 << "--version";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Kringlet " KRNG_VERSION;
        // An unknown option must end with status 2 and be named in the output.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "frobnicate";
        // FILE stands for a path known only at run time; commandLine() puts the real one in.
        QTest::newRow("file") << QStringList{"FILE"} << 0 << "";
        QTest::newRow("language and file") << QStringList{"--lang", "de", "FILE"} << 0 << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        const QString list = writeList(QStringLiteral("cli.krg"), "\"\",\"Ann\",\"ann@x.org\",\"\",\"\"\r\n");
        arguments.replaceInStrings(QStringLiteral("FILE"), list);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rows with a file expect status 0 although nobody is there to close the window, so
        // the child has to end without a user.
        environment.insert(QStringLiteral("KRINGLET_QUIT_WHEN_IDLE"), QStringLiteral("1"));
        // The offscreen platform lets the child create its windows without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KRNG_CHILD"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        // Both output channels are read as one, so the expected text may come on either.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KRNG_BUILD_DIR "/src/kringlet"), arguments);
        // False if the program could not be started or is still running after 60 seconds.
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        // Checked first, as an exit code means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // QVERIFY2 is used so that a failure prints what the program said, which a bare comparison
        // of numbers would not.
        QVERIFY2(program.exitCode() == status, qPrintable(output));
        QVERIFY2(output.contains(says), qPrintable(output));
    }
};

KRNG_TEST_MAIN(TestNativeWindow, QApplication)
#include "tst_nativewindow.moc"
