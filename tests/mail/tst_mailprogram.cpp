/*
 * Covers the way from an address book to a sent drawing in two halves. VCardReader turns raw vCard
 * bytes into contacts, and AddressBookDialog reads a book in the background, filters it and hands
 * the chosen contacts to the roster. ProgramDelivery then passes a run's messages to an external
 * mail program, here replaced by small shell scripts that misbehave. Tests that need files take
 * their paths from KRINGLET_HOME or a temporary folder, and user answers are queued in the fixture
 * before the action that asks for them.
 */
#include "import/AddressBookDialog.h"
#include "import/VCardReader.h"
#include "mail/GeneralMessageDialog.h"
#include "mail/MailProgram.h"
#include "mail/ProgramDelivery.h"
#include "storage/SettingsStore.h"
#include "support/RingDrawing.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>

Q_DECLARE_METATYPE(QList<VCardReader::Contact>)

namespace {
// The byte-order mark has to be requested, since the encoder does not write one by default. The
// reader gets no other hint of the byte order.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Writes an executable shell script and returns its path. The local QFile is closed on return, so
// the text is flushed and the script is no longer open for writing when a test starts it.
QString script(const QString& name, const QByteArray& body) {
    const QString path = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Leaves the fixture ready to send: participants first, then a drawing whose size matches their
// number, then wording, route and sender. Changing the names without the drawing would leave the
// two out of step.
void prepareDrawing(WindowFixture& f, const QStringList& names) {
    for (const QString& name : names)
        f.roster.addParticipant({}, name, name.toLower() + QStringLiteral("@guests.example.org"), {}, true);
    f.roster.setDrawing(ringDrawing(int(names.size())));
    f.controller.draft() = noticeWording();
    f.controller.settings().mailRoute = MailRoute::MailProgram;
    f.controller.settings().senderAddress = QStringLiteral("santa@example.org");
    f.controller.settings().senderName = QStringLiteral("Santa");
}
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. A new vCard case therefore needs just another row.
class TestMailProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vcards_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected"); // "name|address"
        // The address marked PREF wins although it comes second.
        QTest::newRow("3.0 with a preferred address")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Berg\r\nEMAIL;TYPE=INTERNET:ann@work.org\r\n"
                          "EMAIL;TYPE=INTERNET,PREF:ann@home.org\r\nEND:VCARD\r\n")
            << QStringList{"Ann Berg|ann@home.org"};
        // In versions 3.0 and 4.0, unfolding removes the line break and one blank. The second
        // blank remains and separates the two words.
        QTest::newRow("4.0 PREF=1, folded name")
            << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:Bruno\n  "
                          "Berg\nEMAIL:b1@x.org\nEMAIL;PREF=1:b2@x.org\nEND:VCARD\n")
            << QStringList{"Bruno Berg|b2@x.org"};
        // The bytes E9 and FC are é and ü in the named charset. The equals sign at the line end is
        // a soft break, so the next line continues the name and the space before it is kept.
        QTest::newRow("2.1 quoted-printable with charset")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Ren="
                          "E9e =\r\n"
                          "M=FCller\r\nEMAIL;PREF;INTERNET:renee@x.org\r\nEND:VCARD\r\n")
            << QStringList{QStringLiteral("Renée Müller|renee@x.org")};
        // N lists family, given, additional, prefix and suffix. The display name puts the prefix
        // and given name before the family name, and the empty parts leave no extra spaces. With
        // no address preferred, the first one is taken.
        QTest::newRow("N without FN, first address")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Olsen;Eve;;Dr.;\r\nEMAIL:eve@x.org\r\nEMAIL:eve2@"
                          "x.org\r\n"
                          "END:VCARD\r\n")
            << QStringList{"Dr. Eve Olsen|eve@x.org"};
        // The group prefix "item1." is not part of the property name, so the line still counts as
        // EMAIL. The card that has just a telephone number yields no contact.
        QTest::newRow("several cards, one without address, grouped property")
            << QByteArray("BEGIN:VCARD\r\nFN:No Mail\r\nTEL:123\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Cy\r\n"
                          "item1.EMAIL;type=INTERNET:cy@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Cy|cy@x.org"};
        // The end of the data closes an open card, and a line that cannot be parsed does not
        // discard what was already read.
        QTest::newRow("no final end, garbage line")
            << QByteArray("BEGIN:VCARD\r\nFN:Lost\r\nEMAIL:l@x.org\r\n\x01\xff:")
            << QStringList{"Lost|l@x.org"};
        // A BEGIN inside an open card finishes that card and starts the next, so neither contact
        // is lost. The AGENT row below is the exception.
        QTest::newRow("a card without end followed by another")
            << QByteArray(
                   "BEGIN:VCARD\nFN:Ann\nEMAIL:a@x.org\nBEGIN:VCARD\nFN:Bo\nEMAIL:b@x.org\nEND:VCARD\n")
            << QStringList{"Ann|a@x.org", "Bo|b@x.org"};
        const QString unicodeCard = QStringLiteral(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë Ångström\r\nEMAIL:zoe@x.org\r\nEND:VCARD\r\n");
        // Both UTF-16 rows encode the same card, so a difference in the result can come only from
        // handling the byte order.
        QTest::newRow("UTF-16 LE with byte-order mark")
            << utf16(unicodeCard, QStringConverter::Utf16LE)
            << QStringList{QStringLiteral("Zoë Ångström|zoe@x.org")};
        QTest::newRow("UTF-16 BE with byte-order mark")
            << utf16(unicodeCard, QStringConverter::Utf16BE)
            << QStringList{QStringLiteral("Zoë Ångström|zoe@x.org")};
        // Version 2.1 spells the encoding BASE64 and version 3.0 shortens it to b; this row and
        // the next expect both to be decoded.
        QTest::newRow("2.1 BASE64 text")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=BASE64:UmVuw6llIE3DvGxsZXI=\r\n"
                   "EMAIL;INTERNET:renee@x.org\r\nEND:VCARD\r\n")
            << QStringList{QStringLiteral("Renée Müller|renee@x.org")};
        QTest::newRow("3.0 ENCODING=b text")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;ENCODING=b:SsO8cmdlbiBXZWnDnw==\r\nEMAIL:jw@x.org\r\n"
                   "END:VCARD\r\n")
            << QStringList{QStringLiteral("Jürgen Weiß|jw@x.org")};
        // After a soft break the leading space belongs to the text. Treating the line as folded
        // and dropping that space would join the words as "LandFirma".
        QTest::newRow("quoted-printable soft break before a space")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Land=\r\n"
                          " Firma\r\nEMAIL:lf@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Land Firma|lf@x.org"};
        // Version 2.1 folds at existing white space, so only the line break goes. Unfolding by the
        // 3.0 rule would give "AlexanderMustermann", which is why the version matters before lines
        // are joined.
        QTest::newRow("2.1 folding keeps the space")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Maximilian Alexander\r\n Mustermann\r\n"
                          "EMAIL:mm@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Maximilian Alexander Mustermann|mm@x.org"};
        // The quoted value is itself a list: "home,pref" has to be split at the comma for pref to
        // be noticed.
        QTest::newRow("quoted type list with pref")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEMAIL;TYPE=work:a@work.org\r\n"
                          "EMAIL;TYPE=\"home,pref\":a@home.org\r\nEND:VCARD\r\n")
            << QStringList{"Ann|a@home.org"};
        // A lower PREF number ranks higher, so 2 beats 3. The address without PREF loses to both,
        // although it stands between them.
        QTest::newRow("4.0 PREF order beyond 1")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Cy\r\nEMAIL;PREF=3:c3@x.org\r\nEMAIL:c@x.org\r\n"
                          "EMAIL;PREF=2:c2@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Cy|c2@x.org"};
        // The value starts at the first colon outside quotes. Splitting at the first colon of the
        // line would cut the label and spoil the address.
        QTest::newRow("colon inside a quoted parameter")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEMAIL;X-LABEL=\"Work: main\":ann@x.org\r\n"
                          "END:VCARD\r\n")
            << QStringList{"Ann|ann@x.org"};
        // The BEGIN after an empty AGENT property opens a card inside the card. Its name and
        // address are skipped, and the outer card goes on after the inner END, so its own EMAIL is
        // still found.
        QTest::newRow("nested AGENT card")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Boss\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\n"
                   "FN:Assistant\r\nEMAIL:asst@x.org\r\nEND:VCARD\r\nEMAIL:boss@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Boss|boss@x.org"};
        // Neither name is preferred, so order decides; the language and ALTID parameters carry no
        // weight.
        QTest::newRow("several FN: the first")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN;ALTID=1;LANGUAGE=ja:\xe5\xb1\xb1\xe7\x94\xb0\r\n"
                          "FN;ALTID=1;LANGUAGE=en:Yamada\r\nEMAIL:y@x.org\r\nEND:VCARD\r\n")
            << QStringList{QStringLiteral("山田|y@x.org")};
        // PREF applies to names as it does to addresses, overriding the rule that the first one
        // counts.
        QTest::newRow("several FN: the preferred")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nFN;PREF=1:Robert\r\nEMAIL:r@x.org\r\n"
                          "END:VCARD\r\n")
            << QStringList{"Robert|r@x.org"};
        QTest::newRow("CR-only line ends")
            << QByteArray("BEGIN:VCARD\rVERSION:3.0\rFN:Cr Only\rEMAIL:cr@x.org\rEND:VCARD\r")
            << QStringList{"Cr Only|cr@x.org"};
        // FN names no charset itself, so the one declared on N is used. Byte A3 is Ł in ISO-8859-2
        // but a pound sign in ISO-8859-1, so a wrong guess would show up at once.
        QTest::newRow("charset declared by another property of the card")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-2:Kowalski;\xa3ukasz\r\n"
                          "FN:\xa3ukasz Kowalski\r\nEMAIL:lk@x.org\r\nEND:VCARD\r\n")
            << QStringList{QStringLiteral("Łukasz Kowalski|lk@x.org")};
        // E9 followed by a plain letter is not valid UTF-8, so the reader has to fall back to a
        // single-byte charset. The literal is split after \xe9 because the following e is a hex
        // digit and would be taken into the escape.
        QTest::newRow("no charset, not UTF-8") << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ren\xe9"
                                                             "e\r\nEMAIL:r@x.org\r\nEND:VCARD\r\n")
                                               << QStringList{QStringLiteral("Renée|r@x.org")};
    }
    void vcards() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QStringList got;
        // Joining name and address lets one list comparison check the contents, the number of
        // contacts and their order.
        for (const VCardReader::Contact& contact : VCardReader::read(text))
            got.append(contact.name + QLatin1Char('|') + contact.email);
        QCOMPARE(got, expected);
    }

    void unreadableAddressBooks() {
        QString error;
        QVERIFY(VCardReader::read("name,email\r\nAnn,ann@x.org\r\n", &error).isEmpty());
        QCOMPARE(error, QStringLiteral("The file holds no vCard contacts."));
        // The variable still holds the message from the call above, so the check below also proves
        // that read clears an old error.
        QVERIFY(VCardReader::read(QByteArray(), &error).isEmpty());
        QVERIFY(error.isEmpty()); // an empty book is no error
        const QString missing =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("gone.vcf"));
        QVERIFY(!VCardReader::readFile(missing).error.isEmpty());

        RecordingFileChooser files;
        AddressBookDialog dialog(missing, files, nullptr);
        // Loading counts as finished even when the file cannot be read. The label then carries the
        // failure, the list stays empty and the progress bar is hidden.
        QTRY_VERIFY(dialog.isLoaded());
        QVERIFY2(child<QLabel>(dialog, "lblFile")->text().contains(QStringLiteral("could not be read")),
                 qPrintable(child<QLabel>(dialog, "lblFile")->text()));
        QCOMPARE(child<QListView>(dialog, "lstContacts")->model()->rowCount(), 0);
        QVERIFY(child<QProgressBar>(dialog, "barReading")->isHidden());
    }

    // Cards without an address are not offered; the picker says how many were skipped and why.
    void cardsWithoutAddressAreCounted() {
        QByteArray cards;
        for (int i = 0; i < 1000; ++i)
            cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Phone Only " + QByteArray::number(i) +
                     "\r\nTEL:+1 555 0100\r\nEND:VCARD\r\n";
        // Starting at -1 tells a counter that was never written from a real count of zero.
        int skipped = -1;
        QVERIFY(VCardReader::read(cards, nullptr, &skipped).isEmpty());
        QCOMPARE(skipped, 1000);
        cards += "BEGIN:VCARD\r\nFN:Ann\r\nEMAIL:ann@x.org\r\nEND:VCARD\r\n";
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("phones.vcf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cards);
        // The file has to be closed before the dialog opens it, or buffered cards might not be on
        // disk yet.
        file.close();
        RecordingFileChooser files;
        AddressBookDialog dialog(path, files, nullptr);
        QTRY_VERIFY(dialog.isLoaded());
        // The file holds 1001 cards: the one with an address is counted as a contact, in the
        // singular, and the other 1000 as skipped.
        QCOMPARE(child<QLabel>(dialog, "lblFile")->text(),
                 QStringLiteral("1 contact in %1 (1000 cards without an e-mail address were skipped)")
                     .arg(QDir::toNativeSeparators(path)));
    }

    void failingMailPrograms_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/sendmail")
                                 << QStringLiteral("No mail program was found");
        // The script reads all its input before failing, so the sender does not hit a closed pipe
        // first. Its output is expected after the exit code in the detail text.
        QTest::newRow("refuses") << script(QStringLiteral("refuse.sh"),
                                           "cat >/dev/null; echo no relay; exit 1")
                                 << QStringLiteral(
                                        "The mail program refused the message (exit code 1). no relay");
        // With exec, sleep replaces the shell, so stopping the started process ends the sleep
        // itself and leaves no child running. Sixty seconds is far beyond the one-second timeout
        // set by the test.
        QTest::newRow("hangs") << script(QStringLiteral("hang.sh"), "exec sleep 60")
                               << QStringLiteral("The mail program did not finish in time and was stopped.");
    }
    void failingMailPrograms() {
        QFETCH(QString, program);
        QFETCH(QString, detail);
        WindowFixture f(false);
        prepareDrawing(f, {"Ann", "Bob"});
        f.controller.settings().sendmailProgram = program;
        // Keeps the hanging case short. Program and timeout are set before the delivery is built
        // from these settings.
        f.controller.settings().timeoutSeconds = 1;
        ProgramDelivery delivery(f.controller.settings());
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));
        // Two participants but a single message: a failing program is reported once for the run,
        // not once per recipient.
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("Error while attempting to send messages to the mail program"));
        // Compares just the beginning, so further text may follow the expected detail.
        QVERIFY2(f.prompt.messages.back().detail.startsWith(detail),
                 qPrintable(f.prompt.messages.back().detail));
        QVERIFY(!f.controller.runActive());
    }

    void addressBookFillsTheRoster() {
        const QString book =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("contacts.vcf"));
        QFile file(book);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The cards differ on purpose: quotes inside a name, an upper-case SMTP: prefix, a
        // lower-case one, and a plain address that the search will filter out.
        file.write("BEGIN:VCARD\r\nFN:Ann \"Nan\" Berg\r\nEMAIL:SMTP:ann@x.org\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nFN:Bob\r\nEMAIL:smtp:bob@x.org\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nFN:Cid\r\nEMAIL:cid@x.org\r\nEND:VCARD\r\n");
        file.close();
        // Clears any remembered book, so that the first trigger has to ask for a file.
        SettingsStore::setValue(QStringLiteral("AddressBookFile"), QString());
        WindowFixture f;

        // First use: the address book file is chosen; cancelling that is a failed sign-on.
        f.window.findChild<QAction*>("mnuAddressBook")->trigger();
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("Error Failed to open the address book")));
        QCOMPARE(f.roster.rowCount(), 0);

        f.files.answers = {book};
        // Queued before the trigger because the dialog is modal: trigger() does not return until
        // it closes, and this code runs inside the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<AddressBookDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The book is read on a worker thread while the dialog stays responsive.
            QTRY_VERIFY(dialog->isLoaded());
            QAbstractItemModel* shown = child<QListView>(dialog, "lstContacts")->model();
            QCOMPARE(shown->rowCount(), 3);
            child<QListView>(dialog, "lstContacts")->selectAll();
            // The search ignores case: "b" finds "Berg" and "Bob" but nothing in Cid's entry, so
            // three rows become two.
            child<QLineEdit>(dialog, "txtSearch")->setText(QStringLiteral("b"));
            QCOMPARE(shown->rowCount(), 2);
            QCOMPARE(shown->index(1, 0).data().toString(), QStringLiteral("Bob  <smtp:bob@x.org>"));
            // The Select flag adds to the selection without clearing it, so both visible rows are
            // chosen when the button is clicked.
            child<QListView>(dialog, "lstContacts")
                ->selectionModel()
                ->select(shown->index(0, 0), QItemSelectionModel::Select);
            child<QListView>(dialog, "lstContacts")
                ->selectionModel()
                ->select(shown->index(1, 0), QItemSelectionModel::Select);
            child<QPushButton>(dialog, "cmdAdd")->click();
        });
        f.window.findChild<QAction*>("mnuAddressBook")->trigger();
        // Cid was included in selectAll but then filtered out, so he must not reach the roster.
        QCOMPARE(f.roster.rowCount(), 2);
        // The quotes around the nickname are dropped on the way into the roster.
        QCOMPARE(f.roster.text(0, Roster::NameColumn), QStringLiteral("Ann Nan Berg"));
        QCOMPARE(f.roster.text(0, Roster::EmailColumn), QStringLiteral("ann@x.org"));
        // Only the upper-case SMTP: prefix is removed; the lower-case one is kept as part of the
        // address.
        QCOMPARE(f.roster.text(1, Roster::EmailColumn), QStringLiteral("smtp:bob@x.org"));
        QCOMPARE(f.roster.text(1, Roster::NumberColumn), QStringLiteral("2"));
        QVERIFY(f.roster.isHidden(1, Roster::SantaColumn));
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        // The chosen path is stored, so the book can be found again later.
        QCOMPARE(SettingsStore::value(QStringLiteral("AddressBookFile")).toString(), book);

        // Cancelling the picker on an empty roster leaves it empty.
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        // Again queued first, since the picker would otherwise block the test in its modal loop.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        f.window.findChild<QAction*>("mnuAddressBook")->trigger();
        QCOMPARE(f.roster.rowCount(), 0);
        f.addParticipants(1);
        // Numbering starts again at 1, so the cleared roster and the cancelled picker have left no
        // count behind.
        QCOMPARE(f.roster.text(0, Roster::NumberColumn), QStringLiteral("1"));
    }
};

// The tests create windows and dialogs, which need a QApplication. The moc include below has to
// follow the class because Q_OBJECT is used in a source file.
KRNG_TEST_MAIN(TestMailProgram, QApplication)
#include "tst_mailprogram.moc"
