/*
 * Checks how the roster looks on a dark palette and what it tells assistive technology about
 * marks. The contrast test asks the delegate for the style option of one cell at a time and
 * compares its text colour with the background behind it, so nothing has to be drawn. The
 * accessibility test shows a real grid and reads the name cells through Qt's table interface. Both
 * tests build a Roster first, then a RosterCursor on it, then a RosterGrid on the two, and are
 * destroyed in the reverse order. The application palette is shared state, so it has to be
 * switched before the grid exists and put back afterwards.
 */
#include "roster/Roster.h"
#include "roster/RosterCursor.h"
#include "roster/RosterDelegate.h"
#include "roster/RosterGrid.h"
#include "support/Contrast.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QPalette>

namespace {
// The delegate's own preparation of a cell, as it paints it.
class LookingDelegate : public RosterDelegate {
public:
    using RosterDelegate::RosterDelegate;
    // Calls the protected initStyleOption() from inside a subclass. initFrom() comes first because
    // it fills the option with the view's palette and state, on which the delegate then works.
    QStyleOptionViewItem optionFor(const QModelIndex& index, const QWidget* view) const {
        QStyleOptionViewItem option;
        option.initFrom(view);
        initStyleOption(&option, index);
        return option;
    }
};
} // namespace

class TestRosterLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Row 1 is the one the test marks. Row 2 serves the receiver column: the drawing {1, 2, 3, 0}
    // gives it row 3, so the cell reads "Dee" once revealed.
    void readableOnADarkDesktop_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("name") << 0 << int(Roster::NameColumn);
        QTest::newRow("marked name") << 1 << int(Roster::NameColumn);
        QTest::newRow("address") << 0 << int(Roster::EmailColumn);
        QTest::newRow("address of a marked participant") << 1 << int(Roster::EmailColumn);
        QTest::newRow("exclusions") << 0 << int(Roster::ExclusionColumn);
        QTest::newRow("number") << 0 << int(Roster::NumberColumn);
        QTest::newRow("notes") << 0 << int(Roster::NotesColumn);
        QTest::newRow("revealed receiver") << 2 << int(Roster::SantaColumn);
    }

    void readableOnADarkDesktop() {
        QFETCH(int, row);
        QFETCH(int, column);
        const QPalette old = QApplication::palette();
        QApplication::setPalette(darkPalette());
        Roster roster;
        // Number list, address and notes are filled in so that the columns under test have text to
        // measure.
        for (const char* name : {"Ann", "Bob", "Cid", "Dee"})
            roster.addParticipant(QStringLiteral("2"), QString::fromLatin1(name), QStringLiteral("x@x.org"),
                                  QStringLiteral("n"), false);
        roster.setMarked(1, true);
        roster.setDrawing({1, 2, 3, 0});
        roster.revealDrawing();
        RosterCursor cursor(roster);
        RosterGrid grid(roster, cursor);
        LookingDelegate delegate;
        const QModelIndex index = roster.index(row, column);
        const QStyleOptionViewItem option = delegate.optionFor(index, &grid);
        // An empty cell would have no text to read, and its contrast would prove nothing.
        QVERIFY(!option.text.isEmpty());
        const QColor text = option.palette.color(QPalette::Text);
        // Without a brush of its own the cell shows the view's Base colour, so that is what the
        // text is measured against. Both colours are taken as values while the dark palette is
        // still set.
        const QColor back = option.backgroundBrush.style() == Qt::NoBrush
                                ? grid.palette().color(QPalette::Base)
                                : option.backgroundBrush.color();
        // Restored ahead of the contrast check because a failing QVERIFY2 returns at once, which
        // would leave the dark palette to the tests that follow.
        QApplication::setPalette(old);
        QVERIFY2(contrast(text, back) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                             .arg(text.name(), back.name())
                                                             .arg(contrast(text, back), 0, 'f', 2)));
        // The marked name looks different from an unmarked one, on a dark desktop as on a light one.
        if (roster.isMarked(row) && column == Roster::NameColumn)
            QCOMPARE(back, darkPalette().color(QPalette::Highlight));
    }

    // A mark is the name cell's checked state, which assistive technology reads from the grid.
    void markIsReportedAsChecked() {
        Roster roster;
        for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve"})
            roster.addParticipant({}, QString::fromLatin1(name), QStringLiteral("x@x.org"), {}, false);
        roster.setMarked(2, true);
        RosterCursor cursor(roster);
        RosterGrid grid(roster, cursor);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(view);
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table);
        QAccessibleInterface* marked = table->cellAt(2, Roster::NameColumn);
        QAccessibleInterface* unmarked = table->cellAt(1, Roster::NameColumn);
        QVERIFY(marked && unmarked);
        QCOMPARE(marked->text(QAccessible::Name), QStringLiteral("Cid"));
        QVERIFY(marked->state().checkable);
        QVERIFY(marked->state().checked);
        QVERIFY(unmarked->state().checkable);
        QVERIFY(!unmarked->state().checked);
        // The cell is looked up again after the change, so the check reads the state as it is now
        // and not the one tested above.
        roster.setMarked(2, false);
        QVERIFY(!table->cellAt(2, Roster::NameColumn)->state().checked);
        // The hidden result says nothing, and is no check box.
        QAccessibleInterface* secret = table->cellAt(2, Roster::SantaColumn);
        QVERIFY(secret->text(QAccessible::Name).isEmpty());
        QVERIFY(!secret->state().checkable);
    }
};

// Widgets need a full QApplication. The moc include below is required because the Q_OBJECT class
// is defined in a .cpp file.
KRNG_TEST_MAIN(TestRosterLook, QApplication)
#include "tst_rosterlook.moc"
