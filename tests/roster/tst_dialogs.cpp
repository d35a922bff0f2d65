/*
 * Drives the dialogs that add, edit, delete and import participants through a main window, then
 * checks the roster and the messages recorded on the way. A test builds a WindowFixture, and
 * onModal queues the work on a dialog before the menu action or double click that opens it,
 * because that call returns only once the dialog is closed. Inside, widgets are found by object
 * name and worked with set texts, key presses and clicks. Answers to questions must be put in
 * prompt.answers before the step that asks. Files for the import tests are written to the folder
 * named by KRINGLET_HOME.
 */
#include "import/ImportPreviewModel.h"
#include "import/ImportTableDialog.h"
#include "roster/EditParticipantDialog.h"
#include "roster/FieldLimits.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/RosterGrid.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsStore.h"
#include "support/RecordingDialogHost.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableView>
#include <QTimer>

// Paste and TableFile run the same steps in bringIn except for the one that hands the table over.
// AddressBook brings only a name and an address, so it has no notes case.
enum class Way { Manual, Edit, Paste, TableFile, AddressBook };
// The test table carries both enums as column types through the meta-type system. The macro has to
// stand outside the class, at namespace scope.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(FieldLimits::Field)

class TestDialogs : public QObject {
    Q_OBJECT

    // A path in the program's folder, which is made when missing.
    static QString homeFile(const QString& name) {
        // An unset variable gives an empty path, which QDir takes as the working directory. Making
        // "." creates the folder itself with its parents and succeeds when it is already there.
        const QDir home(qEnvironmentVariable("KRINGLET_HOME"));
        home.mkpath(QStringLiteral("."));
        return home.filePath(name);
    }

    // A name, address and notes with one field `length` characters long.
    static ParticipantEditing::Entry longEntry(FieldLimits::Field field, qsizetype length) {
        // The two fields not under test keep short, acceptable texts, so a refusal can only come
        // from the field that was made long.
        ParticipantEditing::Entry entry{QStringLiteral("Ann"), QStringLiteral("ann@x.org"),
                                        QStringLiteral("n")};
        if (field == FieldLimits::Field::Name)
            entry.name = QString(length, QLatin1Char('a'));
        else if (field == FieldLimits::Field::Email)
            entry.email = QString(length - 6, QLatin1Char('a')) + QStringLiteral("@x.org");
        else
            entry.notes = QString(length, QLatin1Char('n'));
        return entry;
    }

    // Brings one participant in by `way` (the edit dialog changes the one participant already there) and
    // returns why it was refused: the message shown, or the import preview's problem.
    static QString bringIn(WindowFixture& f, Way way, const ParticipantEditing::Entry& entry) {
        // One heading row and one data row. The entries hold no tabs or line breaks, so the cells
        // need no quoting. Passing all three texts to one arg() call keeps a "%" in one of them
        // from being taken for a placeholder.
        const QString table =
            QStringLiteral("Name\tEmail\tNotes\n%1\t%2\t%3\n").arg(entry.name, entry.email, entry.notes);
        // Filled only by the two table ways, whose refusal is a cell of the preview; the other
        // ways are judged by the last message shown.
        QString refusal;
        switch (way) {
        // A refused entry leaves the dialog open; onModal then rejects it, so the call returns
        // either way.
        case Way::Manual:
            onModal<ManualAdditionDialog>(
                [&] { f.window.findChild<QAction*>("mnuManualAddition")->trigger(); },
                [&](ManualAdditionDialog& dialog) { type(dialog, entry.name, entry.email, entry.notes); });
            break;
        case Way::Edit:
            f.addParticipants(1);
            // Whatever was recorded while the participant was set up is dropped, so a message
            // found later belongs to the edit.
            f.prompt.messages.clear();
            // Makes the participant the one the menu action edits. The address column is used
            // because a click on a name marks the row instead.
            clickCell(f.window, 1, Roster::EmailColumn);
            onModal<EditParticipantDialog>(
                [&] { f.window.findChild<QAction*>(QStringLiteral("mnuEditParticipant"))->trigger(); },
                [&](EditParticipantDialog& dialog) {
                    child<QLineEdit>(dialog, "txtName")->setText(entry.name);
                    child<QLineEdit>(dialog, "txtEmailAddress")->setText(entry.email);
                    child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(entry.notes);
                    // When the save is refused the dialog stays up and is rejected by onModal,
                    // which must leave the participant's old texts in place.
                    child<QPushButton>(dialog, "cmdSave")->click();
                });
            break;
        case Way::Paste:
        case Way::TableFile: {
            const QString path = homeFile(QStringLiteral("t.tsv"));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(table.toUtf8());
            // Closing flushes the buffered text, so the whole table is on disk before loadFile
            // reads it.
            file.close();
            onModal<ImportTableDialog>(
                [&] { f.window.findChild<QAction*>(QStringLiteral("mnuImportTable"))->trigger(); },
                [&](ImportTableDialog& dialog) {
                    if (way == Way::Paste)
                        child<QPlainTextEdit>(dialog, "txtPaste")->setPlainText(table);
                    else
                        dialog.loadFile(path);
                    // A long text may be read on a worker thread, and the preview has its rows
                    // only when that is done. The retrying check keeps the event loop running
                    // meanwhile.
                    QTRY_VERIFY(!dialog.reading());
                    // Row 0 is the only data row, as the heading row is not part of the preview.
                    // The cell is read before the import, while the dialog is still open; it is
                    // empty for a row that is accepted.
                    refusal = child<QTableView>(dialog, "grdPreview")
                                  ->model()
                                  ->index(0, ImportPreviewModel::ProblemColumn)
                                  .data()
                                  .toString();
                    // Clicked for a refused row too, so that the caller can check that the row
                    // stays out of the roster.
                    child<QPushButton>(dialog, "cmdImport")->click();
                });
            return refusal;
        }
        // The address book file is empty; the person comes from the contacts the test gave to the
        // RecordingDialogHost. The setting has to name the file before the action is triggered.
        case Way::AddressBook: {
            const QString book = homeFile(QStringLiteral("book.vcf"));
            QFile file(book);
            file.open(QIODevice::WriteOnly);
            file.close();
            SettingsStore::setValue(SettingKey::AddressBookFile, book);
            f.window.findChild<QAction*>("mnuAddressBook")->trigger();
            break;
        }
        }
        // With no message recorded the caller expects an empty text here, which it reads as
        // acceptance.
        return f.prompt.lastText();
    }

private Q_SLOTS:
    // Every way a participant comes in takes texts up to the limits a list file holds, and refuses a
    // longer one whole, saying why.
    void fieldLimitsHoldOnEveryWayIn_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<FieldLimits::Field>("field");
        QTest::addColumn<bool>("over");
        const QList<QPair<Way, const char*>> ways = {{Way::Manual, "manual addition"},
                                                     {Way::Edit, "edit"},
                                                     {Way::Paste, "paste"},
                                                     {Way::TableFile, "table file"},
                                                     {Way::AddressBook, "address book"}};
        const QList<QPair<FieldLimits::Field, const char*>> fields = {{FieldLimits::Field::Name, "name"},
                                                                      {FieldLimits::Field::Email, "address"},
                                                                      {FieldLimits::Field::Notes, "notes"}};
        // Five ways, three fields and two lengths would make 30 rows; leaving out the address
        // book's notes takes away two, so 28 run. A row is named like "paste, address one too
        // long".
        for (const auto& [way, wayName] : ways)
            for (const auto& [field, fieldName] : fields)
                for (bool over : {false, true})
                    if (way != Way::AddressBook || field != FieldLimits::Field::Notes)
                        QTest::addRow("%s, %s %s", wayName, fieldName, over ? "one too long" : "longest")
                            << way << field << over;
    }
    void fieldLimitsHoldOnEveryWayIn() {
        QFETCH(Way, way);
        QFETCH(FieldLimits::Field, field);
        QFETCH(bool, over);
        // The length is taken from FieldLimits, so the cases stay exactly at the limit and one
        // above it when a limit changes.
        const ParticipantEditing::Entry entry = longEntry(field, FieldLimits::limit(field) + (over ? 1 : 0));
        // Declared before the fixture, which keeps a pointer to it: locals are destroyed in
        // reverse order, so the host outlives the window.
        RecordingDialogHost contacts;
        contacts.contacts = {{entry.name, entry.email}};
        WindowFixture f(true, way == Way::AddressBook ? &contacts : nullptr);
        const QString refusal = bringIn(f, way, entry);
        const int column = field == FieldLimits::Field::Name    ? Roster::NameColumn
                           : field == FieldLimits::Field::Email ? Roster::EmailColumn
                                                                : Roster::NotesColumn;
        const QString expected = field == FieldLimits::Field::Name    ? entry.name
                                 : field == FieldLimits::Field::Email ? entry.email
                                                                      : entry.notes;
        // The longest text must arrive whole, not cut, so the full text is compared. One
        // participant is right for the edit as well, since it changes the one already there.
        if (!over) {
            QVERIFY2(refusal.isEmpty() && f.prompt.messages.isEmpty(), qPrintable(refusal));
            QCOMPARE(f.roster.participantCount(), 1);
            QCOMPARE(f.roster.text(0, column), expected);
            return;
        }
        // Nothing of the refused entry is added; an edited participant keeps all of its texts.
        QCOMPARE(f.roster.participantCount(), way == Way::Edit ? 1 : 0);
        // The name is compared whichever field was too long. With an address over the limit the
        // dialog also held the valid name "Ann"; finding "P1" shows that the save did not take
        // over the good fields and drop the bad one.
        if (way == Way::Edit)
            QCOMPARE(f.roster.text(0, Roster::NameColumn), QStringLiteral("P1"));
        // A table row is refused in the preview without a message box, while the other ways show
        // exactly one.
        const bool table = way == Way::Paste || way == Way::TableFile;
        QCOMPARE(f.prompt.messages.size(), table ? 0 : 1);
        // %L1 writes the number with the locale's digit grouping, for example 1001 as "1,001" in
        // English, so the message must format it the same way. The text has to name both the
        // length found and the limit.
        QVERIFY2(refusal.contains(QStringLiteral("%L1 characters").arg(FieldLimits::limit(field) + 1)),
                 qPrintable(refusal));
        QVERIFY(refusal.contains(QStringLiteral("at most %L1").arg(FieldLimits::limit(field))));
    }

private:
    // Runs `work` on the modal dialog that `open` shows, once it is up.
    template <typename Dialog, typename Work>
    static void onModal(const std::function<void()>& open, Work work) {
        // The modal dialog blocks inside open(), so the work has to be queued first; the zero
        // timer fires in the dialog's own event loop. The lambda may refer to locals because
        // open() does not return before the dialog has closed. If no dialog comes up, ran stays
        // false and the last check fails.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            // The cast also proves that the dialog on top is of the expected class and not some
            // other modal window.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            work(*dialog);
            // A failed check inside work returns from work alone, so control still comes here and
            // the dialog is still closed.
            ran = true;
            // Work that saved, imported or closed has already ended the dialog. One that is still
            // up must be rejected, or open() would not return and the test would hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        QVERIFY(ran);
    }

    // Sets all three boxes, with empty texts too, so nothing left from an earlier refused entry
    // gets in, and then clicks Add. Whether the entry was taken is for the caller to check.
    static void type(ManualAdditionDialog& dialog, const QString& name, const QString& email,
                     const QString& notes) {
        child<QLineEdit>(dialog, "txtName")->setText(name);
        child<QLineEdit>(dialog, "txtEmailAddress")->setText(email);
        child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(notes);
        child<QPushButton>(dialog, "cmdAdd")->click();
    }

    // A click on the cell of participant `number` (counted from 1) in `column`.
    static void clickCell(MainWindow& window, int number, int column) {
        // Rows of the model count from 0, so participant 1 is row 0. visualRect gives viewport
        // coordinates, which is why the click goes to the viewport and not to the grid; the cell
        // has to be scrolled into view.
        RosterGrid* grid = window.grid();
        const QRect cell = grid->visualRect(grid->model()->index(number - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void manualAdditionChecksAndEmptiesTheBoxes() {
        WindowFixture f;
        // The names are bound to the fixture's members in the order of their declaration, so their
        // number and order here must follow the fixture.
        auto& [prompt, files, window, controller, roster] = f;
        onModal<ManualAdditionDialog>(
            [&] { window.findChild<QAction*>("mnuManualAddition")->trigger(); },
            [&](ManualAdditionDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Manual Addition of Participants"));
                // The default button is the one Return presses; the entry of Bob further down
                // depends on it.
                QVERIFY(child<QPushButton>(dialog, "cmdAdd")->isDefault() &&
                        !child<QPushButton>(dialog, "cmdClose")->isDefault());
                type(dialog, QString(), QStringLiteral("bad"), QString());
                QCOMPARE(prompt.messages.size(), 1); // the address is not checked
                QVERIFY(prompt.lastText().startsWith("Invalid User Name Entry:"));
                // The focus goes to the box at fault, here the name and after the next entry the
                // address.
                QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "txtName"));

                type(dialog, QStringLiteral("Ann"), QStringLiteral("ann@x"), QString());
                QCOMPARE(prompt.lastText(), QStringLiteral("Invalid Email Address Entry"));
                QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "txtEmailAddress"));
                // A refused entry keeps its texts for correcting.
                QCOMPARE(child<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("Ann"));

                // The quotes in the notes do not stop the entry; they are dropped, and "Big books"
                // is what the roster holds at the end.
                type(dialog, QStringLiteral("Ann"), QStringLiteral("ann@x.org"),
                     QStringLiteral("\"Big\" books"));
                // Added: the boxes are empty again and the name box has the focus for the next person.
                QVERIFY(child<QLineEdit>(dialog, "txtName")->text().isEmpty());
                QVERIFY(child<QLineEdit>(dialog, "txtEmailAddress")->text().isEmpty());
                QVERIFY(child<QPlainTextEdit>(dialog, "txtNotes")->toPlainText().isEmpty());
                QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "txtName"));

                // The next person typed as a user does, Return after the address, gets no notes of Ann's.
                QTest::keyClicks(child<QLineEdit>(dialog, "txtName"), QStringLiteral("Bob"));
                // The following keys go to whatever widget has the focus, so this also tests that
                // Tab leads from the name to the address.
                QTest::keyClick(child<QLineEdit>(dialog, "txtName"), Qt::Key_Tab);
                QTest::keyClicks(dialog.focusWidget(), QStringLiteral("bob@x.org"));
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

                // A name and address already on the list are caught by the question.
                prompt.answers = {PromptAnswer::Yes};
                // Yes adds the same person a second time, as the third participant.
                type(dialog, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QString());
                QCOMPARE(prompt.lastText(),
                         QStringLiteral("Ann <ann@x.org> is already on the list. Add again?"));
                child<QPushButton>(dialog, "cmdClose")->click();
            });
        // The three messages are the bad name, the bad address and the question about the second
        // Ann. Successful additions show none.
        QCOMPARE(prompt.messages.size(), 3);
        QCOMPARE(roster.participantCount(), 3);
        QCOMPARE(roster.text(0, Roster::NotesColumn), QStringLiteral("Big books"));
        QCOMPARE(roster.text(1, Roster::NameColumn), QStringLiteral("Bob"));
        QCOMPARE(roster.text(1, Roster::EmailColumn), QStringLiteral("bob@x.org"));
        QCOMPARE(roster.text(1, Roster::NotesColumn), QString());
        QCOMPARE(roster.text(2, Roster::NameColumn), QStringLiteral("Ann"));
        QVERIFY(window.findChild<QAction*>("mnuCalculateView")->isEnabled());
    }

    void doubleClickEditsOutsideTheNameColumn() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 3; ++i)
            roster.addParticipant(QStringLiteral("1"), QStringLiteral("P%1").arg(i),
                                  QStringLiteral("p%1@x.org").arg(i), QStringLiteral("n%1").arg(i), true);
        // Row 2 gets row 1 as its receiver, which the Santa column shows as participant number 2.
        // The edit below must leave this in place.
        roster.setReceiverRow(2, 1);

        const QPoint emailCell = window.grid()->visualRect(roster.index(2, Roster::EmailColumn)).center();
        onModal<EditParticipantDialog>(
            [&] { QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, emailCell); },
            [&](EditParticipantDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Selected Participant"));
                QCOMPARE(child<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("P3"));
                QCOMPARE(child<QPlainTextEdit>(dialog, "txtNotes")->toPlainText(), QStringLiteral("n3"));
                // The notes box starts with the focus even though the double click was on the
                // address cell.
                QCOMPARE(dialog.focusWidget(), child<QPlainTextEdit>(dialog, "txtNotes"));
                // Quotes are refused in a name but only removed from notes: this save keeps the
                // dialog open with the focus on the name, while the later one stores the notes a
                // "b" as a b.
                child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Pat \"3\""));
                child<QPushButton>(dialog, "cmdSave")->click();
                QVERIFY(dialog.isVisible());
                QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "txtName"));
                child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Pat"));
                child<QLineEdit>(dialog, "txtEmailAddress")->setText(QStringLiteral("pat@x.org"));
                child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(QStringLiteral("a \"b\""));
                child<QPushButton>(dialog, "cmdSave")->click();
                QVERIFY(!dialog.isVisible());
            });
        QCOMPARE(roster.text(2, Roster::NameColumn), QStringLiteral("Pat"));
        QCOMPARE(roster.text(2, Roster::EmailColumn), QStringLiteral("pat@x.org"));
        QCOMPARE(roster.text(2, Roster::NotesColumn), QStringLiteral("a b"));
        // Number, exclusions and receiver are not in the dialog's boxes and must survive the
        // changed name and address.
        QCOMPARE(roster.text(2, Roster::NumberColumn), QStringLiteral("3"));
        QCOMPARE(roster.text(2, Roster::ExclusionColumn), QStringLiteral("1"));
        QCOMPARE(roster.text(2, Roster::SantaColumn), QStringLiteral("2"));

        // A double click on a name opens nothing (single clicks there mark).
        const QPoint nameCell = window.grid()->visualRect(roster.index(1, Roster::NameColumn)).center();
        QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, nameCell);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void deletingThroughBothPaths() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 3; ++i)
            roster.addParticipant({}, QStringLiteral("P%1").arg(i), QStringLiteral("p%1@x.org").arg(i), {},
                                  true);

        clickCell(window, 2, Roster::EmailColumn);
        QVERIFY(window.findChild<QAction*>("mnuDeleteParticipant")->isEnabled());
        // Answered No first, to show that the question alone changes nothing; the same action with
        // Yes then deletes P2, and P3 moves up to row 1.
        prompt.answers = {PromptAnswer::No};
        window.findChild<QAction*>("mnuDeleteParticipant")->trigger();
        QCOMPARE(prompt.lastText(), QStringLiteral("Delete Participant P2"));
        QCOMPARE(prompt.messages.back().icon, PromptIcon::Question);
        QCOMPARE(prompt.messages.back().buttons, PromptButtons::YesNo);
        QCOMPARE(roster.participantCount(), 3);
        prompt.answers = {PromptAnswer::Yes};
        window.findChild<QAction*>("mnuDeleteParticipant")->trigger();
        QCOMPARE(roster.participantCount(), 2);
        QCOMPARE(roster.text(1, Roster::NameColumn), QStringLiteral("P3"));

        // The edit dialog's Delete asks nothing; the last participant leaves an empty list.
        const int asked = int(prompt.messages.size());
        // Participant 1 is deleted in both rounds, because the one left moves up to the first row:
        // two are left, then one, then none.
        for (int left = 2; left >= 1; --left) {
            clickCell(window, 1, Roster::EmailColumn);
            onModal<EditParticipantDialog>(
                [&] { window.findChild<QAction*>(QStringLiteral("mnuEditParticipant"))->trigger(); },
                [&](EditParticipantDialog& dialog) {
                    child<QPushButton>(dialog, "cmdDeleteParticipant")->click();
                });
        }
        // The count has not grown since before the loop, so neither deletion asked.
        QCOMPARE(prompt.messages.size(), asked);
        QCOMPARE(roster.rowCount(), 0);
        // With the list empty, numbering starts again at 1, and there is nothing to save.
        QCOMPARE(roster.nextParticipantNumber(), 1);
        QVERIFY(!window.findChild<QAction*>("mnuSave")->isEnabled());
    }

    void spaceBarMarksLikeAClick() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 4; ++i)
            roster.addParticipant({}, QStringLiteral("P%1").arg(i), QStringLiteral("p%1@x.org").arg(i), {},
                                  true);
        // A click on a name marks the row and makes it current, so Down then leads to participant
        // 3, row 2, and Space marks that one as well.
        clickCell(window, 2, Roster::NameColumn);
        QVERIFY(roster.isMarked(1));
        window.grid()->setFocus();
        QTest::keyClick(window.grid(), Qt::Key_Down);
        QTest::keyClick(window.grid(), Qt::Key_Space);
        QCOMPARE(roster.markedRows(), (QList<int>{1, 2}));
        QVERIFY(window.findChild<QAction*>("mnuSetGroupExclusion")->isEnabled());
        // A second Space on the same row takes the mark away again and leaves the other row
        // marked.
        QTest::keyClick(window.grid(), Qt::Key_Space);
        QCOMPARE(roster.markedRows(), (QList<int>{1}));
    }

    // Eight family members typed in, one address corrected, one person deleted, a household excluded.
    void aFamilyOfEight() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        const QStringList names{"Ada", "Ben", "Cy", "Dot", "Eli", "Fay", "Gus", "Hal"};
        onModal<ManualAdditionDialog>(
            [&] { window.findChild<QAction*>(QStringLiteral("mnuManualAddition"))->trigger(); },
            [&](ManualAdditionDialog& dialog) {
                // All eight go in through one opening of the dialog, which relies on it staying
                // open after each addition.
                for (const QString& name : names)
                    type(dialog, name, name.toLower() + QStringLiteral("@family.org"), {});
            });
        QCOMPARE(roster.participantCount(), 8);

        clickCell(window, 3, Roster::EmailColumn);
        onModal<EditParticipantDialog>(
            [&] { window.findChild<QAction*>(QStringLiteral("mnuEditParticipant"))->trigger(); },
            [&](EditParticipantDialog& dialog) {
                child<QLineEdit>(dialog, "txtEmailAddress")->setText(QStringLiteral("cyrus@family.org"));
                child<QPushButton>(dialog, "cmdSave")->click();
            });
        QCOMPARE(roster.text(2, Roster::EmailColumn), QStringLiteral("cyrus@family.org"));

        // Participant 4 is Dot. Once she is gone, Eli, Fay, Gus and Hal move up to 4, 5, 6 and 7.
        clickCell(window, 4, Roster::EmailColumn);
        prompt.answers = {PromptAnswer::Yes};
        window.findChild<QAction*>("mnuDeleteParticipant")->trigger();
        QCOMPARE(roster.participantCount(), 7);

        // After the deletion these numbers are Ada, Ben and Gus. The clicks go to the name column
        // because that is where a click marks.
        for (int row : {1, 2, 6})
            clickCell(window, row, Roster::NameColumn);
        window.findChild<QAction*>("mnuSetGroupExclusion")->trigger();
        QStringList lists;
        for (int row = 0; row < 7; ++row)
            lists.append(roster.text(row, Roster::ExclusionColumn));
        // Each marked participant is given the numbers of the other two: number 1 gets "2,6", 2
        // gets "1,6" and 6 gets "1,2". The marks are cleared afterwards.
        QCOMPARE(lists, (QStringList{"2,6", "1,6", "", "", "", "1,2", ""}));
        QCOMPARE(roster.markedCount(), 0);
        // The only message is the question about deleting Dot; the additions, the edit and the
        // group exclusion showed none.
        QCOMPARE(prompt.messages.size(), 1);
    }

    // A long paste is read on a worker thread behind a progress bar; a newer text replaces it.
    void longPasteIsReadInTheBackground() {
        WindowFixture f;
        // One cell of "x" and a million quotes, then a person.
        const QString text = QStringLiteral("Name,Email\nx") + QString(1000000, QLatin1Char('"')) +
                             QStringLiteral(",\nAnn,ann@x.org\n");
        onModal<ImportTableDialog>(
            [&] { f.window.findChild<QAction*>("mnuImportTable")->trigger(); },
            [&](ImportTableDialog& dialog) {
                QAbstractItemModel* preview = child<QTableView>(dialog, "grdPreview")->model();
                child<QPlainTextEdit>(dialog, "txtPaste")->setPlainText(text);
                // Reading has to be under way as soon as the text is set. Until it ends the
                // preview is empty and Import is disabled, so no partly read table can be added.
                QVERIFY(dialog.reading());
                QVERIFY(child<QProgressBar>(dialog, "barReading")->isVisible());
                QVERIFY(!child<QPushButton>(dialog, "cmdImport")->isEnabled());
                QCOMPARE(preview->rowCount(), 0);
                // The wait runs the event loop, through which the worker's result arrives; the
                // time allowed is generous for slow machines.
                QTRY_VERIFY_WITH_TIMEOUT(!dialog.reading(), 20000);
                QVERIFY(!child<QProgressBar>(dialog, "barReading")->isVisible());
                // The row with the quotes and the row of Ann; the heading is not counted. The name
                // of the first shows as "x" without the quotes.
                QCOMPARE(preview->rowCount(), 2);
                QCOMPARE(preview->index(0, ImportPreviewModel::NameColumn).data().toString(),
                         QStringLiteral("x"));

                // A shorter text typed while a long one is read wins.
                child<QPlainTextEdit>(dialog, "txtPaste")->setPlainText(text);
                QVERIFY(dialog.reading());
                child<QPlainTextEdit>(dialog, "txtPaste")
                    ->setPlainText(QStringLiteral("Name,Email\nBo,bo@x.org\n"));
                // The short text is read within the call that sets it, so reading is already over
                // here.
                QVERIFY(!dialog.reading());
                // Gives a late result of the long text the chance to arrive. The preview must
                // still hold the one row of the short text and not the two of the long one.
                QTest::qWait(300);
                QCOMPARE(preview->rowCount(), 1);
                QCOMPARE(preview->index(0, ImportPreviewModel::NameColumn).data().toString(),
                         QStringLiteral("Bo"));
                child<QPushButton>(dialog, "cmdImport")->click();
            });
        QCOMPARE(f.roster.participantCount(), 1);
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // A file in another encoding shows it; choosing another reads the file again at once, and rows with
    // characters the encoding could not read are added only when the organiser says so.
    void tableFileEncodingIsShownAndCanBeChanged() {
        WindowFixture f;
        const QString path = homeFile(QStringLiteral("sjis.csv"));
        QStringEncoder shiftJis("Shift_JIS");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes on disk are Shift_JIS, so the Japanese names come out right only when the file
        // is read in that encoding.
        file.write(shiftJis.encode(QStringLiteral("Display Name,Primary Email\r\n山田 太郎,taro@x.jp\r\n"
                                                  "佐藤 花子,hanako@x.jp\r\n鈴木 一郎,ichiro@x.jp\r\n")));
        file.close();
        onModal<ImportTableDialog>(
            [&] { f.window.findChild<QAction*>(QStringLiteral("mnuImportTable"))->trigger(); },
            [&](ImportTableDialog& dialog) {
                auto* encoding = child<QComboBox>(dialog, "cboEncoding");
                // No file has been loaded yet, so there is no encoding to show.
                QVERIFY(!encoding->isVisible());
                dialog.loadFile(path);
                QVERIFY(encoding->isVisible());
                // The encoding was worked out from the file, as nobody has chosen one. The
                // comparison ignores case because only the name matters.
                QCOMPARE(encoding->currentText().toUpper(), QStringLiteral("SHIFT_JIS"));
                QAbstractItemModel* preview = child<QTableView>(dialog, "grdPreview")->model();
                QCOMPARE(preview->index(0, ImportPreviewModel::NameColumn).data().toString(),
                         QStringLiteral("山田 太郎"));

                // Setting the index from code does not emit activated(), which QComboBox sends
                // only for a choice by the user, so the test emits it itself.
                encoding->setCurrentIndex(encoding->findData(QByteArray("UTF-8")));
                Q_EMIT encoding->activated(encoding->currentIndex());
                // Bytes that are not valid UTF-8 turn into the replacement character, U+FFFD.
                QVERIFY(preview->index(0, ImportPreviewModel::NameColumn)
                            .data()
                            .toString()
                            .contains(QChar::ReplacementCharacter));
                // No keeps the dialog open with nothing added, so another encoding can still be
                // chosen. All three names are damaged, hence the 3 in the question.
                f.prompt.answers = {PromptAnswer::No};
                child<QPushButton>(dialog, "cmdImport")->click();
                QVERIFY(dialog.isVisible());
                QCOMPARE(f.prompt.messages.size(), 1);
                QVERIFY(f.prompt.lastText().startsWith(
                    QStringLiteral("3 of the rows to be added hold characters")));

                encoding->setCurrentIndex(encoding->findText(QStringLiteral("Shift_JIS")));
                Q_EMIT encoding->activated(encoding->currentIndex());
                QCOMPARE(preview->index(2, ImportPreviewModel::NameColumn).data().toString(),
                         QStringLiteral("鈴木 一郎"));
                // The names are whole again, so the import goes through without a question; the
                // message count after the dialog is still 1.
                child<QPushButton>(dialog, "cmdImport")->click();
            });
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.roster.participantCount(), 3);
        QCOMPARE(f.roster.text(1, Roster::NameColumn), QStringLiteral("佐藤 花子"));
        QVERIFY(QFile::remove(path));
    }

    // The preview shows every column the import uses, exclusions too, each at least as wide as its title.
    void previewShowsExclusionsWithWholeTitles() {
        WindowFixture f;
        onModal<ImportTableDialog>(
            [&] { f.window.findChild<QAction*>(QStringLiteral("mnuImportTable"))->trigger(); },
            [&](ImportTableDialog& dialog) {
                // The separator and the German headings have to be recognised from the text. B
                // names A as an exclusion, and the preview shows that name as it was written.
                child<QPlainTextEdit>(dialog, "txtPaste")
                    ->setPlainText(QStringLiteral("Name;E-Mail;Ausschlüsse\nA;a@x.de;\nB;b@x.de;A\n"));
                auto* view = child<QTableView>(dialog, "grdPreview");
                QCOMPARE(view->model()
                             ->headerData(ImportPreviewModel::ExclusionsColumn, Qt::Horizontal)
                             .toString(),
                         QStringLiteral("Exclusions"));
                QCOMPARE(view->model()->index(1, ImportPreviewModel::ExclusionsColumn).data().toString(),
                         QStringLiteral("A"));
                QHeaderView* header = view->horizontalHeader();
                // sectionSizeHint is the width a title needs; a narrower section would cut it off.
                for (int column = 0; column < ImportPreviewModel::ColumnCount; ++column)
                    QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                             qPrintable(QString::number(column)));
                child<QPushButton>(dialog, "cmdCancel")->click();
            });
    }

    // A table file above the largest size read is refused unread, naming both sizes.
    void oversizedTableFileIsRefused() {
        WindowFixture f;
        const QString path = homeFile(QStringLiteral("big.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that must be refused.
        QVERIFY(file.resize(TableImport::MaxFileBytes + 1)); // sparse: no disk space taken
        file.close();
        onModal<ImportTableDialog>(
            [&] { f.window.findChild<QAction*>(QStringLiteral("mnuImportTable"))->trigger(); },
            [&](ImportTableDialog& dialog) {
                dialog.loadFile(path);
                QVERIFY(child<QPlainTextEdit>(dialog, "txtPaste")->toPlainText().isEmpty());
            });
        QVERIFY(QFile::remove(path));
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("The file ")));
        // The size is rounded up: 64 MB and one byte reads as 65 MB. Rounded down, the message
        // would claim that a 64 MB file is over a limit of 64 MB.
        QCOMPARE(f.prompt.messages.back().detail,
                 QStringLiteral("The file has 65 MB; at most 64 MB can be read."));
    }

    // Forty people pasted from a spreadsheet, two to a household, one address mistyped and one row twice.
    void importPastedTable() {
        WindowFixture f;
        QString text = QStringLiteral("Name\tEmail\tHousehold\n");
        // Integer division pairs the guests: 1 and 2 give House 1, 3 and 4 give House 2, and 39
        // and 40 give House 20.
        for (int i = 1; i <= 40; ++i)
            text += QStringLiteral("Guest %1\tguest%1@party.example.org\tHouse %2\n").arg(i).arg((i + 1) / 2);
        // Takes the "@" out of one address only; "guest17@party" does not contain the text
        // searched for.
        text.replace(QStringLiteral("guest7@party"), QStringLiteral("guest7-party"));
        text += QStringLiteral("Guest 3\tguest3@party.example.org\tHouse 2\n");
        QVERIFY(f.window.findChild<QAction*>("mnuImportTable")->isEnabled());
        onModal<ImportTableDialog>(
            [&] { f.window.findChild<QAction*>("mnuImportTable")->trigger(); },
            [&](ImportTableDialog& dialog) {
                child<QPlainTextEdit>(dialog, "txtPaste")->setPlainText(text);
                // Delimiter, heading row and group column are all found from the pasted text, with
                // nothing chosen by hand.
                QCOMPARE(child<QComboBox>(dialog, "cboDelimiter")->currentText(), QStringLiteral("Tab"));
                QVERIFY(child<QCheckBox>(dialog, "chkHeader")->isChecked());
                QCOMPARE(child<QComboBox>(dialog, "cboGroup")->currentText(), QStringLiteral("Household"));
                QAbstractItemModel* preview = child<QTableView>(dialog, "grdPreview")->model();
                // Forty guests and the repeated row; the heading is not counted.
                QCOMPARE(preview->rowCount(), 41);
                const QModelIndex mistyped = preview->index(6, ImportPreviewModel::EmailColumn);
                // A refused row reads in the theme's shade of red.
                const QColor refused = preview->data(mistyped, Qt::ForegroundRole).value<QColor>();
                // Only the balance of the colour is checked, red more than twice green, so the
                // exact shade is left to the theme.
                QVERIFY2(refused.isValid() && refused.red() > 2 * refused.green(),
                         qPrintable(refused.name()));
                QCOMPARE(preview->index(6, ImportPreviewModel::ProblemColumn).data().toString(),
                         QStringLiteral("Invalid Email Address Entry"));
                // The repeat of Guest 3 is the last row, index 40. It stays in the preview but
                // starts unticked.
                QCOMPARE(preview->index(40, ImportPreviewModel::AddColumn).data(Qt::CheckStateRole).toInt(),
                         int(Qt::Unchecked));
                // 41 rows less the mistyped address and the repeat leave 39.
                QCOMPARE(child<QLabel>(dialog, "lblSummary")->text(),
                         QStringLiteral("39 of 41 rows will be added."));
                // Correcting the address in the preview checks the row again at once, and the
                // count goes up to 40.
                QVERIFY(preview->setData(mistyped, QStringLiteral("guest7@party.example.org"), Qt::EditRole));
                QCOMPARE(child<QLabel>(dialog, "lblSummary")->text(),
                         QStringLiteral("40 of 41 rows will be added."));
                child<QPushButton>(dialog, "cmdImport")->click();
                QVERIFY(!dialog.isVisible());
            });
        QCOMPARE(f.roster.participantCount(), 40);
        QCOMPARE(f.roster.text(6, Roster::EmailColumn), QStringLiteral("guest7@party.example.org"));
        // Sharing a household became an exclusion: Guest 1 has number 2 and Guest 40 has number
        // 39.
        QCOMPARE(f.roster.text(0, Roster::ExclusionColumn), QStringLiteral("2"));
        QCOMPARE(f.roster.text(39, Roster::ExclusionColumn), QStringLiteral("39"));
        QVERIFY(f.roster.isModified());
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        // The unticked repeat is simply left out, so no question about a person already on the
        // list comes up.
        QVERIFY(f.prompt.messages.isEmpty());
    }
};

// The dialogs are widgets, so the tests need a QApplication. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file; without it the meta-object code
// would be missing at link time.
KRNG_TEST_MAIN(TestDialogs, QApplication)
#include "tst_dialogs.moc"
