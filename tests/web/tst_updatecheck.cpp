/*
 * Runs the update check against small Python servers on the loopback interface and compares what
 * the organiser is told with what is expected. A data-driven test pairs each reply body with its
 * message and icon, then looks at the request the server wrote down. Further tests cover silence,
 * a redirect, an endless answer and plain HTTP to another host, while the last two call the static
 * version and URL helpers without any network. The address reaches the checker through
 * KRINGLET_UPDATE_URL, which stays set for the rest of the process, so a test that starts a check
 * has to set its own first.
 */
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"
#include "web/UpdateCheck.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// The loopback HTTP server of tests/support, answering every request with one reply.
struct ReplyServer {
    // Declared before the process and therefore destroyed after it, so the folder with the record
    // outlives the server that writes there.
    QTemporaryDir folder;
    QProcess process;
    // Stays 0 until a READY line has been read.
    int port = 0;
    // Blocks until the server has named its port, so a test can build its URL as soon as the
    // constructor returns.
    explicit ReplyServer(const QStringList& arguments) {
        process.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(KRNG_SOURCE_DIR "/tests/support/http_reply_server.py"),
                                  QStringLiteral("--record"),
                                  folder.filePath(QStringLiteral("requests.jsonl"))} +
                          arguments);
        // Works without a running event loop. The wait gives up after 15 seconds without output or
        // when the process ends, which leaves the port at 0.
        while (process.waitForReadyRead(15000)) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("READY ")) {
                // "READY " is six characters long, so "READY 40123" gives 40123.
                port = line.mid(6).toInt();
                break;
            }
        }
    }
    // The server sees end of input on its standard input and has three seconds to leave by itself
    // before it is killed. The second wait collects a killed process before QProcess is destroyed;
    // after a normal exit it returns at once.
    ~ReplyServer() {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(2000);
    }
    // Gives the first recorded request only. A missing or empty record yields an empty object,
    // which hostileServers() uses as proof that nothing was asked.
    QJsonObject request() const {
        QFile file(folder.filePath(QStringLiteral("requests.jsonl")));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readLine()).object()
                                              : QJsonObject();
    }
};
} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data; the others run
// once.
class TestUpdateCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The column names and types must match the QFETCH lines in replies(). The icon travels as an
    // int and is compared as one.
    void replies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString failed =
            QStringLiteral("Check For Updated Version of Kringlet\nFailed: Unable to verify current "
                           "version number\nTry again later\n");
        const QString latest = QStringLiteral("You have the most recent version of Kringlet\n");
        const auto announce = [](const QString& version) {
            return QStringLiteral("A new version ") + version +
                   QStringLiteral(" is now available for download.\nClick on the link on the about dialog to "
                                  "download\nor go to https://kringlet.brindlework.com/\n");
        };
        const int info = int(PromptIcon::Information);
        // This row and the next pin the running version: 3.1.12 is not newer but 3.1.13 is, so
        // both pass only for a program that is itself 3.1.12. Raising the program's version means
        // moving these rows too. The paragraph tag shows that the marker may stand inside other
        // text.
        QTest::newRow("up to date") << "<p>VERSION=3.1.12,</p>" << latest << info;
        QTest::newRow("newer revision") << "VERSION=3.1.13," << announce("3.1.13") << info;
        QTest::newRow("newer major") << "VERSION=4.0.0,x" << announce("4.0.0") << info;
        // As text "3.1.9" sorts after "3.1.12", because 9 comes after 1; as numbers 9 is below 12,
        // so nothing is announced.
        QTest::newRow("older: 3.1.9 is not new") << "VERSION=3.1.9," << latest << info;
        QTest::newRow("older minor") << "VERSION=3.0.99," << latest << info;
        const int critical = int(PromptIcon::Critical);
        // The version alone would be announced, so the error mark must be looked for even when a
        // good version is present.
        QTest::newRow("error wins") << "VERSION=9.9.9, >Error<" << failed << critical;
        // The reply is 3,014 bytes, 3,000 of filler and 14 of version text, and must be read to
        // its end. The last row, with 5,014 bytes, lies beyond the limit and must fail.
        QTest::newRow("over 2,048 bytes")
            << QString(3000, QLatin1Char('x')) + "VERSION=3.2.0," << announce("3.2.0") << info;
        // Only a well-formed version is announced; whatever else comes back is told as a failed check.
        QTest::newRow("not three numbers") << "VERSION=3.2beta," << failed << critical;
        QTest::newRow("markup as the version")
            << "VERSION=<a href=\"http://x.example\">9.9.9</a>," << failed << critical;
        QTest::newRow("markup inside a number") << "VERSION=9.<b>9</b>.9," << failed << critical;
        // QString::toInt accepts a leading plus sign, so the conversion alone would not turn this
        // row down.
        QTest::newRow("signed number") << "VERSION=+4.0.0," << failed << critical;
        QTest::newRow("blank in a number") << "VERSION=4. 0.0," << failed << critical;
        // The comma proves that the number is complete: 3.1.13 cut short could otherwise pass for
        // 3.1.1.
        QTest::newRow("no comma") << "VERSION=3.1.13" << failed << critical;
        QTest::newRow("no version") << "<html>Site under maintenance</html>" << failed << critical;
        QTest::newRow("empty") << "" << failed << critical;
        QTest::newRow("over 4 KiB") << QString(5000, QLatin1Char('x')) + "VERSION=3.2.0," << failed
                                    << critical;
    }
    void replies() {
        QFETCH(QString, reply);
        QFETCH(QString, message);
        QFETCH(int, icon);
        ReplyServer server({QStringLiteral("--reply"), reply});
        qputenv("KRINGLET_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1/cgi-local/KRNG_versioncheck.cgi")
                                           .arg(server.port)
                                           .toLatin1());
        RecordingPrompt prompt;
        UpdateCheck check(prompt);
        // The spy has to exist before the check starts, since finished can be emitted inside the
        // call, as plainHttpElsewhereIsRefused() shows.
        QSignalSpy done(&check, &UpdateCheck::finished);
        check.checkForNewVersion(false);
        // Runs the event loop until finished arrives. Only a signal emitted during the wait
        // counts, so a check that ended inside the call would fail here.
        QVERIFY(done.wait(10000));
        QCOMPARE(prompt.lastText(), message);
        // Taking the last element of an empty list is undefined, so the icon is only looked at
        // when a message is expected.
        if (!message.isEmpty())
            QCOMPARE(int(prompt.messages.back().icon), icon);
        const QJsonObject request = server.request();
        QCOMPARE(request["path"].toString(), QStringLiteral("/cgi-local/KRNG_versioncheck.cgi"));
        // No personal data leaves the machine.
        QCOMPARE(request["body"].toString(), QStringLiteral("UserEmail="));
        QCOMPARE(request["agent"].toString(), QStringLiteral("http generic"));
        QCOMPARE(request["type"].toString(), QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(request["cache"].toString(), QStringLiteral("no-cache"));
    }

    void aServerThatNeverAnswersTimesOut() {
        ReplyServer server({QStringLiteral("--silent")});
        qputenv("KRINGLET_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1/c").arg(server.port).toLatin1());
        RecordingPrompt prompt;
        UpdateCheck check(prompt);
        // Half a second is well below the five seconds the spy waits, so it is the checker's own
        // time-out that ends the test.
        check.setTimeout(500);
        QSignalSpy done(&check, &UpdateCheck::finished);
        check.checkForNewVersion(false);
        QVERIFY(done.wait(5000));
        // No answer within the time-out is told as no connection.
        QCOMPARE(prompt.lastText(),
                 QStringLiteral("Check For Updated Version of Kringlet\nFailed: You do not "
                                "appear to be connected to the internet\n"));
    }

    // A redirect is not followed (nothing is posted elsewhere), and an endless answer is not read on; the
    // organiser is told that the check failed.
    void hostileServers() {
        // Started first because its port goes into the redirect target. It offers 9.9.9, so
        // following the redirect would show both as an announcement and in its record.
        ReplyServer elsewhere({QStringLiteral("--reply"), QStringLiteral("VERSION=9.9.9,")});
        ReplyServer redirecting(
            {QStringLiteral("--redirect"), QStringLiteral("http://127.0.0.1:%1/c").arg(elsewhere.port)});
        ReplyServer endless({QStringLiteral("--endless")});
        // Goes through pointers because a ReplyServer, holding a QProcess, cannot be copied into
        // the list.
        for (const ReplyServer* server : {&redirecting, &endless}) {
            qputenv("KRINGLET_UPDATE_URL",
                    QStringLiteral("http://127.0.0.1:%1/c").arg(server->port).toLatin1());
            RecordingPrompt prompt;
            UpdateCheck check(prompt);
            QSignalSpy done(&check, &UpdateCheck::finished);
            check.checkForNewVersion(false);
            QVERIFY(done.wait(10000));
            // Breaking off an answer must not be reported twice, once for the abort and once for
            // the failed check.
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(prompt.lastText(),
                     QStringLiteral("Check For Updated Version of Kringlet\nFailed: Unable to "
                                    "verify current version number\nTry again later\n"));
            QCOMPARE(prompt.messages.back().icon, PromptIcon::Critical);
        }
        QVERIFY(elsewhere.request().isEmpty());
    }

    // Plain HTTP goes only to this machine.
    void plainHttpElsewhereIsRefused() {
        qputenv("KRINGLET_UPDATE_URL", QByteArrayLiteral("http://updates.example.org/c"));
        RecordingPrompt prompt;
        UpdateCheck check(prompt);
        QSignalSpy done(&check, &UpdateCheck::finished);
        check.checkForNewVersion(true);
        // No event loop has run since the call, so the refusal must emit finished before
        // checkForNewVersion() returns, even in the quiet mode that shows no message.
        QCOMPARE(done.size(), 1);
        QVERIFY(prompt.messages.isEmpty());
        // Asked from the menu, the organiser hears that the check failed.
        check.checkForNewVersion(false);
        QCOMPARE(done.size(), 2);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.back().icon, PromptIcon::Critical);
    }

    // A text is a version only when it is three numbers, whatever it is compared with and in which order.
    void versionsCompareAsNumbers_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order"); // 2 when the texts cannot be compared
        QTest::newRow("minor as a number") << "1.2.3"
                                           << "1.10.0" << -1;
        QTest::newRow("equal") << "2.0.0"
                               << "2.0.0" << 0;
        QTest::newRow("newer") << "3.0.1"
                               << "3.0.0" << 1;
        // Comparing from the left would settle this at the minor number, 2 against 10, and return
        // -1 without seeing the x. Expecting 2 means that both texts are checked whole before they
        // are compared.
        QTest::newRow("broken revision after a deciding minor") << "1.2.x"
                                                                << "1.10.0" << 2;
        QTest::newRow("broken revision, other side") << "1.10.0"
                                                     << "1.2.x" << 2;
        QTest::newRow("two parts") << "1.2"
                                   << "1.2.0" << 2;
    }
    void versionsCompareAsNumbers() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        const std::optional<int> result = UpdateCheck::compareVersions(left, right);
        // An empty result becomes 2, which lies outside the orders -1, 0 and 1 and so cannot be
        // mistaken for one.
        QCOMPARE(result.value_or(2), order);
    }

    // The host keeps its port and the path keeps its leading slash. An address without a slash
    // after the host is refused rather than given the path "/".
    void splitUrl() {
        QString host;
        QString path;
        QVERIFY(
            UpdateCheck::splitUrl(QStringLiteral("http://www.example.org/cgi-local/a/b.cgi"), host, path));
        QCOMPARE(host, QStringLiteral("www.example.org"));
        QCOMPARE(path, QStringLiteral("/cgi-local/a/b.cgi"));
        QVERIFY(UpdateCheck::splitUrl(QStringLiteral("http://h:8080/"), host, path));
        QCOMPARE(host, QStringLiteral("h:8080"));
        QCOMPARE(path, QStringLiteral("/"));
        QVERIFY(!UpdateCheck::splitUrl(QStringLiteral("http://hostonly"), host, path));
    }
};

KRNG_TEST_MAIN(TestUpdateCheck, QCoreApplication)
#include "tst_updatecheck.moc"
