#include "import/TableImport.h"
#include "import/TableReader.h"
#include "roster/Roster.h"
#include "storage/ListExport.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/RosterRows.h"
#include "support/TestMain.h"

#include <QDir>
#include <QStringEncoder>
#include <QTest>

namespace {
// "name|email|exclusions|notes" for every participant.
QStringList rosterRows(const Roster& roster) {
    if (roster.participantCount() == 0)
        return {};
    return rosterRows(
        roster, {Roster::NameColumn, Roster::EmailColumn, Roster::ExclusionColumn, Roster::NotesColumn});
}

} // namespace

class TestTableImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("comma, header") << QByteArray("Name,Email\r\nAnn,ann@x.org\r\nBo,bo@x.org\r\n")
                                       << QStringList{"Ann|ann@x.org||", "Bo|bo@x.org||"} << 0;
        QTest::newRow("semicolon, no header, quoted delimiter")
            << QByteArray("\"Berg; Ann\";ann@x.org\nBo;bo@x.org")
            << QStringList{"Berg; Ann|ann@x.org||", "Bo|bo@x.org||"} << 0;
        QTest::newRow("tab, notes with a line break and doubled quotes")
            << QByteArray("Name\tE-mail\tGift ideas\nAnn\tann@x.org\t\"Books,\nand \"\"tea\"\"\"\n")
            << QStringList{"Ann|ann@x.org||Books,\nand tea"} << 0;
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBFName,Email\r\nZo\xC3\xAB,zoe@x.org\r\n")
            << QStringList{QStringLiteral("Zoë|zoe@x.org||")} << 0;
        QTest::newRow("UTF-8 without mark") << QByteArray("\xC5\x81ukasz,lk@x.org\r\n")
                                            << QStringList{QStringLiteral("Łukasz|lk@x.org||")} << 0;
        QTest::newRow("Windows-1252") << QByteArray("Name;Email\r\nRen\xE9"
                                                    "e;renee@x.org\r\n")
                                      << QStringList{QStringLiteral("Renée|renee@x.org||")} << 0;
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte-order mark, tabs")
            << QByteArray(utf16.encode(QStringLiteral("Name\tEmail\r\n李雷\tli@x.org\r\n")))
            << QStringList{QStringLiteral("李雷|li@x.org||")} << 0;
        QTest::newRow("household column")
            << QByteArray("Name,Email,Household\nAnn,ann@x.org,Berg\nBo,bo@x.org,Berg\nCy,cy@x.org,\nDi,di@x."
                          "org,berg\n"
                          "Ed,ed@x.org,Olsen\nFay,fay@x.org,Olsen\nGus,gus@x.org,Solo\n")
            << QStringList{"Ann|ann@x.org|2,4|", "Bo|bo@x.org|1,4|", "Cy|cy@x.org||",  "Di|di@x.org|1,2|",
                           "Ed|ed@x.org|6|",     "Fay|fay@x.org|5|", "Gus|gus@x.org||"}
            << 0;
        QTest::newRow("invalid rows stay out")
            << QByteArray("Name,Email\nAnn,ann@x.org\n,no@x.org\nBo,bo-at-x.org\nCy,c@x\n")
            << QStringList{"Ann|ann@x.org||"} << 3;
        QTest::newRow("twice in the table, address case ignored")
            << QByteArray("Ann,ann@x.org\nAnn,ANN@x.org\nBo,bo@x.org\nAnn,ann@y.org\n")
            << QStringList{"Ann|ann@x.org||", "Bo|bo@x.org||", "Ann|ann@y.org||"} << 1;
        QTest::newRow("CR line ends, quotes removed, blanks trimmed")
            << QByteArray("Ann \"Nan\" Berg, ann@x.org \r\r  Bo  ,bo@x.org")
            << QStringList{"Ann Nan Berg|ann@x.org||", "Bo|bo@x.org||"} << 0;
        QTest::newRow("address first, unknown header")
            << QByteArray("Mail;Wer\nann@x.org;Ann\n") << QStringList{"Ann|ann@x.org||"} << 0;
        QTest::newRow("empty") << QByteArray("") << QStringList{} << 0;
    }
    void texts() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(int, leftOut);
        Roster roster;
        TableImport import(roster);
        import.setBytes(text);
        QCOMPARE(int(import.entries().size()) - import.includedCount(), leftOut);
        const TableImport::Outcome outcome = import.apply(roster);
        QCOMPARE(outcome,
                 expected.isEmpty() ? TableImport::Outcome::NothingToAdd : TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster), expected);
        QCOMPARE(roster.isModified(), !expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(roster.nextParticipantNumber(), int(expected.size()) + 1);
    }

    void reasonsAndCorrections() {
        Roster roster;
        TableImport import(roster);
        import.setText(QStringLiteral("Name,Email\nAnn,ann-x.org\nAnn,ann@x.org\n"));
        QCOMPARE(import.entries()[0].status, TableImport::Status::Invalid);
        QCOMPARE(import.entries()[0].reason, QStringLiteral("Invalid Email Address Entry"));
        import.setIncluded(0, true); // an invalid row cannot be taken as it is
        QVERIFY(!import.entries()[0].included);
        import.setValue(0, TableImport::Field::Email, QStringLiteral("ann@x.org"));
        QCOMPARE(import.entries()[0].status, TableImport::Status::Ok);
        QCOMPARE(import.entries()[1].status, TableImport::Status::Repeated);
        import.setIncluded(1, true); // the organiser wants both rows
        QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster), (QStringList{"Ann|ann@x.org||", "Ann|ann@x.org||"}));
    }

    void householdJoinsPeopleAlreadyOnTheList() {
        Roster roster;
        roster.addParticipant({}, QStringLiteral("P1"), QStringLiteral("p1@x.org"), {}, false);
        roster.addParticipant(QStringLiteral("1"), QStringLiteral("P2"), QStringLiteral("p2@x.org"), {},
                              false);
        roster.addParticipant({}, QStringLiteral("P3"), QStringLiteral("p3@x.org"), {}, false);
        TableImport import(roster);
        import.setText(
            QStringLiteral("Name,Email,Family\nP2,p2@x.org,Fam\nNew,new@x.org,Fam\nP3,p3@x.org,\n"));
        QCOMPARE(import.entries()[0].status, TableImport::Status::OnRoster);
        QCOMPARE(import.entries()[0].reason, QStringLiteral("Already on the participant list"));
        QCOMPARE(import.includedCount(), 1);
        QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster),
                 (QStringList{"P1|p1@x.org||", "P2|p2@x.org|1,4|", "P3|p3@x.org||", "New|new@x.org|2|"}));
    }

    void tooManyChangesNothing() {
        Roster roster;
        QList<NewParticipant> people(Roster::MaxParticipants - 1,
                                     {QString(), QStringLiteral("P"), QStringLiteral("p@x.org"), {}});
        QCOMPARE(roster.appendParticipants(people), Roster::MaxParticipants - 1);
        roster.setModified(false);
        TableImport import(roster);
        import.setText(QStringLiteral("A,aa@x.org,H\nB,bb@x.org,H\n"));
        QCOMPARE(import.apply(roster), TableImport::Outcome::TooMany);
        QCOMPARE(roster.participantCount(), Roster::MaxParticipants - 1);
        QVERIFY(!roster.isModified());
        QVERIFY(roster.text(0, Roster::ExclusionColumn).isEmpty());
    }

    // A household of more than half the participants the roster would have cannot be drawn: it is
    // refused with its size before any list is built, and the roster stays as it was.
    void householdAboveHalfTheRoster_data() {
        QTest::addColumn<int>("onRoster");  // participants already on the roster, none in the household
        QTest::addColumn<int>("household"); // table rows in household "Berg"
        QTest::addColumn<int>("others");    // table rows without a household
        QTest::addColumn<bool>("refused");
        QTest::newRow("three of five") << 0 << 3 << 2 << true;
        QTest::newRow("two of four") << 0 << 2 << 2 << false;
        QTest::newRow("one table of one household") << 0 << 4 << 0 << true;
        QTest::newRow("three of six with the roster") << 3 << 3 << 0 << false;
        QTest::newRow("four of seven with the roster") << 3 << 4 << 0 << true;
        QTest::newRow("ten thousand of ten thousand and one") << 0 << 10000 << 1 << true;
    }
    void householdAboveHalfTheRoster() {
        QFETCH(int, onRoster);
        QFETCH(int, household);
        QFETCH(int, others);
        QFETCH(bool, refused);
        Roster roster;
        for (int i = 1; i <= onRoster; ++i)
            roster.addParticipant({}, QStringLiteral("R%1").arg(i), QStringLiteral("r%1@x.org").arg(i), {},
                                  false);
        roster.setModified(false);
        const QStringList before = rosterRows(roster);
        QString text = QStringLiteral("Name,Email,Household\n");
        for (int i = 1; i <= household + others; ++i)
            text += QStringLiteral("P%1,p%1@x.org,%2\n")
                        .arg(i)
                        .arg(i <= household ? QLatin1String("Berg") : QLatin1String());
        TableImport import(roster);
        import.setText(text);
        QCOMPARE(import.includedCount(), household + others);
        const int participants = onRoster + household + others;
        if (!refused) {
            QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
            QCOMPARE(roster.participantCount(), participants);
            QCOMPARE(roster.text(onRoster, Roster::ExclusionColumn),
                     household == 2 ? QString::number(onRoster + 2)
                                    : QStringLiteral("%1,%2").arg(onRoster + 2).arg(onRoster + 3));
            return;
        }
        QCOMPARE(import.apply(roster), TableImport::Outcome::GroupTooLarge);
        QCOMPARE(rosterRows(roster), before);
        QVERIFY(!roster.isModified());
        QCOMPARE(import.largeGroup().name, QStringLiteral("Berg"));
        QCOMPARE(import.largeGroup().members, household);
        QCOMPARE(import.largeGroup().participants, participants);
        QCOMPARE(TableImport::largeGroupText(import.largeGroup()),
                 QStringLiteral("The household or group \"Berg\" has %L1 members, more than half of the %L2 "
                                "participants, so no drawing could keep them from drawing one another. "
                                "Nothing was added.")
                     .arg(household)
                     .arg(participants));
    }

    void exportReimportsTheSameList() {
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Zoë Ångström"), QStringLiteral("zoe@x.org"),
                              QStringLiteral("Tea, not coffee\nsize M"), false);
        roster.addParticipant(QStringLiteral("1,3"), QStringLiteral("Berg; Ann"), QStringLiteral("ann@x.org"),
                              {}, false);
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("李雷"), QStringLiteral("li@x.org"), {},
                              false);
        roster.setReceiverRow(0, 1);
        const QByteArray csv = ListExport::csv(roster);
        QVERIFY(csv.startsWith(
            "\xEF\xBB\xBF\"Participant Name\",\"Email Address\",\"Notes\",\"Exclusions\"\r\n"));
        QVERIFY(!csv.contains("Secret Santa For"));
        QVERIFY(csv.contains("\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\",\"zoe@x.org\""));
        QVERIFY(csv.contains("\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n\xE6\x9D\x8E\xE9\x9B\xB7\"\r\n"));

        const QString path = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("list.csv"));
        QFile::remove(path);
        RecordingPrompt prompt;
        RecordingFileChooser files;
        files.answers = {path};
        QVERIFY(ListExport(roster, prompt, files).exportCsv());
        QCOMPARE(files.requests.front().mode, FileRequest::Mode::Save);
        QVERIFY(prompt.messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        Roster again;
        TableImport import(again);
        import.setBytes(file.readAll());
        QVERIFY(import.hasHeader());
        QCOMPARE(import.columnOf(TableImport::Field::Exclusions), 3);
        QCOMPARE(import.apply(again), TableImport::Outcome::Added);
        QCOMPARE(rosterRows(again), rosterRows(roster));
    }

    // Cells a spreadsheet would run as formulas are written as text, and read back as they were.
    void formulaCellsAreExportedAsTextAndReadBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QByteArray>("exported"); // the participant's line as written
        QTest::addColumn<QString>("notesBack");   // the import trims blanks around notes
        QTest::newRow("link") << QStringLiteral("=HYPERLINK(http://x.example/,Click)")
                              << QStringLiteral("=1+2")
                              << QByteArray(
                                     "\"'=HYPERLINK(http://x.example/,Click)\",\"jo@x.org\",\"'=1+2\",\"Cy\"")
                              << QStringLiteral("=1+2");
        QTest::newRow("plus") << QStringLiteral("+Ann") << QStringLiteral("+44 20 7946 0000")
                              << QByteArray("\"'+Ann\",\"jo@x.org\",\"'+44 20 7946 0000\",\"Cy\"")
                              << QStringLiteral("+44 20 7946 0000");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("-")
                               << QByteArray("\"'-2+3\",\"jo@x.org\",\"'-\",\"Cy\"") << QStringLiteral("-");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("@home")
                            << QByteArray("\"'@SUM(A1)\",\"jo@x.org\",\"'@home\",\"Cy\"")
                            << QStringLiteral("@home");
        QTest::newRow("tab") << QStringLiteral("Bo") << QStringLiteral("\t=cmd")
                             << QByteArray("\"Bo\",\"jo@x.org\",\"'\t=cmd\",\"Cy\"")
                             << QStringLiteral("=cmd");
        QTest::newRow("carriage return")
            << QStringLiteral("Bo") << QStringLiteral("\r=1")
            << QByteArray("\"Bo\",\"jo@x.org\",\"'\r=1\",\"Cy\"") << QStringLiteral("=1");
        QTest::newRow("apostrophe before a formula")
            << QStringLiteral("'=x") << QStringLiteral("''-y")
            << QByteArray("\"''=x\",\"jo@x.org\",\"'''-y\",\"Cy\"") << QStringLiteral("''-y");
        QTest::newRow("apostrophes alone stay")
            << QStringLiteral("'Tis Ann") << QStringLiteral("'quoted'")
            << QByteArray("\"'Tis Ann\",\"jo@x.org\",\"'quoted'\",\"Cy\"") << QStringLiteral("'quoted'");
        QTest::newRow("formula sign later on")
            << QStringLiteral("Ann=Bo") << QStringLiteral("a-b")
            << QByteArray("\"Ann=Bo\",\"jo@x.org\",\"a-b\",\"Cy\"") << QStringLiteral("a-b");
    }
    void formulaCellsAreExportedAsTextAndReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, notes);
        QFETCH(QByteArray, exported);
        QFETCH(QString, notesBack);
        Roster roster;
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("Cy"), QStringLiteral("cy@x.org"), {},
                              false);
        roster.addParticipant(QStringLiteral("1"), name, QStringLiteral("jo@x.org"), notes, false);
        const QByteArray csv = ListExport::csv(roster);
        QVERIFY2(csv.contains("\r\n" + exported + "\r\n"), csv.constData());
        // No cell of the file starts a formula, not even the exclusions naming that participant.
        for (const QStringList& record : TableReader::parse(TableReader::decode(csv), QLatin1Char(',')))
            for (const QString& cell : record)
                QVERIFY2(cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.front()),
                         qPrintable(cell));

        Roster again;
        TableImport import(again);
        import.setBytes(csv);
        QCOMPARE(import.apply(again), TableImport::Outcome::Added);
        roster.setText(1, Roster::NotesColumn, notesBack);
        QCOMPARE(rosterRows(again), rosterRows(roster));
    }

    void readerHandlesQuotesAcrossLines() {
        const QList<QStringList> records =
            TableReader::parse(u"a,\"b\r\nc\",\"\"\"\"\r\n\r\n\"d\"\"e\",f", QLatin1Char(','));
        QCOMPARE(records, (QList<QStringList>{{"a", "b\r\nc", "\""}, {"d\"e", "f"}}));
        QCOMPARE(TableReader::detectDelimiter(u"Smith, John\tjs@x.org\nDoe, Jane\tjd@x.org"),
                 QLatin1Char('\t'));
        QCOMPARE(TableReader::detectDelimiter(u"a;b, c;d\ne;f;g"), QLatin1Char(';'));
    }
};

KRNG_TEST_MAIN(TestTableImport, QCoreApplication)
#include "tst_tableimport.moc"
