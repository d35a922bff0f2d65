/*
 * Runs the same mail scenarios over two deliveries, direct SMTP and a mail program that relays to
 * the same loopback server, and compares what that server received with what the organiser is
 * told. The data function crosses six scenarios with both ways; the test starts the server, draws
 * a ring of four, adjusts roster, draft or kind for the scenario, asks for a delivery and runs it
 * to the end. The server must have its port before the delivery is made, since the port goes into
 * the settings. A separate table test checks the settings without any server.
 */
#include "mail/MailRoutes.h"
#include "mail/ProgramDelivery.h"
#include "mail/SmtpDelivery.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"

// Lets MailRoute values travel through the QVariant that QTest uses for the route column of
// missingSettings.
Q_DECLARE_METATYPE(MailRoute)
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLocale>

#include <memory>

// What the send loop does is the same whichever way the mail leaves: through the SMTP server, or through
// the system's mail program (msmtp relaying to the same loopback server). Each scenario runs over both.
class TestRoutes : public QObject {
    Q_OBJECT

    static std::unique_ptr<MailDelivery> route(const QString& name, WindowFixture& f,
                                               const SmtpTestServer& server, SendRun::Kind kind) {
        // Held by reference, so what is set here stays in the fixture's controller after the call,
        // and scenarios() can still change the sender in the same settings.
        AppSettings& settings = f.controller.settings();
        useSmtpServer(settings, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        if (name != QLatin1String("smtp")) {
            // A null result fails the row at QVERIFY(delivery) in scenarios(); it is not skipped.
            if (!server.relayMailProgram())
                return nullptr;
            settings.mailRoute = MailRoute::MailProgram;
            settings.sendmailProgram = QStringLiteral("/usr/bin/msmtp");
        }
        return MailRoutes::create(settings, kind);
    }

private Q_SLOTS:
    // Each route names what the settings lack before anything is drawn or sent.
    void missingSettings_data() {
        QTest::addColumn<MailRoute>("route");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("missing");
        // An empty last column means that nothing is missing. Plain literals are stored as QString
        // by QTest's own overload; other values must have exactly the type of their column.
        QTest::newRow("smtp, usable") << MailRoute::Smtp << "smtp.example.org:587" << QString() << QString();
        QTest::newRow("smtp, no server")
            << MailRoute::Smtp << QString() << QString() << QStringLiteral("Invalid SMTP Server entry");
        QTest::newRow("program, found")
            << MailRoute::MailProgram << QString() << QStringLiteral("/bin/cat") << QString();
        // The server is filled in here on purpose: it must not make up for a program that does not
        // exist.
        QTest::newRow("program, none")
            << MailRoute::MailProgram << "smtp.example.org" << QStringLiteral("/nonexistent/sendmail")
            << QStringLiteral("No mail program was found");
    }
    void missingSettings() {
        QFETCH(MailRoute, route);
        QFETCH(QString, server);
        QFETCH(QString, program);
        QFETCH(QString, missing);
        AppSettings settings;
        settings.mailRoute = route;
        settings.smtpServer = server;
        // Sender address and name are valid in every row, so the answer can depend on nothing but
        // the server or the program.
        settings.senderAddress = QStringLiteral("elf@example.org");
        settings.senderName = QStringLiteral("Elf Organiser");
        settings.sendmailProgram = program;
        const QString said = MailRoutes::missing(settings);
        // startsWith() is true for an empty prefix, so an empty expectation needs its own check
        // that nothing was said.
        QVERIFY2(missing.isEmpty() ? said.isEmpty() : said.startsWith(missing), qPrintable(said));
        // The route made for these settings is the route they name.
        const std::unique_ptr<MailDelivery> delivery = MailRoutes::create(settings, SendRun::Kind::Notices);
        // The two comparisons together demand exactly one matching type. A null delivery fails
        // too, also in the rows whose settings lack something.
        QCOMPARE(bool(qobject_cast<SmtpDelivery*>(delivery.get())), route == MailRoute::Smtp);
        QCOMPARE(bool(qobject_cast<ProgramDelivery*>(delivery.get())), route == MailRoute::MailProgram);
    }

    void scenarios_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("expected"); // recipients in order
        QTest::addColumn<QString>("summaryStart");
        // The summary's first line, then the names in the locale's words.
        const auto summary = [](const char* head, const QStringList& names) {
            // With an English locale, the re-send row gives "2 Mail Messages Re-Sent to", a line
            // break, "Bob and Dee" and a final line break.
            return QString::fromLatin1(head) + QLatin1Char('\n') + QLocale().createSeparatedList(names) +
                   QLatin1Char('\n');
        };
        const QStringList all{"ann@guests.example.org", "bob@guests.example.org", "cid@guests.example.org",
                              "dee@guests.example.org"};
        for (const char* way : {"smtp", "program"}) {
            // Returns a pointer because a lambda with a deduced return type would drop the
            // reference and try to copy the row. The caller dereferences it to append the last two
            // columns.
            const auto row = [way](const char* scenario) {
                return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way, scenario)))
                         << QString::fromLatin1(way) << QString::fromLatin1(scenario));
            };
            *row("notices to everyone")
                << all << summary("4 Mail Messages Sent to", {"Ann", "Bob", "Cid", "Dee"});
            *row("re-send to the marked") << QStringList{"bob@guests.example.org", "dee@guests.example.org"}
                                          << summary("2 Mail Messages Re-Sent to", {"Bob", "Dee"});
            *row("test mode") << QStringList(4, QStringLiteral("organiser@example.org"))
                              << summary("4 Mail Messages Sent to", {"Ann", "Bob", "Cid", "Dee"});
            *row("unusable address") << QStringList{"ann@guests.example.org", "cid@guests.example.org",
                                                    "dee@guests.example.org"}
                                     << summary("3 Mail Messages Sent to", {"Ann", "Cid", "Dee"});
            *row("general message") << all
                                    << summary("4 Mail Messages Sent to", {"Ann", "Bob", "Cid", "Dee"});
            // The server refuses one address: that participant is named, everyone after still gets theirs.
            *row("a refused recipient")
                << QStringList{"ann@guests.example.org", "cid@guests.example.org", "dee@guests.example.org"}
                << summary("3 Mail Messages Sent to", {"Ann", "Cid", "Dee"});
        }
    }
    void scenarios() {
        QFETCH(QString, route);
        QFETCH(QString, scenario);
        QFETCH(QStringList, expected);
        QFETCH(QString, summaryStart);
        // This scenario needs no branch below: the refusal comes from the server's arguments, and
        // the roster stays as drawn.
        const bool refusal = scenario == QLatin1String("a refused recipient");
        SmtpTestServer server(refusal ? QStringList{"--refuse-rcpt", "bob@guests.example.org"}
                                      : QStringList{});
        QVERIFY(server.port() > 0);
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob", "Cid", "Dee"});
        SendRun::Kind kind = SendRun::Kind::Notices;
        // Rows count from zero, so marking 1 and 3 picks Bob and Dee, the two recipients this
        // scenario expects.
        if (scenario == QLatin1String("re-send to the marked")) {
            f.controller.run().setReSendMode(true);
            f.roster.setMarked(1, true);
            f.roster.setMarked(3, true);
        } else if (scenario == QLatin1String("test mode")) {
            f.controller.draft().testMode = true;
            f.controller.draft().testAddress = QStringLiteral("organiser@example.org");
        } else if (scenario == QLatin1String("unusable address")) {
            // An address that starts with a dash could be taken for an option on a program's
            // command line, so Bob has to be left out on both ways.
            f.roster.setText(1, Roster::EmailColumn, QStringLiteral("-oQ/tmp/x@evil.org"));
        } else if (scenario == QLatin1String("general message")) {
            kind = SendRun::Kind::GeneralMessage;
        }
        // The class name is needed because the fetched variable route hides the function of the
        // same name.
        const std::unique_ptr<MailDelivery> delivery = TestRoutes::route(route, f, server, kind);
        QVERIFY(delivery);
        // Another organiser than the mail program's own sender, so that the envelope shows whose it is.
        f.controller.settings().senderAddress = QStringLiteral("elf@example.org");
        // The sender was changed after the delivery was made, so the mail_from check below also
        // requires that the run picks up the later address.
        QVERIFY(runToEnd(f.controller.sending().sendRun(), *delivery, kind));

        QStringList recipients;
        for (const QJsonObject& message : server.received())
            recipients.append(message["rcpt_tos"].toArray().first().toString());
        // Compares order as well as content, so a message that is repeated, lost or out of turn
        // fails the row.
        QCOMPARE(recipients, expected);
        QVERIFY2(f.prompt.lastText().startsWith(summaryStart), qPrintable(f.prompt.lastText()));
        // What the mail program cannot deliver returns to the organiser, and the summary says so.
        QCOMPARE(f.prompt.lastText().contains(
                     QStringLiteral("Messages it cannot deliver are reported to elf@example.org.")),
                 route == QLatin1String("program"));
        for (const QJsonObject& message : server.received())
            QCOMPARE(message["mail_from"].toString(), QStringLiteral("elf@example.org"));
        QCOMPARE(f.prompt.lastText().contains(
                     QStringLiteral("Not sent, because the server refused the address: Bob")),
                 refusal);
        QCOMPARE(f.prompt.lastText().contains(QStringLiteral("cannot be used safely: Bob")),
                 scenario == QLatin1String("unusable address"));
        // Test mode is left out because all its messages go to one address, which no longer tells
        // whose message it is; a general message carries no pairing.
        if (kind == SendRun::Kind::Notices && scenario != QLatin1String("test mode")) {
            // Each participant is told whom they give to: row r gives to row r + 1, the last to the first.
            for (const QJsonObject& message : server.received()) {
                const QString to = message["rcpt_tos"].toArray().first().toString();
                const int row = int(QStringList{"ann", "bob", "cid", "dee"}.indexOf(to.left(3)));
                const QString receiver = f.roster.text((row + 1) % 4, Roster::NameColumn);
                QVERIFY(message["body"].toString().contains(QStringLiteral("You give to ") + receiver));
            }
        }
        QVERIFY(!f.controller.runActive());
    }
};

KRNG_TEST_MAIN(TestRoutes, QApplication)
#include "tst_routes.moc"
