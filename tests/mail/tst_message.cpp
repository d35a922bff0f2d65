/*
 * Feeds hand-written strings and bytes to the mail helpers and compares what comes back, octet for
 * octet where the protocol fixes it and by properties such as line length where the input is long.
 * Qt Test pairs a slot with the one named the same plus _data: that one fills a table, and the
 * test runs once per row, fetching the columns by name. The class has no fields, so the slots
 * share no state and can run alone.
 */
#include "common/MailAddress.h"
#include "mail/MailTexts.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpReplyBuffer.h"
#include "roster/Roster.h"
#include "support/TestMain.h"

#include <QCoreApplication>

#include <algorithm>

// What goes on the wire, built without a server: reply framing, the participants' texts, the message
// and its headers, and the address check.
class TestMessage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repliesAreHandledWhole_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::newRow("one line") << QList<QByteArray>{"220 ready\r\n"} << QList<QByteArray>{"220 ready\r\n"};
        QTest::newRow("split in two")
            << QList<QByteArray>{"22", "0 ready\r\n"} << QList<QByteArray>{"220 ready\r\n"};
        // A hyphen after the code says that more lines follow and a space marks the last one, so
        // the two complete lines of the first arrival must be held back until "250 8BITMIME"
        // comes.
        QTest::newRow("multi-line") << QList<QByteArray>{"250-host\r\n250-AUTH LOGIN\r\n", "250 8BITMIME\r\n"}
                                    << QList<QByteArray>{"250-host\r\n250-AUTH LOGIN\r\n250 8BITMIME\r\n"};
        QTest::newRow("two in one arrival") << QList<QByteArray>{"250 ok\r\n354 go ahead\r\n"}
                                            << QList<QByteArray>{"250 ok\r\n", "354 go ahead\r\n"};
        // A code with no text and a lone LF still ends a reply, and the LF is handed on as it
        // came.
        QTest::newRow("bare code and LF") << QList<QByteArray>{"250\n"} << QList<QByteArray>{"250\n"};
        // The last line has its space but no line end, so nothing is given out, not even the
        // finished line before it.
        QTest::newRow("incomplete") << QList<QByteArray>{"250-host\r\n250 AU"} << QList<QByteArray>{};
    }
    void repliesAreHandledWhole() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, replies);
        SmtpReplyBuffer buffer;
        QList<QByteArray> out;
        for (const QByteArray& piece : pieces) {
            buffer.append(piece);
            // One arrival can complete several replies, so the buffer is drained before the next
            // piece goes in. An empty array means that no whole reply is waiting.
            for (QByteArray reply = buffer.takeReply(); !reply.isEmpty(); reply = buffer.takeReply())
                out.append(reply);
        }
        QCOMPARE(out, replies);
    }

    void mechanismsAreFoundOnAnyLine() {
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250 AUTH LOGIN PLAIN\r\n", "AUTH", "LOGIN"));
        // The equals sign is an older way to announce AUTH and counts like a space.
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250-AUTH=LOGIN\r\n250 OK\r\n", "AUTH", "LOGIN"));
        // Words are compared whole: XLOGIN ends in LOGIN but does not offer it.
        QVERIFY(!SmtpReplyBuffer::offers("250-host\r\n250 AUTH PLAIN XLOGIN\r\n", "AUTH", "LOGIN"));
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250-STARTTLS\r\n250 OK\r\n", "STARTTLS"));
        QVERIFY(!SmtpReplyBuffer::offers("250-host\r\n250 SIZE 100\r\n", "STARTTLS"));
    }

    void noticeAndGeneralTexts() {
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QStringLiteral("tea"),
                              false);
        roster.addParticipant({}, QStringLiteral("Bob"), QStringLiteral("bob@x.org"), QString(), false);
        // Entry i is the index of the participant whom i draws: Ann (0) has Bob (1), and Bob has
        // Ann.
        roster.setDrawing({1, 0});
        MailDraft draft{QString(), QStringLiteral("Body"), QString(), true, QStringLiteral("me@x.org"), true};
        // The end of the footer is taken from mailFooter() instead of being repeated here. Were
        // the marker text missing there, section() would give an empty string and the endsWith
        // check below would fail.
        const QString footer =
            QStringLiteral("\r\n\r\n") + QString(65, QLatin1Char('=')) +
            QStringLiteral("\r\nThis message was sent to you using the Kringlet\r\nGet Your copy at ") +
            MailTexts::mailFooter().section(QStringLiteral("Get Your copy at "), 1);
        QVERIFY(footer.endsWith(QStringLiteral("/\r\n\r\n")));
        QString spacers;
        for (int i = 0; i < 10; ++i)
            spacers += QStringLiteral("    :\r\n");
        QCOMPARE(MailTexts::noticeText(roster, 0, draft),
                 QStringLiteral("Body\r\n") + spacers +
                     QStringLiteral(" Bob\r\n\r\nNotes, Gift Suggestions, or Special "
                                    "Instructions for Bob:\r\n") +
                     footer);
        // The notes add no line break of their own: the blank line after "tea" is the start of the
        // footer.
        QVERIFY(
            MailTexts::noticeText(roster, 1, draft).contains(QStringLiteral("for Ann:\r\ntea\r\n\r\n====")));
        QCOMPARE(MailTexts::subject(roster, 0, draft), QStringLiteral("Ann "));
        QCOMPARE(MailTexts::generalText(draft), QStringLiteral("Body") + footer);
        // The last argument chooses between the draft's address and the participant's own.
        QCOMPARE(MailTexts::recipient(roster, 0, draft, false), QStringLiteral("me@x.org"));
        QCOMPARE(MailTexts::recipient(roster, 0, draft, true), QStringLiteral("ann@x.org"));
    }

    void messagesAreStandardAndSafe() {
        MimeMessage message;
        message.fromName = QStringLiteral("Père Noël");
        message.fromAddress = QStringLiteral("santa@example.org");
        message.toName = QStringLiteral("Smith, John");
        message.toAddress = QStringLiteral("john@example.org");
        // Written out as it stands, the CR LF would end the Subject line and make the rest a
        // header of its own; the Bcc check below is for this.
        message.subject = QStringLiteral("Zoë\r\nBcc: x@evil.org");
        message.body = QStringLiteral(".\nline é\n");
        const QByteArray eight = message.toBytes(true);
        QVERIFY(eight.contains("\r\nFrom: =?UTF-8?B?"));
        // Unquoted, the comma would split the name into two mailboxes.
        QVERIFY(eight.contains("\r\nTo: \"Smith, John\" <john@example.org>\r\n"));
        QVERIFY(!eight.contains("\r\nBcc:"));
        // With true the text goes out as 8bit: LF becomes CR LF, é stays as its two UTF-8 octets,
        // and the dot is left for dotStuffed() to double.
        QVERIFY(eight.contains(
            "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
            ".\r\nline \xc3\xa9\r\n"));
        // With false the body is quoted-printable; the lone dot turns into =2E and can no longer
        // be read as the end of the data.
        QVERIFY(message.toBytes(false).contains("quoted-printable\r\n\r\n=2E\r\nline =C3=A9\r\n"));
        QVERIFY(eight.startsWith("Date: "));
        QVERIFY(eight.contains("\r\nMessage-ID: <") && eight.contains("@example.org>\r\n"));
        // SMTP ends the data at a line with just a dot, so a line that starts with one gets
        // another: "..b" becomes "...b", while "a" stays.
        QCOMPARE(MimeMessage::dotStuffed(".\r\na\r\n..b\r\n"), QByteArray("..\r\na\r\n...b\r\n"));
    }

    // Very long names and subjects fold: no line of the message reaches the 998-octet limit, and every
    // line ends in CR LF.
    void longHeadersFold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        QTest::newRow("long ASCII name") << QString(1200, QLatin1Char('a')) << QStringLiteral("Hi");
        QTest::newRow("long accented name") << QString(1200, QChar(0xe9)) << QStringLiteral("Hi");
        QTest::newRow("long subject") << QStringLiteral("Ann") << QString(1500, QLatin1Char('s'));
        // 14 characters and 990 commas give 1004, over the limit even before the quotes are
        // escaped, and there is no space among the commas at which to fold.
        QTest::newRow("name with quotes and commas")
            << QStringLiteral("\"Smith\", John ") + QString(990, QLatin1Char(',')) << QStringLiteral("Hi");
    }
    void longHeadersFold() {
        QFETCH(QString, name);
        QFETCH(QString, subject);
        MimeMessage message;
        message.fromName = name;
        message.fromAddress = QStringLiteral("santa@example.org");
        message.toName = name;
        message.toAddress = QStringLiteral("ann@example.org");
        message.subject = subject;
        message.body = QStringLiteral("text");
        const QByteArray bytes = message.toBytes(true);
        QVERIFY(bytes.endsWith("\r\n"));
        // Splitting at LF leaves the CR on each line, so it counts towards the 998 and the text
        // itself may have 997. The piece after the last LF is empty, hence the exception.
        for (const QByteArray& line : bytes.split('\n')) {
            QVERIFY2(line.size() <= 998, line.left(40).constData());
            QVERIFY(line.isEmpty() || line.endsWith('\r'));
        }
    }

    // Long names are split into encoded words after a space where there is one, never inside a word
    // that fits in one encoded word; put together again they give the name.
    void encodedWordsSplitAtSpaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("wholeWords");
        const QString names =
            QString::fromUtf8("Friedrich Wilhelm Viktor Albert von Hohenzollern-Sigmaringen "
                              "Müller-Lüdenscheidt Øster");
        QTest::newRow("names") << names << names.split(QLatin1Char(' '));
        // An encoded word may have 75 characters, 12 of them framing; the 63 left hold 60 of
        // base64, which is 45 octets. Ä and 80 letters need 82, so this word has to be cut and
        // only the other is required whole.
        QTest::newRow("one word too long")
            << QString::fromUtf8("Ä") + QString(80, QLatin1Char('x')) + QStringLiteral(" Hohenzollern")
            << QStringList{QStringLiteral("Hohenzollern")};
    }
    void encodedWordsSplitAtSpaces() {
        QFETCH(QString, name);
        QFETCH(QStringList, wholeWords);
        const QByteArray encoded = MimeMessage::encodedWord(name);
        QStringList pieces;
        for (const QByteArray& word : encoded.split('\n')) {
            const QByteArray trimmed = word.trimmed();
            QVERIFY(trimmed.startsWith("=?UTF-8?B?") && trimmed.endsWith("?="));
            QVERIFY(trimmed.size() <= 75);
            // Skips the 10 characters of "=?UTF-8?B?" and drops the 2 of "?=". Each piece is
            // decoded alone, so a letter cut between two words would come out broken and the join
            // below would differ from the name.
            pieces.append(QString::fromUtf8(QByteArray::fromBase64(trimmed.mid(10, trimmed.size() - 12))));
        }
        QVERIFY(pieces.size() > 1);
        // Joined with nothing between, as mail readers drop the white space between adjacent
        // encoded words; the name's own spaces must therefore be inside them.
        QCOMPARE(pieces.join(QString()), name);
        for (const QString& word : wholeWords)
            QVERIFY2(std::any_of(pieces.begin(), pieces.end(),
                                 [&word](const QString& piece) {
                                     return piece.split(QLatin1Char(' ')).contains(word);
                                 }),
                     qPrintable(word + QStringLiteral(" in ") + pieces.join(QLatin1Char('|'))));
    }

    // Addresses that could change an SMTP command, a header or a mail program's arguments never pass.
    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("ann.o'neil+gifts@x.org") << true;
        QTest::newRow("international domain") << QStringLiteral("zoe@bücher.example") << true;
        QTest::newRow("international local part") << QStringLiteral("zoë@x.org") << true;
        QTest::newRow("no dot in the domain") << QStringLiteral("a@bcde") << true;
        QTest::newRow("two addresses") << QStringLiteral("fay@x.org,evil@x.org") << false;
        QTest::newRow("group syntax") << QStringLiteral("x:ida@x.org;") << false;
        QTest::newRow("angle bracket") << QStringLiteral("a<b@x.org") << false;
        QTest::newRow("trailing bracket") << QStringLiteral("a@x.org>") << false;
        QTest::newRow("command injection") << QStringLiteral("a@x.org\r\nRCPT TO:<e@x.org") << false;
        // A leading hyphen could make a mail program read the address as an option.
        QTest::newRow("mail program option") << QStringLiteral("-oQ@x.org") << false;
        QTest::newRow("space") << QStringLiteral("a b@x.org") << false;
        QTest::newRow("quote") << QStringLiteral("\"a\"@x.org") << false;
        QTest::newRow("double dot") << QStringLiteral("a..b@x.org") << false;
        QTest::newRow("no local part") << QStringLiteral("@x.org") << false;
        QTest::newRow("hyphen label") << QStringLiteral("a@-x.org") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too long") << QString(250, QLatin1Char('a')) + QStringLiteral("@x.org") << false;
    }
    void addresses() {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(MailAddress::isValid(address), valid);
    }

    // Only the domain is rewritten in ASCII, so the result can still hold other letters:
    // hasAsciiLocalPart() tells whether the part before the @ does.
    void internationalForms() {
        QCOMPARE(MailAddress::withAsciiDomain(QStringLiteral("zoe@bücher.example")),
                 QStringLiteral("zoe@xn--bcher-kva.example"));
        QCOMPARE(MailAddress::withAsciiDomain(QStringLiteral("ann@x.org")), QStringLiteral("ann@x.org"));
        QVERIFY(MailAddress::hasAsciiLocalPart(QStringLiteral("zoe@bücher.example")));
        QVERIFY(!MailAddress::hasAsciiLocalPart(QStringLiteral("zoë@x.org")));
    }
};

KRNG_TEST_MAIN(TestMessage, QCoreApplication)
#include "tst_message.moc"
