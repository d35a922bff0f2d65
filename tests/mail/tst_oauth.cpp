/*
 * Signs in at a loopback authorization server and then sends mail through a loopback SMTP server
 * with the token that came of it. A test starts the authorization server first, because the SMTP
 * server is given its token file and the settings take both addresses. Sign-in opens its page
 * through QDesktopServices, which is routed to a browser object here, and leaves a refresh token
 * in the keyring; a delivery later trades that for an access token. Counts of token requests,
 * received messages and recorded login attempts then show which path was taken.
 */
#include "mail/SaslBearer.h"
#include "mail/SmtpDelivery.h"
#include "mail/SmtpTestMessage.h"
#include "storage/OAuthAccess.h"
#include "storage/OAuthProfile.h"
#include "storage/OAuthSignIn.h"
#include "storage/PasswordVault.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsDialog.h"
#include "storage/SettingsStore.h"
#include "support/HeadlessBrowser.h"
#include "support/Keyring.h"
#include "support/OAuthTestServer.h"
#include "support/OpenedUrls.h"
#include "support/RecordingPrompt.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {
// The settings of an organiser who signs in with Microsoft, pointed at the loopback servers.
AppSettings signInSettings(const SmtpTestServer& smtp, const OAuthTestServer& oauth) {
    AppSettings settings;
    useSmtpServer(settings, QStringLiteral("127.0.0.1:%1").arg(smtp.port()));
    settings.signInMethod = SignInMethod::Microsoft;
    settings.microsoftClientId = QLatin1String(OAuthTestServer::ClientId);
    settings.oauthAuthorizationUrl = oauth.authorizationUrl();
    settings.oauthTokenUrl = oauth.tokenUrl();
    return settings;
}

QStringList smtpArguments(const OAuthTestServer& oauth, const QString& mechanisms,
                          const QString& authRecord) {
    // The token file ties the two servers together: what the authorization server issues or
    // expires decides which token logins the SMTP server accepts. Login attempts go to authRecord,
    // one JSON object per line.
    return {"--auth",       "santa@example.org:unused", "--mechanisms",
            mechanisms,     "--oauth-tokens",           oauth.tokensPath(),
            "--oauth-user", "santa@example.org",        "--auth-record",
            authRecord};
}

// Opens the delivery, sends one message and closes it; empty when the server accepted it, else the refusal.
QString sendOne(SmtpDelivery& delivery, MailDelivery::Refusal* refusal = nullptr) {
    // Stays if the timer ends the loop, so a timeout cannot be taken for success, which is the
    // empty string.
    QString reason = QStringLiteral("no answer");
    QEventLoop loop;
    // Ends the connections when the function returns. The lambdas refer to its locals, and a test
    // sends more than once through the same delivery, so without this a later signal would reach
    // variables that are gone.
    QObject context;
    QObject::connect(&delivery, &MailDelivery::opened, &context, [&] {
        MimeMessage message;
        message.fromName = message.toName = QStringLiteral("Santa");
        message.fromAddress = message.toAddress = QStringLiteral("santa@example.org");
        message.subject = QStringLiteral("Hello");
        message.body = QStringLiteral("Ho ho ho");
        delivery.submit(message);
    });
    // Acceptance alone does not end the wait: the reason is cleared only at closed, after the
    // session has been wound down.
    QObject::connect(&delivery, &MailDelivery::accepted, &context, [&] { delivery.close(); });
    QObject::connect(&delivery, &MailDelivery::closed, &context, [&] {
        reason.clear();
        loop.quit();
    });
    QObject::connect(&delivery, &MailDelivery::refused, &context,
                     [&](MailDelivery::Refusal why, const QString& text) {
                         reason = text;
                         if (refusal)
                             *refusal = why;
                         loop.quit();
                     });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    delivery.open();
    loop.exec();
    return reason;
}

// A file that cannot be opened gives an empty list, the normal state before the first login, as
// init() removes the record. Blank lines are passed over, while a line that is not JSON would
// count as an empty object.
QList<QJsonObject> jsonLines(const QString& path) {
    QList<QJsonObject> lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}
} // namespace

// Signing in at the provider (OAuth 2.0 with PKCE) and sending with its token, against a loopback
// authorization server and a loopback SMTP server that checks the tokens.
class TestOAuth : public QObject {
    Q_OBJECT

    FollowingBrowser m_browser;
    QTemporaryDir m_folder;

    // Signs in through the browser seam; the error text, empty on success.
    QString signIn(const AppSettings& settings, QString* account = nullptr) {
        OAuthSignIn signIn;
        // Made before start(), so that the signal cannot be missed. It carries the success flag,
        // the account and the error text, in that order.
        QSignalSpy finished(&signIn, &OAuthSignIn::finished);
        signIn.start(OAuthProfile::forSettings(settings));
        if (!finished.wait(30000))
            return QStringLiteral("no answer");
        if (account)
            *account = finished.at(0).at(1).toString();
        return finished.at(0).at(0).toBool() ? QString() : finished.at(0).at(2).toString();
    }

    QString authRecord() const { return m_folder.filePath(QStringLiteral("auth.jsonl")); }

private Q_SLOTS:
    // Qt hands http URLs to the object's "open" slot instead of starting a browser. It does not
    // own the object, so cleanupTestCase() takes the handler off while m_browser still exists.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    // Runs before each test and each data row, so that attempts are counted from zero. Where there
    // is no file yet, remove() fails and that is ignored.
    void init() { QFile::remove(authRecord()); }

    // The encodings against the examples the RFCs give.
    void theMessagesFollowTheStandards() {
        // The S256 challenge as Python's hashlib computes it.
        QCOMPARE(OAuthSignIn::challengeOf("dBjftJeZ4CVP-mJ0BhYhj9Dl3eJMdCL-wYfE1fRXY3E"),
                 QByteArray("9F-cw_iFnPiFdjRYyWfZ285jLZFc6vCipb-NMk5HFgA"));
        // 43 characters is the shortest verifier PKCE allows, and what 32 octets give in base64url
        // without padding. The second call must differ, as the verifier has to be new for each
        // sign-in.
        const QByteArray verifier = OAuthSignIn::makeVerifier();
        QCOMPARE(verifier.size(), 43);
        QVERIFY(verifier != OAuthSignIn::makeVerifier());
        // The expected literal must stay broken before "auth": the letter a is a hexadecimal
        // digit, so \x01auth in one piece would be read as the octet \x1a followed by "uth".
        QCOMPARE(SaslBearer::oauthBearer(QStringLiteral("user@example.com"),
                                         QStringLiteral("server.example.com"), 143,
                                         QStringLiteral("vF9dft4qmTc2Nvb3RlckBhbHRhdmlzdGEuY29tCg==")),
                 QByteArray("n,a=user@example.com,\x01host=server.example.com\x01port=143\x01"
                            "auth=Bearer vF9dft4qmTc2Nvb3RlckBhbHRhdmlzdGEuY29tCg==\x01\x01"));
        // A comma ends a field and an equals sign starts an escape, so in the user name they
        // become =2C and =3D. The first 13 characters are "n,a=" and the 9 of the escaped name.
        QCOMPARE(SaslBearer::oauthBearer(QStringLiteral("a,b=c"), QStringLiteral("h"), 1, QStringLiteral("t"))
                     .left(13),
                 QByteArray("n,a=a=2Cb=3Dc"));
        QCOMPARE(SaslBearer::xoauth2(QStringLiteral("someuser@example.com"),
                                     QStringLiteral("ya29.vF9dft4qmTc2Nvb3RlckBhbHRhdmlzdGEuY29tCg"))
                     .toBase64(),
                 QByteArray("dXNlcj1zb21ldXNlckBleGFtcGxlLmNvbQFhdXRoPUJlYXJlciB5YTI5LnZGOWRmdDRxbVRjMk52YjNS"
                            "bGNrQmhiSFJoZG1semRHRXVZMjl0Q2cBAQ=="));
    }

    void profilesNeedAClientIdAndSafeAddresses() {
        AppSettings settings;
        settings.signInMethod = SignInMethod::Google;
        OAuthProfile google = OAuthProfile::forSettings(settings);
        QCOMPARE(google.scope.split(' ').first(), QStringLiteral("https://mail.google.com/"));
        // With no client ID in the settings the built-in one is used; an ID set there goes before
        // it and is trimmed of spaces.
        QCOMPARE(google.clientId, OAuthProfile::builtInClientId(SignInMethod::Google));
        settings.googleClientId = QStringLiteral(" own-app ");
        QCOMPARE(OAuthProfile::forSettings(settings).clientId, QStringLiteral("own-app"));
        QVERIFY(OAuthProfile::forSettings(settings).problem().isEmpty());
        // The ID set for Google does not count here, as each provider has its own setting.
        // offline_access is the scope that makes Microsoft issue a refresh token.
        settings.signInMethod = SignInMethod::Microsoft;
        const OAuthProfile microsoft = OAuthProfile::forSettings(settings);
        QVERIFY(microsoft.scope.contains(QLatin1String("https://outlook.office.com/SMTP.Send")));
        QVERIFY(microsoft.scope.contains(QLatin1String("offline_access")));
        QCOMPARE(microsoft.tokenUrl.host(), QStringLiteral("login.microsoftonline.com"));
        if (OAuthProfile::builtInClientId(SignInMethod::Microsoft).isEmpty())
            QVERIFY(microsoft.problem().contains(QLatin1String("client ID")));
        // The ID is filled in first, so that a missing one cannot be the problem reported. Plain
        // http is refused for this host, while the loopback addresses in the other tests pass.
        settings.microsoftClientId = QStringLiteral("own-app");
        settings.oauthTokenUrl = QStringLiteral("http://login.example.com/token");
        QVERIFY(OAuthProfile::forSettings(settings).problem().contains(QLatin1String("https")));
    }

    void signInThenSend_data() {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("used");
        QTest::newRow("OAUTHBEARER") << "OAUTHBEARER"
                                     << "OAUTHBEARER";
        QTest::newRow("XOAUTH2") << "XOAUTH2"
                                 << "XOAUTH2";
        // XOAUTH2 is listed first, so taking the first offer would fail this row.
        QTest::newRow("both, the standard preferred") << "XOAUTH2,OAUTHBEARER"
                                                      << "OAUTHBEARER";
    }
    // Signing in keeps the refresh token in the keyring, never the session log; a run renews the access
    // token first and logs in with it. When the server refuses it as expired, it is renewed once.
    void signInThenSend() {
        QFETCH(QString, offered);
        QFETCH(QString, used);
        OAuthTestServer oauth;
        QVERIFY(oauth.port() > 0);
        SmtpTestServer smtp(smtpArguments(oauth, offered, authRecord()));
        QVERIFY(smtp.port() > 0);
        AppSettings settings = signInSettings(smtp, oauth);

        QString account;
        const QString error = signIn(settings, &account);
        // An error that names the keyring is a matter of the machine, not of the sign-in, so it
        // goes to the macro; any other error fails in the comparison after it.
        REQUIRE_KEYRING(error.contains(QLatin1String("keyring")) ? error : QString());
        QCOMPARE(error, QString());
        QCOMPARE(account, QStringLiteral("santa@example.org"));
        QVERIFY(m_browser.lastPage.contains("Kringlet is signed in"));
        QCOMPARE(m_browser.urls.last().host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(oauth.tokenRequests(QStringLiteral("authorization_code")), 1);
        // A separate vault object reads the token back, which shows that it was stored and not
        // just held by the sign-in. The result comes by signal, hence the spy.
        PasswordVault vault(SettingKey::SMTPRefreshToken, nullptr);
        QSignalSpy read(&vault, &PasswordVault::readFinished);
        vault.read();
        QVERIFY(read.wait(20000));
        const QString refreshToken = read.at(0).at(0).toString();
        QVERIFY(refreshToken.startsWith(QLatin1String("rt-")));

        SmtpDelivery delivery(settings, QStringLiteral("Test "));
        QCOMPARE(sendOne(delivery), QString());
        // The new delivery holds no access token, so it trades the refresh token for one before
        // logging in.
        QCOMPARE(oauth.tokenRequests(QStringLiteral("refresh_token")), 1);
        QCOMPARE(smtp.received().size(), 1);
        QCOMPARE(smtp.received().first()["mechanism"].toString(), used);
        // Both kinds of token must stay out of the log; the test server's access tokens start with
        // "at-" and its refresh tokens with "rt-".
        QVERIFY(!delivery.conversation().contains(refreshToken));
        QVERIFY(!delivery.conversation().contains(QLatin1String("at-")));

        // The access token expires while the delivery still holds it: the server's error challenge is
        // answered, the token renewed once, and the message goes.
        QVERIFY(oauth.command("expire"));
        // The same delivery object has to be used again: a new one would fetch a fresh token and
        // never present the expired one.
        QCOMPARE(sendOne(delivery), QString());
        QCOMPARE(smtp.received().size(), 2);
        QCOMPARE(oauth.tokenRequests(QStringLiteral("refresh_token")), 2);
        const QList<QJsonObject> tries = jsonLines(authRecord());
        // Attempt 0 belongs to the first message, 1 is the expired token being refused, and 2 is
        // the renewed one.
        QCOMPARE(tries.size(), 3);
        QCOMPARE(tries.at(1)["ok"].toBool(), false);
        // The client must answer the error challenge before the server gives its final refusal,
        // and the answer depends on the mechanism.
        QCOMPARE(tries.at(1)["answer"].toString(),
                 QLatin1String(SaslBearer::errorChallengeAnswer(used == "OAUTHBEARER")));
        QVERIFY(tries.at(2)["ok"].toBool());

        // Revoked at the provider: the organiser is told to sign in again.
        QVERIFY(oauth.command("revoke"));
        // Starts as a value other than the expected one, so that the check below passes only if
        // the refusal sets it.
        MailDelivery::Refusal refusal = MailDelivery::Refusal::Transient;
        const QString reason = sendOne(delivery, &refusal);
        QVERIFY2(reason.contains(QLatin1String("Sign in again")), qPrintable(reason));
        QCOMPARE(refusal, MailDelivery::Refusal::Settings);
        QCOMPARE(smtp.received().size(), 2);
        QCOMPARE(oauth.tokenRequests(QStringLiteral("refresh_token"), QStringLiteral("invalid_grant")), 1);
    }

    // A provider that does not sign the organiser in, and a server that takes no token, are named.
    void refusalsAreNamed() {
        OAuthTestServer denying({"--deny"});
        SmtpTestServer smtp(smtpArguments(denying, QStringLiteral("LOGIN"), authRecord()));
        AppSettings settings = signInSettings(smtp, denying);
        QVERIFY(signIn(settings).contains(QLatin1String("The user declined.")));
        QCOMPARE(denying.tokenRequests(QStringLiteral("authorization_code")), 0);

        OAuthTestServer oauth;
        // This sign-in succeeds, so what fails below is the server's offer, LOGIN alone, and not a
        // missing token.
        settings = signInSettings(smtp, oauth);
        const QString error = signIn(settings);
        REQUIRE_KEYRING(error.contains(QLatin1String("keyring")) ? error : QString());
        QCOMPARE(error, QString());
        SmtpDelivery delivery(settings, QStringLiteral("Test "));
        MailDelivery::Refusal refusal = MailDelivery::Refusal::Transient;
        QVERIFY(sendOne(delivery, &refusal).contains(QLatin1String("OAUTHBEARER or XOAUTH2")));
        QCOMPARE(refusal, MailDelivery::Refusal::Settings);
    }

    // Setup: choosing Microsoft puts "Sign in..." in the password box's place; signing in through the
    // browser shows who is signed in, Send Test Message works with the token, and Save keeps the choice.
    void setupSignsInAndTests() {
        OAuthTestServer oauth;
        SmtpTestServer smtp(smtpArguments(oauth, QStringLiteral("XOAUTH2"), authRecord()));
        RecordingPrompt prompt;
        AppSettings settings;
        settings.oauthAuthorizationUrl = oauth.authorizationUrl();
        settings.oauthTokenUrl = oauth.tokenUrl();
        settings.timeoutSeconds = 5;
        settings.passwordKnown = true;
        SettingsDialog dialog(settings, prompt, QString(), nullptr, &SmtpTestMessage::send);
        child<QRadioButton>(dialog, "optSend1")->setChecked(true);
        child<QComboBox>(dialog, "cboSMTPServer")
            ->setCurrentText(QStringLiteral("127.0.0.1:%1").arg(smtp.port()));
        child<QLineEdit>(dialog, "txtUserName")->setText(QStringLiteral("Santa Claus"));
        child<QLineEdit>(dialog, "txtAccountName")->setText(QStringLiteral("santa@example.org"));
        child<QCheckBox>(dialog, "chkServerRequiresAuthentication")->setChecked(true);
        auto* password = child<QLineEdit>(dialog, "txtAccountPassword");
        auto* signInButton = child<QPushButton>(dialog, "cmdSignIn");
        auto* status = child<QLabel>(dialog, "lblSignedIn");
        // The dialog is not shown, so isVisible() would be false for all of it; isVisibleTo() asks
        // whether the widget would appear if the dialog did.
        QVERIFY(password->isVisibleTo(&dialog));
        QVERIFY(!signInButton->isVisibleTo(&dialog));
        auto* method = child<QComboBox>(dialog, "cboSignIn");
        method->setCurrentIndex(method->findData(int(SignInMethod::Microsoft)));
        QVERIFY(!password->isVisibleTo(&dialog));
        QVERIFY(signInButton->isVisibleTo(&dialog));
        QCOMPARE(signInButton->text(), QStringLiteral("Sign in..."));
        QCOMPARE(status->text(), QStringLiteral("Not signed in"));
        child<QLineEdit>(dialog, "txtClientId")->setText(QLatin1String(OAuthTestServer::ClientId));
        signInButton->click();
        // Waits for either outcome, so that a machine without a keyring gets to the macro at once
        // instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(QLatin1String("Signed in")) ||
                                     status->text().contains(QLatin1String("keyring")),
                                 20000);
        REQUIRE_KEYRING(status->text().contains(QLatin1String("keyring")) ? status->text() : QString());
        QCOMPARE(status->text(), QStringLiteral("Signed in as santa@example.org"));

        // Pressed before Save, so the test message has to go by what is in the dialog, not by
        // stored settings.
        child<QPushButton>(dialog, "cmdSendTest")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages.isEmpty(), 20000);
        QVERIFY2(prompt.lastText().startsWith(QLatin1String("The test message was sent to")),
                 qPrintable(prompt.lastText()));
        QCOMPARE(smtp.received().size(), 1);
        QCOMPARE(smtp.received().first()["mechanism"].toString(), QStringLiteral("XOAUTH2"));

        child<QPushButton>(dialog, "cmdSaveSettings")->click();
        QCOMPARE(settings.signInMethod, SignInMethod::Microsoft);
        const AppSettings stored = SettingsStore::load();
        QCOMPARE(stored.signInMethod, SignInMethod::Microsoft);
        QCOMPARE(stored.signedInAccount, QStringLiteral("santa@example.org"));
        QCOMPARE(stored.microsoftClientId, QLatin1String(OAuthTestServer::ClientId));
        // The refresh token is in the keyring, not the settings file.
        QFile file(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brindlework"),
                             QStringLiteral("Kringlet"))
                       .fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Finding the account shows that this is the right file and already written, without which
        // the absence of "rt-" would prove nothing.
        QVERIFY(written.contains("santa@example.org"));
        QVERIFY(!written.contains("rt-"));
    }

    // Once, the real browser: headless Chromium follows the provider's redirect to the program.
    void headlessChromiumSignsIn() {
        HeadlessBrowser check;
        if (const QString reason = check.unavailableReason(); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        OAuthTestServer oauth;
        SmtpTestServer smtp(smtpArguments(oauth, QStringLiteral("OAUTHBEARER"), authRecord()));
        AppSettings settings = signInSettings(smtp, oauth);
        // A fresh profile keeps the run apart from the user's own browser data. It is declared
        // before the process, so the folder is removed after the process object has gone.
        QTemporaryDir profile;
        QProcess chromium;
        OpenedUrls opened;
        // This handler stands in for m_browser, so that Chromium and not the test's own browser
        // follows the URL.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &opened, "open");
        OAuthSignIn signIn;
        QSignalSpy finished(&signIn, &OAuthSignIn::finished);
        signIn.start(OAuthProfile::forSettings(settings));
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls.size(), 1, 10000);
        // --dump-dom prints the page Chromium ends on, which is read from its output below.
        chromium.start(QStandardPaths::findExecutable(QStringLiteral("chromium")),
                       {"--headless", "--disable-gpu", "--no-sandbox", "--no-first-run",
                        "--disable-dev-shm-usage", "--user-data-dir=" + profile.path(), "--dump-dom",
                        opened.urls.first().toString()});
        // Kept instead of checked at once: a failing QVERIFY leaves the function, and before that
        // the handler must be put back, as the opened object is a local.
        const bool answered = finished.wait(60000);
        chromium.waitForFinished(30000);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QVERIFY(answered);
        REQUIRE_KEYRING(finished.at(0).at(2).toString().contains(QLatin1String("keyring"))
                            ? finished.at(0).at(2).toString()
                            : QString());
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(2).toString()));
        QVERIFY(chromium.readAllStandardOutput().contains("Kringlet is signed in"));
        SmtpDelivery delivery(settings, QStringLiteral("Test "));
        QCOMPARE(sendOne(delivery), QString());
        QCOMPARE(smtp.received().size(), 1);
    }
};

KRNG_TEST_MAIN(TestOAuth, QApplication)
#include "tst_oauth.moc"
