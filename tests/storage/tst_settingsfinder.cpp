/*
 * Runs searches of the settings finder against a DNS server and an HTTPS server started as child
 * processes on loopback. initTestCase writes the DNS records and starts the DNS server, which
 * serves all the tests; the HTTPS server is started by the tests that need it, as its behaviour is
 * set on its command line. A Network value tells the finder which nameserver, port and CA file to
 * use, and the answer returns through the found signal. The mail exchanger record of localhost is
 * the fallback that reveals when an autoconfig file was passed over.
 */
#include "storage/AutoconfigFile.h"
#include "storage/SettingsFinder.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

// Lets the enum be used as a test column and be fetched again with QFETCH.
Q_DECLARE_METATYPE(FoundSettings::Source)

namespace {
// A helper program of tests/support that prints "READY [port]" once it listens and stops when its input
// closes; port() is 0 when it did not start.
class LoopbackServer {
public:
    // Blocks until the helper reports READY, and gives up when it ends or stays silent for 15
    // seconds.
    LoopbackServer(const QString& script, const QStringList& arguments) {
        // Errors of the helper show up in the test's own output, while its standard output stays
        // readable here for the READY line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QStringLiteral(KRNG_SOURCE_DIR "/tests/support/") + script} + arguments);
        while (m_process.waitForReadyRead(15000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("READY")) {
                m_ready = true;
                // Skips the six characters of "READY ": "READY 8443" gives 8443, and a bare
                // "READY" gives 0. A helper that names no port is therefore checked with
                // isReady(), not with port().
                m_port = line.mid(6).toInt();
                break;
            }
        }
    }
    // Closing the input asks the helper to stop, and it is killed if it has not done so in 5
    // seconds. The last wait lets a killed process end before QProcess is destroyed.
    ~LoopbackServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    bool isReady() const { return m_ready; }
    quint16 port() const { return quint16(m_port); }

private:
    QProcess m_process;
    bool m_ready = false;
    int m_port = 0;
};

// Runs one search to its end and returns its settings, or default ones when no answer comes within
// 30 seconds or more than one has come.
FoundSettings findFor(const QString& address, const SettingsFinder::Network& network) {
    SettingsFinder finder(network);
    QSignalSpy found(&finder, &SettingsFinder::found);
    finder.find(address);
    // wait() only notices a signal sent while it is waiting, so this relies on find() never
    // answering before it returns, even for an address without a domain.
    if (!found.wait(30000) || found.size() != 1)
        return {};
    return found[0][1].value<FoundSettings>();
}
} // namespace

// The settings finder against a DNS server and an HTTPS server of its own on loopback.
class TestSettingsFinder : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QHostAddress m_nameserver;
    // Declared after m_folder and so destroyed before it: the server stops before the folder with
    // its records is removed.
    std::unique_ptr<LoopbackServer> m_dns;

private Q_SLOTS:
    void initTestCase() {
        qRegisterMetaType<FoundSettings>();
        // Service records are listed as priority, weight, port and target, mail exchangers as
        // priority and host. Each domain serves a different case, and a change here has to be
        // matched in the rows below.
        const QJsonObject records = QJsonDocument::fromJson(R"({
            "_submissions._tcp.srv.example.test": [["SRV", 10, 1, 465, "smtps.srv.example.test."],
                                                   ["SRV", 20, 1, 465, "backup.srv.example.test."]],
            "_submission._tcp.srv.example.test": [["SRV", 0, 1, 587, "plain.srv.example.test."]],
            "_submissions._tcp.dot.example.test": [["SRV", 0, 0, 0, "."]],
            "_submission._tcp.dot.example.test": [["SRV", 10, 1, 587, "slow.dot.example.test."],
                                                  ["SRV", 5, 1, 587, "mail.dot.example.test."],
                                                  ["SRV", 5, 9, 2525, "heavy.dot.example.test."]],
            "hosted.example.test": [["MX", 10, "hosted-example-test.mail.protection.outlook.com."]],
            "xn--bcher-kva.example.test": [["MX", 20, "alt1.aspmx.l.google.com."],
                                           ["MX", 10, "mx.elsewhere.example."]],
            "localhost": [["MX", 10, "aspmx.l.google.com."]]
        })")
                                        .object();
        QFile file(m_folder.filePath(QStringLiteral("records.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(records).toJson());
        file.close();
        auto* random = QRandomGenerator::global();
        // The port is fixed at 53, so test runs going on at once keep apart by address. bounded()
        // leaves out its upper end, which makes each random part 1 to 249.
        m_nameserver = QHostAddress(QStringLiteral("127.%1.%2.%3")
                                        .arg(random->bounded(1, 250))
                                        .arg(random->bounded(1, 250))
                                        .arg(random->bounded(1, 250)));
        m_dns = std::make_unique<LoopbackServer>(
            QStringLiteral("dns_server.py"),
            QStringList{"--address", m_nameserver.toString(), "--records", file.fileName()});
        // A failure in initTestCase makes Qt Test skip the remaining tests, so none of them runs
        // without its nameserver.
        QVERIFY2(m_dns->isReady(), "the DNS server needs python3-dnslib and UDP port 53 on loopback");
    }

    // The table first, then the service records, then the mail exchangers; never a half answer.
    void settingsFromTheTableAndTheDns_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<FoundSettings::Source>("source");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("encryption");
        QTest::addColumn<int>("signIn");
        using S = FoundSettings::Source;
        // These enums travel as int, as only Source is declared as a metatype above.
        const int startTls = int(MailProvider::Encryption::StartTls);
        const int tls = int(MailProvider::Encryption::Tls);
        const int password = int(MailProvider::SignIn::Password);
        // The capital letters check that the domain is matched without regard to case.
        QTest::newRow("table") << "santa@GMX.de" << S::ProviderTable << "mail.gmx.net:587" << startTls
                               << password;
        // The plain submission record has the better priority, 0 against 10, yet submissions wins
        // because its kind is taken first. Within that kind, priority 10 beats the backup's 20.
        QTest::newRow("submissions first") << "santa@srv.example.test" << S::ServiceRecord
                                           << "smtps.srv.example.test:465" << tls << password;
        // The target "." says that the submissions service is not offered, so the submission
        // records count. Priority 5 beats 10 and rules out "slow"; of the two left, weight 9 beats
        // 1, which gives "heavy" on port 2525.
        QTest::newRow("no submissions, best submission")
            << "santa@dot.example.test" << S::ServiceRecord << "heavy.dot.example.test:2525" << startTls
            << password;
        QTest::newRow("Microsoft 365 by MX")
            << "santa@hosted.example.test" << S::MailExchanger << "smtp.office365.com:587" << startTls
            << int(MailProvider::SignIn::Microsoft);
        // The records hold the domain in its ASCII form, xn--bcher-kva, so the finder must convert
        // it before asking. The exchanger with the best priority, 10, is not Google's; the one
        // with 20 still has to be recognised.
        QTest::newRow("international domain, Google by MX")
            << QString::fromUtf8("santa@bücher.example.test") << S::MailExchanger << "smtp.gmail.com:587"
            << startTls << int(MailProvider::SignIn::Google);
        QTest::newRow("nothing") << "santa@nothing.example.test" << S::Nothing << "" << startTls << password;
        QTest::newRow("no domain") << "santa" << S::Nothing << "" << startTls << password;
    }
    void settingsFromTheTableAndTheDns() {
        QFETCH(QString, address);
        QFETCH(FoundSettings::Source, source);
        QFETCH(QString, server);
        QFETCH(int, encryption);
        QFETCH(int, signIn);
        SettingsFinder::Network network;
        network.nameserver = m_nameserver;
        network.timeoutMs = 5000;
        const FoundSettings found = findFor(address, network);
        QCOMPARE(found.source, source);
        QCOMPARE(found.server, server);
        QCOMPARE(int(found.encryption), encryption);
        QCOMPARE(int(found.signIn), signIn);
        // Even a search that finds nothing must have a text to show about its origin.
        QVERIFY(!found.origin().isEmpty());
    }

    // The autoconfig file over HTTPS: used when good, passed over (on to the mail exchangers) when it is
    // not XML, too large or sent to another host.
    void settingsFromTheAutoconfigFile_data() {
        QTest::addColumn<QString>("serve");
        QTest::addColumn<FoundSettings::Source>("source");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("login");
        using S = FoundSettings::Source;
        // The login name also tells the sources apart: the file supplies "santa", while the
        // fallback to the mail exchanger leaves it empty.
        QTest::newRow("good") << "good" << S::Autoconfig << "submit.localhost:587"
                              << "santa";
        QTest::newRow("redirect on the same host") << "same-host" << S::Autoconfig << "submit.localhost:587"
                                                   << "santa";
        QTest::newRow("redirect to another host") << "other-host" << S::MailExchanger << "smtp.gmail.com:587"
                                                  << "";
        QTest::newRow("malformed") << "malformed" << S::MailExchanger << "smtp.gmail.com:587"
                                   << "";
        QTest::newRow("huge") << "huge" << S::MailExchanger << "smtp.gmail.com:587"
                              << "";
    }
    void settingsFromTheAutoconfigFile() {
        QFETCH(QString, serve);
        QFETCH(FoundSettings::Source, source);
        QFETCH(QString, server);
        QFETCH(QString, login);
        LoopbackServer https(
            QStringLiteral("autoconfig_server.py"),
            {"--cert", SmtpTestServer::certificate(), "--key", SmtpTestServer::key(), "--serve", serve});
        QVERIFY(https.port() != 0);
        SettingsFinder::Network network;
        network.nameserver = m_nameserver;
        // The server's own certificate serves as the CA file, which is what lets the HTTPS
        // connection be accepted.
        network.caFile = SmtpTestServer::certificate();
        network.httpsPort = https.port();
        network.timeoutMs = 5000;
        const FoundSettings found = findFor(QStringLiteral("santa@localhost"), network);
        QCOMPARE(found.source, source);
        QCOMPARE(found.server, server);
        QCOMPARE(found.loginName, login);
    }

    // Without the CA, the same good file is not trusted.
    void anUntrustedServerIsNotBelieved() {
        LoopbackServer https(
            QStringLiteral("autoconfig_server.py"),
            {"--cert", SmtpTestServer::certificate(), "--key", SmtpTestServer::key(), "--serve", "good"});
        QVERIFY(https.port() != 0);
        // Differs from the "good" row in leaving caFile unset, so the fallback to the mail
        // exchanger can only be due to the certificate.
        SettingsFinder::Network network;
        network.nameserver = m_nameserver;
        network.httpsPort = https.port();
        network.timeoutMs = 5000;
        QCOMPARE(findFor(QStringLiteral("santa@localhost"), network).source,
                 FoundSettings::Source::MailExchanger);
    }

    // A new search drops the one under way: only the last address is answered.
    void aNewSearchReplacesTheLast() {
        SettingsFinder::Network network;
        network.nameserver = m_nameserver;
        SettingsFinder finder(network);
        QSignalSpy found(&finder, &SettingsFinder::found);
        finder.find(QStringLiteral("santa@srv.example.test"));
        // No event loop runs between the two calls, so the first search is still under way when
        // the second replaces it.
        finder.find(QStringLiteral("santa@me.com"));
        QVERIFY(found.wait(10000));
        // Leaves time for a late answer from the dropped search, which would raise the count to
        // two.
        QTest::qWait(300);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0][0].toString(), QStringLiteral("santa@me.com"));
        QCOMPARE(found[0][1].value<FoundSettings>().server, QStringLiteral("smtp.mail.me.com:587"));
    }
};

KRNG_TEST_MAIN(TestSettingsFinder, QCoreApplication)
#include "tst_settingsfinder.moc"
