/*
 * Checks that changes to the roster can be undone and redone without loss. The data-driven test
 * runs one change after another against a fresh controller with six participants and compares text
 * snapshots taken before the change, after it, after undo and after redo. Two further tests cover
 * what lies beside the steps: a drawing, which must survive undo and redo, and the modified flag,
 * which follows the stack's clean position. The starting roster is declared saved and its history
 * cleared before a change runs, so that the change accounts for the one new step.
 */
#include "import/TableImport.h"
#include "roster/ExclusionList.h"
#include "roster/RosterSnapshotCommand.h"
#include "shell/MainController.h"
#include "storage/ListFile.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsStore.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QUndoStack>

#include <functional>

namespace {
using Change = std::function<void(MainController&)>;

// Everything the roster holds that a change may touch: each row's number, exclusion list (as text and as
// the parsed numbers a drawing reads), name, address, notes and mark, then the unsaved-changes flag.
QStringList state(MainController& controller) {
    // Returns the state as plain strings, so two moments can be compared with QCOMPARE, which
    // points to the first entry that differs.
    const Roster& roster = controller.roster();
    QStringList rows;
    for (int row = 0; row < roster.participantCount(); ++row) {
        // The parsed index is kept beside the text, so restoring one without the other would go
        // unseen if only texts were compared.
        const auto parsed = roster.exclusionIndex().excluded(row);
        const QList<int> expected =
            ExclusionList::validNumbers(roster.text(row, Roster::ExclusionColumn), ExclusionIndex::Largest);
        // A mismatch adds a line of its own and does not fail here. The starting state is checked
        // to have no such line, so an undo that leaves the index behind the text cannot compare
        // equal to it.
        if (QList<int>(parsed.begin(), parsed.end()) != expected ||
            roster.exclusionIndex().number(row) != roster.number(row))
            rows.append(QStringLiteral("index out of step on row %1").arg(row));
        const Participant& p = roster.participant(row);
        rows.append(QStringList{roster.text(row, Roster::NumberColumn), p.exclusions, p.name, p.email,
                                p.notes, p.marked ? QStringLiteral("marked") : QString()}
                        .join(QLatin1Char('|')));
    }
    // The totals would expose a counter or the next participant number that was not restored along
    // with the rows.
    rows.append(QStringLiteral("count %1, marked %2, next %3")
                    .arg(roster.participantCount())
                    .arg(roster.markedCount())
                    .arg(roster.nextParticipantNumber()));
    // The roster's own flag and the controller's view of it are recorded separately, since the
    // title could lag behind the roster.
    rows.append(roster.isModified() ? QStringLiteral("modified") : QStringLiteral("saved"));
    rows.append(controller.listModified() ? QStringLiteral("title modified") : QStringLiteral("title saved"));
    return rows;
}

// Takes a roster row counted from 0.
void click(MainController& controller, int row) {
    controller.cursor().setCurrentCell(row, Roster::NameColumn);
    controller.cellPressed();
}

// The first arg() fills both places marked %1. Integer division makes neighbours share a label:
// guests 4 to 7 are all in H1.
QByteArray thousandRows() {
    QByteArray text = "Name,Email,Group\n";
    for (int i = 1; i <= 1000; ++i)
        text += QStringLiteral("Guest %1,guest%1@x.org,H%2\n").arg(i).arg(i / 4).toUtf8();
    return text;
}
} // namespace

class TestUndo : public QObject {
    Q_OBJECT

    RecordingPrompt prompt;
    // One test object serves all slots and data rows, so these recorders are shared by the
    // controllers made in turn.
    RecordingFileChooser files;
    RecordingDialogHost dialogs;

private Q_SLOTS:
    // Each change is stored as a function and run later by the test on its own controller. The
    // second column tells whether the change counts as unsaved work; setting or clearing marks
    // does not.
    void undoAndRedoRestoreTheRoster_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("modifies");
        QTest::newRow("add") << Change([](MainController& c) {
            QCOMPARE(
                c.editing().add({QStringLiteral("Zed"), QStringLiteral("zed@x.org"), QStringLiteral("hats")}),
                ParticipantEditing::Focus::None);
        }) << true;
        // The TableImport object is gone by the time the test undoes the change, so the recorded
        // step has to work without it. Six participants plus 1,000 rows make 1006.
        QTest::newRow("import 1,000 rows") << Change([](MainController& c) {
            TableImport import(c.roster(), &c.undoStack());
            import.setText(QString::fromUtf8(thousandRows()));
            QCOMPARE(import.apply(c.roster()), TableImport::Outcome::Added);
            QCOMPARE(c.roster().participantCount(), 1006);
        }) << true;
        QTest::newRow("list file added") << Change([](MainController& c) {
            RecordingPrompt quiet;
            LoadOptions options;
            // Keeps the six participants already there, so the two from the file bring the count
            // to 8.
            options.clearList = false;
            QVERIFY(
                ListFile(c.roster(), quiet, nullptr, &c.undoStack())
                    .loadBytes(
                        "\"2\",\"Yan\",\"yan@x.org\",\"\",\"\"\r\n\"1\",\"Xu\",\"xu@x.org\",\"\",\"\"\r\n",
                        QStringLiteral("more.krg"), false, [&](bool) { return options; }));
            QCOMPARE(c.roster().participantCount(), 8);
        }) << true;
        QTest::newRow("address-book pick") << Change([this](MainController& c) {
            const QString home = qEnvironmentVariable("KRINGLET_HOME");
            QVERIFY(QDir().mkpath(home));
            const QString book = QDir(home).filePath(QStringLiteral("book.vcf"));
            // The file is created empty. The two contacts come from the dialog recorder below,
            // which gives 6 + 2 = 8 participants.
            QFile file(book);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            SettingsStore::setValue(SettingKey::AddressBookFile, book);
            dialogs.contacts = {{QStringLiteral("Gus"), QStringLiteral("gus@x.org")},
                                {QStringLiteral("Hal"), QStringLiteral("hal@x.org")}};
            c.addFromAddressBook();
            // Emptied again because the recorder outlives this data row.
            dialogs.contacts.clear();
            QCOMPARE(c.roster().participantCount(), 8);
        }) << true;
        QTest::newRow("edit") << Change([](MainController& c) {
            QCOMPARE(c.editing().save(
                         2, {QStringLiteral("Cyd"), QStringLiteral("cyd@x.org"), QStringLiteral("new")}),
                     ParticipantEditing::Focus::None);
        }) << true;
        QTest::newRow("delete") << Change([](MainController& c) {
            // deleteSelected() takes no row, so the selection has to be set first.
            c.editing().setSelectedRow(1);
            c.editing().deleteSelected();
            QCOMPARE(c.roster().participantCount(), 5);
        }) << true;
        // Row 3 starts unmarked, so the click sets a mark.
        QTest::newRow("mark") << Change([](MainController& c) { click(c, 3); }) << false;
        QTest::newRow("clear marks") << Change([](MainController& c) { c.clearSelected(); }) << false;
        // The start marks participants 1, 5 and 6. Row 5 is participant 6 with the list "3";
        // adding the other two marks gives "1,3,5".
        QTest::newRow("group exclusion") << Change([](MainController& c) {
            c.setGroupExclusion();
            QCOMPARE(c.roster().text(5, Roster::ExclusionColumn), QStringLiteral("1,3,5"));
        }) << true;
        QTest::newRow("individual exclusion") << Change([](MainController& c) {
            // Moves the cursor without a press, which leaves the marks as they are. Participant 4
            // is unmarked, so no mark is its own number and it receives all three: "1,5,6".
            c.cursor().setCurrentCell(3, Roster::NotesColumn);
            c.setIndividualExclusion();
            QCOMPARE(c.roster().text(3, Roster::ExclusionColumn), QStringLiteral("1,5,6"));
        }) << true;
        QTest::newRow("clear exclusions") << Change([](MainController& c) {
            c.clearExclusions();
            QCOMPARE(c.roster().markedCount(), 0);
        }) << true;
        QTest::newRow("reorder") << Change([](MainController& c) {
            // record() wraps the edits of the function into a single step, so one undo takes back
            // all three.
            RosterSnapshotCommand::record(c.undoStack(), c.roster(), QStringLiteral("Reorder"), [&] {
                c.roster().setText(0, Roster::ExclusionColumn, QStringLiteral("2,9"));
                // Participant 6 briefly carries number 9, which the list "2,9" names. Renumbering
                // gives it 6 again and must carry the list along, hence "2,6".
                c.roster().setText(5, Roster::NumberColumn, QStringLiteral("9"));
                c.roster().renumberParticipants();
            });
            QCOMPARE(c.roster().text(0, Roster::ExclusionColumn), QStringLiteral("2,6"));
        }) << true;
    }

    void undoAndRedoRestoreTheRoster() {
        QFETCH(Change, change);
        QFETCH(bool, modifies);
        MainController controller(prompt, files, dialogs);
        controller.start();
        Roster& roster = controller.roster();
        const QStringList names{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay"};
        const QStringList lists{"2", "", "1,5", "", "3", "3"};
        for (int i = 0; i < names.size(); ++i)
            roster.addParticipant(lists[i], names[i], names[i].toLower() + QStringLiteral("@x.org"),
                                  QStringLiteral("note %1").arg(i), true);
        // Marking needs a filled roster, so the clicks follow the loop. They leave steps on the
        // stack, which the clear() below removes.
        click(controller, 0);
        click(controller, 4);
        click(controller, 5);
        roster.setModified(false); // as a save leaves it
        controller.undoStack().clear();
        // Lets pending events run before the snapshot; the same is done after the change, the undo
        // and the redo, so all snapshots are taken at a comparable point.
        QCoreApplication::processEvents();

        const QStringList before = state(controller);
        QVERIFY(before.filter(QStringLiteral("out of step")).isEmpty());
        const int steps = controller.undoStack().count();
        change(controller);
        // A failed check inside the change only leaves that function, so the test has to stop here
        // by itself.
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        const QStringList after = state(controller);
        // If the change did nothing, the undo comparison below would pass without proving
        // anything.
        QVERIFY(after != before);
        QCOMPARE(controller.undoStack().count(), steps + 1); // one step per action
        QCOMPARE(roster.isModified(), modifies);

        controller.undoStack().undo();
        QCoreApplication::processEvents();
        // The snapshot includes the modified flags, so undoing must also bring back the saved
        // state.
        QCOMPARE(state(controller), before);
        controller.undoStack().redo();
        QCoreApplication::processEvents();
        QCOMPARE(state(controller), after);
    }

    // A drawing is no step of its own: undoing a change keeps the receivers drawn, and a participant
    // brought back by an undo is again the receiver the drawing named.
    void undoKeepsTheDrawing() {
        MainController controller(prompt, files, dialogs);
        controller.start();
        Roster& roster = controller.roster();
        for (const char* name : {"Ann", "Bob", "Cid", "Dee"})
            QCOMPARE(controller.editing().add({QString::fromLatin1(name),
                                               QStringLiteral("%1@x.org").arg(QString::fromLatin1(name)),
                                               {}}),
                     ParticipantEditing::Focus::None);
        // Each entry is the receiver's row for the giver on that row: Ann to Bob, Bob to Cid, Cid
        // to Dee and Dee to Ann.
        roster.setDrawing({1, 2, 3, 0});
        controller.editing().setSelectedRow(1);
        controller.editing().deleteSelected();
        QCOMPARE(roster.receiverRow(0), -1); // Bob left
        QCOMPARE(roster.text(1, Roster::NameColumn), QStringLiteral("Cid"));
        QCOMPARE(roster.receiverRow(1), 2); // Cid still gives to Dee, now on row 2
        controller.undoStack().undo();
        // Bob is back on row 1, so Ann has her receiver again, and Cid and Dee return to rows 2
        // and 3.
        QCOMPARE(roster.receiverRow(0), 1);
        QCOMPARE(roster.receiverRow(1), 2);
        QCOMPARE(roster.receiverRow(3), 0);
        // Revealing must not become a step, because a new step would discard the deletion waiting
        // to be redone.
        roster.revealDrawing();
        controller.undoStack().redo();
        // With Bob gone again Dee sits on row 2, and her receiver is still Ann.
        QCOMPARE(roster.text(2, Roster::SantaColumn), QStringLiteral("Ann"));
    }

    // The title's marker follows the stack: back at the saved state the list counts as unchanged; a new
    // list starts the history again.
    void modifiedFlagFollowsTheCleanState() {
        MainController controller(prompt, files, dialogs);
        controller.start();
        Roster& roster = controller.roster();
        controller.editing().add({QStringLiteral("Ann"), QStringLiteral("ann@x.org"), {}});
        controller.editing().add({QStringLiteral("Bob"), QStringLiteral("bob@x.org"), {}});
        // The clean position is set after two steps. The edit moves to step 3 and counts as
        // changed, one undo returns to 2 and is clean, a second goes to 1 and is changed, and the
        // redo is back at 2.
        roster.setModified(false); // saved
        QVERIFY(controller.undoStack().isClean());
        controller.editing().save(0, {QStringLiteral("Ann B"), QStringLiteral("ann@x.org"), {}});
        QVERIFY(roster.isModified());
        controller.undoStack().undo();
        QVERIFY(!roster.isModified());
        controller.undoStack().undo(); // before the save: changed again
        QVERIFY(roster.isModified());
        controller.undoStack().redo();
        QVERIFY(!roster.isModified());
        controller.newList();
        QCOMPARE(controller.undoStack().count(), 0);
    }
};

KRNG_TEST_MAIN(TestUndo, QGuiApplication)
#include "tst_undo.moc"
