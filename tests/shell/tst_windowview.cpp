#include "roster/Roster.h"
#include "roster/RosterGrid.h"
#include "shell/AppLanguage.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsStore.h"
#include "support/RecordingDialogHost.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <functional>

namespace {
QStringList shownNames(const MainWindow& window) {
    const Roster& roster = const_cast<MainWindow&>(window).controller().roster();
    QStringList names;
    for (int row = 0; row < roster.participantCount(); ++row)
        if (!window.grid()->isRowHidden(row))
            names.append(roster.text(row, Roster::NameColumn));
    return names;
}

// Closes every popup menu as soon as it is up, keeping the actions each one offered.
class MenuWatch : public QObject {
public:
    MenuWatch() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QList<QAction*> offered;
            for (QAction* action : menu->actions())
                offered.append(action->isSeparator() ? nullptr : action);
            menus.append(offered);
            places.append(menu->geometry().topLeft());
            if (choose && menu->actions().contains(choose)) {
                QAction* chosen = std::exchange(choose, nullptr);
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            } else {
                menu->close();
            }
        });
        m_timer.start();
    }

    QList<QList<QAction*>> menus; // a separator as nullptr
    QList<QPoint> places;
    QAction* choose = nullptr; // the item to click in the next menu

private:
    QTimer m_timer;
};

void rightClick(MainWindow& window, int row, int column) {
    RosterGrid* grid = window.grid();
    const QPoint cell = grid->visualRect(window.controller().roster().index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell);
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell, grid->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(grid->viewport(), &event);
}

// Geometry as saved by a window that stood at `place` on this screen.
QByteArray savedGeometry(const QRect& place) {
    QWidget probe;
    probe.setGeometry(place);
    return probe.saveGeometry();
}
} // namespace

class TestWindowView : public QObject {
    Q_OBJECT

    // Ann, Ben and Cleo, with addresses and notes that the filter reads.
    static void addPeople(Roster& roster) {
        roster.addParticipant({}, QStringLiteral("Ann Berg"), QStringLiteral("ann@home.org"),
                              QStringLiteral("Books"), true);
        roster.addParticipant({}, QStringLiteral("Ben Dahl"), QStringLiteral("ben@work.com"),
                              QStringLiteral("tea, BOOKS"), true);
        roster.addParticipant({}, QStringLiteral("Cleo"), QStringLiteral("cleo@x.org"), {}, true);
    }

private Q_SLOTS:
    void init() {
        SettingsStore::setValue(SettingKey::WindowGeometry, QByteArray());
        SettingsStore::setValue(SettingKey::WindowState, QByteArray());
        SettingsStore::setValue(SettingKey::GridColumns, QByteArray());
    }

    void filterShowsTheRowsItFinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a name, in another case") << "BERG" << QStringList{"Ann Berg"};
        QTest::newRow("an address") << "work.com" << QStringList{"Ben Dahl"};
        QTest::newRow("notes") << "books" << QStringList{"Ann Berg", "Ben Dahl"};
        QTest::newRow("spaces around") << "  cleo " << QStringList{"Cleo"};
        QTest::newRow("nobody") << "zz" << QStringList{};
        QTest::newRow("a result's column is not read") << "P1" << QStringList{};
    }

    // Typing into the filter box hides the rows whose name, address and notes do not hold the text;
    // Escape brings them all back, and Escape in the empty box hands the keyboard to the grid.
    void filterShowsTheRowsItFinds() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        WindowFixture f;
        addPeople(f.roster);
        auto* box = child<QLineEdit>(f.window, "txtFilter");
        QTest::keyClicks(box, typed);
        QCOMPARE(shownNames(f.window), shown);
        QCOMPARE(f.roster.participantCount(), 3);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(shownNames(f.window), (QStringList{"Ann Berg", "Ben Dahl", "Cleo"}));
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), f.window.grid());
    }

    // The box is named, has a label with a key, stands before the grid in the Tab order and takes the
    // keyboard at the window's Find key with its text selected.
    void filterBoxIsReachable() {
        WindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto* box = child<QLineEdit>(f.window, "txtFilter");
        auto* label = child<QLabel>(f.window, "lblFilter");
        QCOMPARE(label->buddy(), box);
        QVERIFY(label->text().contains(QRegularExpression(QStringLiteral("&[^&]"))));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face && !face->text(QAccessible::Name).isEmpty());
        QWidget* next = box->nextInFocusChain();
        while (next != f.window.grid() && !(next->focusPolicy() & Qt::TabFocus && next->isVisible()))
            next = next->nextInFocusChain();
        QCOMPARE(next, f.window.grid());
        QVERIFY(box->geometry().bottom() < f.window.grid()->geometry().top());

        box->setText(QStringLiteral("Ann"));
        f.window.grid()->setFocus();
        QTest::keySequence(&f.window, QKeySequence(QKeySequence::Find));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QStringLiteral("Ann"));
        // The letter of the label's key reaches the box too.
        f.window.grid()->setFocus();
        const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
        QTest::keyClick(&f.window, label->text().at(amp + 1).toLower().toLatin1(), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // The filter holds while the roster changes, and the commands never act on a row out of sight: the
    // cursor moves to the first row shown, or to none.
    void filterFollowsTheRosterAndKeepsTheCursorInSight() {
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        addPeople(f.roster);
        f.controller.cursor().setCurrentCell(2, Roster::EmailColumn); // Cleo
        auto* box = child<QLineEdit>(f.window, "txtFilter");
        box->setText(QStringLiteral("books"));
        QCOMPARE(f.controller.cursor().currentRow(), 0);
        f.window.action(CommandId::EditParticipant)->trigger();
        QCOMPARE(dialogs.calls, QStringList{QStringLiteral("editParticipant")});
        QCOMPARE(f.controller.editing().selectedRow(), 0);

        f.roster.addParticipant({}, QStringLiteral("Eve"), QStringLiteral("eve@x.org"), {}, true);
        f.roster.addParticipant({}, QStringLiteral("Fay"), QStringLiteral("fay@x.org"),
                                QStringLiteral("books"), true);
        f.roster.setText(2, Roster::NotesColumn, QStringLiteral("Bookshop voucher"));
        QCOMPARE(shownNames(f.window), (QStringList{"Ann Berg", "Ben Dahl", "Cleo", "Fay"}));
        f.roster.removeParticipant(0);
        QCOMPARE(shownNames(f.window), (QStringList{"Ben Dahl", "Cleo", "Fay"}));

        box->setText(QStringLiteral("zz"));
        QCOMPARE(f.controller.cursor().currentRow(), -1);
        f.window.action(CommandId::EditParticipant)->trigger();
        f.window.action(CommandId::DeleteParticipant)->trigger();
        QCOMPARE(dialogs.calls, QStringList{QStringLiteral("editParticipant")});
        QVERIFY(f.prompt.messages.isEmpty());
        box->clear();
        QCOMPARE(shownNames(f.window).size(), 4);
    }

    // The rows' menu offers the row commands through the menus' own actions, for the row it was asked
    // over; the marks' commands join them once they apply.
    void rowMenuOffersTheRowCommands() {
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        f.addParticipants(5);
        QAction* edit = f.window.action(CommandId::EditParticipant);
        QAction* remove = f.window.action(CommandId::DeleteParticipant);
        MenuWatch watch;
        rightClick(f.window, 2, Roster::EmailColumn);
        QCOMPARE(watch.menus.size(), 1);
        QCOMPARE(watch.menus[0], (QList<QAction*>{edit, remove}));
        QCOMPARE(f.controller.cursor().currentRow(), 2);

        // A press of any button on a name marks it, as a click does: with two marks, the marks' commands
        // apply.
        f.roster.setMarked(0, true);
        f.controller.updateCommandStates();
        watch.choose = edit;
        rightClick(f.window, 3, Roster::NameColumn);
        QCOMPARE(f.roster.markedCount(), 2);
        QCOMPARE(watch.menus.size(), 2);
        QCOMPARE(watch.menus[1],
                 (QList<QAction*>{edit, remove, nullptr, f.window.action(CommandId::SetGroupExclusion),
                                  f.window.action(CommandId::SetIndividualExclusion),
                                  f.window.action(CommandId::ClearSelected)}));
        QTRY_COMPARE(dialogs.calls, QStringList{QStringLiteral("editParticipant")});
        QCOMPARE(f.controller.editing().selectedRow(), 3);

        // Delete from the menu asks first, as from the Edit menu.
        watch.choose = remove;
        f.prompt.answers = {PromptAnswer::Yes};
        rightClick(f.window, 1, Roster::EmailColumn);
        QTRY_COMPARE(f.roster.participantCount(), 4);
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.roster.text(1, Roster::NameColumn), QStringLiteral("P3"));
    }

    // From the keyboard: Shift+F10 and the Menu key open the menu once, under the current cell; so does
    // the platform's own request, which some platforms send after the Menu key as well.
    void rowMenuFromTheKeyboard() {
        WindowFixture f;
        f.addParticipants(6);
        RosterGrid* grid = f.window.grid();
        grid->setFocus();
        f.controller.cursor().setCurrentCell(4, Roster::NameColumn);
        MenuWatch watch;
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(watch.menus.size(), 1);
        const QRect cell = grid->visualRect(f.roster.index(4, Roster::NameColumn));
        QCOMPARE(watch.places[0], grid->viewport()->mapToGlobal(cell.bottomLeft()));

        QTest::keyClick(grid, Qt::Key_Menu);
        QContextMenuEvent following(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(grid, &following);
        QCOMPARE(watch.menus.size(), 2);

        QContextMenuEvent alone(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(grid, &alone);
        QCOMPARE(watch.menus.size(), 3);
        QCOMPARE(f.controller.cursor().currentRow(), 4);
        QCOMPARE(watch.menus[2][0], f.window.action(CommandId::EditParticipant));
    }

    void geometryFitsTheScreen_data() {
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("none saved, the first size") << QByteArray();
        QTest::newRow("larger than the screen") << savedGeometry(QRect(20, 20, 2600, 1900));
        QTest::newRow("off the screen") << savedGeometry(QRect(5000, 4000, 640, 480));
        QTest::newRow("partly off the screen") << savedGeometry(QRect(-300, 400, 700, 500));
    }

    // The window, restored or at its first size, stands wholly within the free part of its screen, status
    // bar included.
    void geometryFitsTheScreen() {
        QFETCH(QByteArray, saved);
        SettingsStore::setValue(SettingKey::WindowGeometry, saved);
        WindowFixture f;
        const QRect available = f.window.screen()->availableGeometry();
        QVERIFY2(available.contains(f.window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(f.window.frameGeometry().x())
                                .arg(f.window.frameGeometry().y())
                                .arg(f.window.frameGeometry().width())
                                .arg(f.window.frameGeometry().height())));
        QWidget* status = child<QWidget>(f.window, "sbStatusBar");
        QVERIFY(status->isVisible());
        QVERIFY(available.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    }

    // A wide window gives the last column the room the others leave; narrowed again, the column keeps
    // the width it had and the grid scrolls. Widths saved by an earlier version stretch the same way.
    void lastColumnFillsTheWidth() {
        for (bool restored : {false, true}) {
            if (restored) {
                WindowFixture earlier;
                SettingsStore::setValue(SettingKey::GridColumns,
                                        earlier.window.grid()->horizontalHeader()->saveState());
            }
            WindowFixture f;
            RosterGrid* grid = f.window.grid();
            const int last = Roster::ColumnCount - 1;
            const int own = grid->columnWidth(last);
            f.window.resize(2600, 500);
            QTRY_COMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
            QVERIFY(grid->columnWidth(last) > own);
            f.window.resize(700, 500);
            QTRY_COMPARE(grid->columnWidth(last), own);
            QVERIFY(grid->horizontalHeader()->length() > grid->viewport()->width());
        }
    }

    void headersFitTheirCaptions_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "nl", "it"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // Every column is wide enough for its header's caption in the organiser's language, with the margins
    // the style keeps around a header's text.
    void headersFitTheirCaptions() {
        QFETCH(QString, language);
        AppLanguage speaking;
        speaking.install(QLocale(language), QStringLiteral(KRNG_TRANSLATIONS_DIR));
        WindowFixture f;
        QHeaderView* header = f.window.grid()->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QString exclusions =
            f.roster.headerData(Roster::ExclusionColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(exclusions == QStringLiteral("Exclusion #"), language == QStringLiteral("en"));
        for (int column = 0; column < Roster::ColumnCount; ++column) {
            const QString caption = f.roster.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(f.window.grid()->columnWidth(column) >= metrics.horizontalAdvance(caption) + margins,
                     qPrintable(caption));
        }
    }
};

KRNG_TEST_MAIN(TestWindowView, QApplication)
#include "tst_windowview.moc"
