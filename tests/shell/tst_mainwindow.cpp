#include "common/MenuLayout.h"
#include "common/WorkProgress.h"
#include "roster/HeaderFormat.h"
#include "roster/RosterGrid.h"
#include "shell/MainController.h"
#include "shell/MessageBoxPrompt.h"
#include "shell/MainWindow.h"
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
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

class TestMainWindow : public QObject {
    Q_OBJECT

    static QStringList enabledSwitchables(MainWindow& window) {
        QStringList enabled;
        for (const QString& name : MenuLayout::switchableMenus())
            if (window.menuAction(name)->isEnabled())
                enabled.append(name);
        for (const MenuLayout::ButtonEntry& button : MenuLayout::buttons())
            if (!button.key.isEmpty() && window.buttonAction(button.key)->isEnabled() &&
                MenuLayout::switchableMenus().contains(button.menu))
                enabled.append(button.key);
        enabled.sort();
        return enabled;
    }

    static void addParticipants(MainWindow& window, int count) {
        for (int i = 0; i < count; ++i)
            window.controller().roster().AddParticipant({}, QStringLiteral("P%1").arg(i + 1),
                                                        QStringLiteral("p%1@x.org").arg(i + 1), {}, true);
    }

    // The pixels a cell of the given width paints for a text, cut to what the text itself covers.
    static QImage inkOf(QWidget* grid, int width, const QString& text) {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = QRect(0, 0, width, grid->fontMetrics().height() + 4);
        option.font = grid->font();
        option.text = text;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.displayAlignment = Qt::AlignCenter;
        option.textElideMode = Qt::ElideRight;
        option.state &= ~QStyle::State_HasFocus;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        QPainter painter(&image);
        grid->style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, grid);
        painter.end();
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
        Qt::TextFormat boxFormat = Qt::AutoText;
        QList<Qt::TextFormat> formats;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            boxFormat = box->textFormat();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                formats.append(label->textFormat());
                shown.append(label->text());
            }
            box->accept();
        });
        QCOMPARE(prompt.ask(message), PromptAnswer::Ok);
        QVERIFY(seen);
        QCOMPARE(boxFormat, Qt::PlainText);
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
        QCOMPARE(window.windowTitle(), QStringLiteral("Kringlet[*]"));
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Ready"));
        QVERIFY(!window.statusPanelText(2).isEmpty());
        QVERIFY(!window.statusPanelText(3).isEmpty());
        const Roster& roster = window.controller().roster();
        QCOMPARE(roster.gridRowCount(), 2);
        for (int column = 0; column < Roster::ColumnCount; ++column)
            QCOMPARE(roster.text(1, column), QString());
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(widget == &window || !widget->isVisible() || qobject_cast<QMenu*>(widget));

        QCOMPARE(enabledSwitchables(window),
                 (QStringList{"ADD", "PAB", "mnuAddressBook", "mnuImportTable", "mnuManualAddition"}));
        for (const char* name : {"mnuNew", "mnuOpen", "mnuExit", "mnuViewDrawingLog", "mnuSetup",
                                 "mnuReSendList", "mnuAbout", "mnuCheckNewVersion"})
            QVERIFY2(window.menuAction(name)->isEnabled(), qPrintable(name));
        QCOMPARE(window.menuAction("mnuReSendList")->text(), QStringLiteral("&Re-Send Previous Drawing..."));
        QVERIFY(window.buttonAction("NEW")->isEnabled());
        QVERIFY(window.buttonAction("OPEN")->isEnabled());
    }

    // A password that an older version left in the settings file is moved into the keyring at start-up and
    // then no longer held by the program until a run needs it.
    void aPasswordLeftInTheSettingsFileMovesToTheKeyringAtStart() {
        REQUIRE_KEYRING(Keyring::readPassword().second);
        SettingsStore::StoreSettingValue(QStringLiteral("SMTPAccountPassword"), QStringLiteral("bGVmdA=="));
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        const AppSettings& settings = window.controller().settings();
        QTRY_VERIFY_WITH_TIMEOUT(!settings.passwordKnown, 20000);
        QVERIFY(settings.SMTPAccountPassword.isEmpty());
        QVERIFY(!SettingsStore::FetchSettingValue(QStringLiteral("SMTPAccountPassword")).isValid());
        QCOMPARE(Keyring::readPassword().first, QStringLiteral("bGVmdA=="));
        QVERIFY(prompt.messages.isEmpty());
    }

    void menusAndToolbarAreComplete() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        const QList<QMenu*> topMenus = window.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        QStringList topNames;
        for (QAction* action : window.menuBar()->actions())
            topNames.append(action->objectName());
        QCOMPARE(topNames, (QStringList{"mnuFile", "mnuEdit", "mnuTools", "mnuHelp"}));
        for (const MenuLayout::MenuEntry& entry : MenuLayout::menus()) {
            QAction* action = window.menuAction(entry.name);
            QVERIFY2(action, qPrintable(entry.name));
            if (entry.caption == QLatin1String("-"))
                QVERIFY(action->isSeparator());
            else
                QCOMPARE(action->text(), entry.caption);
        }
        QCOMPARE(window.menuAction("mnuCalculateView")->text(), QStringLiteral("Calculate && &View"));
        QCOMPARE(window.menuAction("mnuNew")->text(), QStringLiteral("Ne&w List"));

        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar"));
        QVERIFY(toolbar);
        const QList<QAction*> entries = toolbar->actions();
        QCOMPARE(entries.size(), 15);
        const QStringList keys{"NEW", "OPEN",   "SAVE",   "",    "PAB", "ADD",      "DEL",     "EDIT",
                               "",    "SETIND", "SETGRP", "CLR", "",    "CALCVIEW", "CALCSEND"};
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
            QCOMPARE(entries[i]->isSeparator(), keys[i].isEmpty());
            if (keys[i].isEmpty())
                continue;
            QCOMPARE(entries[i]->data().toString(), keys[i]);
            QCOMPARE(entries[i]->toolTip(), tips[i]);
            QVERIFY(!entries[i]->icon().isNull());
        }
        for (int image = 1; image <= MenuLayout::ImageCount; ++image) {
            const QImage picture = MainWindow::image(image).pixmap(QSize(32, 32)).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(image)));
            QVERIFY(picture.pixelColor(16, 16).alpha() > 0 || picture.pixelColor(10, 14).alpha() > 0);
        }
    }

    void commandsFollowTheRoster() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        addParticipants(window, 1);
        QCOMPARE(
            enabledSwitchables(window),
            (QStringList{"ADD", "CLR", "PAB", "SAVE", "mnuAddressBook", "mnuClearExclusions", "mnuExportCsv",
                         "mnuImportTable", "mnuManualAddition", "mnuSave", "mnuSaveInPlace"}));
        addParticipants(window, 1);
        QCOMPARE(enabledSwitchables(window),
                 (QStringList{"ADD", "CALCSEND", "CALCVIEW", "CLR", "PAB", "SAVE", "mnuAddressBook",
                              "mnuCalculateSend", "mnuCalculateView", "mnuClearExclusions", "mnuExportCsv",
                              "mnuImportTable", "mnuManualAddition", "mnuPrintNotices", "mnuSave",
                              "mnuSaveInPlace", "mnuSendMessage"}));

        // A long operation leaves none of them on, but re-sending stays available.
        window.controller().UpdateButtonEnables(true);
        QVERIFY(enabledSwitchables(window).isEmpty());
        QVERIFY(window.menuAction("mnuReSendList")->isEnabled());

        // With the current row on an unnamed placeholder, saving and calculating stay off.
        prompt.answers = {PromptAnswer::No}; // the changed list is not saved
        window.controller().menuClick("mnuNew");
        QCOMPARE(window.controller().roster().text(1, Roster::NumberColumn), QStringLiteral("1"));
        QCOMPARE(enabledSwitchables(window),
                 (QStringList{"ADD", "PAB", "mnuAddressBook", "mnuImportTable", "mnuManualAddition"}));
    }

    void reSendModeSwapsButtonsAndCaptions() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        MainController& controller = window.controller();
        addParticipants(window, 5);
        controller.run().setReSendMode(true);
        controller.UpdateButtonEnables(false);
        QCOMPARE(enabledSwitchables(window), (QStringList{"CALCSEND", "CALCVIEW", "mnuPrintNotices"}));
        QCOMPARE(window.menuAction("mnuPrintNotices")->text(), QStringLiteral("&Print Notices..."));
        QCOMPARE(window.buttonAction("CALCVIEW")->toolTip(), QStringLiteral("Cancel Re-Send"));
        QCOMPARE(window.buttonAction("CALCSEND")->toolTip(), QStringLiteral("Re-Send..."));
        QCOMPARE(controller.commands().buttonImage("CALCVIEW"), 13);
        QCOMPARE(controller.commands().buttonImage("CALCSEND"), 14);
        QCOMPARE(window.menuAction("mnuReSendList")->text(), QStringLiteral("Cancel &Re-Send"));
        QCOMPARE(window.grid()->toolTip(),
                 QStringLiteral("Single click Participant Name to select for Re-Send"));

        // The CALCVIEW button cancels the re-send; CALCSEND runs the send command although its menu is off.
        QStringList ran;
        controller.setMenuHandler("mnuReSendList", [&] { ran << "mnuReSendList"; });
        controller.setMenuHandler("mnuCalculateView", [&] { ran << "mnuCalculateView"; });
        controller.setMenuHandler("mnuCalculateSend", [&] { ran << "mnuCalculateSend"; });
        window.buttonAction("CALCVIEW")->trigger();
        window.buttonAction("CALCSEND")->trigger();
        QCOMPARE(ran, (QStringList{"mnuReSendList", "mnuCalculateSend"}));

        // New List empties the roster and leaves the mode, restoring tooltips, pictures and caption.
        controller.roster().setMarked(2, true);
        window.menuAction("mnuNew")->trigger();
        QVERIFY(!controller.reSendMode());
        QCOMPARE(controller.roster().participantCount(), 0);
        QCOMPARE(controller.roster().markedCount(), 0);
        QCOMPARE(window.buttonAction("CALCVIEW")->toolTip(), QStringLiteral("Calculate & View"));
        QCOMPARE(controller.commands().buttonImage("CALCSEND"), 12);
        QCOMPARE(window.menuAction("mnuReSendList")->text(), QStringLiteral("&Re-Send Previous Drawing..."));
        QCOMPARE(window.grid()->toolTip(), QString());

        ran.clear();
        addParticipants(window, 2);
        window.buttonAction("CALCVIEW")->trigger();
        controller.Toolbar_ButtonClick("calcview");
        controller.Toolbar_ButtonClick("SETGRP"); // disabled: nothing runs
        QCOMPARE(ran, (QStringList{"mnuCalculateView"}));
    }

    void exitRunsTheShutdown() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.menuAction("mnuExit")->trigger();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Exiting..."));
        QVERIFY(prompt.messages.isEmpty());
    }

    void gridColumnsAreAsWideAsTheirHeaderSegments() {
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        RosterGrid* grid = window.grid();
        const QFontMetrics metrics(grid->font());
        const QList<HeaderFormat::Column> columns = HeaderFormat::parse(HeaderFormat::rosterFormat());
        for (int column = 0; column < 6; ++column) {
            const int segment = metrics.horizontalAdvance(columns[column].segment);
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
        for (int i = 1; i <= 3000; ++i)
            file.write(QStringLiteral("\"\",\"P%1\",\"p%1@x.org\",\"\",\"\"\r\n").arg(i).toUtf8());
        file.close();
        RecordingPrompt prompt;
        MainWindow window(&prompt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("sbProgress"));
        QVERIFY(bar);
        QList<QString> seen;
        connect(
            &window.controller().work(), &WorkProgress::progressChanged, &window, [&](int done, int total) {
                seen.append(QStringLiteral("%1|%2/%3|%4")
                                .arg(window.statusPanelText(1))
                                .arg(done)
                                .arg(total)
                                .arg(bar->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
            });
        QVERIFY(window.controller().lists().openWithDefaults(path));
        QCOMPARE(seen, (QList<QString>{"Adding participants from File...|0/3000|shown",
                                       "Adding participants from File...|1024/3000|shown",
                                       "Adding participants from File...|2048/3000|shown"}));
        QCOMPARE(bar->value(), 2048);
        QVERIFY(bar->isHidden());
        QCOMPARE(window.statusPanelText(1), QStringLiteral("Ready"));
        QCOMPARE(window.controller().roster().participantCount(), 3000);
    }
};

KRNG_TEST_MAIN(TestMainWindow, QApplication)
#include "tst_mainwindow.moc"
