#include "import/ImportTableDialog.h"
#include "roster/RosterGrid.h"
#include "storage/ListFile.h"
#include "support/RecordingDialogHost.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"
#include "support/ZipFiles.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {
// A sheet holding a title row and two people, in each spreadsheet program's file.
QByteArray xlsxFile() {
    // The same namespace declaration goes into the workbook and the sheet, so it is written once.
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // An inline string keeps the text in the cell itself, so the archive needs no separate table
    // of shared strings.
    const auto cell = [](const char* place, const char* text) {
        return QByteArray("<c r=\"") + place + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    // The parts refer to one another: the workbook names its sheet by rId1, the relationships part
    // maps rId1 to worksheets/sheet1.xml, and that path is taken relative to xl/. Renaming one of
    // them means changing the others.
    return zipOf(
        {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types "
                                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
         {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook " + main +
                                 " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships\"><sheets><sheet name=\"List\" sheetId=\"1\" "
                                 "r:id=\"rId1\"/></sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels",
          "<?xml version=\"1.0\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
         {"xl/worksheets/sheet1.xml",
          "<?xml version=\"1.0\"?><worksheet " + main + "><sheetData><row r=\"1\">" + cell("A1", "Name") +
              cell("B1", "Email") + "</row><row r=\"2\">" + cell("A2", "Ann Berg") + cell("B2", "ann@x.org") +
              "</row><row r=\"3\">" + cell("A3", "Ben Dahl") + cell("B3", "ben@x.org") +
              "</row></sheetData></worksheet>"}});
}

// Holds the same header and two people as xlsxFile(), so both rows of the table test can expect
// one result.
QByteArray odsFile() {
    const auto row = [](const char* name, const char* email) {
        return QByteArray("<table:table-row><table:table-cell><text:p>") + name +
               "</text:p></table:table-cell><table:table-cell><text:p>" + email +
               "</text:p></table:table-cell></table:table-row>";
    };
    // The mimetype entry is placed first in the archive, as the OpenDocument packaging asks.
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml", "<?xml version=\"1.0\"?><office:document-content "
                                  "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                  "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                  "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                                  "<office:body><office:spreadsheet><table:table table:name=\"List\">" +
                                      row("Name", "Email") + row("Ann Berg", "ann@x.org") +
                                      row("Ben Dahl", "ben@x.org") +
                                      "</table:table></office:spreadsheet></office:body>"
                                      "</office:document-content>"}});
}

// A short write counts as failure as well as a failed open: write() returns the number of bytes
// taken, or -1. The file is closed when it goes out of scope.
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A drag from a file manager that enters the window over the grid and drops there. The events go where
// the platform sends them: to the widget under the pointer that takes drops, or its nearest parent that
// does. Returns whether the window took the drop.
bool dropOnto(MainWindow& window, const QList<QUrl>& urls) {
    // The events below only point to this data. sendEvent() returns after the event has been
    // handled, so a local object lives long enough.
    QMimeData data;
    data.setUrls(urls);
    // The viewport, not the grid itself, is the widget under the pointer in a scrolling view.
    QWidget* under = window.grid()->viewport();
    const QPoint inWindow = under->mapTo(&window, under->rect().center());
    QWidget* target = under;
    // Stops at the window even if that takes no drops. The drag enter is then sent there and its
    // refusal is what gets reported.
    while (target != &window && !target->acceptDrops())
        target = target->parentWidget();
    // Event positions are relative to the widget that receives them, so the point is turned from
    // window coordinates into the target's.
    const QPoint at = target->mapFrom(&window, inWindow);
    // Offers both copy and move, as a file manager may, so that ending up with a copy is the
    // receiver's own choice.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // After a refused enter no move or drop follows, just as on a real desktop, so a window that
    // refuses cannot be reached by the drop event.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Taken as a copy, never a move: the file stays where it was.
    if (drop.isAccepted() && (enter.dropAction() != Qt::CopyAction || drop.dropAction() != Qt::CopyAction))
        qFatal("a drop taken other than as a copy");
    return drop.isAccepted();
}

// Runs `answer` on the modal dialog of type T as soon as it is up; true once it has run.
template <typename T> std::shared_ptr<bool> whenShown(const std::function<void(T*)>& answer) {
    // Shared between the caller and the timer's handler, so either may outlast the other.
    auto done = std::make_shared<bool>(false);
    // Has no parent and removes itself once the dialog has been found. Call this before the action
    // that opens the dialog: the timer also fires inside a modal dialog's own event loop, so it
    // works even if that action blocks.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, done, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, because an answer that spins the event loop would
            // otherwise let the timer call it a second time.
            poll->stop();
            poll->deleteLater();
            // The flag is set only after this returns, so a caller that sees true can read what
            // the answer collected.
            answer(dialog);
            *done = true;
        }
    });
    poll->start();
    return done;
}

// Names in row order, so comparing the list checks content, count and order together.
QStringList names(const Roster& roster) {
    QStringList shown;
    for (int row = 0; row < roster.participantCount(); ++row)
        shown.append(roster.text(row, Roster::NameColumn));
    return shown;
}
} // namespace

// One temporary folder serves all the tests, and a file stays there until the object goes. The
// tests write what they need themselves and replace files of the same name, so they do not depend
// on one another's order.
class TestFileDrop : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Ends the program on failure. QVERIFY would not do here: it returns without a value, and only
    // from the helper, so the test would go on.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = m_folder.filePath(name);
        if (!write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A list file of Cleo and Dan, written as the program writes one.
    QString listFile() {
        const QString path = m_folder.filePath(QStringLiteral("Family.krg"));
        // A separate roster, so writing the file does not touch the list in the window under test.
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Cleo"), QStringLiteral("cleo@x.org"), {}, true);
        roster.addParticipant({}, QStringLiteral("Dan"), QStringLiteral("dan@x.org"), {}, true);
        RecordingPrompt prompt;
        if (!ListFile(roster, prompt).writeListFile(path, false))
            qFatal("cannot write the list file");
        return path;
    }

private Q_SLOTS:
    // A list file goes the way of Open List: the load options, and before the list is replaced the
    // question about its unsaved changes.
    void aListFileOpensAsThroughOpen() {
        // Declared before the fixture that gets its address, so it is destroyed after it.
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        // Added people make the list modified, and that is what brings up the question about
        // saving.
        f.addParticipants(2);
        QVERIFY(f.roster.isModified());
        const QString path = listFile();
        // Set before the drop, since the question is answered from this list with nobody there to
        // click.
        f.prompt.answers = {PromptAnswer::No}; // Discard
        QVERIFY(dropOnto(f.window, {QUrl::fromLocalFile(path)}));
        // The load options are the only dialog expected. The wait lets the event loop run, as the
        // drop may be dealt with after its event.
        QTRY_COMPARE(dialogs.calls, QStringList{QStringLiteral("loadOptions")});
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.messages[0].text, QStringLiteral("Save changes to the participant list?"));
        QCOMPARE(names(f.roster), (QStringList{"Cleo", "Dan"}));
        QCOMPARE(f.controller.lists().currentFile(), QFileInfo(path).absoluteFilePath());
        QTRY_VERIFY(f.window.windowTitle().startsWith(QStringLiteral("Family.krg")));

        // Cancelling the question keeps the list as it is.
        f.addParticipants(1);
        f.prompt.answers = {PromptAnswer::Cancel};
        QVERIFY(dropOnto(f.window, {QUrl::fromLocalFile(path)}));
        // The count runs on from the first drop: one message then, two now.
        QTRY_COMPARE(f.prompt.messages.size(), 2);
        QCOMPARE(names(f.roster), (QStringList{"Cleo", "Dan", "P3"}));
    }

    // A vCard file goes to the address-book picker with that file; the picked people are added as one step.
    void aVCardFileOpensThePicker() {
        RecordingDialogHost dialogs;
        dialogs.contacts = {{QStringLiteral("Eva Holm"), QStringLiteral("eva@x.org")}};
        WindowFixture f(true, &dialogs);
        f.addParticipants(1);
        // The upper-case suffix checks that the kind of file is recognised whatever the case of
        // its name.
        const QString path =
            file(QStringLiteral("Contacts.VCF"),
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eva Holm\r\nEMAIL:eva@x.org\r\nEND:VCARD\r\n");
        QVERIFY(dropOnto(f.window, {QUrl::fromLocalFile(path)}));
        QTRY_COMPARE(dialogs.calls, QStringList{QStringLiteral("pickContacts")});
        QCOMPARE(dialogs.contactsFile, path);
        QCOMPARE(names(f.roster), (QStringList{"P1", "Eva Holm"}));
        QVERIFY(f.prompt.messages.isEmpty());
        // A single undo must take Eva away and leave P1, which was there before the drop.
        f.controller.undoStack().undo();
        QCOMPARE(names(f.roster), QStringList{"P1"});
    }

    void aTableOpensTheImportWithIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The rows differ in more than their suffix: line ends are CRLF here and LF in the next
        // two, the .txt row is a plain list of addresses without a header, and the .xlsx name is
        // in capitals. All of them must give the same two people.
        QTest::newRow(".csv") << "people.csv"
                              << QByteArray("Name,Email\r\nAnn Berg,ann@x.org\r\nBen Dahl,ben@x.org\r\n");
        QTest::newRow(".tsv") << "people.tsv"
                              << QByteArray("Name\tEmail\nAnn Berg\tann@x.org\nBen Dahl\tben@x.org\n");
        QTest::newRow(".txt, addresses")
            << "people.txt" << QByteArray("Ann Berg <ann@x.org>, Ben Dahl <ben@x.org>\n");
        QTest::newRow(".ods") << "people.ods" << odsFile();
        QTest::newRow(".xlsx") << "People.XLSX" << xlsxFile();
    }

    // A table opens the table import with the file read and its people in the preview; nothing is added
    // until the organiser says so.
    void aTableOpensTheImportWithIt() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = file(name, bytes);
        // Made without the recording host, so that a real ImportTableDialog opens and the answer
        // below can work on it.
        WindowFixture f;
        f.addParticipants(1);
        QStringList previewed;
        // Stays -1 if the answer never runs, which cannot be mistaken for a real count.
        int rosterWhileOpen = -1;
        // Must be set up before the drop. It captures locals by reference, which holds because the
        // test waits for it before leaving.
        const auto shown = whenShown<ImportTableDialog>([&](ImportTableDialog* dialog) {
            for (const TableImport::Entry& entry : dialog->tableImport().entries())
                previewed.append(entry.name + QLatin1Char('|') + entry.email);
            // Read while the dialog is still open and before Import is clicked. The value 1
            // expected later shows that the preview alone adds nobody.
            rosterWhileOpen = f.roster.participantCount();
            child<QPushButton>(dialog, "cmdImport")->click();
        });
        QVERIFY(dropOnto(f.window, {QUrl::fromLocalFile(path)}));
        // Has to come before the comparisons, which read what the answer filled in.
        QTRY_VERIFY(*shown);
        QCOMPARE(previewed, (QStringList{"Ann Berg|ann@x.org", "Ben Dahl|ben@x.org"}));
        QCOMPARE(rosterWhileOpen, 1);
        QTRY_COMPARE(names(f.roster), (QStringList{"P1", "Ann Berg", "Ben Dahl"}));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // Each row gives the dropped names and a part of the message expected. The kinds are chosen so
    // that the suffix alone does not decide: folder.csv is a directory, and gone.krg is a name
    // that the test never writes.
    void whatCannotBeTakenIsRefused_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        const QString several = QStringLiteral("Drop one file at a time");
        const QString unknown = QStringLiteral(" cannot be opened here.");
        QTest::newRow("two files") << QStringList{"people.csv", "Family.krg"} << several;
        QTest::newRow("an unknown kind") << QStringList{"notes.pdf"} << unknown;
        QTest::newRow("a file without a suffix") << QStringList{"people"} << unknown;
        QTest::newRow("a folder") << QStringList{"folder.csv"} << unknown;
        QTest::newRow("a file that is gone") << QStringList{"gone.krg"} << unknown;
        QTest::newRow("a web address") << QStringList{"https://example.org/people.csv"} << unknown;
    }

    // Several files or one of no known kind: a message says so, and the list, its file and its unsaved
    // state stay as they were.
    void whatCannotBeTakenIsRefused() {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        // All the files are written for each row, whichever the row drops, so a refusal is due to
        // the drop itself and not to a file left out by mistake.
        file(QStringLiteral("people.csv"), "Name,Email\nAnn,ann@x.org\n");
        listFile();
        file(QStringLiteral("notes.pdf"), "%PDF-1.4\n");
        file(QStringLiteral("people"), "Name,Email\nAnn,ann@x.org\n");
        QDir(m_folder.path()).mkpath(QStringLiteral("folder.csv"));
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        f.addParticipants(2);
        QList<QUrl> urls;
        for (const QString& name : files)
            urls.append(name.contains(QLatin1Char(':')) ? QUrl(name)
                                                        : QUrl::fromLocalFile(m_folder.filePath(name)));
        // The window does accept these drops. The refusal comes afterwards as a message, unlike in
        // dropsWaitForTheRun(), where the drag is turned away at the start.
        QVERIFY(dropOnto(f.window, urls));
        QTRY_COMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.lastText().contains(message), qPrintable(f.prompt.lastText()));
        QVERIFY(f.prompt.lastText().endsWith(QStringLiteral("Nothing was changed.")));
        QCOMPARE(f.prompt.messages[0].icon, PromptIcon::Exclamation);
        // Together these show that nothing else happened: no dialog was asked for, both people are
        // still there, the list is still unsaved and it has no file.
        QVERIFY(dialogs.calls.isEmpty());
        QCOMPARE(names(f.roster), (QStringList{"P1", "P2"}));
        QVERIFY(f.roster.isModified());
        QVERIFY(f.controller.lists().currentFile().isEmpty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // While notices go out or a drawing runs, the window takes no drop; a drawing loaded for re-sending
    // takes no new participants.
    void dropsWaitForTheRun() {
        const QString table = file(QStringLiteral("people.csv"), "Name,Email\nAnn,ann@x.org\n");
        const QString list = listFile();
        RecordingDialogHost dialogs;
        WindowFixture f(true, &dialogs);
        f.addParticipants(2);

        // Sending and drawing are separate states, so each is switched on, tried and switched off
        // by itself. One drop is a list and the other a table.
        f.controller.run().setSending(true);
        QVERIFY(!dropOnto(f.window, {QUrl::fromLocalFile(list)}));
        f.controller.run().setSending(false);
        f.controller.run().refreshCommands(true); // a drawing under way
        QVERIFY(!dropOnto(f.window, {QUrl::fromLocalFile(table)}));
        f.controller.run().refreshCommands(false);
        // Gives a delayed reaction time to show up. Without the wait the checks below could pass
        // before anything had had a chance to happen.
        QTest::qWait(20);
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(dialogs.calls.isEmpty());
        QCOMPARE(names(f.roster), (QStringList{"P1", "P2"}));

        f.controller.run().setReSendMode(true);
        // Called after the mode is set, so that the window's commands follow the new state before
        // the drop.
        f.controller.updateCommandStates();
        // Here the drop is taken and answered with a message, so the user learns why nobody was
        // added. While sending or drawing, the drag itself is refused and no message appears.
        QVERIFY(dropOnto(f.window, {QUrl::fromLocalFile(table)}));
        QTRY_COMPARE(f.prompt.messages.size(), 1);
        QVERIFY(f.prompt.lastText().startsWith(
            QStringLiteral("No participants can be added while a drawing is loaded for re-sending")));
        QCOMPARE(names(f.roster), (QStringList{"P1", "P2"}));
        // The import dialog must not have opened behind the message.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

KRNG_TEST_MAIN(TestFileDrop, QApplication)
#include "tst_filedrop.moc"
