#include "mail/MailTexts.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpReplyBuffer.h"
#include "mail/frmSendMessage.h"
#include "storage/DataFolder.h"
#include "storage/SettingsStore.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {
QString sessionLog() {
    QFile file(DataFolder::sessionLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Points the settings at a server; the password, when given, is known without the keyring.
void useServer(MainController& controller, const QString& server, const QString& password = {}) {
    AppSettings& settings = controller.settings();
    settings.UseSMTP = true;
    settings.SMTPServer = server;
    settings.SMTPAccountName = QStringLiteral("santa@example.org");
    settings.SMTPUserName = QStringLiteral("Père Noël");
    settings.ServerRequiresAuthentication = !password.isEmpty();
    settings.SMTPAccountPassword =
        password.isEmpty() ? QString() : QString::fromLatin1(password.toUtf8().toBase64());
    settings.passwordKnown = true;
    controller.smtp().setReconnectPauses(50, 50);
}

bool waitForRunEnd(MainController& controller, int ms = 30000) {
    if (!controller.smtp().isRunning())
        return true;
    QSignalSpy ended(&controller.smtp(), &SmtpEngine::runningChanged);
    return ended.wait(ms) || !controller.smtp().isRunning();
}

// Participants with a drawing in the roster: row r gives to row r + 1, the last to the first.
void drawRing(WindowFixture& f, const QStringList& names) {
    for (const QString& name : names)
        f.roster.AddParticipant({}, name, name.left(3).toLower() + QStringLiteral("@guests.example.org"),
                                QStringLiteral("Likes ") + name, true);
    for (int row = 1; row <= names.size(); ++row)
        f.roster.setText(row, Roster::SantaColumn, QString::number(row % names.size() + 1));
    MailDraft& draft = f.controller.draft();
    draft.Subject = QStringLiteral("Your Secret Santa");
    draft.Body = QStringLiteral("Hello!\r\n.\r\nBye");
    draft.Trailer = QStringLiteral("You give to");
    draft.TestMode = false;
}
} // namespace

class TestSmtp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repliesAreHandledWhole_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::newRow("one line") << QList<QByteArray>{"220 ready\r\n"} << QList<QByteArray>{"220 ready\r\n"};
        QTest::newRow("split in two")
            << QList<QByteArray>{"22", "0 ready\r\n"} << QList<QByteArray>{"220 ready\r\n"};
        QTest::newRow("multi-line") << QList<QByteArray>{"250-host\r\n250-AUTH LOGIN\r\n", "250 8BITMIME\r\n"}
                                    << QList<QByteArray>{"250-host\r\n250-AUTH LOGIN\r\n250 8BITMIME\r\n"};
        QTest::newRow("two in one arrival") << QList<QByteArray>{"250 ok\r\n354 go ahead\r\n"}
                                            << QList<QByteArray>{"250 ok\r\n", "354 go ahead\r\n"};
        QTest::newRow("bare code and LF") << QList<QByteArray>{"250\n"} << QList<QByteArray>{"250\n"};
        QTest::newRow("incomplete") << QList<QByteArray>{"250-host\r\n250 AU"} << QList<QByteArray>{};
    }
    void repliesAreHandledWhole() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, replies);
        SmtpReplyBuffer buffer;
        QList<QByteArray> out;
        for (const QByteArray& piece : pieces) {
            buffer.append(piece);
            for (QByteArray reply = buffer.takeReply(); !reply.isEmpty(); reply = buffer.takeReply())
                out.append(reply);
        }
        QCOMPARE(out, replies);
    }

    void mechanismsAreFoundOnAnyLine() {
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250 AUTH LOGIN PLAIN\r\n", "AUTH", "LOGIN"));
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250-AUTH=LOGIN\r\n250 OK\r\n", "AUTH", "LOGIN"));
        QVERIFY(!SmtpReplyBuffer::offers("250-host\r\n250 AUTH PLAIN XLOGIN\r\n", "AUTH", "LOGIN"));
        QVERIFY(SmtpReplyBuffer::offers("250-host\r\n250-STARTTLS\r\n250 OK\r\n", "STARTTLS"));
        QVERIFY(!SmtpReplyBuffer::offers("250-host\r\n250 SIZE 100\r\n", "STARTTLS"));
    }

    void noticeAndGeneralTexts() {
        Roster roster;
        roster.setGridRowCount(2);
        roster.AddParticipant({}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QStringLiteral("tea"),
                              false);
        roster.AddParticipant({}, QStringLiteral("Bob"), QStringLiteral("bob@x.org"), QString(), false);
        roster.setText(1, Roster::SantaColumn, QStringLiteral("2"));
        roster.setText(2, Roster::SantaColumn, QStringLiteral("1"));
        MailDraft draft{QString(), QStringLiteral("Body"), QString(), true, QStringLiteral("me@x.org"), true};
        const QString footer =
            QStringLiteral("\r\n\r\n") + QString(65, QLatin1Char('=')) +
            QStringLiteral("\r\nThis message was sent to you using the Kringlet\r\nGet Your copy at ") +
            MailTexts::MailFooter().section(QStringLiteral("Get Your copy at "), 1);
        QVERIFY(footer.endsWith(QStringLiteral("/\r\n\r\n")));
        QString spacers;
        for (int i = 0; i < 10; ++i)
            spacers += QStringLiteral("    :\r\n");
        QCOMPARE(MailTexts::noticeText(roster, 1, draft),
                 QStringLiteral("Body\r\n") + spacers +
                     QStringLiteral(" Bob\r\n\r\nNotes, Gift Suggestions, or Special "
                                    "Instructions for Bob:\r\n") +
                     footer);
        QVERIFY(
            MailTexts::noticeText(roster, 2, draft).contains(QStringLiteral("for Ann:\r\ntea\r\n\r\n====")));
        QCOMPARE(MailTexts::subject(roster, 1, draft), QStringLiteral("Ann "));
        QCOMPARE(MailTexts::generalText(draft), QStringLiteral("Body") + footer);
        QCOMPARE(MailTexts::recipient(roster, 1, draft, false), QStringLiteral("me@x.org"));
        QCOMPARE(MailTexts::recipient(roster, 1, draft, true), QStringLiteral("ann@x.org"));
    }

    void messagesAreStandardAndSafe() {
        MimeMessage message;
        message.fromName = QStringLiteral("Père Noël");
        message.fromAddress = QStringLiteral("santa@example.org");
        message.toName = QStringLiteral("Smith, John");
        message.toAddress = QStringLiteral("john@example.org");
        message.subject = QStringLiteral("Zoë\r\nBcc: x@evil.org");
        message.body = QStringLiteral(".\nline é\n");
        const QByteArray eight = message.toBytes(true);
        QVERIFY(eight.contains("\r\nFrom: =?UTF-8?B?"));
        QVERIFY(eight.contains("\r\nTo: \"Smith, John\" <john@example.org>\r\n"));
        QVERIFY(!eight.contains("\r\nBcc:"));
        QVERIFY(eight.contains(
            "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
            ".\r\nline \xc3\xa9\r\n"));
        QVERIFY(message.toBytes(false).contains("quoted-printable\r\n\r\n=2E\r\nline =C3=A9\r\n"));
        QVERIFY(eight.startsWith("Date: "));
        QVERIFY(eight.contains("\r\nMessage-ID: <") && eight.contains("@example.org>\r\n"));
        QCOMPARE(MimeMessage::dotStuffed(".\r\na\r\n..b\r\n"), QByteArray("..\r\na\r\n...b\r\n"));
        for (const char* bad :
             {"a<b@x.org", "a@x.org>", "a@x.org\r\nRCPT TO:<e@x.org", "-oQ@x.org", "a b@x.org", ""})
            QVERIFY2(!MimeMessage::isSafeAddress(QString::fromLatin1(bad)), bad);
        QVERIFY(MimeMessage::isSafeAddress(QStringLiteral("ann.o'neil+gifts@x.org")));
    }

    // A general message over plain SMTP on loopback, typed into the real dialog.
    void generalMessageReachesEveryone() {
        SmtpTestServer server({"--fault", "split-replies", "--fault", "late-greeting"});
        QVERIFY(server.port() > 0);
        WindowFixture f;
        f.addParticipants(2);
        f.roster.AddParticipant({}, QStringLiteral("Zoë Ærø"), QStringLiteral("zoe@x.org"), {}, true);
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmSendMessage*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Send an Email Message to Participants"));
            dialog->txtSubject->setText(QStringLiteral("Party on Friday"));
            dialog->txtBody->setPlainText(QStringLiteral("Bring a gift.\n.\nSee you!"));
            dialog->cmdSend->click();
        });
        f.window.menuAction("mnuSendMessage")->trigger();
        QVERIFY(f.controller.smtp().isRunning());
        QVERIFY(!f.window.menuAction("mnuNew")->isEnabled());
        QVERIFY(waitForRunEnd(f.controller));

        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 3);
        QCOMPARE(received[2]["subject"].toString(), QStringLiteral("Zoë Ærø Party on Friday"));
        QCOMPARE(received[2]["to"].toString(), QStringLiteral("Zoë Ærø <zoe@x.org>"));
        QCOMPARE(received[0]["from"].toString(), QStringLiteral("Père Noël <santa@example.org>"));
        QCOMPARE(received[0]["rcpt_tos"].toArray().first().toString(), QStringLiteral("p1@x.org"));
        QVERIFY(received[0]["body"].toString().startsWith(
            QStringLiteral("Bring a gift.\r\n.\r\nSee you!\r\n\r\n====")));
        for (const char* header : {"Date", "Message-ID", "MIME-Version", "Content-Type"})
            QVERIFY(received[0]["headers"].toArray().contains(QString::fromLatin1(header)));

        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("3 Mail Messages Sent to\nP1;P2;Zoë Ærø;\n"));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::None);
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("3 Mail Messages Sent"));
        QVERIFY(f.window.menuAction("mnuNew")->isEnabled());
        const QString log = sessionLog();
        QVERIFY(log.startsWith(QStringLiteral("SendMessage_SMTP Connect to 127.0.0.1\r\nRECEIVED [ 220 ")));
        QVERIFY(log.contains(QStringLiteral("\r\nEHLO santa\r\n")));
        QVERIFY(log.contains(QStringLiteral("START MAIL_DOT\r\nSENT [ MAIL FROM:<santa@example.org> ]")));
        QVERIFY(log.contains(QStringLiteral("END MAIL_QUIT")));
        QVERIFY(!log.contains(QStringLiteral("SMTP ERROR")));
    }

    // Drawing notices over STARTTLS with AUTH LOGIN; the password never shows in the log.
    void noticesOverStartTlsWithLogin() {
        SmtpTestServer server({"--tls", "--auth", "santa:s3cret pass"});
        QVERIFY(server.port() > 0);
        SettingsStore::StoreSettingValue(QStringLiteral("SMTPCaFile"), SmtpTestServer::certificate());
        WindowFixture f;
        drawRing(f, {"Ann", "Bob", "Cid", "Dee"});
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()),
                  QStringLiteral("s3cret pass"));
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller));
        SettingsStore::StoreSettingValue(QStringLiteral("SMTPCaFile"), QString());

        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 4);
        const QStringList givesTo{"Bob", "Cid", "Dee", "Ann"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(received[i]["tls"].toBool());
            QVERIFY(received[i]["authenticated"].toBool());
            QVERIFY(received[i]["body"].toString().contains(
                QStringLiteral("You give to ") + givesTo[i] +
                QStringLiteral("\r\n\r\nNotes, Gift Suggestions, or Special "
                               "Instructions for ") +
                givesTo[i] + QStringLiteral(":\r\nLikes ") + givesTo[i]));
        }
        const QString log = sessionLog();
        QVERIFY(log.startsWith(QStringLiteral("Send_SMTP Connect to 127.0.0.1")));
        QVERIFY(log.contains(QStringLiteral("SENT [ STARTTLS ]")));
        QVERIFY(log.contains(QStringLiteral("TLS started")));
        QVERIFY(log.contains(QStringLiteral("SENT [ AUTH LOGIN ]")));
        QVERIFY(log.contains(QStringLiteral("SENT [ ******** ]")));
        QVERIFY(!log.contains(QStringLiteral("s3cret")));
        QVERIFY(!log.contains(QString::fromLatin1(QByteArray("s3cret pass").toBase64())));
        QCOMPARE(f.prompt.lastText(), QStringLiteral("4 Mail Messages Sent to\nAnn;Bob;Cid;Dee;\n"));
    }

    void implicitTlsOnPort465() {
        SmtpTestServer server({"--implicit-tls", "--auth", "santa:pw"}, QStringLiteral("127.0.0.2"), 465);
        if (server.port() != 465)
            QSKIP("port 465 on 127.0.0.2 is not available here");
        SettingsStore::StoreSettingValue(QStringLiteral("SMTPCaFile"), SmtpTestServer::certificate());
        WindowFixture f;
        drawRing(f, {"Ann", "Bob"});
        useServer(f.controller, QStringLiteral("127.0.0.2:465"), QStringLiteral("pw"));
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller));
        SettingsStore::StoreSettingValue(QStringLiteral("SMTPCaFile"), QString());
        QCOMPARE(server.received().size(), 2);
        QVERIFY(server.received()[0]["tls"].toBool());
    }

    void untrustedCertificateEndsTheRun() {
        SmtpTestServer server({"--tls", "--auth", "santa:pw"});
        WindowFixture f;
        drawRing(f, {"Ann", "Bob"});
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()), QStringLiteral("pw"));
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY(server.received().isEmpty());
        QVERIFY(f.prompt.lastText().startsWith(
            QStringLiteral("The secure connection to the SMTP server 127.0.0.1 "
                           "could not be trusted: ")));
    }

    // Refusals and silence in mid-run reconnect and send the same row again; each participant is counted
    // once, when the server accepted their message.
    void faultsInMidRunReconnect_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("421 on the third message") << QStringLiteral("421-on-3");
        QTest::newRow("connection dropped during data") << QStringLiteral("drop-during-data-2");
        QTest::newRow("silent server") << QStringLiteral("silent-on-2");
    }
    void faultsInMidRunReconnect() {
        QFETCH(QString, fault);
        SmtpTestServer server({"--fault", fault, "--fault", "no-8bitmime"});
        WindowFixture f;
        drawRing(f, {"Ann", "Bob", "Cid", "Dee", "Eve"});
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        f.controller.smtp().setReplyTimeout(1500);
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller, 60000));
        f.controller.smtp().setReplyTimeout(-1);

        QStringList recipients;
        for (const QJsonObject& message : server.received())
            recipients.append(message["rcpt_tos"].toArray().first().toString());
        QCOMPARE(recipients,
                 (QStringList{"ann@guests.example.org", "bob@guests.example.org", "cid@guests.example.org",
                              "dee@guests.example.org", "eve@guests.example.org"}));
        QCOMPARE(f.prompt.lastText(), QStringLiteral("5 Mail Messages Sent to\nAnn;Bob;Cid;Dee;Eve;\n"));
        QCOMPARE(f.controller.smtp().session().ReconnectCount, 1);
        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        QVERIFY(
            texts.contains(QStringLiteral("Server Disconnected, Automatic re-connecting in 10 seconds...")));
        QVERIFY(server.received()[0]["raw"].toString().size() > 0);
        QVERIFY(QByteArray::fromBase64(server.received()[0]["raw"].toString().toLatin1())
                    .contains("Content-Transfer-Encoding: quoted-printable"));
    }

    void refusalsBeforeTheSecondMessageAreReported() {
        SmtpTestServer server({"--auth", "santa:right"});
        WindowFixture f;
        drawRing(f, {"Ann", "Bob"});
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()), QStringLiteral("wrong"));
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY(server.received().isEmpty());
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("SMTP Error: 535")));
        QCOMPARE(f.prompt.messages.back().title, QStringLiteral("SMTP Error"));
        QVERIFY(sessionLog().contains(QStringLiteral("SMTP ERROR OR Disconnect")));
    }

    void unsafeAddressesAreNeverSent() {
        SmtpTestServer server;
        WindowFixture f;
        drawRing(f, {"Ann", "Bob", "Cid"});
        f.roster.setText(2, Roster::EmailColumn, QStringLiteral("bob@x.org>\r\nRCPT TO:<thief@evil.org"));
        useServer(f.controller, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 2);
        for (const QJsonObject& message : received)
            QCOMPARE(message["rcpt_tos"].toArray().size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("2 Mail Messages Sent to\nAnn;Cid;\nNot sent, because the e-mail "
                                "address cannot be used safely: Bob\n"));
    }

    void unusableSettingsOpenNothing_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("userName");
        QTest::newRow("no dot") << QStringLiteral("localhost") << QStringLiteral("Santa");
        QTest::newRow("short name") << QStringLiteral("smtp.example.org") << QStringLiteral("Al");
    }
    void unusableSettingsOpenNothing() {
        QFETCH(QString, server);
        QFETCH(QString, userName);
        WindowFixture f;
        drawRing(f, {"Ann", "Bob"});
        useServer(f.controller, server);
        f.controller.settings().SMTPUserName = userName;
        QFile::remove(DataFolder::sessionLogPath());
        f.controller.smtp().ConnectForDrawing();
        QVERIFY(!f.controller.smtp().isRunning());
        const QString text =
            QStringLiteral("Invalid SMTP entry, please change setting under the Tools->Settings menu");
        QCOMPARE(f.prompt.lastText(), text);
        QCOMPARE(f.window.statusPanelText(1), text);
        QVERIFY(!QFile::exists(DataFolder::sessionLogPath()));
    }
};

KRNG_TEST_MAIN(TestSmtp, QApplication)
#include "tst_smtp.moc"
