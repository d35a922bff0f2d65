#include "roster/Roster.h"
#include "roster/RosterCursor.h"
#include "roster/RosterDelegate.h"
#include "roster/RosterGrid.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QPalette>

#include <cmath>

namespace {
// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark desktop theme, as a dark Plasma or GNOME theme hands it to Qt.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    return dark;
}

// The delegate's own preparation of a cell, as it paints it.
class LookingDelegate : public RosterDelegate {
public:
    using RosterDelegate::RosterDelegate;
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
        QVERIFY(!option.text.isEmpty());
        const QColor text = option.palette.color(QPalette::Text);
        const QColor back = option.backgroundBrush.style() == Qt::NoBrush
                                ? grid.palette().color(QPalette::Base)
                                : option.backgroundBrush.color();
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
        roster.setMarked(2, false);
        QVERIFY(!table->cellAt(2, Roster::NameColumn)->state().checked);
        // The hidden result says nothing, and is no check box.
        QAccessibleInterface* secret = table->cellAt(2, Roster::SantaColumn);
        QVERIFY(secret->text(QAccessible::Name).isEmpty());
        QVERIFY(!secret->state().checkable);
    }
};

KRNG_TEST_MAIN(TestRosterLook, QApplication)
#include "tst_rosterlook.moc"
