/*
 * Tests a participant table that is also a Qt item model, together with the checks on names and
 * addresses and the layout of the column header. Each roster test builds its own Roster, drives it
 * through its public calls and reads the result back as cell text, model data, flags or spied
 * signals, so no state passes between tests. Removal is also run beside a second, simpler roster
 * and compared cell by cell. The text checks get a recording prompt, so the message a user would
 * see can be compared as a string.
 */
#include "LiteralRoster.h"
#include "roster/HeaderFormat.h"
#include "roster/Roster.h"
#include "roster/TextChecks.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSignalSpy>

// Qt Test finds the private slots through the meta-object, so a test needs no registration. A slot
// whose name ends in _data fills a table for the slot of the same name, which then runs once per
// row and reads the columns with QFETCH. The column name and type must match in both places.
class TestRoster : public QObject {
    Q_OBJECT

    static void addNamed(Roster& roster, int count, const QString& exclusions = {}) {
        // The name is made from the next free number before the row exists, so on an empty roster
        // the rows are called P1, P2, P3 and match their number column. The result of the addition
        // is ignored here.
        for (int i = 0; i < count; ++i)
            roster.addParticipant(exclusions, QStringLiteral("P%1").arg(roster.nextParticipantNumber()),
                                  QStringLiteral("p@x.org"), {}, false);
    }

private Q_SLOTS:
    void additionAppendsNumberedRows() {
        Roster roster;
        QCOMPARE(roster.participantCount(), 0);
        QCOMPARE(roster.rowCount(), 0);
        // Row 0 does not exist yet, and asking for its text must give an empty string.
        QCOMPARE(roster.text(0, Roster::NumberColumn), QString());
        QSignalSpy updates(&roster, &Roster::commandsNeedRefresh);

        // The list names participant 2, who has not been added yet. It is stored as given, because
        // a list may refer to people entered later.
        QVERIFY(roster.addParticipant(QStringLiteral("2"), QStringLiteral("Ann"), QStringLiteral("ann@x.org"),
                                      QStringLiteral("books"), true));
        QCOMPARE(roster.rowCount(), 1);
        QCOMPARE(roster.text(0, Roster::NumberColumn), QStringLiteral("1"));
        QCOMPARE(roster.text(0, Roster::ExclusionColumn), QStringLiteral("2"));
        QCOMPARE(roster.text(0, Roster::NotesColumn), QStringLiteral("books"));
        // The tick box belongs to the name column. Other columns must answer the check state role
        // with an invalid QVariant, since a view draws a box wherever it gets a valid state.
        QCOMPARE(roster.data(roster.index(0, Roster::NameColumn), Qt::CheckStateRole),
                 QVariant(Qt::Unchecked));
        QVERIFY(roster.flags(roster.index(0, Roster::NameColumn)) & Qt::ItemIsUserCheckable);
        QCOMPARE(roster.data(roster.index(0, Roster::EmailColumn), Qt::CheckStateRole), QVariant());
        QVERIFY(roster.isHidden(0, Roster::SantaColumn));
        QCOMPARE(updates.count(), 1);

        // Same name and address as the first row: duplicates are accepted, and the number alone
        // tells the two apart.
        QVERIFY(roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), {}, false));
        QCOMPARE(roster.rowCount(), 2);
        QCOMPARE(roster.text(1, Roster::NumberColumn), QStringLiteral("2"));
        QCOMPARE(roster.text(1, Roster::NameColumn), QStringLiteral("Ann"));
        QCOMPARE(roster.nextParticipantNumber(), 3);
        // Still 1: going from empty to one row asked for a refresh, going from one row to two did
        // not.
        QCOMPARE(updates.count(), 1);
    }

    void clearListRestartsNumbering() {
        Roster roster;
        addNamed(roster, 3, QStringLiteral("1"));
        // Attached after the rows are added, so only the signal from clearing is counted.
        QSignalSpy updates(&roster, &Roster::commandsNeedRefresh);
        roster.clearList();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(roster.rowCount(), 0);
        QCOMPARE(roster.participantCount(), 0);
        QVERIFY(!roster.isModified());
        roster.addParticipant({}, QStringLiteral("Bo"), QStringLiteral("bo@x.org"), {}, false);
        QCOMPARE(roster.text(0, Roster::NumberColumn), QStringLiteral("1"));
        QCOMPARE(roster.nextParticipantNumber(), 2);
    }

    void removalRenumbersAndKeepsListsConsistent() {
        Roster roster;
        roster.addParticipant(QStringLiteral("2,4"), QStringLiteral("A"), QStringLiteral("a@x.org"), {},
                              false);
        roster.addParticipant(QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("b@x.org"), {}, false);
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("c@x.org"), {}, false);
        roster.addParticipant(QStringLiteral("1,3"), QStringLiteral("D"), QStringLiteral("d@x.org"), {},
                              false);
        // Removes B, number 2, from row 1. Entries naming 2 disappear and higher ones drop by one:
        // A's "2,4" becomes "3", C's "2" becomes empty and D's "1,3" becomes "1,2". Lists hold
        // numbers rather than rows, so without this step they would point at the wrong people.
        roster.removeParticipant(1);

        QCOMPARE(roster.rowCount(), 3);
        const QStringList names{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")};
        const QStringList lists{QStringLiteral("3"), QString(), QStringLiteral("1,2")};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(roster.text(row, Roster::NumberColumn), QString::number(row + 1));
            QCOMPARE(roster.text(row, Roster::NameColumn), names[row]);
            QCOMPARE(roster.text(row, Roster::ExclusionColumn), lists[row]);
        }
        QCOMPARE(roster.nextParticipantNumber(), 4);

        // A stale row names nobody: nothing happens.
        roster.removeParticipant(6);
        roster.removeParticipant(-1);
        QCOMPARE(roster.rowCount(), 3);
    }

    // A number named more than once keeps meaning the same participant after a removal.
    void removalKeepsRepeatedNumbers_data() {
        QTest::addColumn<QString>("list");
        // A participant number counted from 1, not a row; the test subtracts 1 before calling the
        // roster.
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("repeats of a moved number") << QStringLiteral("2,2,2") << 1 << QStringLiteral("1,1,1");
        QTest::newRow("repeats of the removed number") << QStringLiteral("1,1,3") << 1 << QStringLiteral("2");
        // Removing 2 leaves 1 alone and turns each 3 into 2 and each 4 into 3, so "3,1,3,4,4"
        // gives "2,1,2,3,3". An entry must move down just once: a 4 that became 3 must not go on
        // to 2.
        QTest::newRow("repeats before the removed one")
            << QStringLiteral("3,1,3,4,4") << 2 << QStringLiteral("2,1,2,3,3");
    }
    void removalKeepsRepeatedNumbers() {
        QFETCH(QString, list);
        QFETCH(int, removed);
        QFETCH(QString, expected);
        Roster roster;
        addNamed(roster, 5);
        // The list sits on the fifth row. The removed participant is always above it, so the list
        // is read back from row 3 afterwards.
        roster.setText(4, Roster::ExclusionColumn, list);
        roster.removeParticipant(removed - 1);
        QCOMPARE(roster.text(3, Roster::ExclusionColumn), expected);
    }

    // The single-pass removal against the cell-by-cell rules, on random rosters whose lists hold every
    // kind of token a file can bring: numbers of rows that no longer exist, repeats, leading zeros, words.
    void removalAgreesWithCellByCellRules() {
        // A fixed seed gives the same rosters on every run, so a failing round can be repeated.
        QRandomGenerator random(20261216);
        const QStringList oddTokens{QStringLiteral("abc"), QStringLiteral("05"), QString(),
                                    QStringLiteral(" 3"),  QStringLiteral("0"),  QStringLiteral("99"),
                                    QStringLiteral("-2")};
        for (int round = 0; round < 400; ++round) {
            const int n = 3 + int(random.bounded(25));
            Roster roster;
            LiteralRoster literal;
            for (int row = 1; row <= n; ++row) {
                QStringList tokens;
                const int count = int(random.bounded(6));
                for (int t = 0; t < count; ++t) {
                    if (random.bounded(6) == 0)
                        tokens.append(oddTokens[int(random.bounded(oddTokens.size()))]);
                    else
                        tokens.append(QString::number(1 + random.bounded(n + 3)));
                }
                const QString list = tokens.join(QLatin1Char(','));
                roster.addParticipant(list, QStringLiteral("N%1").arg(row), QStringLiteral("n@x.org"), {},
                                      false);
                literal.number.append(QString::number(row));
                literal.exclusions.append(list);
            }
            // Up to three removals follow each other, so later ones work on lists already
            // rewritten by earlier ones. A roster of three rows stops after two, as the last row
            // is never removed here.
            for (int removal = 0; removal < 3 && roster.rowCount() > 1; ++removal) {
                const int selected = int(random.bounded(roster.rowCount()));
                roster.removeParticipant(selected);
                // The roster takes a row counted from 0, the reference a position counted from 1.
                literal.removeParticipant(selected + 1);
                QCOMPARE(roster.rowCount(), literal.number.size());
                for (int row = 0; row < roster.rowCount(); ++row) {
                    QCOMPARE(roster.text(row, Roster::NumberColumn), literal.number[row]);
                    QCOMPARE(roster.text(row, Roster::ExclusionColumn), literal.exclusions[row]);
                }
            }
        }
    }

    void reOrderFollowsNumbersIntoLists() {
        // Rows 1 and 2 carry numbers 3 and 1 (as a list file from elsewhere might); renumbering moves
        // the lists with them, one rewrite per changed row in row order.
        Roster roster;
        addNamed(roster, 3);
        roster.setText(0, Roster::NumberColumn, QStringLiteral("3"));
        roster.setText(2, Roster::NumberColumn, QStringLiteral("5"));
        // Row 0 now has number 3, row 1 keeps 2 and row 2 has 5. Renumbering turns 3 into 1 for
        // row 0 and 5 into 3 for row 2, so "3,5,3" must become "1,3,3". The last 3 stays as it
        // was: unlike in a removal, only the first of the repeated entries follows the change.
        roster.setText(1, Roster::ExclusionColumn, QStringLiteral("3,5,3"));
        roster.renumberParticipants();
        QCOMPARE(roster.text(0, Roster::NumberColumn), QStringLiteral("1"));
        QCOMPARE(roster.text(2, Roster::NumberColumn), QStringLiteral("3"));
        QCOMPARE(roster.text(1, Roster::ExclusionColumn), QStringLiteral("1,3,3"));
    }

    void fullRosterRefusesAnAddition() {
        Roster roster;
        addNamed(roster, Roster::MaxParticipants);
        QCOMPARE(roster.participantCount(), Roster::MaxParticipants);
        QVERIFY(!roster.addParticipant({}, QStringLiteral("One more"), QStringLiteral("m@x.org"), {}, true));
        QCOMPARE(roster.participantCount(), Roster::MaxParticipants);
        // The refused addition used up no number. The next number can therefore lie one past the
        // limit and does not show that there is room.
        QCOMPARE(roster.nextParticipantNumber(), Roster::MaxParticipants + 1);
    }

    // Many participants go in as one insertion, each exactly as addParticipant would add it: numbered,
    // coloured, the result column unreadable, earlier marks kept.
    void bulkAdditionIsOneInsertion() {
        Roster roster;
        addNamed(roster, 5);
        roster.setMarked(1, true);
        QList<NewParticipant> people;
        for (int i = 0; i < 1000; ++i)
            people.append({QStringLiteral("1"), QStringLiteral("N%1").arg(i), QStringLiteral("n@x.org"),
                           QStringLiteral("tea")});
        // Both spies start after the first rows and the mark are in place, so they record the bulk
        // call alone.
        QSignalSpy inserted(&roster, &Roster::rowsInserted);
        QSignalSpy changed(&roster, &Roster::dataChanged);
        QCOMPARE(roster.appendParticipants(people), 1000);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row, both inclusive: five
        // rows were there, so 1000 more fill rows 5 to 1004.
        QCOMPARE(inserted.front().at(1).toInt(), 5);
        QCOMPARE(inserted.front().at(2).toInt(), 1004);
        QCOMPARE(changed.count(), 0); // the insertion alone tells the views everything
        QCOMPARE(roster.rowCount(), 1005);
        QCOMPARE(roster.nextParticipantNumber(), 1006);
        QCOMPARE(roster.text(1004, Roster::NumberColumn), QStringLiteral("1005"));
        QCOMPARE(roster.text(1004, Roster::NameColumn), QStringLiteral("N999"));
        QCOMPARE(roster.text(1004, Roster::ExclusionColumn), QStringLiteral("1"));
        QCOMPARE(roster.data(roster.index(1004, Roster::NameColumn), Qt::CheckStateRole),
                 QVariant(Qt::Unchecked));
        // The new row needs a receiver first; otherwise an empty result cell would prove nothing
        // about hiding.
        roster.setReceiverRow(1004, 2);
        QVERIFY(roster.isHidden(1004, Roster::SantaColumn));
        QCOMPARE(roster.data(roster.index(1004, Roster::SantaColumn), Qt::DisplayRole), QVariant());
        QCOMPARE(roster.markedRows(), (QList<int>{1}));
        QVERIFY(roster.isModified());

        // Only as many as fit are added.
        QList<NewParticipant> more(Roster::MaxParticipants, NewParticipant{{}, QStringLiteral("M"), {}, {}});
        // The list alone would fill an empty roster, but 1005 rows are taken. The return value
        // counts the rows really added, and the rest of the list is left out without failing the
        // call.
        QCOMPARE(roster.appendParticipants(more), Roster::MaxParticipants - 1005);
        QCOMPARE(roster.participantCount(), Roster::MaxParticipants);

        // On an empty roster the first one is row 0; nothing at all leaves no row.
        roster.clearList();
        QCOMPARE(roster.appendParticipants({{{}, QStringLiteral("Ann"), {}, {}}}), 1);
        QCOMPARE(roster.rowCount(), 1);
        QCOMPARE(roster.text(0, Roster::NameColumn), QStringLiteral("Ann"));
        roster.clearList();
        QCOMPARE(roster.appendParticipants({}), 0);
        QCOMPARE(roster.rowCount(), 0);
    }

    void hiddenResultCannotBeReadThroughTheModel() {
        Roster roster;
        addNamed(roster, 2);
        // Row 0 gets row 1 as receiver, whose number is 2. That "2" is the value the model must
        // not give away.
        roster.setReceiverRow(0, 1);
        const QModelIndex secret = roster.index(0, Roster::SantaColumn);
        // Goes through all the roles below Qt::UserRole, since tooltips, edit values or
        // accessibility texts could reveal the result as well as the display text. A failure
        // prints the role number.
        for (int role = 0; role < Qt::UserRole; ++role)
            QVERIFY2(roster.data(secret, role).toString() != QStringLiteral("2"),
                     qPrintable(QString::number(role)));
        QVERIFY(!(roster.flags(secret) & Qt::ItemIsSelectable));
        // text() returns the stored number even while the cell is hidden; the hiding is done in
        // data() and flags(). Code that shows text() to a user has to consult isHidden() itself.
        QCOMPARE(roster.text(0, Roster::SantaColumn), QStringLiteral("2"));

        // Revealed, the receiver's name reads normally.
        roster.revealDrawing();
        QCOMPARE(roster.data(secret, Qt::DisplayRole).toString(), roster.text(1, Roster::NameColumn));
    }

    void marksAreCountedAsTheyChange() {
        Roster roster;
        addNamed(roster, 5);
        roster.setMarked(1, true);
        roster.setMarked(3, true);
        // Marking a marked row again must not raise the count, which stays at 2.
        roster.setMarked(3, true);
        QCOMPARE(roster.markedCount(), 2);
        QCOMPARE(roster.data(roster.index(1, Roster::NameColumn), Qt::CheckStateRole), QVariant(Qt::Checked));
        QCOMPARE(roster.markedRows(), (QList<int>{1, 3}));
        // Takes away a marked row, so the count falls to 1, and the mark on row 3 moves with its
        // participant to row 2.
        roster.removeParticipant(1);
        QCOMPARE(roster.markedCount(), 1);
        QCOMPARE(roster.markedRows(), (QList<int>{2}));
        roster.setMarked(2, false);
        QCOMPARE(roster.data(roster.index(2, Roster::NameColumn), Qt::CheckStateRole),
                 QVariant(Qt::Unchecked));
        QCOMPARE(roster.markedCount(), 0);
    }

    void validateUserName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem"); // empty when the name is valid
        // An empty name is answered with this same text about the quote character; it has no
        // message of its own.
        const QString quote = QStringLiteral("Invalid User Name Entry:\nUser Name can not contain any of "
                                             "these characters [\"]");
        const QString control = QStringLiteral(
            "Invalid User Name Entry:\nUser Name can not contain control characters (such as NUL or tab).");
        QTest::newRow("empty") << QString() << quote;
        QTest::newRow("quote") << QStringLiteral("Ann \"Nan\"") << quote;
        QTest::newRow("space") << QStringLiteral(" ") << QString();
        QTest::newRow("plain") << QStringLiteral("Zoë Müller") << QString();
        // Three NUL characters make a string of length 3, not an empty one, so the control
        // character message is expected.
        QTest::newRow("NUL") << QString(3, QChar(0)) << control;
        QTest::newRow("tab inside") << QStringLiteral("Ann\tBerg") << control;
        QTest::newRow("escape") << QStringLiteral("Ann\x1b[31m") << control;
        QTest::newRow("delete") << QStringLiteral("Ann\x7f") << control;
    }
    void validateUserName() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        RecordingPrompt prompt;
        // The expected message also gives the verdict: when it is empty, the check must return
        // true and show nothing; otherwise it returns false after exactly one message.
        QCOMPARE(TextChecks::checkName(name, prompt), problem.isEmpty());
        QCOMPARE(prompt.messages.size(), problem.isEmpty() ? 0 : 1);
        if (!problem.isEmpty()) {
            QCOMPARE(prompt.lastText(), problem);
            QCOMPARE(prompt.messages.back().title, QStringLiteral("Kringlet"));
            QCOMPARE(prompt.messages.back().icon, PromptIcon::Critical);
        }
    }

    void validateEmailAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("problem"); // empty when the address is valid
        const QString invalid = QStringLiteral("Invalid Email Address Entry");
        const QString control =
            QStringLiteral("Invalid Email Address Entry\nAn e-mail address can not contain "
                           "control characters (such as NUL or tab).");
        // Together the rows fix the rule: at least six characters, something before the @, a dot
        // after it and no double quote. Nothing stricter is asked, so spaces, a second @ or a
        // final dot pass.
        QTest::newRow("six characters") << QStringLiteral("ab@c.d") << QString();
        QTest::newRow("ends with the dot") << QStringLiteral("ab@cd.") << QString();
        QTest::newRow("spaces and two @ pass") << QStringLiteral("a b@c@d.e") << QString();
        QTest::newRow("one before @") << QStringLiteral("a@bc.de") << QString();
        QTest::newRow("one-letter local part") << QStringLiteral("j@example.com") << QString();
        QTest::newRow("nothing before @") << QStringLiteral("@example.com") << invalid;
        QTest::newRow("dot only before @") << QStringLiteral("a.b@cdef") << invalid;
        QTest::newRow("no @") << QStringLiteral("abcdef.g") << invalid;
        QTest::newRow("five characters") << QStringLiteral("ab@.c") << invalid;
        QTest::newRow("five with one before @") << QStringLiteral("a@b.c") << invalid;
        QTest::newRow("double quote") << QStringLiteral("\"ab\"@c.de") << invalid;
        QTest::newRow("NUL") << QStringLiteral("ann@x.org") + QChar(0) << control;
        // The part before the break is valid by itself, so the break must cause the refusal. In a
        // mail header, a new line can begin another field, such as Bcc.
        QTest::newRow("line break") << QStringLiteral("ann@x.org\nBcc: b@x.org") << control;
        // The escape ends at the n because that is no hexadecimal digit; a letter from a to f
        // there would become part of the character code.
        QTest::newRow("bell") << QStringLiteral("a\x07n@x.org") << control;
    }
    void validateEmailAddress() {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        RecordingPrompt prompt;
        QCOMPARE(TextChecks::checkEmailAddress(address, prompt), problem.isEmpty());
        QCOMPARE(prompt.messages.size(), problem.isEmpty() ? 0 : 1);
        if (!problem.isEmpty()) {
            QCOMPARE(prompt.lastText(), problem);
            QCOMPARE(prompt.messages.back().icon, PromptIcon::Critical);
        }
    }

    void removeSubstring_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringLiteral("plain") << QStringLiteral("plain");
        QTest::newRow("adjacent") << QStringLiteral("a\"\"b") << QStringLiteral("ab");
        QTest::newRow("scattered") << QStringLiteral("\"x\"y\"") << QStringLiteral("xy");
    }
    void removeSubstring() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextChecks::removeAll(text, QStringLiteral("\"")), expected);
        // Occurrences brought together by a cut are removed too.
        QCOMPARE(TextChecks::removeAll(QStringLiteral("aabb"), QStringLiteral("ab")), QString());
    }

    void headerFormatGivesSixPaddedColumns() {
        const QList<HeaderFormat::Column> columns = HeaderFormat::parse(HeaderFormat::rosterFormat());
        QCOMPARE(columns.size(), 6);
        const QStringList captions{QStringLiteral("#"),
                                   QStringLiteral("Exclusion #"),
                                   QStringLiteral("Participant Name"),
                                   QStringLiteral("Email Address"),
                                   QStringLiteral("Secret Santa For"),
                                   QStringLiteral("Notes")};
        // Spaces in each segment beyond its caption, both sides together. For the first column,
        // "#" plus 7 gives 8 characters: three spaces, the sign and four spaces.
        const QList<int> padding{7, 1, 16, 21, 19, 82};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(columns[i].caption, captions[i]);
            QCOMPARE(columns[i].segment.size(), captions[i].size() + padding[i]);
            QCOMPARE(columns[i].leftAligned, i > 0);
        }
        QCOMPARE(columns[0].segment, QStringLiteral("   #    "));
    }
};

// The tests run under QCoreApplication, so they can't use widgets. The moc include has to stay
// below the class, because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled in the same file.
KRNG_TEST_MAIN(TestRoster, QCoreApplication)
#include "tst_roster.moc"
