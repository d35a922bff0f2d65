/*
 * Checks the mail provider table, the settings store, where the SMTP password is kept, and the
 * data folder's paths. Qt Test runs init() before each test function and again before each data
 * row, so every case starts from an emptied settings store and writes just the keys it needs. Most
 * storage tests write through SettingsStore::setValue() and judge the result through
 * SettingsStore::load(). The password tests also go through Keyring, whose contents init() does
 * not clear. Two helpers open the settings directly with QSettings, so their organisation and
 * application names must match those the tested code uses.
 */
#include "storage/DataFolder.h"
#include "storage/MailProviders.h"
#include "storage/PasswordVault.h"
#include "storage/SettingsEditor.h"
#include "storage/SettingsStore.h"
#include "storage/SmtpSettingsCheck.h"
#include "support/Keyring.h"
#include "support/TestMain.h"

// The addColumn<MailRoute>() and QFETCH(MailRoute, ...) calls below store the enum through Qt's
// metatype system.
Q_DECLARE_METATYPE(MailRoute)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

class TestSettings : public QObject {
    Q_OBJECT

    static void wipeStore() {
        // The temporary QSettings is destroyed at the end of the statement, which writes the
        // cleared state out before the test body begins.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brindlework"),
                  QStringLiteral("Kringlet"))
            .clear();
    }

    static QString storeFileText() {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brindlework"),
                        QStringLiteral("Kringlet"));
        // The file is read from disk below, so pending changes must be written out first;
        // otherwise the text could lag behind what was just stored.
        store.sync();
        QFile file(store.fileName());
        // A file that can't be opened gives an empty string, not a failure, so callers can't tell
        // it from an empty file.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void init() { wipeStore(); }

    void everyProviderRowIsComplete() {
        // Every row names a server with its port; TLS from the first byte goes with 465, STARTTLS never.
        QSet<QString> domains;
        for (const MailProvider& provider : MailProviders::all()) {
            QVERIFY2(!provider.host.isEmpty() && provider.port > 0, qPrintable(provider.name));
            // Comparing the two conditions checks the rule both ways: a TLS row must use 465, and
            // a row on 465 must be TLS. A row on 587 passes as false == false.
            QCOMPARE(provider.encryption == MailProvider::Encryption::Tls, provider.port == 465);
            // A row is found by address domain or by mail exchanger, so one with neither list
            // could never be returned by a lookup.
            QVERIFY2(!provider.domains.isEmpty() || !provider.mailExchangers.isEmpty(),
                     qPrintable(provider.name));
            for (const QString& domain : provider.domains) {
                // The set lives outside the provider loop, so a domain may appear just once in the
                // whole table. With a duplicate, the domain alone would no longer decide the
                // provider.
                QVERIFY2(!domains.contains(domain), qPrintable(domain));
                domains.insert(domain);
            }
            QString host;
            quint16 port = 0;
            // The text from server() must be readable by the same splitter: "smtp.gmail.com:587"
            // has to give back port 587.
            QVERIFY(SmtpSettingsCheck::splitServer(provider.server(), &host, &port));
            QCOMPARE(port, provider.port);
        }
        const QStringList choices = SettingsEditor::serverChoices();
        // The size check returns on failure, which keeps the indexing below in range. Choices 0 to
        // 5 must end in a colon and a port; the seventh is only counted. Adding a choice means
        // changing both numbers.
        QCOMPARE(choices.size(), 7);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(choices[i].contains(QRegularExpression(QStringLiteral(":\\d+$"))),
                     qPrintable(choices[i]));
    }

    void providersByDomainAndExchanger_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("byExchanger");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("signIn");
        // The sign-in kinds travel as int, so the table column needs no metatype for the enum.
        const int password = int(MailProvider::SignIn::Password);
        const int microsoft = int(MailProvider::SignIn::Microsoft);
        const int google = int(MailProvider::SignIn::Google);
        // Mixed case shows that the domain is matched without regard to case; the next row does
        // the same for a trailing dot.
        QTest::newRow("gmail") << "Santa@GMail.com" << false << "smtp.gmail.com:587"
                               << "" << google;
        QTest::newRow("googlemail") << "santa@googlemail.com." << false << "smtp.gmail.com:587"
                                    << "" << google;
        QTest::newRow("hotmail") << "santa@hotmail.com" << false << "smtp-mail.outlook.com:587"
                                 << "" << microsoft;
        QTest::newRow("me.com") << "santa@me.com" << false << "smtp.mail.me.com:587"
                                << "" << password;
        // The one row with a login expected: the part of the address before the @. The other rows
        // expect an empty login.
        QTest::newRow("orange") << "pere.noel@orange.fr" << false << "smtp.orange.fr:465"
                                << "pere.noel" << password;
        QTest::newRow("proton") << "santa@pm.me" << false << "127.0.0.1:1025"
                                << "" << password;
        // An empty server in a row means that no provider may be found; its login and sign-in
        // columns are then not compared.
        QTest::newRow("unknown") << "santa@example.org" << false << ""
                                 << "" << password;
        QTest::newRow("no domain") << "santa@" << false << ""
                                   << "" << password;
        // The first label differs for each customer domain, so the row can match only on the end
        // of the host name, here also with a trailing dot.
        QTest::newRow("365 by MX") << "example-org.mail.protection.outlook.com." << true
                                   << "smtp.office365.com:587"
                                   << "" << microsoft;
        QTest::newRow("google by MX") << "ASPMX.L.GOOGLE.COM" << true << "smtp.gmail.com:587"
                                      << "" << google;
        // The name contains "google.com" but ends in another domain, so a plain substring search
        // would wrongly accept it.
        QTest::newRow("other MX") << "mx.google.com.example.org" << true << ""
                                  << "" << password;
    }
    void providersByDomainAndExchanger() {
        QFETCH(QString, given);
        QFETCH(bool, byExchanger);
        QFETCH(QString, server);
        QFETCH(QString, login);
        QFETCH(int, signIn);
        const std::optional<MailProvider> provider =
            byExchanger ? MailProviders::forMailExchanger(given) : MailProviders::forDomain(given);
        // Must come before the early return: it fails both a missing provider and an unexpected
        // one, and after it the optional is safe to dereference.
        QCOMPARE(provider.has_value(), !server.isEmpty());
        if (!provider)
            return;
        QCOMPARE(provider->server(), server);
        QCOMPARE(provider->loginFor(given), login);
        QCOMPARE(int(provider->signIn), signIn);
    }

    void emptyStoreGivesDefaults() {
        const AppSettings settings = SettingsStore::load();
        QCOMPARE(settings.mailRoute, MailRoute::MailProgram);
        QCOMPARE(settings.requiresAuthentication, false);
        QVERIFY(settings.senderName.isEmpty());
        QVERIFY(settings.senderAddress.isEmpty());
        QVERIFY(settings.smtpPassword.isEmpty());
        // Kept apart from the empty password above, since an empty text alone could also be a
        // password that is known to be empty.
        QVERIFY(!settings.passwordKnown);
        QVERIFY(settings.smtpServer.isEmpty());
        // A missing key reads as an invalid QVariant, which differs from a key stored with an
        // empty text.
        QVERIFY(!SettingsStore::value(QStringLiteral("SMTPServer")).isValid());
    }

    void flagsAreTrueOnlyForOne_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("0") << QVariant(0) << false;
        // QVariant::toBool() would turn both 2 and "yes" into true, so these two rows fail if the
        // flags are read that way instead of being compared with 1.
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("yes")) << false;
    }
    void flagsAreTrueOnlyForOne() {
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);
        // No "MailRoute" name is set here, so the route is decided by this flag alone.
        SettingsStore::setValue(QStringLiteral("UseSMTP"), stored);
        SettingsStore::setValue(QStringLiteral("ServerRequiresAuthentication"), stored);
        const AppSettings settings = SettingsStore::load();
        QCOMPARE(settings.mailRoute, expected ? MailRoute::Smtp : MailRoute::MailProgram);
        QCOMPARE(settings.requiresAuthentication, expected);
    }

    // The route is kept by name; settings from before it existed are read from the "UseSMTP" flag, and the
    // flag is still written so that an older copy of the program reads the same route.
    void mailRouteByNameOrOldFlag_data() {
        QTest::addColumn<QVariant>("named");
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<MailRoute>("expected");
        // An invalid QVariant stands for a key that is left out of the store, not one written
        // empty.
        QTest::newRow("old flag, SMTP") << QVariant() << QVariant(1) << MailRoute::Smtp;
        QTest::newRow("old flag, program") << QVariant() << QVariant(0) << MailRoute::MailProgram;
        QTest::newRow("name wins over the flag")
            << QVariant(QStringLiteral("program")) << QVariant(1) << MailRoute::MailProgram;
        QTest::newRow("smtp by name") << QVariant(QStringLiteral("smtp")) << QVariant() << MailRoute::Smtp;
        QTest::newRow("unknown name falls back to the flag")
            << QVariant(QStringLiteral("carrier pigeon")) << QVariant(1) << MailRoute::Smtp;
    }
    void mailRouteByNameOrOldFlag() {
        QFETCH(QVariant, named);
        QFETCH(QVariant, flag);
        QFETCH(MailRoute, expected);
        if (named.isValid())
            SettingsStore::setValue(QStringLiteral("MailRoute"), named);
        if (flag.isValid())
            SettingsStore::setValue(QStringLiteral("UseSMTP"), flag);
        QCOMPARE(SettingsStore::load().mailRoute, expected);

        // Storing the opposite route makes the change visible. In the first row Smtp is loaded
        // from flag 1, then MailProgram is stored and the flag must read 0.
        const MailRoute other = expected == MailRoute::Smtp ? MailRoute::MailProgram : MailRoute::Smtp;
        SettingsStore::storeMailRoute(other);
        QCOMPARE(SettingsStore::load().mailRoute, other);
        QCOMPARE(SettingsStore::value(QStringLiteral("UseSMTP")).toInt(), other == MailRoute::Smtp ? 1 : 0);
    }

    void textsReadBackExactly() {
        // A comma, quotes and a non-ASCII letter are characters that an INI-style file has to
        // escape or encode, so they show whether the text survives the round trip.
        SettingsStore::setValue(QStringLiteral("SMTPUserName"), QStringLiteral("Zoë, the \"Elf\""));
        SettingsStore::setValue(QStringLiteral("SMTPAccountName"), QStringLiteral("zoe@example.org"));
        SettingsStore::setValue(QStringLiteral("SMTPServer"), QStringLiteral("smtp.example.org:587"));
        // Writes the same key and value a second time; the repeat must leave the text as it was.
        SettingsStore::setValue(QStringLiteral("SMTPUserName"), QStringLiteral("Zoë, the \"Elf\""));
        const AppSettings settings = SettingsStore::load();
        QCOMPARE(settings.senderName, QStringLiteral("Zoë, the \"Elf\""));
        QCOMPARE(settings.senderAddress, QStringLiteral("zoe@example.org"));
        QCOMPARE(settings.smtpServer, QStringLiteral("smtp.example.org:587"));
        SettingsStore::setValue(QStringLiteral("SMTPServer"), QString());
        QCOMPARE(SettingsStore::load().smtpServer, QString());
        // The store is the user's own settings file inside the test's sandbox.
        QVERIFY(storeFileText().contains(QStringLiteral("SMTPAccountName")));
    }

    void typedPasswordIsKeptAsBase64_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // Lengths of one, two and three bytes cover each Base64 padding case: two, one and no "=".
        // "é" is a single character but two UTF-8 bytes, C3 A9, hence "w6k=". Sixty x's give 20
        // groups of four, 80 characters, which is longer than the 76 at which MIME encoders break
        // lines.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one") << QStringLiteral("a") << QStringLiteral("YQ==");
        QTest::newRow("two") << QStringLiteral("ab") << QStringLiteral("YWI=");
        QTest::newRow("three") << QStringLiteral("abc") << QStringLiteral("YWJj");
        QTest::newRow("utf-8 bytes") << QStringLiteral("é") << QStringLiteral("w6k=");
        QTest::newRow("long, no breaks")
            << QString(60, QLatin1Char('x')) << QStringLiteral("eHh4").repeated(20);
    }
    // A newly typed password is kept as the Base64 text of its UTF-8 bytes, without line breaks.
    void typedPasswordIsKeptAsBase64() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        // The known settings already hold a password, so the "empty" row also shows that a cleared
        // field replaces it with an empty one instead of keeping "stored".
        AppSettings known;
        known.passwordKnown = true;
        known.smtpPassword = QStringLiteral("stored");
        SettingsEditor::Entries entries;
        entries.password = text;
        QCOMPARE(SettingsEditor::typed(entries, known).smtpPassword, encoded);
    }

    void passwordLivesInTheKeyring() {
        QString error;
        const bool written = Keyring::writePassword(QStringLiteral("c2VjcmV0"), &error);
        REQUIRE_KEYRING(error);
        QVERIFY(written);
        const auto [password, readError] = Keyring::readPassword();
        QCOMPARE(readError, QString());
        QCOMPARE(password, QStringLiteral("c2VjcmV0"));
        // The settings file must not hold a copy of what went to the keyring.
        QVERIFY(!storeFileText().contains(QStringLiteral("c2VjcmV0")));
        // Loading the settings does not touch the keyring: the password stays unknown until needed.
        QVERIFY(!SettingsStore::load().passwordKnown);
    }

    void plainPasswordIsReadThenMovedToTheKeyring() {
        // Puts the password under its plain settings key, the one place from which load() is
        // expected to fill it in and set passwordKnown.
        SettingsStore::setValue(QStringLiteral("SMTPAccountPassword"), QStringLiteral("b2xk"));
        const AppSettings settings = SettingsStore::load();
        QVERIFY(settings.passwordKnown);
        QCOMPARE(settings.smtpPassword, QStringLiteral("b2xk"));

        QString error;
        // A successful write must also take the plain copy out of the settings file. The checks
        // below see this twice: the text is gone from the file, and load() no longer knows the
        // password.
        const bool written = Keyring::writePassword(settings.smtpPassword, &error);
        REQUIRE_KEYRING(error);
        QVERIFY(written);
        QVERIFY(!storeFileText().contains(QStringLiteral("b2xk")));
        QVERIFY(!SettingsStore::load().passwordKnown);
        // With the file's copy gone, this value can come only from the keyring.
        QCOMPARE(Keyring::readPassword().first, QStringLiteral("b2xk"));
    }

    // Where the keyring could not take an older version's password, it stays in the settings file and is
    // read from there for every run, not just the first.
    void plainPasswordIsReadUntilTheKeyringHoldsIt() {
        SettingsStore::setValue(QStringLiteral("SMTPAccountPassword"), QStringLiteral("cGxhaW4="));
        // The second pass would fail if the first read removed the entry. The error must stay
        // empty too, as a password found in the file counts as a full answer.
        for (int run = 0; run < 2; ++run) {
            const auto [password, error] = Keyring::readPassword();
            QCOMPARE(password, QStringLiteral("cGxhaW4="));
            QVERIFY(error.isEmpty());
        }
    }

    void dataFolderFollowsKringletHome() {
        // The expected paths are built from the environment variable, so it has to be set before
        // this test runs. cleanPath() drops differences such as a trailing slash, making "/tmp/k/"
        // equal to "/tmp/k".
        const QString home = qEnvironmentVariable("KRINGLET_HOME");
        QCOMPARE(DataFolder::path(), QDir::cleanPath(home));
        QCOMPARE(DataFolder::historyFolder(), QDir(home).filePath(QStringLiteral("History")));
        // Checks the folder itself, not its name: it must exist on disk once savedFolder() has
        // returned.
        QVERIFY(QDir(DataFolder::savedFolder()).exists());
        QCOMPARE(DataFolder::sessionLogPath(), QDir(home).filePath(QStringLiteral("smtp_session.log")));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class, as below, or the program won't link.
KRNG_TEST_MAIN(TestSettings, QCoreApplication)
#include "tst_settings.moc"
