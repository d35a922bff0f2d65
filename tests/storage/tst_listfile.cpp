/*
 * Checks how participant lists travel between disk and a Roster: which bytes are accepted, which
 * are refused, and what is left behind when a read or write fails. A typical test writes bytes
 * with writeFile, loads them through ListFile with a callback that stands in for the options
 * dialog, and compares the roster flattened by rows() and the text caught by a RecordingPrompt.
 * Others go the opposite way and compare saved bytes, permissions or the history log, or drive the
 * same paths through a WindowFixture. The tests keep no members; what they share is the data
 * folder, where fixed file names are overwritten from test to test. One test starts this same
 * program again as a child process, because its memory limit is not lifted afterwards.
 */
#include "common/TextEncoding.h"
#include "common/WorkProgress.h"
#include "history/DrawingHistory.h"
#include "history/DrawingLog.h"
#include "roster/FieldLimits.h"
#include "storage/DataFolder.h"
#include "storage/ListCommands.h"
#include "storage/ListExport.h"
#include "storage/ListFile.h"
#include "storage/LoadOptionsDialog.h"
#include "support/RecordingDialogHost.h"
#include "support/RosterRows.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// QTest passes table cells to a test through QVariant, so LoadOptions has to be known to the
// meta-type system before it can be a column or be fetched.
Q_DECLARE_METATYPE(LoadOptions)

namespace {
// Puts the bytes into the data folder and returns the full path. WriteOnly truncates, so a name
// used again starts from an empty file, and the local QFile flushes and closes as the function
// returns, before the caller can load the path.
QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(DataFolder::path()).filePath(name);
    // QFile does not create folders, so the data folder has to exist before the open.
    QDir().mkpath(DataFolder::path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The permission bits of a file or folder, as stat gives them.
unsigned modeOf(const QString& path) {
    // The mask cuts the file type out of st_mode and keeps the permission, set-id and sticky bits.
    // A path that stat cannot read gives 0, which cannot be mistaken for the 0600 that the caller
    // expects.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file that cannot be opened and an empty file both give an empty array, so a comparison says
// something about the file only when the expected bytes are not empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each row as "exclusions|name|address|santa|notes".
QStringList rows(const Roster& roster) {
    return rosterRows(roster, {Roster::ExclusionColumn, Roster::NameColumn, Roster::EmailColumn,
                               Roster::SantaColumn, Roster::NotesColumn});
}

// The fields of a record are exclusions, name, address, receiver and notes. Ann gives to Cid, Bob
// to Ann and Cid to Bob, so as row numbers the receivers are 3, 1 and 2. The comma in "tea, green"
// lies within quotes and must not split the field.
const QByteArray HistoryFile = "\"2,3\",\"Ann\",\"ann@x.org\",\"Cid\",\"books\"\r\n"
                               "\"\",\"Bob\",\"bob@x.org\",\"Ann\",\"\"\r\n"
                               "\"1\",\"Cid\",\"cid@x.org\",\"Bob\",\"tea, green\"\r\n";
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot named without that ending. A new test must be declared among these slots, or it is
// compiled but not run.
class TestListFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The table lists the file's bytes, the options the callback returns, whether the load is for
    // a re-send, the rows expected afterwards and the message expected. An empty message means
    // that the load must succeed; a %1 in a message is replaced with the file's path by the test
    // itself.
    void loading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LoadOptions>("options");
        QTest::addColumn<bool>("reSend");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");
        // The four flags of LoadOptions stand for clearing the list, adding the participants,
        // taking over the file's exclusions and excluding previous receivers. The defaults behave
        // as true, true, true, false.
        const LoadOptions defaults;
        // The receivers in the file stay out of the santa column here, since the load is not for a
        // re-send.
        QTest::newRow("history file, defaults")
            << HistoryFile << defaults << false
            << QStringList{"2,3|Ann|ann@x.org||books", "|Bob|bob@x.org||", "1|Cid|cid@x.org||tea, green"}
            << QString();
        QTest::newRow("without exclusions")
            << HistoryFile << LoadOptions{true, true, false, false} << false
            << QStringList{"|Ann|ann@x.org||books", "|Bob|bob@x.org||", "|Cid|cid@x.org||tea, green"}
            << QString();
        // The third flag is off, so the exclusions "2,3" and "1" from the file are dropped, and
        // the fourth puts each previous receiver in their place: Ann gave to Cid in row 3, Bob to
        // Ann in row 1 and Cid to Bob in row 2.
        QTest::newRow("previous receivers excluded")
            << HistoryFile << LoadOptions{true, true, false, true} << false
            << QStringList{"3|Ann|ann@x.org||books", "1|Bob|bob@x.org||", "2|Cid|cid@x.org||tea, green"}
            << QString();
        // Clearing without adding is a successful load that leaves an empty roster, not an error.
        QTest::newRow("clear only") << HistoryFile << LoadOptions{true, false, true, false} << false
                                    << QStringList{} << QString();
        // The receiver names come back as row numbers, Cid becoming 3, while the exclusions and
        // notes of the file are kept as well.
        QTest::newRow("re-send restores receivers")
            << HistoryFile << defaults << true
            << QStringList{"2,3|Ann|ann@x.org|3|books", "|Bob|bob@x.org|1|", "1|Cid|cid@x.org|2|tea, green"}
            << QString();
        // Each giver is the row of its record, also where two share a name or only two take part.
        QTest::newRow("re-send of two")
            << QByteArray(
                   "\"\",\"Ann\",\"a@x.org\",\"Bob\",\"\"\r\n\"\",\"Bob\",\"b@x.org\",\"Ann\",\"\"\r\n")
            << defaults << true << QStringList{"|Ann|a@x.org|2|", "|Bob|b@x.org|1|"} << QString();
        // Of two participants of one name, each receives once: Cid gives to the first Ann, Dee to the second.
        QTest::newRow("re-send with a shared giver name")
            << QByteArray(
                   "\"\",\"Ann\",\"a1@x.org\",\"Bob\",\"\"\r\n\"\",\"Bob\",\"b@x.org\",\"Cid\",\"\"\r\n"
                   "\"\",\"Ann\",\"a2@x.org\",\"Dee\",\"\"\r\n\"\",\"Cid\",\"c@x.org\",\"Ann\",\"\"\r\n"
                   "\"\",\"Dee\",\"d@x.org\",\"Ann\",\"\"\r\n")
            << defaults << true
            << QStringList{"|Ann|a1@x.org|2|", "|Bob|b@x.org|4|", "|Ann|a2@x.org|5|", "|Cid|c@x.org|1|",
                           "|Dee|d@x.org|3|"}
            << QString();
        // Records of three fields hold exclusions, name and address; receiver and notes come out
        // empty. The first record ends in CR LF and the second in LF alone, so both line ends must
        // work within one file.
        QTest::newRow("older three-field file")
            << QByteArray("\"2\",\"Ann\",\"ann@x.org\"\r\n\"\",\"Bob\",\"bob@x.org\"\n") << defaults << false
            << QStringList{"2|Ann|ann@x.org||", "|Bob|bob@x.org||"} << QString();
        // A record of three fields has no place for a receiver, so there is no drawing to send
        // again and the load stops with the version message.
        QTest::newRow("older file refused for re-send")
            << QByteArray("\"2\",\"Ann\",\"ann@x.org\"\r\n") << defaults << true << QStringList{}
            << QStringLiteral("Error version of file must be 3.0 or greater");
        // One record without a receiver is enough to refuse the whole file: Ann's receiver is
        // known, Bob's is empty, and no half drawing is loaded.
        QTest::newRow("history without a receiver refused for re-send")
            << QByteArray("\"\",\"Ann\",\"a@x.org\",\"Bob\",\"\"\r\n\"\",\"Bob\",\"b@x.org\",\"\",\"\"\r\n")
            << defaults << true << QStringList{}
            << QStringLiteral("Error file does not contain Secret Santa history information");
        // No bytes at all count as a list without people, even when a re-send is asked for: the
        // load succeeds and nothing is reported.
        QTest::newRow("empty file") << QByteArray() << defaults << true << QStringList{} << QString();
        // A single record of five empty fields stands for a list without people. It must not turn
        // into one nameless participant.
        QTest::newRow("saved empty roster")
            << QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n") << defaults << false << QStringList{} << QString();
        // The second record stops after two of its five fields. Ann's record before it is
        // complete, yet she is not kept: the file loads whole or not at all.
        QTest::newRow("record ends early")
            << QByteArray("\"\",\"Ann\",\"a@x.org\",\"\",\"\"\r\n\"\",\"Bob\"") << defaults << false
            << QStringList{}
            << QStringLiteral("Error while Loading Participant Information from file [%1] on line number 2");
        // Text between a closing quote and the next comma is ignored, so "1"x gives 1 and "n" junk
        // gives n. Fields without quotes are accepted with the spaces around them trimmed, and a
        // space before an opening quote does not make the quote part of the value.
        QTest::newRow("stray text after a quote, spaces, unquoted fields")
            << QByteArray(
                   "\"1\"x,\"Ann\",\"ann@x.org\",\"\",\"n\" junk\r\n\"\",   Bob  ,bob@x.org, \"\",\"\"\r\n")
            << defaults << false << QStringList{"1|Ann|ann@x.org||n", "|Bob|bob@x.org||"} << QString();
        // The format follows the first record as read, not its first text line.
        QTest::newRow("line break inside the first name")
            << QByteArray("\"\",\"Ann\nMarie\",\"a@x.org\",\"\",\"books\"\r\n\"\",\"Bob\",\"b@x.org\",\"\","
                          "\"tea\"\r\n")
            << defaults << false << QStringList{"|Ann\nMarie|a@x.org||books", "|Bob|b@x.org||tea"}
            << QString();
        // A lone CR ends a record too. The five fields of the first record must be counted up to
        // that CR, otherwise both records would run together and the format would be misjudged.
        QTest::newRow("CR line ends, five fields")
            << QByteArray("\"2\",\"Ann\",\"a@x.org\",\"\",\"books\"\r\"\",\"Bob\",\"b@x.org\",\"\",\"\"\r")
            << defaults << false << QStringList{"2|Ann|a@x.org||books", "|Bob|b@x.org||"} << QString();
        QTest::newRow("CR line ends, three fields")
            << QByteArray("\"2\",\"Ann\",\"a@x.org\"\r\"\",\"Bob\",\"b@x.org\"\r") << defaults << false
            << QStringList{"2|Ann|a@x.org||", "|Bob|b@x.org||"} << QString();
        // Fields up to their limits load; one character more and the record is refused.
        QTest::newRow("longest name and notes")
            << QByteArray("\"\",\"" + QByteArray(4096, 'n') + "\",\"a@x.org\",\"\",\"" +
                          QByteArray(65536, 'o') + "\"\r\n")
            << defaults << false
            << QStringList{"|" + QString(4096, QLatin1Char('n')) + "|a@x.org||" +
                           QString(65536, QLatin1Char('o'))}
            << QString();
        QTest::newRow("name too long")
            << QByteArray("\"\",\"Ann\",\"a@x.org\",\"\",\"\"\r\n\"\",\"" + QByteArray(4097, 'n') +
                          "\",\"b@x.org\",\"\",\"\"\r\n")
            << defaults << false << QStringList{}
            << QStringLiteral("Error while Loading Participant Information from file [%1] on line number 2");
        // The address has the same limit of 4096 characters as the name; this also checks it in
        // the three-field format.
        QTest::newRow("address too long")
            << QByteArray("\"\",\"Ann\",\"" + QByteArray(4097, 'a') + "\"\r\n") << defaults << false
            << QStringList{}
            << QStringLiteral("Error while Loading Participant Information from file [%1] on line number 1");
        // Notes may have 65536 characters, so 65537 is the shortest text that must be refused.
        QTest::newRow("notes too long")
            << QByteArray("\"\",\"Ann\",\"a@x.org\",\"\",\"" + QByteArray(65537, 'o') + "\"\r\n") << defaults
            << false << QStringList{}
            << QStringLiteral("Error while Loading Participant Information from file [%1] on line number 1");
        // These bytes are not valid UTF-8, so they have to be read as windows-1252, where 0xE9 is
        // é and 0x80 is the euro sign. Reading them as Latin-1 would get the name right but lose
        // the euro sign.
        QTest::newRow("windows-1252 from an older copy")
            << QByteArray("\"\",\"Ren\xe9\",\"r@x.org\",\"\",\"\x80 5\"\r\n") << defaults << false
            << QStringList{QStringLiteral("|René|r@x.org||€ 5")} << QString();
        // The length of 9 is given because the data begins with a zero byte. Without it the
        // constructor would stop there and the case would test an empty file, which is accepted.
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xff\x01\"\x02,\r\n\x7f", 9) << defaults << false << QStringList{}
            << QStringLiteral("Error while Loading Participant Information from file [%1] on line number 1");
    }
    // Runs one row of the table through the whole load. The callback notes what it was told about
    // previous results and answers with the row's options, as the dialog would.
    void loading() {
        QFETCH(QByteArray, bytes);
        QFETCH(LoadOptions, options);
        QFETCH(bool, reSend);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        RecordingPrompt prompt;
        Roster roster;
        // The roster has held someone before and was then cleared, so anything the clearing left
        // behind would show up among the rows after the load.
        roster.addParticipant({}, QStringLiteral("Old"), QStringLiteral("old@x.org"), {}, false);
        roster.clearList();
        const QString path = writeFile(QStringLiteral("case.krg"), bytes);
        bool offeredPrevious = false;
        ListFile file(roster, prompt);
        const bool ok = file.loadFile(path, reSend, [&](bool previous) {
            offeredPrevious = previous;
            return options;
        });
        roster.showDrawing(file.loadedDrawing(), false); // a re-send load's drawing, as the program shows it
        QCOMPARE(rows(roster), expected);
        // Messages without a %1 pass through arg unchanged. For a row that must succeed both sides
        // are empty, so an unexpected message fails here.
        QCOMPARE(prompt.lastText(), message.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(ok, message.isEmpty());
        // Among the rows loaded without re-send, HistoryFile is the one whose records name
        // receivers, so it alone may lead the callback to be told of previous results. Re-send
        // rows are left out of this check.
        if (!reSend)
            QCOMPARE(offeredPrevious, bytes == HistoryFile);
    }

    // Covers a file that is absent from the start and one that goes away halfway. The two messages
    // differ because they come from different steps: the version check before the callback, and
    // the reading of participants after it.
    void missingAndVanishingFiles() {
        RecordingPrompt prompt;
        Roster roster;
        const QString missing = QDir(DataFolder::path()).filePath(QStringLiteral("missing.krg"));
        QVERIFY(!ListFile(roster, prompt).loadFile(missing, false, [](bool) { return LoadOptions{}; }));
        // The line number is 0 because no line was read before the failure.
        QCOMPARE(prompt.lastText(),
                 QStringLiteral("Error while Checking File Version from file [%1] on line number 0")
                     .arg(QDir::toNativeSeparators(missing)));
        // The message says why.
        QVERIFY2(prompt.messages.back().detail.contains(QStringLiteral("No such file or directory")),
                 qPrintable(prompt.messages.back().detail));

        // The file disappears while the options dialog is open.
        const QString path = writeFile(QStringLiteral("vanishing.krg"), HistoryFile);
        // Deleting the file inside the callback places the loss exactly between the version check
        // and the reading of participants. A load that trusted its first look at the file would
        // miss it.
        QVERIFY(!ListFile(roster, prompt).loadFile(path, false, [&](bool) {
            QFile::remove(path);
            return LoadOptions{};
        }));
        QVERIFY(prompt.lastText().startsWith(QStringLiteral("Error while Loading Participant Information")));
        QCOMPARE(roster.participantCount(), 0);
    }

    // A refused file leaves the roster, unsaved names and all, and its changed flag as they were.
    // A list added to the one on screen keeps whom its people exclude: its numbers move on by the
    // participants already there, so "2" still names the file's second person.
    void anAddedListKeepsWhomItsPeopleExclude() {
        // The recording host comes before the fixture that is given its address, so it is
        // destroyed after the fixture.
        RecordingDialogHost dialogs;
        // The first flag is off: the file's people are added behind those already in the list
        // instead of replacing them.
        dialogs.loadOptions = LoadOptions{false, true, true, false};
        WindowFixture f(false, &dialogs);
        f.addParticipants(3, QStringLiteral("2"));
        const QString path =
            writeFile(QStringLiteral("added.krg"), "\"2\",\"Ann\",\"a@x.org\",\"\",\"\"\r\n"
                                                   "\"1,3,x\",\"Bob\",\"b@x.org\",\"\",\"\"\r\n"
                                                   "\"\",\"Cy\",\"c@x.org\",\"\",\"\"\r\n");
        f.files.answers = {path};
        f.window.findChild<QAction*>("mnuOpen")->trigger();
        QCOMPARE(f.roster.participantCount(), 6);
        // The three people already present keep their own exclusions. The numbers in the file move
        // on by 3, so Ann's "2" becomes 5 and Bob's "1,3,x" becomes "4,6,x"; a token that is no
        // number stays as written, and an empty field stays empty.
        QCOMPARE(f.roster.text(0, Roster::ExclusionColumn), QStringLiteral("2"));
        QCOMPARE(f.roster.text(3, Roster::ExclusionColumn), QStringLiteral("5"));
        QCOMPARE(f.roster.text(4, Roster::ExclusionColumn), QStringLiteral("4,6,x"));
        QCOMPARE(f.roster.text(5, Roster::ExclusionColumn), QString());
        // Undo takes the whole file back out.
        f.window.findChild<QAction*>("mnuUndo")->trigger();
        QCOMPARE(f.roster.participantCount(), 3);
    }

    // Pairs the ways a load can fail late with both settings of the clear flag. Clearing is the
    // sharper case: the old list may be given up only once the whole new one has been read.
    void refusedFileKeepsTheRoster_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vanish");
        QTest::addColumn<bool>("clear");
        QByteArray tooMany;
        // The loop writes MaxParticipants + 1 records of equal length, so the size divided by that
        // count is the length of one record. The last row uses this to cut the text down to
        // MaxParticipants - 1 records: a legal file by itself, but one too many beside the two
        // people already in the roster.
        for (int i = 0; i <= Roster::MaxParticipants; ++i)
            tooMany += "\"\",\"N\",\"n@x.org\",\"\",\"\"\r\n";
        // A complete record comes before the broken one, so the failure happens when there is
        // already a participant that could have slipped into the roster.
        const QByteArray early = "\"\",\"Cid\",\"c@x.org\",\"\",\"\"\r\n\"\",\"Dan\"";
        for (bool clear : {false, true}) {
            const char* kept = clear ? ", clearing" : ", adding";
            QTest::addRow("record ends early%s", kept) << early << false << clear;
            QTest::addRow("too many records%s", kept) << tooMany << false << clear;
            QTest::addRow("file vanishes%s", kept) << HistoryFile << true << clear;
            QTest::addRow("name too long%s", kept)
                << QByteArray("\"\",\"" + QByteArray(5000, 'n') + "\",\"b@x.org\",\"\",\"\"\r\n") << false
                << clear;
        }
        // With the roster filled by unsaved names, a file that would overfill it is refused whole.
        QTest::addRow("no room left")
            << tooMany.left(tooMany.size() / (Roster::MaxParticipants + 1) * (Roster::MaxParticipants - 1))
            << false << false;
    }
    // Starts with two unsaved people, lets the load fail and compares the rows and the changed
    // flag with what they were.
    void refusedFileKeepsTheRoster() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vanish);
        QFETCH(bool, clear);
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("Ann"), QStringLiteral("a@x.org"),
                              QStringLiteral("unsaved"), false);
        roster.addParticipant({}, QStringLiteral("Bob"), QStringLiteral("b@x.org"), {}, false);
        // The flag is checked before the load as well; otherwise the same check at the end could
        // not show that the failed load left it alone.
        QVERIFY(roster.isModified());
        const QStringList before = rows(roster);
        const QString path = writeFile(QStringLiteral("refused.krg"), bytes);
        const bool ok = ListFile(roster, prompt).loadFile(path, false, [&](bool) {
            // With vanish set, the file passes the version check and is gone by the time its
            // participants are read, so this row fails in the same step as the others and shares
            // their message.
            if (vanish)
                QFile::remove(path);
            return LoadOptions{clear, true, true, false};
        });
        QVERIFY(!ok);
        QVERIFY(prompt.lastText().startsWith(QStringLiteral("Error while Loading Participant Information")));
        QCOMPARE(rows(roster), before);
        QVERIFY(roster.isModified());
    }

    // Every record takes one line, so the line number in the message is also the number of the
    // record that went over the limit: the first 32767 are accepted and number 32768 is refused. A
    // change to MaxParticipants has to be carried over to this text.
    void tooManyRecordsAreRefused() {
        RecordingPrompt prompt;
        Roster roster;
        QByteArray bytes;
        for (int i = 0; i <= Roster::MaxParticipants; ++i)
            bytes += "\"\",\"N\",\"n@x.org\",\"\",\"\"\r\n";
        const QString path = writeFile(QStringLiteral("huge.krg"), bytes);
        QVERIFY(!ListFile(roster, prompt).loadFile(path, false, [](bool) { return LoadOptions{}; }));
        QVERIFY(prompt.lastText().endsWith(QStringLiteral("on line number 32768")));
        QCOMPARE(roster.participantCount(), 0);
    }

    // Reading and writing a large list report progress from start to end, also when the load fails.
    void progressIsReported() {
        // The spies count signals over three runs on one ListFile: a load, a save and a failing
        // load. They are cleared between runs so that the counts belong to one run.
        RecordingPrompt prompt;
        Roster roster;
        WorkProgress progress;
        QSignalSpy running(&progress, &WorkProgress::runningChanged);
        QSignalSpy steps(&progress, &WorkProgress::progressChanged);
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i)
            bytes += "\"\",\"N\",\"n@x.org\",\"\",\"\"\r\n";
        const QString path = writeFile(QStringLiteral("progress.krg"), bytes);
        ListFile file(roster, prompt, &progress);
        QVERIFY(file.loadFile(path, false, [](bool) { return LoadOptions{}; }));
        QCOMPARE(roster.participantCount(), 5000);
        // Two changes mean that the work was marked as running once and as ended once.
        QCOMPARE(running.count(), 2);
        QVERIFY(!progress.isRunning());
        // The first report is 0 of 5000 and the last one 4096, not 5000: progress comes in steps
        // and the end is told by runningChanged. Reports at 0, 1024, 2048, 3072 and 4096, for
        // example, would make the five required here.
        QVERIFY(steps.count() >= 5);
        // The extra parentheses are needed because the preprocessor does not see braces as
        // grouping and would split the macro's arguments at the comma.
        QCOMPARE(steps.front(), (QList<QVariant>{0, 5000}));
        QCOMPARE(steps.back().at(0).toInt(), 4096);

        running.clear();
        steps.clear();
        QVERIFY(file.writeListFile(path, false));
        QCOMPARE(running.count(), 2);
        QCOMPARE(steps.back(), (QList<QVariant>{4096, 5000}));

        running.clear();
        const QString broken = writeFile(QStringLiteral("broken.krg"), bytes + "\"\",\"Short\"\r\n");
        QVERIFY(!file.loadFile(broken, false, [](bool) { return LoadOptions{}; }));
        QVERIFY(prompt.lastText().endsWith(QStringLiteral("on line number 5001")));
        QCOMPARE(running.count(), 2);
        QVERIFY(!progress.isRunning());
    }

    // The encoding of a saved file depends on its text. Names that fit windows-1252 are written
    // one byte a character; as soon as one does not fit, the file becomes UTF-8 with a byte order
    // mark. Both forms must keep names and the line break inside the notes.
    void roundTripsKeepEveryName() {
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("Zoë Ærø"), QStringLiteral("zoe@x.org"),
                              QStringLiteral("line one\r\nline two"), false);
        roster.addParticipant(QStringLiteral("1"), QStringLiteral("Bob"), QStringLiteral("bob@x.org"), {},
                              false);
        ListFile file(roster, prompt);
        const QString latin = QDir(DataFolder::path()).filePath(QStringLiteral("latin.krg"));
        QVERIFY(file.writeListFile(latin, false));
        QVERIFY(readFile(latin).startsWith(
            "\"2\",\"Zo\xeb \xc6r\xf8\",\"zoe@x.org\",\"\",\"line one\r\nline two\"\r\n"));

        // Greek and Chinese characters have no place in windows-1252, so this one participant
        // changes the encoding of the whole file.
        roster.addParticipant({}, QStringLiteral("Ελένη 王芳"), QStringLiteral("el@x.org"), {}, false);
        const QString unicode = QDir(DataFolder::path()).filePath(QStringLiteral("unicode.krg"));
        QVERIFY(file.writeListFile(unicode, false));
        QVERIFY(readFile(unicode).startsWith("\xEF\xBB\xBF"));

        // The load clears the roster and fills it from the file just written, so equal rows show
        // that nothing was lost on the way out or back in.
        const QStringList before = rows(roster);
        QVERIFY(file.loadFile(unicode, false, [](bool) { return LoadOptions{}; }));
        QCOMPARE(rows(roster), before);
        QVERIFY(prompt.messages.isEmpty());
    }

    // The longest texts every way in accepts go through Save and Open, the drawing history and
    // re-send unchanged.
    void longestFieldsRoundTrip() {
        // Fills the fields to the limits in FieldLimits and sends them down two routes: a save
        // opened into a second roster, and a saved drawing history opened for re-send.
        WindowFixture f(false);
        QString exclusions; // the longest list of whole tokens that fits
        // Starts with three characters and grows by two for as long as two more fit. With a limit
        // of 10 the lengths would be 3, 5, 7 and 9, and the loop would stop there because 11 is
        // too long. Cutting a longer text at the limit could leave a comma at the end.
        while (exclusions.size() + 2 <= FieldLimits::MaxExclusions)
            exclusions += exclusions.isEmpty() ? QStringLiteral("2,3") : QStringLiteral(",3");
        // One letter per person keeps the three names different, which matters because the history
        // file names receivers by name, not by number.
        for (const QChar letter : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')}) {
            // Both texts come out at exactly MaxName characters: one less plus the exclamation
            // mark, and six less plus the six characters of "@x.org".
            const QString name = QString(FieldLimits::MaxName - 1, letter) + QStringLiteral("!");
            const QString email = QString(FieldLimits::MaxName - 6, letter) + QStringLiteral("@x.org");
            QVERIFY(f.roster.addParticipant(letter == QLatin1Char('a') ? exclusions : QString(), name, email,
                                            QString(FieldLimits::MaxNotes, letter), true));
        }
        const QStringList before = rows(f.roster);
        const QString saved = QDir(DataFolder::path()).filePath(QStringLiteral("longest.krg"));
        QVERIFY(ListFile(f.roster, f.prompt).writeListFile(saved, false));
        Roster opened;
        QVERIFY(ListFile(opened, f.prompt).loadFile(saved, false, [](bool) { return LoadOptions{}; }));
        QCOMPARE(rows(opened), before);

        // The values are row indexes counted from 0: the first person gives to the third, the
        // second to the first and the third to the second. The santa column shows them counted
        // from 1.
        f.roster.setDrawing({2, 0, 1});
        const QStringList drawn = rows(f.roster);
        QVERIFY(f.controller.history().saveDrawingHistory());
        // The list is marked as unchanged before the history replaces it, so there is no unsaved
        // work to ask about; the prompt has to be empty at the end.
        f.roster.setModified(false);
        // lastBaseName comes without an extension because it names a pair of files, .krg and .htm;
        // the re-send reads the .krg.
        f.files.answers = {f.controller.history().lastBaseName() + QStringLiteral(".krg")};
        f.controller.reSendPreviousDrawing();
        QVERIFY2(f.controller.reSendMode(), qPrintable(f.prompt.lastText()));
        QCOMPARE(rows(f.roster), drawn);
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
    }

    // A list file above the largest size that is read is refused before it is read, with both sizes.
    void oversizedFileIsRefusedUnread() {
        // The file is one byte over the limit. That the callback is not reached shows that the
        // size is checked before anything else is asked or read.
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"), {}, false);
        const QString path = writeFile(QStringLiteral("oversized.krg"), {});
        QVERIFY(QFile::resize(path, ListFile::MaxFileBytes + 1)); // sparse: no disk space taken
        bool asked = false;
        QVERIFY(!ListFile(roster, prompt).loadFile(path, false, [&](bool) {
            asked = true;
            return LoadOptions{};
        }));
        QVERIFY(!asked);
        QVERIFY(prompt.lastText().startsWith(QStringLiteral("Error while Checking File Version")));
        // The size is rounded up: 256 MB and one byte is given as 257 MB. Rounded down, the
        // message would say that the file has 256 MB and that 256 MB can be read.
        QCOMPARE(prompt.messages.back().detail,
                 QStringLiteral("The file has 257 MB; at most 256 MB can be read."));
        QCOMPARE(roster.participantCount(), 1);
        QVERIFY(QFile::remove(path));
    }

    // The child half of the next test: loads under a memory limit. A file over the size limit is refused
    // unread; one under it that does not fit in memory is refused with a message; the roster stays.
    void loadsUnderAMemoryLimit() {
        // A normal run skips this test, because the limit set below holds for the whole process
        // and is not lifted again; later tests would have to live with it.
        if (!qEnvironmentVariableIsSet("KRNG_CHILD"))
            QSKIP("runs only as the child of bigFilesCannotEndTheProgram");
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer reserves terabytes of address space up front, so there the parent limits the
        // size of one allocation through ASAN_OPTIONS instead.
        QFile status(QStringLiteral("/proc/self/status"));
        QVERIFY(status.open(QIODevice::ReadOnly));
        // The VmSize line gives the address space in use in kB. Cutting off the 7 characters of
        // the label and the spaces leaves the number first, so "VmSize: 204800 kB" gives 204800,
        // and times 1024 that is 209715200 bytes.
        rlim_t used = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                used = rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
        QVERIFY(used > 0);
        // RLIMIT_AS counts everything already mapped, libraries included, so the 320 MB are added
        // to what is in use. The bytes of the 200 MB file fit into that, but as UTF-16 text at two
        // bytes a character they would need another 400 MB.
        const rlimit limit{used + 320 * 1024 * 1024, RLIM_INFINITY};
        QVERIFY(setrlimit(RLIMIT_AS, &limit) == 0);
#endif
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"), QStringLiteral("unsaved"),
                              false);
        const QStringList before = rows(roster);
        // The first size is refused by the size check, the second passes it and runs out of
        // memory. The cast to qint64 gives both values one type, which a loop over a braced list
        // requires. Resizing makes sparse files, so neither takes up real disk space.
        for (const qint64 size : {ListFile::MaxFileBytes + 1, qint64(200) * 1024 * 1024}) {
            const QString path = writeFile(QStringLiteral("memory.krg"), {});
            QVERIFY(QFile::resize(path, size));
            QVERIFY(!ListFile(roster, prompt).loadFile(path, false, [](bool) { return LoadOptions{}; }));
            QFile::remove(path);
            QCOMPARE(rows(roster), before);
        }
        // One message per file, in the order of the sizes. The reason for the first stands in the
        // detail, while running out of memory has a message text of its own.
        QCOMPARE(prompt.messages.size(), 2);
        QVERIFY(prompt.messages[0].detail.contains(QStringLiteral("at most 256 MB")));
        QVERIFY2(
            prompt.messages[1].text.startsWith(QStringLiteral("There is not enough memory to read the file")),
            qPrintable(prompt.messages[1].text));
    }

    // Large files under a memory limit: the program tells and goes on instead of ending.
    void bigFilesCannotEndTheProgram() {
        // Starts this program again with the name of the one test to run, so a crash or a kill for
        // lack of memory ends the child and is reported here as a failed check.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KRNG_CHILD"), QStringLiteral("1"));
        // The options are added behind those already set, with a colon between. An allocation
        // above 300 MB then fails instead of ending the program, which lets the 200 MB file be
        // read but not a 400 MB text. A build without AddressSanitizer ignores the variable.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":allocator_may_return_null=1:max_allocation_size_mb=300"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("loadsUnderAMemoryLimit")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        // The child's output is used as the failure text, since its own test log would otherwise
        // be lost.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // An exit code of 0 is not proof enough, because a skipped test also gives 0. The PASS
        // line shows that the child really ran the loads.
        QVERIFY2(output.contains("PASS   : TestListFile::loadsUnderAMemoryLimit()"), output.constData());
    }

    // Lists and exports saved anywhere are their owner's alone, also when they replace a file that others
    // could read.
    void savedFilesAreTheOwnersAlone() {
        // Looks at a list and an export that replace files, and at one list that is new, since a
        // replaced file could hand its old permissions on to the new content.
        RecordingPrompt prompt;
        RecordingFileChooser files;
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), {}, false);
        QTemporaryDir elsewhere;
        const QString list = elsewhere.filePath(QStringLiteral("family.krg"));
        const QString csv = elsewhere.filePath(QStringLiteral("family.csv"));
        for (const QString& path : {list, csv}) {
            // Creates the old files as 0644, readable by group and others, whatever the umask of
            // the user running the tests.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        QVERIFY(ListFile(roster, prompt).writeListFile(list, false));
        QVERIFY(ListExport(roster, prompt, files).writeCsv(csv));
        const QString fresh = elsewhere.filePath(QStringLiteral("new.krg"));
        QVERIFY(ListFile(roster, prompt).writeListFile(fresh, false));
        // The mode is printed in octal on failure, so that it reads like the 0600 it is compared
        // with.
        for (const QString& path : {list, csv, fresh})
            QVERIFY2(modeOf(path) == 0600, qPrintable(path + QStringLiteral(" %1").arg(modeOf(path), 0, 8)));
        QVERIFY(prompt.messages.isEmpty());
    }

    // Two saves that cannot work: one for lack of content to write, one for lack of a place to
    // write it.
    void failedWriteKeepsTheOldFile() {
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"), {}, false);
        roster.addParticipant({}, QStringLiteral("Bob"), QStringLiteral("b@x.org"), {}, false);
        const QString path = writeFile(QStringLiteral("good.krg"), HistoryFile);
        // Results asked for, but the roster holds no drawing: nothing is replaced.
        QVERIFY(!ListFile(roster, prompt).writeListFile(path, true));
        QCOMPARE(prompt.lastText(), QStringLiteral("Error while attempting to save information to file [%1]")
                                        .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(readFile(path), HistoryFile);
        // "plain" is an ordinary file, so a path below it cannot be created. This fails for root
        // as well, which a folder without write permission would not.
        const QString noFolder = writeFile(QStringLiteral("plain"), "x") + QStringLiteral("/inside.krg");
        QVERIFY(!ListFile(roster, prompt).writeListFile(noFolder, false));
        QCOMPARE(prompt.messages.size(), 2);
    }

    // A list that does not fit on the disk: the save fails, the user is told, and the good file stays
    // whole. On a small tmpfs when the tests may mount one; through the file size limit otherwise.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("small tmpfs") << true;
        QTest::newRow("file size limit") << false;
    }
    // Saves a long list over a short good file with too little room, then checks the message, the
    // old bytes and the folder. Both table rows share these checks and differ in how the room is
    // limited and in the reason the system gives.
    void fullDiskKeepsTheOldFile() {
        QFETCH(bool, tmpfs);
        const QString folder = QDir(DataFolder::path()).filePath(QStringLiteral("full"));
        QDir().mkpath(folder);
        // QSKIP and a failing QVERIFY return from the function, so the unmount is tied to the
        // scope. The guard is set before the mount and also runs when mounting failed; umount then
        // fails as well and its result is ignored. Being declared early, it runs after the later
        // locals are destroyed.
        const auto unmount = qScopeGuard([&] {
            if (tmpfs)
                QProcess::execute(QStringLiteral("umount"), {folder});
        });
        if (tmpfs) {
            if (geteuid() != 0)
                QSKIP("mounting a small tmpfs needs root");
            if (QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
                QSKIP("mount refused a tmpfs here (no CAP_SYS_ADMIN)");
        }
        const QString path = QDir(folder).filePath(QStringLiteral("family.krg"));
        {
            // The inner block closes the file before the save begins, so the good content has left
            // QFile's buffer and is really there to be kept.
            QFile good(path);
            QVERIFY(good.open(QIODevice::WriteOnly));
            QCOMPARE(good.write(HistoryFile), HistoryFile.size());
        }
        RecordingPrompt prompt;
        Roster roster;
        // A record such as that of Participant 1000 takes 43 bytes, so the 4000 come to about 170
        // KB, well above both the 64k of the tmpfs and the 32 KiB limit. A much shorter list would
        // fit and the save would succeed.
        QList<NewParticipant> people;
        for (int i = 0; i < 4000; ++i)
            people.append(
                {{}, QStringLiteral("Participant %1").arg(i), QStringLiteral("p%1@x.org").arg(i), {}});
        roster.appendParticipants(people);

        rlimit before{};
        bool ok = false;
        if (tmpfs) {
            ok = ListFile(roster, prompt).writeListFile(path, false);
        } else {
            // Writes past 32 KiB fail with EFBIG, as on a full disk; the signal that would end us is ignored.
            QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
            const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
            // The soft limit alone is lowered. A process may raise that again up to its hard limit
            // without special rights, which the restoring below relies on.
            rlimit small = before;
            small.rlim_cur = 32 * 1024;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            ok = ListFile(roster, prompt).writeListFile(path, false);
            // Limit and signal handler are put back before the result is checked, because a
            // failing check returns at once and would leave later tests with the small limit. The
            // limit goes first, so that SIGXFSZ is still ignored while it is in force.
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, oldHandler);
        }
        QVERIFY(!ok);
        QCOMPARE(prompt.lastText(), QStringLiteral("Error while attempting to save information to file [%1]")
                                        .arg(QDir::toNativeSeparators(path)));
        // The message says why.
        const QString reason =
            tmpfs ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
        QVERIFY2(prompt.messages.back().detail.contains(reason), qPrintable(prompt.messages.back().detail));
        QCOMPARE(readFile(path), HistoryFile);
        // The folder lists the one file, so the failed save left no partly written second file
        // beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("family.krg")});
    }

    // Records that all name the same giver, loaded with previous exclusions: the giver's list gathers
    // every receiver once.
    void previousExclusionsOfOneGiver() {
        // Builds ten records: six for Ann in rows 1 to 6, then Bob, Cid, Dan and Eve in rows 7 to
        // 10, who all gave to Ann. Names that occur more than once have to be brought down to one
        // row.
        RecordingPrompt prompt;
        Roster roster;
        QByteArray bytes = "\"\",\"Ann\",\"a@x.org\",\"Bob\",\"\"\r\n";
        for (const char* receiver : {"Bob", "Cid", "Dan", "Bob", "Cid"})
            bytes += QByteArray("\"7\",\"Ann\",\"a@x.org\",\"") + receiver + "\",\"\"\r\n";
        for (const char* name : {"Bob", "Cid", "Dan", "Eve"})
            bytes += QByteArray("\"\",\"") + name + "\",\"x@x.org\",\"Ann\",\"\"\r\n";
        const QString path = writeFile(QStringLiteral("onegiver.krg"), bytes);
        // The third flag is off, so the "7" in Ann's records is not taken over; the exclusions
        // checked below come from the receivers alone.
        QVERIFY(ListFile(roster, prompt).loadFile(path, false, [](bool) {
            return LoadOptions{true, true, false, true};
        }));
        // Ann's last row (6) takes the receivers Bob, Cid and Dan (rows 7 to 9); each of those excludes Ann.
        QCOMPARE(roster.text(5, Roster::ExclusionColumn), QStringLiteral("7,8,9"));
        // Ann's first row stays empty although its own record names Bob: the name stands for her
        // last row, 6, and Bob's repeated mention adds no second 7. Eve in row 10 excludes 6 too,
        // though Ann never gave to her.
        QCOMPARE(roster.text(0, Roster::ExclusionColumn), QString());
        QCOMPARE(roster.text(6, Roster::ExclusionColumn), QStringLiteral("6"));
        QCOMPARE(roster.text(9, Roster::ExclusionColumn), QStringLiteral("6"));
    }

    // Saves the same drawing twice and checks the names of the two pairs, then the exact content
    // of the first pair's list and log.
    void historyPairsNeverReplaceEachOther() {
        WindowFixture f(false);
        for (const char* name : {"Ann", "Bob", "Cid"})
            f.roster.addParticipant({}, QString::fromLatin1(name),
                                    QString::fromLatin1(name).toLower() + "@x.org", {}, true);
        f.roster.setText(0, Roster::ExclusionColumn, QStringLiteral("2"));
        // The name contains markup characters, which have to stay as typed in the .krg and be
        // escaped in the .htm.
        f.roster.setText(1, Roster::NameColumn, QStringLiteral("Bob <b>&</b>"));
        f.roster.setDrawing({2, 0, 1});
        const QString folder = QDir(DataFolder::path()).filePath(QStringLiteral("History"));
        // The folder is emptied because a pair left there by another test could already hold the
        // plain name, and the first save would then get a suffix.
        QDir(folder).removeRecursively();

        f.controller.history().saveDrawingHistory();
        const QString first = f.controller.history().lastBaseName();
        f.controller.history().saveDrawingHistory();
        const QString second = f.controller.history().lastBaseName();
        QCOMPARE(QFileInfo(first).path(), folder);
        QVERIFY(QFileInfo(first).fileName().contains(QRegularExpression(QStringLiteral("^\\d{8}-\\d{4}$"))));
        QCOMPARE(second, first + QStringLiteral("-2"));
        QVERIFY(f.prompt.messages.isEmpty());

        // The fourth field is the receiver's name. The drawing {2, 0, 1} gives Ann the third
        // person, Cid, then Bob the first and Cid the second.
        QCOMPARE(readFile(first + ".krg"),
                 QByteArray("\"2\",\"Ann\",\"ann@x.org\",\"Cid\",\"\"\r\n"
                            "\"\",\"Bob <b>&</b>\",\"bob@x.org\",\"Ann\",\"\"\r\n"
                            "\"\",\"Cid\",\"cid@x.org\",\"Bob <b>&</b>\",\"\"\r\n"));
        // Splitting at LF leaves the CR on each piece, which is why the expected lines end in \r,
        // and leaves an empty piece after the last line end.
        const QList<QByteArray> lines = readFile(first + ".htm").split('\n');
        QCOMPARE(lines.size(), 28); // 27 lines, each ended by CR LF
        const QByteArray p = QDir::toNativeSeparators(first + ".htm").toUtf8();
        // The first line opens the page: its encoding, language, title and style, then the table.
        QVERIFY(lines[0].startsWith(
            "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"windows-1252\"><meta name=\"viewport\""));
        QVERIFY(lines[0].contains("<title>" + p + "</title><style>"));
        QVERIFY(lines[0].endsWith("</style></head><body><table cellpadding=\"4\">\r"));
        QCOMPARE(lines[1],
                 "<tr><td width=\"16%\" colspan=\"6\" bgcolor=\"#C0C0C0\"><b>Kringlet History Log File " + p +
                     "</b></td></tr>\r");
        QCOMPARE(
            lines[7],
            QByteArray("<td width=\"17%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Notes</b></font>"
                       "</td></tr>\r"));
        QCOMPARE(lines[8], QByteArray("<tr><td width=\"16%\">1</td>\r"));
        QCOMPARE(lines[9], QByteArray("<td width=\"16%\">2</td>\r"));
        QCOMPARE(lines[12], QByteArray("<td width=\"17%\">Cid</td>\r"));
        QCOMPARE(lines[13], QByteArray("<td width=\"17%\"></td></tr>\r"));
        QCOMPARE(lines[16], QByteArray("<td width=\"17%\">Bob &lt;b&gt;&amp;&lt;/b&gt;</td>\r"));
        QCOMPARE(lines[26], QByteArray("</table></body></html>\r"));
    }

    void logWithoutResultsIsReported() {
        // The roster has a participant but no drawing. The log is refused with a message, and no
        // empty file may be left at the path.
        RecordingPrompt prompt;
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"), {}, false);
        const QString path = QDir(DataFolder::path()).filePath(QStringLiteral("nolog.htm"));
        QVERIFY(!DrawingLog(roster, prompt).writeDrawingLog(path));
        QCOMPARE(prompt.lastText(),
                 QStringLiteral("Error while attempting to save information to log file [%1]")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
    }

    // List files written before the roster became a list of participant values: opened and saved again,
    // and saved once more after that, they come out byte for byte as they were.
    void savedFilesKeepTheirBytes_data() {
        // withResults goes both to the load, as the re-send flag, and to the save, so a history
        // keeps its receivers and a plain list gets none.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("withResults");
        QTest::newRow("list, one byte a character") << QStringLiteral("list-latin1.krg") << false;
        QTest::newRow("drawing history, UTF-8") << QStringLiteral("history-utf8.krg") << true;
    }

    void savedFilesKeepTheirBytes() {
        QFETCH(QString, fixture);
        QFETCH(bool, withResults);
        const QByteArray original =
            readFile(QStringLiteral(KRNG_SOURCE_DIR "/tests/storage/data/") + fixture);
        // An unreadable fixture gives empty bytes, and the comparisons further down would then say
        // nothing about the stored file.
        QVERIFY(!original.isEmpty());
        RecordingPrompt prompt;
        Roster roster;
        ListFile file(roster, prompt);
        const QString first = QDir(DataFolder::path()).filePath(QStringLiteral("first.krg"));
        const QString second = QDir(DataFolder::path()).filePath(QStringLiteral("second.krg"));
        // The first round loads from memory through loadBytes and the second from the saved file
        // through loadFile, so both entrances are held to the same bytes.
        QVERIFY(file.loadBytes(original, fixture, withResults, [](bool) { return LoadOptions{}; }));
        // The drawing has to be in the roster before the save: writing with results is refused
        // when the roster holds none.
        roster.showDrawing(file.loadedDrawing(), false);
        QVERIFY(file.writeListFile(first, withResults));
        QCOMPARE(readFile(first), original);
        QVERIFY(file.loadFile(first, withResults, [](bool) { return LoadOptions{}; }));
        roster.showDrawing(file.loadedDrawing(), false);
        QVERIFY(file.writeListFile(second, withResults));
        QCOMPARE(readFile(second), original);
        QVERIFY(prompt.messages.isEmpty());
    }

    // Goes through the menu actions as a user would: save, new, open with the options dialog,
    // delete, undo, a cancelled open and a second save. The steps build on each other, so their
    // order matters.
    void openAndSaveThroughTheWindow() {
        WindowFixture f;
        f.addParticipants(3, QStringLiteral("1"));
        const QString path = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("family.krg"));
        f.files.answers = {path};
        f.window.findChild<QAction*>("mnuSave")->trigger();
        const FileRequest save = f.files.requests.back();
        // A list never saved goes where documents are kept, as "Untitled", never into the data folder.
        QCOMPARE(save.mode, FileRequest::Mode::Save);
        QCOMPARE(save.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(!save.folder.startsWith(DataFolder::path()));
        QCOMPARE(save.proposedName, QStringLiteral("Untitled.krg"));
        QCOMPARE(save.filters, QStringList{"SecretSanta Files (*.krg)"});
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Ready"));

        f.window.findChild<QAction*>("mnuNew")->trigger();
        f.files.answers = {path};
        bool shown = false;
        // Opening the options dialog blocks inside trigger() until it is closed. The timer is
        // therefore set beforehand and fires in the dialog's own event loop, where it can check
        // and click.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<LoadOptionsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A failing check in the lambda leaves the lambda, not the test. The flag lets the
            // test itself notice when no dialog was found.
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Load From File Options"));
            QVERIFY(child<QCheckBox>(dialog, "chkClearList")->isChecked() &&
                    child<QCheckBox>(dialog, "chkAddParticipants")->isChecked());
            QVERIFY(child<QCheckBox>(dialog, "chkIncludeExclusions")->isChecked() &&
                    !child<QCheckBox>(dialog, "chkSetExclusions")->isChecked());
            QVERIFY(
                !child<QCheckBox>(dialog, "chkSetExclusions")->isEnabled()); // a saved list holds no results
            // Without adding participants there are no exclusions to include, so that box is
            // disabled. The second click turns adding on again before the dialog is continued,
            // otherwise the open would load nobody.
            child<QCheckBox>(dialog, "chkAddParticipants")->click();
            QVERIFY(!child<QCheckBox>(dialog, "chkIncludeExclusions")->isEnabled());
            child<QCheckBox>(dialog, "chkAddParticipants")->click();
            child<QPushButton>(dialog, "cmdContinue")->click();
        });
        f.window.findChild<QAction*>("mnuOpen")->trigger();
        QVERIFY(shown);
        const FileRequest open = f.files.requests.back();
        QCOMPARE(open.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(open.filters, (QStringList{"All Files (*)", "SecretSanta Files (*.krg)"}));
        QCOMPARE(open.selectedFilter, 1);
        QCOMPARE(rows(f.roster), (QStringList{"1|P1|p1@x.org||", "1|P2|p2@x.org||", "1|P3|p3@x.org||"}));
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        // The opened list's first participant is the current one: Edit and Delete act on it at once.
        QCOMPARE(f.controller.cursor().currentRow(), 0);
        QVERIFY(f.window.findChild<QAction*>("mnuEditParticipant")->isEnabled());
        QVERIFY(f.window.findChild<QAction*>("mnuDeleteParticipant")->isEnabled());
        // The answer is laid ready before the action, since the question is asked and answered
        // within trigger().
        f.prompt.answers = {PromptAnswer::Yes};
        f.window.findChild<QAction*>("mnuDeleteParticipant")->trigger();
        QCOMPARE(f.prompt.lastText(), QStringLiteral("Delete Participant P1"));
        QCOMPARE(f.roster.text(0, Roster::NameColumn), QStringLiteral("P2"));
        f.window.findChild<QAction*>("mnuUndo")->trigger();
        QCOMPARE(f.roster.participantCount(), 3);

        // Cancelling the file dialog changes nothing; a list given on the command line opens without asking.
        f.window.findChild<QAction*>("mnuOpen")->trigger();
        // The first Open used up the single path laid ready for the file chooser, so this one gets
        // no answer, which counts as cancelling.
        QCOMPARE(f.roster.participantCount(), 3);
        // The messages so far are dropped, so the check below covers New and the open with
        // defaults: neither may ask or report anything.
        f.prompt.messages.clear();
        f.window.findChild<QAction*>("mnuNew")->trigger();
        QVERIFY(f.controller.lists().openWithDefaults(path));
        QCOMPARE(f.roster.participantCount(), 3);
        QVERIFY(f.prompt.messages.isEmpty());
        // A list saved before is proposed under its own name, in its own folder.
        f.files.answers.clear();
        // With no answer laid ready the save itself is cancelled, but the request is still
        // recorded, and the proposed name and folder are what is checked.
        f.window.findChild<QAction*>("mnuSave")->trigger();
        QCOMPARE(f.files.requests.back().proposedName, QStringLiteral("family.krg"));
        QCOMPARE(f.files.requests.back().folder, QFileInfo(path).absolutePath());
    }
};

// A QApplication is needed because some tests open windows and dialogs. The .moc include has to
// stay at the end, since the class with Q_OBJECT is defined in this source file and not in a
// header.
KRNG_TEST_MAIN(TestListFile, QApplication)
#include "tst_listfile.moc"
