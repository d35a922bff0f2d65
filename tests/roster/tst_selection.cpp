#include "roster/ExclusionList.h"
#include "roster/SelectionMarks.h"
#include "shell/MainController.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {
// The merge written out on texts as the grid would run it, to check the roster's number-based merge.
QString literalMerge(const QString& existing, const QList<int>& markedRows, int self, int lastRow) {
    // The commas at both ends let a number be searched for together with its separators, so the
    // first and last entries are found like the others.
    QString markedList = QStringLiteral(",");
    for (int row : markedRows)
        markedList += QString::number(row) + QLatin1Char(',');
    // For existing "12" and no marks the pool is ",12,", in which neither ",1," nor ",2," occurs,
    // so a number is not found inside a longer one.
    const QString pool = QLatin1Char(',') + existing + markedList;
    QString result;
    // Walking the rows upwards sorts the result and drops repeats, words, 0 and numbers beyond
    // lastRow, since none of those is asked for. With existing "12", marks 2, 5 and 7, self 2 and
    // lastRow 9 the result is "5,7".
    for (int row = 1; row <= lastRow; ++row) {
        if (pool.contains(QLatin1Char(',') + QString::number(row) + QLatin1Char(',')) && row != self) {
            if (!result.isEmpty())
                result += QLatin1Char(',');
            result += QString::number(row);
        }
    }
    return result;
}
} // namespace

class TestSelection : public QObject {
    Q_OBJECT

    RecordingPrompt prompt;
    RecordingFileChooser files;

    // Names restart at P1 on each call, so a second call adds to the roster under names already
    // used.
    static void fill(MainController& controller, int count) {
        for (int i = 1; i <= count; ++i)
            controller.roster().addParticipant({}, QStringLiteral("P%1").arg(i),
                                               QStringLiteral("p%1@x.org").arg(i), {}, true);
    }

    // A press on the cell of participant `number` (counted from 1) in `column`.
    static void click(MainController& controller, int number, int column) {
        // cellPressed() takes no position and works on the cursor's cell, so the cursor must be
        // moved first.
        controller.cursor().setCurrentCell(number - 1, column);
        controller.cellPressed();
    }

    static QStringList lists(const Roster& roster) {
        QStringList texts;
        for (int row = 0; row < roster.participantCount(); ++row)
            texts.append(roster.text(row, Roster::ExclusionColumn));
        return texts;
    }

    // The three commands that work on marks are expected to be enabled or disabled together. If
    // they disagree, qFail() records the failure and false is returned; the caller carries on, but
    // the test fails even where false was the expected answer.
    static bool selectionCommandsOn(MainController& controller) {
        const CommandStates& commands = controller.commandStates();
        const bool on = commands.enabled(CommandId::ClearSelected);
        const bool all = on == commands.enabled(CommandId::SetGroupExclusion) &&
                         on == commands.enabled(CommandId::SetIndividualExclusion);
        return all ? on : (QTest::qFail("selection commands disagree", __FILE__, __LINE__), false);
    }

private Q_SLOTS:
    // Rows 2, 5 and 7 are marked in each case; only the roster's size and row 2's earlier list
    // differ.
    void groupExclusion_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("rowTwoBefore");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty lists") << 8 << QString()
                                     << QStringList{"", "5,7", "", "", "2,7", "", "2,5", ""};
        // Row 2 gets the marks 2, 5 and 7 without its own number, joined with its old 9: "5,7,9".
        QTest::newRow("existing number kept")
            << 9 << QStringLiteral("9") << QStringList{"", "5,7,9", "", "", "2,7", "", "2,5", "", ""};
        // With nine rows there is no participant 12, so the merge leaves that number out of the
        // rewritten list.
        QTest::newRow("missing row dropped")
            << 9 << QStringLiteral("12") << QStringList{"", "5,7", "", "", "2,7", "", "2,5", "", ""};
    }
    void groupExclusion() {
        QFETCH(int, rows);
        QFETCH(QString, rowTwoBefore);
        QFETCH(QStringList, expected);
        RecordingDialogHost dialogs;
        MainController controller(prompt, files, dialogs);
        controller.start();
        fill(controller, rows);
        // Roster row 1 is participant 2.
        controller.roster().setText(1, Roster::ExclusionColumn, rowTwoBefore);
        for (int row : {2, 5, 7})
            click(controller, row, Roster::NameColumn);
        QVERIFY(selectionCommandsOn(controller));
        controller.setGroupExclusion();
        QCOMPARE(lists(controller.roster()), expected);
        // The group command uses up the marks, and with them gone the commands switch off.
        QCOMPARE(controller.roster().markedCount(), 0);
        QVERIFY(!selectionCommandsOn(controller));
    }

    void individualExclusionIsOneWayAndKeepsMarks() {
        RecordingDialogHost dialogs;
        MainController controller(prompt, files, dialogs);
        controller.start();
        fill(controller, 8);
        controller.roster().setText(4, Roster::ExclusionColumn, QStringLiteral("1"));
        // The order matters: the last click leaves participant 3 current, and the individual
        // command writes to the current row only.
        for (int row : {5, 8, 3})
            click(controller, row, Roster::NameColumn);
        controller.setIndividualExclusion();
        // Participant 3 gets the other two marks, 5 and 8. Participant 5 is marked too but keeps
        // its "1", and neither 5 nor 8 gains a 3, which is what makes the exclusion one-way.
        QCOMPARE(lists(controller.roster()), (QStringList{"", "", "5,8", "", "1", "", "", ""}));
        QCOMPARE(controller.roster().markedRows(), (QList<int>{2, 4, 7}));
        QVERIFY(selectionCommandsOn(controller));
    }

    // The arguments are the existing list, the marked numbers, the row's own number and the last
    // row. With 13 rows "12" stays whole; with 11 rows both 12 and 21 fall away; "3,1" with marks
    // 2 and 3 on row 3 loses its own number and comes out sorted as "1,2".
    void numbersMatchWhole() {
        QCOMPARE(ExclusionList::merge(QStringLiteral("12"), {}, 3, 13), QStringLiteral("12"));
        QCOMPARE(ExclusionList::merge(QStringLiteral("12,21"), {}, 3, 11), QString());
        QCOMPARE(ExclusionList::merge(QStringLiteral("3,1"), {2, 3}, 3, 13), QStringLiteral("1,2"));
    }

    // Group and individual exclusions against the merge written out on texts, over random rosters whose
    // lists hold numbers of missing rows, repeats and words.
    void exclusionsAgreeWithTheTextMerge() {
        // The fixed seed gives the same sequence of random numbers on each run, so a failing round
        // can be repeated.
        QRandomGenerator random(1216);
        for (int round = 0; round < 150; ++round) {
            RecordingDialogHost dialogs;
            MainController controller(prompt, files, dialogs);
            controller.start();
            // Between 5 and 34 participants, which stays above the size of four from which clicks
            // mark names.
            const int n = 5 + int(random.bounded(30));
            fill(controller, n);
            Roster& roster = controller.roster();
            for (int row = 1; row <= n; ++row) {
                QStringList tokens;
                // Up to three entries, each either a word or a number from 0 to n + 3, so some
                // name no row.
                for (int t = int(random.bounded(4)); t > 0; --t)
                    tokens.append(random.bounded(8) == 0 ? QStringLiteral("x")
                                                         : QString::number(random.bounded(n + 4)));
                roster.setText(row - 1, Roster::ExclusionColumn, tokens.join(QLatin1Char(',')));
            }
            QList<int> marked;
            for (int row = 1; row <= n; ++row)
                if (random.bounded(3) == 0) {
                    marked.append(row);
                    click(controller, row, Roster::NameColumn);
                }
            // Taken after the clicks and before the command, as the input for the text merge.
            const QStringList before = lists(roster);
            const bool group = random.bounded(2) == 0;
            // The clicks run upwards, so with any marks at all this is the last marked row. It is
            // read before the command runs.
            const int current = controller.cursor().currentRow() + 1;
            if (group)
                controller.setGroupExclusion();
            else
                controller.setIndividualExclusion();
            // The commands are called directly here, past their enabled state, and with fewer than
            // two marks they must leave the lists alone.
            if (marked.size() < 2) {
                QCOMPARE(lists(roster), before); // the commands were never enabled
                continue;
            }
            for (int row = 1; row <= n; ++row) {
                // The group command rewrites each marked row, the individual one just the current
                // row. Other rows must keep their text exactly, words and repeats included.
                const bool rewritten = group ? marked.contains(row) : row == current;
                // For example, with n = 6, row 3 holding "x,8,2,2" and marks 3 and 5, the expected
                // text is "2,5": 8 is past the end, x is no number and 3 is the row itself.
                const QString expected =
                    rewritten ? literalMerge(before[row - 1], marked, row, n) : before[row - 1];
                QCOMPARE(roster.text(row - 1, Roster::ExclusionColumn), expected);
            }
        }
    }

    void clicksMarkOnlyNamesOfFourOrMore() {
        RecordingDialogHost dialogs;
        MainController controller(prompt, files, dialogs);
        controller.start();
        fill(controller, 3);
        // With three participants a click on a name still selects the row for editing and
        // deleting, but sets no mark.
        click(controller, 1, Roster::NameColumn);
        QCOMPARE(controller.roster().markedCount(), 0);
        QVERIFY(controller.commandStates().enabled(CommandId::EditParticipant));
        QVERIFY(controller.commandStates().enabled(CommandId::DeleteParticipant));
        QCOMPARE(controller.editing().selectedRow(), 0);

        // The fourth participant makes marking possible.
        fill(controller, 1);
        click(controller, 1, Roster::NameColumn);
        QVERIFY(controller.roster().isMarked(0));
        // One mark is not enough for the selection commands; the second click below turns them on,
        // and a repeated click on the same name takes its mark away again.
        QVERIFY(!selectionCommandsOn(controller));
        click(controller, 2, Roster::NameColumn);
        QVERIFY(selectionCommandsOn(controller));
        click(controller, 2, Roster::NameColumn);
        QVERIFY(!controller.roster().isMarked(1));
        QVERIFY(!selectionCommandsOn(controller));
        click(controller, 3, Roster::NameColumn);
        // Participants 1 and 3 are marked at this point. A press outside the name column drops
        // both marks.
        click(controller, 3, Roster::EmailColumn);
        QCOMPARE(controller.roster().markedCount(), 0);
        QVERIFY(!selectionCommandsOn(controller));

        // While Calculate & View is off (a drawing is under way), a click on a name marks nothing.
        controller.run().refreshCommands(true);
        QVERIFY(!controller.commandStates().enabled(CommandId::CalculateAndView));
        click(controller, 2, Roster::NameColumn);
        QCOMPARE(controller.roster().markedCount(), 0);
    }

    // In re-send mode the mark set earlier is kept, and name clicks add to it or take away from
    // it.
    void reSendClicksOnlyToggleMarks() {
        RecordingDialogHost dialogs;
        MainController controller(prompt, files, dialogs);
        controller.start();
        fill(controller, 5);
        click(controller, 1, Roster::NameColumn);
        controller.run().setReSendMode(true);
        controller.updateCommandStates();
        click(controller, 2, Roster::NameColumn);
        click(controller, 3, Roster::NameColumn);
        // Outside this mode such a press would clear the marks; here the three stay.
        click(controller, 4, Roster::EmailColumn);
        QCOMPARE(controller.roster().markedRows(), (QList<int>{0, 1, 2}));
        // Three marks would normally enable these commands, so it is the mode that holds them off.
        // Deleting is off as well, while editing stays available.
        QVERIFY(!selectionCommandsOn(controller));
        QVERIFY(controller.commandStates().enabled(CommandId::EditParticipant));
        QVERIFY(!controller.commandStates().enabled(CommandId::DeleteParticipant));
        click(controller, 2, Roster::NameColumn);
        QCOMPARE(controller.roster().markedRows(), (QList<int>{0, 2}));
    }

    void clearCommands() {
        RecordingDialogHost dialogs;
        MainController controller(prompt, files, dialogs);
        controller.start();
        fill(controller, 5);
        controller.roster().setText(0, Roster::ExclusionColumn, QStringLiteral("2"));
        click(controller, 3, Roster::NameColumn);
        click(controller, 4, Roster::NameColumn);
        // Clearing the selection removes marks only; the list "2" must survive it.
        controller.clearSelected();
        QCOMPARE(controller.roster().markedCount(), 0);
        QCOMPARE(controller.roster().text(0, Roster::ExclusionColumn), QStringLiteral("2"));
        // Sets a mark again so that clearExclusions() has both a mark and a list to remove.
        click(controller, 3, Roster::NameColumn);
        controller.clearExclusions();
        QCOMPARE(controller.roster().markedCount(), 0);
        QCOMPARE(lists(controller.roster()), QStringList(5, QString()));
    }
};

// These tests drive the controller without building a grid, so a QCoreApplication is enough.
KRNG_TEST_MAIN(TestSelection, QCoreApplication)
#include "tst_selection.moc"
