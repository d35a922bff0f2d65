/*
 * Sends mail through SmtpDelivery to a test server on loopback whose arguments make it refuse,
 * stall, drop or demand a login. In most tests the server starts first, its port goes into the
 * fixture's settings, a ring is drawn, and a delivery built from those settings is handed to the
 * controller's SendRun and run to the end. The results are then read from three sides: the
 * messages the server kept, the prompt and status texts, and the logged conversation. The general
 * message and the Setup test message are started through the real dialogs instead, and the
 * shortening of name lists is tested without a server.
 */
#include "mail/GeneralMessageDialog.h"
#include "mail/SmtpDelivery.h"
#include "mail/SmtpTestMessage.h"
#include "storage/SettingsDialog.h"
#include "support/RecordingDialogHost.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

namespace {
QString loopback(const SmtpTestServer& server) {
    return QStringLiteral("127.0.0.1:%1").arg(server.port());
}

// Takes the first recipient of each message in the order the server received them, so comparing
// the list also shows duplicates and changes of order.
QStringList recipients(const SmtpTestServer& server) {
    QStringList all;
    for (const QJsonObject& message : server.received())
        all.append(message["rcpt_tos"].toArray().first().toString());
    return all;
}

// Drawn as a ring: each name gives to the next one, and Jon at index 9 gives to Ann at index 0.
const QStringList Ten{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon"};
} // namespace

// The SMTP route against a real server on loopback that behaves like today's providers.
// Names as the summaries join them: in the locale's words.
QString names(const QStringList& list) {
    // Reads the default locale at each call, as the expected text has to be joined under the same
    // locale as the summary it is compared with.
    return QLocale().createSeparatedList(list);
}

// A slot with a matching _data function runs once per row and builds its objects afresh, so no
// roster or connection carries over. The session log is a file and does outlast a test, which is
// why unusableSettingsOpenNothing removes it first.
class TestSmtp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A general message over plain SMTP on loopback, typed into the real dialog.
    void generalMessageReachesEveryone() {
        // Both faults act on the same run, and it still has to end without any SMTP ERROR in the
        // log.
        SmtpTestServer server({"--fault", "split-replies", "--fault", "late-greeting"});
        QVERIFY(server.port() > 0);
        WindowFixture f;
        f.addParticipants(2);
        f.roster.addParticipant({}, QStringLiteral("Zoë Ærø"), QStringLiteral("zoe@x.org"), {}, true);
        useSmtpServer(f.controller.settings(), loopback(server));
        // Must be queued before the action is triggered: trigger() does not return until the modal
        // dialog is closed, so this callback runs inside the dialog's own event loop. A QVERIFY
        // that fails in here leaves just the lambda.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<GeneralMessageDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Send an Email Message to Participants"));
            child<QLineEdit>(dialog, "txtSubject")->setText(QStringLiteral("Party on Friday"));
            // The lone dot matters: in SMTP a line with a single dot ends the message, so the
            // client has to double it on the way out. Without that the text would be cut off after
            // the first line.
            child<QPlainTextEdit>(dialog, "txtBody")
                ->setPlainText(QStringLiteral("Bring a gift.\n.\nSee you!"));
            child<QPushButton>(dialog, "cmdSend")->click();
        });
        // Created before the trigger so that the end of the run cannot slip by unseen.
        QSignalSpy finished(&f.controller.sending().sendRun(), &SendRun::finished);
        f.window.findChild<QAction*>("mnuSendMessage")->trigger();
        // The run is already active when trigger() returns, although the mail still has to go out.
        // During that time New is disabled and Stop is enabled; both are checked again the other
        // way round after the end.
        QVERIFY(f.controller.runActive());
        QVERIFY(!f.window.findChild<QAction*>("mnuNew")->isEnabled());
        QVERIFY(f.window.findChild<QAction*>("mnuStopSending")->isEnabled());
        QVERIFY(finished.wait(30000));

        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 3);
        // The participant's name is put in front of the typed subject, so each message has a
        // subject of its own. Index 2 is the participant added last, whose name also tests letters
        // outside ASCII.
        QCOMPARE(received[2]["subject"].toString(), QStringLiteral("Zoë Ærø Party on Friday"));
        QCOMPARE(received[2]["to"].toString(), QStringLiteral("Zoë Ærø <zoe@x.org>"));
        QCOMPARE(received[0]["from"].toString(), QStringLiteral("Père Noël <santa@example.org>"));
        QCOMPARE(received[0]["rcpt_tos"].toArray().first().toString(), QStringLiteral("p1@x.org"));
        // The typed line breaks arrive as CRLF and the lone dot arrives as one dot. The ====
        // begins what the program adds below the typed text.
        QVERIFY(received[0]["body"].toString().startsWith(
            QStringLiteral("Bring a gift.\r\n.\r\nSee you!\r\n\r\n====")));
        for (const char* header : {"Date", "Message-ID", "MIME-Version", "Content-Type"})
            QVERIFY(received[0]["headers"].toArray().contains(QString::fromLatin1(header)));

        // One prompt for the whole run, not one for each message.
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("3 Mail Messages Sent to\n") +
                                          names({"P1", "P2", "Zoë Ærø"}) + QLatin1Char('\n'));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::None);
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("3 Mail Messages Sent"));
        QVERIFY(f.window.findChild<QAction*>("mnuNew")->isEnabled());
        QVERIFY(!f.window.findChild<QAction*>("mnuStopSending")->isEnabled());
        const QString log = sessionLog();
        // The server's greeting has to be the first thing logged after the connect line, even
        // though it comes late here.
        QVERIFY(log.startsWith(QStringLiteral("SendMessage_SMTP Connect to 127.0.0.1\r\nRECEIVED [ 220 ")));
        QVERIFY(log.contains(QStringLiteral("SENT [ MAIL FROM:<santa@example.org> ]")));
        QVERIFY(log.contains(QStringLiteral("END MAIL_QUIT")));
        QVERIFY(!log.contains(QStringLiteral("SMTP ERROR")));
        // The log keeps the conversation, never what the participants read.
        QVERIFY(!log.contains(QStringLiteral("Bring a gift")));
    }

    // A drawing of ten over STARTTLS to a server configured like a provider: the whole address (or a
    // login name of its own) logs in with the mechanism the server offers, and EHLO names a real domain
    // or address literal. The password never shows in the log, nor any notice's text.
    void providerLogins_data() {
        // An empty loginName means that the sender address is used to log in; serverLogin is the
        // account the server accepts.
        QTest::addColumn<QString>("mechanisms");
        QTest::addColumn<QString>("loginName");
        QTest::addColumn<QString>("serverLogin");
        QTest::newRow("PLAIN only, full address") << "PLAIN" << QString() << "santa@example.org";
        QTest::newRow("LOGIN only, full address") << "LOGIN" << QString() << "santa@example.org";
        QTest::newRow("own login name") << "LOGIN,PLAIN"
                                        << "santa-4711"
                                        << "santa-4711";
    }
    void providerLogins() {
        QFETCH(QString, mechanisms);
        QFETCH(QString, loginName);
        QFETCH(QString, serverLogin);
        // The account is given as name:password. The space in the password shows that it is passed
        // on whole.
        SmtpTestServer server({"--tls", "--auth", serverLogin + QStringLiteral(":s3cret pass"),
                               "--mechanisms", mechanisms, "--fault", "strict-ehlo"});
        QVERIFY(server.port() > 0);
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), Ten);
        AppSettings& settings = f.controller.settings();
        useSmtpServer(settings, loopback(server), QStringLiteral("s3cret pass"));
        settings.smtpLogin = loginName;
        // Makes the test server's certificate acceptable. Without it the run ends as in the
        // "untrusted certificate" row of wrongSettingsSayWhatToFix.
        settings.caFile = SmtpTestServer::certificate();
        SmtpDelivery delivery(settings, QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));

        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(received[i]["tls"].toBool());
            QVERIFY(received[i]["authenticated"].toBool());
            QCOMPARE(received[i]["mail_from"].toString(), QStringLiteral("santa@example.org"));
            // The modulo closes the ring: for i = 9, (9 + 1) % 10 is 0, so the tenth message must
            // name Ann.
            const QString givesTo = Ten[(i + 1) % 10];
            QVERIFY(received[i]["body"].toString().contains(
                QStringLiteral("You give to ") + givesTo +
                QStringLiteral("\r\n\r\nNotes, Gift Suggestions, or Special Instructions for ") + givesTo +
                QStringLiteral(":\r\nLikes ") + givesTo));
        }
        const QString log = sessionLog();
        QVERIFY(log.startsWith(QStringLiteral("Send_SMTP Connect to 127.0.0.1")));
        QVERIFY(log.contains(QStringLiteral("SENT [ STARTTLS ]")));
        QVERIFY(log.contains(QStringLiteral("TLS started")));
        QVERIFY(log.contains(QStringLiteral("MAIL AUTH OK")));
        QVERIFY(!log.contains(QStringLiteral("s3cret")));
        // AUTH LOGIN sends the password by itself in Base64, so the log is searched for that form
        // as well as for the plain text.
        QVERIFY(!log.contains(QString::fromLatin1(QByteArray("s3cret pass").toBase64())));
        QVERIFY(!log.contains(QStringLiteral("You give to")));
        QVERIFY(!log.contains(QStringLiteral("Likes ")));
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("10 Mail Messages Sent to\n") +
                     names({"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon"}) +
                     QLatin1Char('\n'));
    }

    void implicitTlsOnPort465() {
        SmtpTestServer server({"--implicit-tls", "--auth", "santa@example.org:pw"},
                              QStringLiteral("127.0.0.2"), 465);
        // Low ports often need special rights, and this one may be taken, so the test is skipped
        // rather than failed.
        if (server.port() != 465)
            QSKIP("port 465 on 127.0.0.2 is not available here");
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob"});
        useSmtpServer(f.controller.settings(), QStringLiteral("127.0.0.2:465"), QStringLiteral("pw"));
        f.controller.settings().caFile = SmtpTestServer::certificate();
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));
        QCOMPARE(server.received().size(), 2);
        QVERIFY(server.received()[0]["tls"].toBool());
    }

    // Failures that show the settings are wrong stop the run at once with a message that says what to
    // fix; nothing is sent, and the message is critical.
    void wrongSettingsSayWhatToFix_data() {
        QTest::addColumn<QStringList>("serverArguments");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password")
            << QStringList{"--tls", "--auth", "santa@example.org:right"} << "wrong"
            << "The SMTP server 127.0.0.1 refused the login name or password";
        QTest::newRow("refused sender")
            << QStringList{"--refuse-sender"} << QString()
            << "The SMTP server 127.0.0.1 refused the sender address santa@example.org";
        QTest::newRow("untrusted certificate")
            << QStringList{"--tls", "--auth", "santa@example.org:pw", "--no-ca"} << "pw"
            << "The secure connection to the SMTP server 127.0.0.1 could not be trusted: ";
        // The issuer is trusted in this row and just the host differs, so the complaint can come
        // from nothing but the name in the certificate.
        QTest::newRow("certificate for another name")
            << QStringList{"--tls", "--auth", "santa@example.org:pw", "--host-127.0.0.3"} << "pw"
            << "The secure connection to the SMTP server 127.0.0.3 could not be trusted: ";
        // The text stops before the port number because that number changes from run to run.
        QTest::newRow("unreachable server") << QStringList{"--closed"} << QString()
                                            << "The SMTP server 127.0.0.1 refused the connection on port";
    }
    void wrongSettingsSayWhatToFix() {
        QFETCH(QStringList, serverArguments);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // removeAll() returns how many entries it took out. For the "--no-ca" row that is 1, so
        // trusted becomes false; for the others it is 0 and trusted is true.
        const bool trusted = !serverArguments.removeAll(QStringLiteral("--no-ca"));
        const bool closed = serverArguments.removeAll(QStringLiteral("--closed")) > 0;
        const bool otherHost = serverArguments.removeAll(QStringLiteral("--host-127.0.0.3")) > 0;
        const QString host = otherHost ? QStringLiteral("127.0.0.3") : QStringLiteral("127.0.0.1");
        SmtpTestServer server(serverArguments, host);
        int port = server.port();
        // Asks the system for a free port, notes its number and lets the probe close at the end of
        // the block. Nobody listens there afterwards, so connecting is refused at once instead of
        // running into a timeout.
        if (closed) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob"});
        useSmtpServer(f.controller.settings(), QStringLiteral("%1:%2").arg(host).arg(port), password);
        if (trusted)
            f.controller.settings().caFile = SmtpTestServer::certificate();
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));
        // The test server also runs in the closed row, where it has to stay without mail like in
        // the others.
        QVERIFY(server.received().isEmpty());
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.lastText().startsWith(message), qPrintable(f.prompt.lastText()));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Critical);
        // Both participants are named as not sent, because the first failure ends the run for
        // everybody and not just for Ann.
        QVERIFY(f.prompt.messages.back().detail.startsWith(QStringLiteral("Not sent to: ") +
                                                           names({"Ann", "Bob"}) + QLatin1Char('.')));
        // The tag is a plain char pointer; comparing it with a QLatin1String compares the text and
        // not the address.
        if (QTest::currentDataTag() == QLatin1String("wrong password"))
            QVERIFY(f.prompt.lastText().contains(QStringLiteral("app password")));
        // An untrusted issuer is named as such, not as a wrong server name, and the other way round.
        const bool nameAdvice =
            f.prompt.lastText().contains(QStringLiteral("must be the name on the server"));
        const bool issuerAdvice = f.prompt.lastText().contains(QStringLiteral("issued by an authority"));
        // Compared in every row, so each piece of advice has to appear in its own case and stay
        // away in the other four.
        QCOMPARE(nameAdvice, QTest::currentDataTag() == QLatin1String("certificate for another name"));
        QCOMPARE(issuerAdvice, QTest::currentDataTag() == QLatin1String("untrusted certificate"));
        QVERIFY(f.controller.sending().sendRun().outcome().failed);
        // The status bar must not be left at the connecting text once the run has failed.
        QVERIFY(!f.window.statusPanelText(1).startsWith(QStringLiteral("Connecting")));
        QVERIFY(!f.controller.runActive());
    }

    // Transient failures at any point after the login are retried after a pause; each participant is
    // counted once, when the server accepted their message.
    void transientFailuresAreRetried_data() {
        // Ann's message is accepted before the fault strikes in each row, so a retry that started
        // over from the beginning would send to her twice.
        QTest::addColumn<QString>("fault");
        QTest::newRow("421 on the second message") << QStringLiteral("421-on-2");
        QTest::newRow("421 on the third message") << QStringLiteral("421-on-3");
        QTest::newRow("connection dropped during data") << QStringLiteral("drop-during-data-2");
        QTest::newRow("silent server") << QStringLiteral("silent-on-2");
    }
    void transientFailuresAreRetried() {
        QFETCH(QString, fault);
        // The second fault stays on in all rows: the server does not offer 8BITMIME, which is why
        // the last check wants quoted-printable.
        SmtpTestServer server({"--fault", fault, "--fault", "no-8bitmime"});
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob", "Cid", "Dee", "Eve"});
        useSmtpServer(f.controller.settings(), loopback(server));
        // The silent server is noticed by this timeout alone, so a short one keeps that row quick.
        f.controller.settings().timeoutSeconds = 2;
        SendRun& run = f.controller.sending().sendRun();
        // A short pause keeps the test from waiting out the normal delay before a reconnect.
        run.setRetryPause(50);
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(run, delivery));

        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The list must hold each address once, in roster order, in spite of the second
        // connection.
        QCOMPARE(recipients(server),
                 (QStringList{"ann@guests.example.org", "bob@guests.example.org", "cid@guests.example.org",
                              "dee@guests.example.org", "eve@guests.example.org"}));
        QCOMPARE(f.prompt.lastText(), QStringLiteral("5 Mail Messages Sent to\n") +
                                          names({"Ann", "Bob", "Cid", "Dee", "Eve"}) + QLatin1Char('\n'));
        // One fault costs one reconnect; a higher number would mean that the new connection was
        // lost again.
        QCOMPARE(run.reconnects(), 1);
        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        QVERIFY(
            texts.contains(QStringLiteral("Re-Connecting to SMTP mail server %1...").arg(loopback(server))));
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            // Just the beginning is compared, since the rest of the text says how long is left.
            return text.startsWith(QStringLiteral("Server Disconnected, Automatic re-connecting in "));
        }));
        // The server hands over the untouched message as Base64 inside its JSON, so it is decoded
        // before the header is looked for.
        QVERIFY(QByteArray::fromBase64(server.received()[0]["raw"].toString().toLatin1())
                    .contains("Content-Transfer-Encoding: quoted-printable"));
    }

    // A recipient refused for good is reported with the server's reason and the run goes on; 251 is
    // acceptance. After the address is corrected, re-sending reaches them. A server that offers
    // PIPELINING gets each message's MAIL FROM, RCPT TO and DATA in one write, and the refusals stay exact.
    void oneRefusedRecipientDoesNotStopTheOthers_data() {
        QTest::addColumn<bool>("pipelining");
        QTest::newRow("one command at a time") << false;
        QTest::newRow("pipelined") << true;
    }
    void oneRefusedRecipientDoesNotStopTheOthers() {
        QFETCH(bool, pipelining);
        // Two special addresses in one run: Bob's is refused and Dee's is accepted with the
        // forwarding reply, so she must count as sent and he must not.
        QStringList arguments{"--refuse-rcpt", "bob@guests.example.org", "--forward-rcpt",
                              "dee@guests.example.org"};
        if (pipelining)
            arguments << QStringLiteral("--pipelining");
        SmtpTestServer server(arguments);
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), Ten);
        useSmtpServer(f.controller.settings(), loopback(server));
        SendRun& run = f.controller.sending().sendRun();
        {
            // The block ends the life of the first delivery before the one for the re-send is
            // made; the SendRun itself is used for both.
            SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
            QVERIFY(runToEnd(run, delivery));
        }
        QCOMPARE(server.received().size(), 9);
        // The server notes for each message whether its commands came in one write. This proves
        // that the row really ran the way its name says.
        for (const QJsonObject& message : server.received())
            QCOMPARE(message["pipelined"].toBool(), pipelining);
        QVERIFY(!recipients(server).contains(QStringLiteral("bob@guests.example.org")));
        QVERIFY(recipients(server).contains(QStringLiteral("dee@guests.example.org")));
        QCOMPARE(run.outcome().notSent.size(), 1);
        QCOMPARE(run.outcome().notSent[0].row, 1); // Bob
        // The reason keeps the server's own reply, starting with its code, and the prompt's
        // details show it beside the name.
        QVERIFY(run.outcome().notSent[0].reason.startsWith(QStringLiteral("550")));
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("9 Mail Messages Sent to\nAnn, Cid, ")));
        QVERIFY(f.prompt.lastText().contains(
            QStringLiteral("Not sent, because the server refused the address: Bob")));
        // Nine of ten were sent, so the prompt warns; the critical icon belongs to runs that fail
        // as a whole, as in wrongSettingsSayWhatToFix.
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Exclamation);
        QVERIFY(f.prompt.messages.back().detail.contains(QStringLiteral("Bob (550")));

        // Re-sending needs all three steps: the corrected address, the re-send mode and the mark
        // on row 1. Without the mark, nothing would pick Bob out from the other nine.
        f.roster.setText(1, Roster::EmailColumn, QStringLiteral("bob@elsewhere.example.org"));
        f.controller.run().setReSendMode(true);
        f.roster.setMarked(1, true);
        SmtpDelivery again(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(run, again));
        // The server still holds the nine earlier messages, so the new one is the last in the
        // list.
        QCOMPARE(recipients(server).last(), QStringLiteral("bob@elsewhere.example.org"));
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("1 Mail Message Re-Sent to\nBob\n")));
    }

    // Addresses that cannot be sent safely are named and skipped; international domains go out in their
    // ASCII form, and a local part outside ASCII only where the server takes SMTPUTF8.
    void addressesTheServerMayOrMayNotTake_data() {
        QTest::addColumn<bool>("smtpUtf8");
        QTest::addColumn<QStringList>("expected");
        // The domain bücher.example must arrive as xn--bcher-kva.example in both rows; the rows
        // differ in Zoë alone.
        QTest::newRow("no SMTPUTF8") << false
                                     << QStringList{"ann@guests.example.org", "cid@xn--bcher-kva.example"};
        QTest::newRow("SMTPUTF8") << true
                                  << QStringList{"ann@guests.example.org", "cid@xn--bcher-kva.example",
                                                 "zoë@x.org"};
    }
    void addressesTheServerMayOrMayNotTake() {
        QFETCH(bool, smtpUtf8);
        QFETCH(QStringList, expected);
        SmtpTestServer server(smtpUtf8 ? QStringList{"--smtputf8"} : QStringList{});
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob", "Cid", "Dee", "Fay", "Zoë"});
        // Written into the conversation as it stands, this address would end the RCPT TO line
        // early and add a second command with another recipient.
        f.roster.setText(1, Roster::EmailColumn, QStringLiteral("bob@x.org>\r\nRCPT TO:<thief@evil.org"));
        f.roster.setText(2, Roster::EmailColumn, QStringLiteral("cid@bücher.example"));
        // This is the group form of a mail header, a name with a colon, a list and a semicolon. It
        // is not a single mailbox, so Dee is skipped.
        f.roster.setText(3, Roster::EmailColumn, QStringLiteral("x:dee@x.org;"));
        // The comma would make two recipients out of one participant.
        f.roster.setText(4, Roster::EmailColumn, QStringLiteral("fay@x.org,evil@x.org"));
        f.roster.setText(5, Roster::EmailColumn, QStringLiteral("zoë@x.org"));
        useSmtpServer(f.controller.settings(), loopback(server));
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));
        QCOMPARE(recipients(server), expected);
        // Looks at the whole recipient list, because recipients() returns just the first entry and
        // would hide an extra one.
        for (const QJsonObject& message : server.received())
            QCOMPARE(message["rcpt_tos"].toArray().size(), 1);
        // Zoë is not in this list: her address is well formed and fails only for want of SMTPUTF8,
        // so she is reported under the other reason, as if the server had refused her.
        QVERIFY(f.prompt.lastText().contains(
            QStringLiteral("Not sent, because the e-mail address cannot be used safely: ") +
            names({"Bob", "Dee", "Fay"}) + QLatin1Char('\n')));
        QCOMPARE(f.prompt.lastText().contains(QStringLiteral("refused the address: Zoë")), !smtpUtf8);
    }

    // A server that trickles its reply or never ends a line cannot keep a run waiting or eat memory.
    void hostileServersEndTheRun_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The 2 in this text is the timeoutSeconds set in the test; the two have to be changed
        // together.
        QTest::newRow("trickling greeting") << "trickle-greeting"
                                            << "did not answer within 2 seconds";
        QTest::newRow("endless greeting") << "endless-greeting"
                                          << "sent a reply longer than any server may send";
    }
    void hostileServersEndTheRun() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        SmtpTestServer server({"--fault", fault});
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob"});
        useSmtpServer(f.controller.settings(), loopback(server));
        // The limit has to hold for the whole reply. A timer that started again with each byte
        // would not run out while the greeting trickles in.
        f.controller.settings().timeoutSeconds = 2;
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery, SendRun::Kind::Notices, 20000));
        QVERIFY2(f.prompt.lastText().contains(message), qPrintable(f.prompt.lastText()));
        QVERIFY(!f.controller.runActive());
    }

    // The organiser stops a run: the message under way is finished, nothing more leaves, and the report
    // names exactly who was not sent. With PIPELINING the next message's commands have already gone out
    // with the end of the last one; the connection is dropped before that message has any text.
    void aRunCanBeStopped_data() {
        // The same stop is tried both ways because the two leave the conversation at different
        // points, which shows in the number of DATA commands.
        QTest::addColumn<bool>("pipelining");
        QTest::newRow("one command at a time") << false;
        QTest::newRow("pipelined") << true;
    }
    void aRunCanBeStopped() {
        QFETCH(bool, pipelining);
        SmtpTestServer server(pipelining ? QStringList{"--pipelining"} : QStringList{});
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), Ten);
        useSmtpServer(f.controller.settings(), loopback(server));
        SendRun& run = f.controller.sending().sendRun();
        // Triggers the real menu action from inside the progress signal, at the moment the third
        // message counts as done. The window is the context object, so the connection ends with
        // it.
        connect(&run, &SendRun::progressChanged, &f.window, [&f](int done) {
            if (done == 3)
                f.window.findChild<QAction*>("mnuStopSending")->trigger();
        });
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(run, delivery));
        QCOMPARE(server.received().size(), 3);
        // With pipelining, DATA for the fourth message went out together with the end of the
        // third, which makes 4 commands for 3 received messages. One at a time, the stop comes
        // before anything of the fourth is sent.
        QCOMPARE(delivery.conversation().count(QStringLiteral("SENT [ DATA ]")), pipelining ? 4 : 3);
        QVERIFY(run.outcome().stopped);
        // Escape has to stop a run too, so the shortcut is checked on the action itself.
        QVERIFY(f.window.findChild<QAction*>("mnuStopSending")
                    ->shortcuts()
                    .contains(QKeySequence(Qt::Key_Escape)));
        // Sent and unsent together must give all ten: three names above and seven below, with
        // nobody missing or named twice.
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("3 Mail Messages Sent to\n") + names({"Ann", "Bob", "Cid"}) +
                     QStringLiteral("\nSending was stopped before these were sent: ") +
                     names({"Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon"}) + QLatin1Char('\n'));
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("3 Mail Messages Sent"));
    }

    // Stopping during the pause before a reconnect ends the run at once.
    void aRunCanBeStoppedWhileWaitingToReconnect() {
        // Ann's message is accepted and the second one is answered with 421, so the run goes into
        // its pause with Bob and Cid still to come.
        SmtpTestServer server({"--fault", "421-on-2"});
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob", "Cid"});
        useSmtpServer(f.controller.settings(), loopback(server));
        SendRun& run = f.controller.sending().sendRun();
        // Far longer than the 10000 passed to runToEnd below, so the test cannot pass by waiting
        // the pause out.
        run.setRetryPause(60000);
        connect(&f.controller.run(), &RunState::statusTextChanged, &f.window, [&run](const QString& text) {
            // The zero timer lets the code that announced the pause return first; stop() then runs
            // from the event loop, in the middle of the wait, and not nested inside the signal.
            if (text.startsWith(QStringLiteral("Server Disconnected")))
                QTimer::singleShot(0, &run, &SendRun::stop);
        });
        SmtpDelivery delivery(f.controller.settings(), QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(run, delivery, SendRun::Kind::Notices, 10000));
        QCOMPARE(server.received().size(), 1);
        // Bob counts as not sent although his message was already begun, because the server did
        // not accept it.
        QVERIFY2(f.prompt.lastText().endsWith(QStringLiteral("Sending was stopped before these were sent: ") +
                                              names({"Bob", "Cid"}) + QLatin1Char('\n')),
                 qPrintable(f.prompt.lastText()));
    }

    // Lists of names read as the locale joins them; long ones stay readable: a few in the box, all of
    // them in the details.
    void summariesJoinNamesInTheLocalesWords_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        // Language and country are fixed so that the expected words do not depend on the machine
        // that runs the test.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("English, one") << english << 1 << "P0";
        QTest::newRow("English, two") << english << 2 << "P0 and P1";
        QTest::newRow("German, three") << german << 3 << "P0, P1 und P2";
        QTest::newRow("French, two") << french << 2 << "P0 et P1";
        // Ten names are written out and the rest is counted: 300 - 10 leaves 290.
        QTest::newRow("English, many")
            << english << 300 << "P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, and 290 more (see the details)";
        // The edge of the limit: with 11 names the eleventh is already replaced by "1 more" and
        // not written out.
        QTest::newRow("English, one more than shown")
            << english << 11 << "P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, and 1 more (see the details)";
        QTest::newRow("none") << english << 0 << "";
    }
    void summariesJoinNamesInTheLocalesWords() {
        QFETCH(QLocale, locale);
        QFETCH(int, count);
        QFETCH(QString, shown);
        // A QLocale made without arguments is a copy of the current default, so it has to be taken
        // before the default is changed.
        const QLocale before;
        QLocale::setDefault(locale);
        // A failing QCOMPARE returns from the function early. The guard puts the locale back on
        // that path as well; otherwise later tests would join their names in another language.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(QStringLiteral("P%1").arg(i));
        QCOMPARE(SendRun::shortNameList(list), shown);
        QVERIFY(!SendRun::nameList(list).contains(u';'));
        // Each name holds one capital P and the joining words hold none, so counting the letter
        // counts the names. For 300 names the full list must have all 300, where the short one
        // stops at ten.
        QCOMPARE(SendRun::nameList(list).count(QStringLiteral("P")), count);
    }

    // "Send Test Message" in Setup tells a wrong password from an unreachable server, with the settings as
    // typed and before they are saved; on failure the conversation (password masked) is in the details.
    void theSettingsCanBeTestedFirst_data() {
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("message");
        QTest::newRow("right password")
            << "s3cret" << true << "The test message was sent to santa@example.org.";
        QTest::newRow("wrong password")
            << "wrong" << true << "The SMTP server 127.0.0.1 refused the login name or password";
        QTest::newRow("unreachable server")
            << "s3cret" << false << "The SMTP server 127.0.0.1 refused the connection on port";
    }
    void theSettingsCanBeTestedFirst() {
        QFETCH(QString, typedPassword);
        QFETCH(bool, reachable);
        QFETCH(QString, message);
        // PLAIN is the one mechanism offered, so the masked line looked for in the details has a
        // known form.
        SmtpTestServer server({"--tls", "--auth", "santa@example.org:s3cret", "--mechanisms", "PLAIN"});
        int port = server.port();
        QTcpServer closed;
        if (!reachable) {
            // Listening and closing at once yields a port number on which nobody answers, so the
            // connection is refused. The real server keeps running and must receive nothing.
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
            closed.close();
        }
        RecordingPrompt prompt;
        AppSettings settings; // nothing saved yet
        settings.caFile = SmtpTestServer::certificate();
        settings.timeoutSeconds = 5;
        settings.passwordKnown = true;
        SettingsDialog dialog(settings, prompt, QString(), nullptr, &SmtpTestMessage::send);
        child<QRadioButton>(dialog, "optSend1")->setChecked(true);
        // Everything is typed into the widgets and not written to settings, so the test message
        // has to use what the dialog shows.
        child<QComboBox>(dialog, "cboSMTPServer")->setCurrentText(QStringLiteral("127.0.0.1:%1").arg(port));
        child<QLineEdit>(dialog, "txtUserName")->setText(QStringLiteral("Santa Claus"));
        child<QLineEdit>(dialog, "txtAccountName")->setText(QStringLiteral("santa@example.org"));
        child<QCheckBox>(dialog, "chkServerRequiresAuthentication")->setChecked(true);
        child<QLineEdit>(dialog, "txtAccountPassword")->setText(typedPassword);
        QVERIFY(child<QPushButton>(dialog, "cmdSendTest")->isEnabled());
        child<QPushButton>(dialog, "cmdSendTest")->click();
        // The click returns before the server has answered, so the event loop is kept turning
        // until a prompt appears.
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages.isEmpty(), 20000);
        QVERIFY2(prompt.lastText().startsWith(message), qPrintable(prompt.lastText()));
        const bool sent = QTest::currentDataTag() == QLatin1String("right password");
        QCOMPARE(server.received().size(), sent ? 1 : 0);
        QCOMPARE(prompt.messages.back().icon, sent ? PromptIcon::Information : PromptIcon::Critical);
        if (QTest::currentDataTag() == QLatin1String("wrong password")) {
            // The whole credential after the mechanism name is masked, since PLAIN sends login
            // name and password together in one string.
            QVERIFY(prompt.messages.back().detail.contains(QStringLiteral("SENT [ AUTH PLAIN ******** ]")));
            QVERIFY(!prompt.messages.back().detail.contains(QStringLiteral("wrong")));
        }
        if (!sent) {
            // The failure is said once, in the organiser's words; the log's own entries stay in the log.
            const QString detail = prompt.messages.back().detail;
            QVERIFY2(!detail.contains(QStringLiteral("TestMessage_SMTP")), qPrintable(detail));
            QVERIFY2(!detail.contains(QStringLiteral("SMTP ERROR")), qPrintable(detail));
            // The first 40 characters are enough to recognise the prompt's own sentence if the
            // details were to repeat it.
            QVERIFY2(!detail.contains(prompt.lastText().left(40)), qPrintable(detail));
        }
        // Nothing was saved by testing.
        QVERIFY(settings.smtpServer.isEmpty());
    }

    // The organiser may close the dialog while the test message is on its way: the answer is dropped.
    void aTestAnsweredAfterTheDialogClosedIsDropped() {
        RecordingPrompt prompt;
        AppSettings settings;
        settings.passwordKnown = true;
        // Declared outside the block so that the callback outlives the dialog that handed it over.
        SettingsDialog::Done pending;
        {
            // Keeps the callback and does not call it, which leaves the test message on its way
            // for as long as the test wants.
            SettingsDialog dialog(
                settings, prompt, QString(), nullptr,
                [&pending](const AppSettings&, SettingsDialog::Done finish) { pending = finish; });
            child<QRadioButton>(dialog, "optSend1")->setChecked(true);
            child<QComboBox>(dialog, "cboSMTPServer")->setCurrentText(QStringLiteral("smtp.example.org"));
            child<QLineEdit>(dialog, "txtUserName")->setText(QStringLiteral("Santa Claus"));
            child<QLineEdit>(dialog, "txtAccountName")->setText(QStringLiteral("santa@example.org"));
            child<QPushButton>(dialog, "cmdSendTest")->click();
            // Shows that the click really started a test; otherwise the check for no prompt at the
            // end would prove nothing.
            QVERIFY(pending);
        }
        // The dialog is destroyed by now, so the callback must notice that by itself and touch
        // neither the dialog nor the prompt, even for a success.
        pending(true, QStringLiteral("sent"), {});
        QVERIFY(prompt.messages.isEmpty());
    }

    void unusableSettingsOpenNothing_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("userName");
        // Each row spoils one field and keeps the other usable, so each rule is seen to stop the
        // run by itself.
        QTest::newRow("no dot") << QStringLiteral("localhost") << QStringLiteral("Santa");
        QTest::newRow("short name") << QStringLiteral("smtp.example.org") << QStringLiteral("Al");
    }
    void unusableSettingsOpenNothing() {
        QFETCH(QString, server);
        QFETCH(QString, userName);
        RecordingDialogHost dialogs;
        // A complete draft is ready, so a missing subject or text cannot be the reason why nothing
        // is sent.
        dialogs.draft.emplace(
            MailDraft{QStringLiteral("Party"), QStringLiteral("Friday"), {}, false, {}, true});
        WindowFixture f(false, &dialogs);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob"});
        useSmtpServer(f.controller.settings(), server);
        f.controller.settings().senderName = userName;
        // Earlier tests write this log. It is removed first so that its absence at the end shows
        // that no conversation was begun.
        QFile::remove(DataFolder::sessionLogPath());
        f.controller.sendMessage();
        QVERIFY(!f.controller.runActive());
        const QString text =
            QStringLiteral("Invalid SMTP entry, please change setting under the Tools->Settings menu");
        // The same sentence has to appear in the prompt and in the status bar, where it stays
        // readable after the prompt is closed.
        QCOMPARE(f.prompt.lastText(), text);
        QCOMPARE(f.window.statusPanelText(1), text);
        QVERIFY(!QFile::exists(DataFolder::sessionLogPath()));
    }
};

KRNG_TEST_MAIN(TestSmtp, QApplication)
#include "tst_smtp.moc"
