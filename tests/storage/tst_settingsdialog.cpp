/*
 * Works the settings dialog, the save routine behind it and the link label, then checks the
 * results in AppSettings, in the settings store and on screen. RecordingPrompt takes the place of
 * message boxes: it keeps the texts shown and gives the answers a test has set, so a question
 * never waits for a person. Widgets are found by object name, so a name changed in the dialog has
 * to change here too. Searches for a server answer later through the event loop, which is why
 * their results are polled with QTRY macros.
 */
#include "storage/AppSettings.h"
#include "storage/PasswordVault.h"
#include "storage/SettingsDialog.h"
#include "storage/SettingsEditor.h"
#include "storage/SettingsStore.h"
#include "storage/SignInMethod.h"
#include "support/Keyring.h"
#include "support/OpenedUrls.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "web/LinkLabel.h"
#include "web/WebAddresses.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {
// Turns a failed read into a marker text, so that an unreachable keyring can't pass for an empty
// password and shows up in the output when the comparison fails.
QString readKeyring() {
    const auto [password, error] = Keyring::readPassword();
    return error.isEmpty() ? password : QStringLiteral("<unreadable>");
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and calls checks() once for each
// row of checks_data().
class TestSettingsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one input to SettingsEditor::save with the prompt text it must produce; an empty
    // message means that the save succeeds. The rows lie close to each limit, one refused and one
    // accepted where both exist.
    void checks_data() {
        QTest::addColumn<bool>("smtp");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // An empty server, the account "x" and an empty name all pass here, so the SMTP checks
        // must not run for the mail program route.
        QTest::newRow("mail program: nothing checked") << false << ""
                                                       << "x"
                                                       << "" << QString();
        // This text is the last entry of the dialog's server list. It reaches save like a typed
        // server name, so it has to be refused there.
        QTest::newRow("type one in") << true << "< type one in>"
                                     << "ann@x.org"
                                     << "Santa"
                                     << "Invalid SMTP Server entry";
        QTest::newRow("dot first") << true << ".abcd"
                                   << "ann@x.org"
                                   << "Santa"
                                   << "Invalid SMTP Server entry";
        // Four characters pass here while the five of ".abcd" above do not: a dot in first place
        // is refused whatever the length.
        QTest::newRow("dot second, four characters") << true << "a.bc"
                                                     << "ann@x.org"
                                                     << "Santa" << QString();
        QTest::newRow("five-character address") << true << "smtp.x.org"
                                                << "a@b.c"
                                                << "Santa"
                                                << "Invalid SMTP email address entry";
        QTest::newRow("six characters, @ second") << true << "smtp.x.org"
                                                  << "a@bcde"
                                                  << "Santa" << QString();
        QTest::newRow("two-character name") << true << "smtp.x.org"
                                            << "ann@x.org"
                                            << "Al"
                                            << "Invalid SMTP name entry, must be longer than 2 characters";
        // Two limits apply to the name. "Al" with 2 characters stops at the first one; "Bob" with
        // 3 gets past it and is stopped by the rule for sending, which wants 4.
        QTest::newRow("three-character name, refused by sending")
            << true << "smtp.x.org"
            << "ann@x.org"
            << "Bob"
            << "Your name must be at least 4 characters long to send through your SMTP server.";
    }
    void checks() {
        QFETCH(bool, smtp);
        QFETCH(QString, server);
        QFETCH(QString, account);
        QFETCH(QString, name);
        QFETCH(QString, message);
        RecordingPrompt prompt;
        PasswordVault vault;
        AppSettings settings;
        settings.smtpServer = QStringLiteral("before.example.org");
        settings.passwordKnown = true;
        // The store starts with the flag opposite to the row's route, 0 for an SMTP row and 1 for
        // the mail program, so the route loaded below can only have come from save.
        SettingsStore::setValue(QStringLiteral("UseSMTP"), smtp ? 0 : 1);
        const bool saved = SettingsEditor::save({smtp ? MailRoute::Smtp : MailRoute::MailProgram, server,
                                                 name, account, QString(), false, QString()},
                                                settings, prompt, vault);
        // The return value and the prompt must agree: a refused save shows its message, and a
        // successful one shows nothing.
        QCOMPARE(saved, message.isEmpty());
        QCOMPARE(prompt.lastText(), message);
        // The delivery choice is stored before the checks and stays, as the store shows after a restart.
        QCOMPARE(SettingsStore::load().mailRoute, smtp ? MailRoute::Smtp : MailRoute::MailProgram);
        // A refused save leaves the settings in memory untouched. The mail program row is saved,
        // so its empty server does replace the old one.
        QCOMPARE(settings.smtpServer, saved ? server : QStringLiteral("before.example.org"));
        if (saved)
            QCOMPARE(SettingsStore::value(QStringLiteral("InitSetup")).toInt(), 1);
    }

    // Opens the dialog twice on the same settings: the first save leaves the password alone, the
    // second replaces it. The inner blocks destroy each dialog before the settings are compared,
    // and the second dialog starts from what the first one saved.
    void dialogRulesAndThePassword() {
        RecordingPrompt prompt;
        AppSettings settings;
        settings.mailRoute = MailRoute::Smtp;
        settings.smtpServer = QStringLiteral("smtp.example.org:587");
        settings.senderAddress = QStringLiteral("santa@example.org");
        settings.senderName = QStringLiteral("Santa Claus");
        // The password is held as Base64 text, as the comparison after the second save shows. The
        // first save must bring this text through as it is, not encode it a second time.
        settings.smtpPassword = QStringLiteral("b2xk");
        settings.passwordKnown = true;
        {
            // The space, "#" and "%" have a meaning of their own in URLs. If the path were pasted
            // into a URL string, "#" would begin a fragment and toLocalFile() below would not give
            // the folder back.
            const QString programFolder = QStringLiteral("/opt/Kringlet 3 #1 100%/share/kringlet");
            SettingsDialog dialog(settings, prompt, programFolder, nullptr);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
            // Seven entries, so indexes 0 to 6; the last is the invitation to type a server, and
            // entry 1 shows that a server carries its port after a colon.
            QCOMPARE(child<QComboBox>(dialog, "cboSMTPServer")->count(), 7);
            QCOMPARE(child<QComboBox>(dialog, "cboSMTPServer")->itemText(1).right(4), QStringLiteral(":587"));
            QCOMPARE(child<QComboBox>(dialog, "cboSMTPServer")->itemText(6),
                     QStringLiteral("< type one in>"));
            QCOMPARE(child<LinkLabel>(dialog, "URLLink1")->text(), QStringLiteral("List of SMTP Servers"));
            {
                // The link opens the shipped list of providers' servers, wherever the program lies.
                OpenedUrls opened;
                // File links now go to the open slot of this object instead of the desktop's
                // program. The handler holds for the whole process, so it is removed again right
                // after the click.
                QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
                QTest::mouseClick(child<QLabel>(child<LinkLabel>(dialog, "URLLink1"), "lblURL"),
                                  Qt::LeftButton);
                QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
                QCOMPARE(opened.urls.size(), 1);
                QCOMPARE(opened.urls[0].toLocalFile(),
                         programFolder + QStringLiteral("/Demos/smtp-servers.htm"));
            }
            QCOMPARE(child<QLineEdit>(dialog, "txtAccountPassword")->echoMode(), QLineEdit::Password);
            QVERIFY(!child<QLineEdit>(dialog, "txtAccountPassword")->isEnabled()); // authentication is off
            child<QCheckBox>(dialog, "chkServerRequiresAuthentication")->setChecked(true);
            QVERIFY(child<QLineEdit>(dialog, "txtAccountPassword")->isEnabled());
            // Authentication is still checked at this point, so the password box depends on both
            // the route and the check box, not on the check box alone.
            child<QRadioButton>(dialog, "optSend0")->setChecked(true);
            QVERIFY(!child<QLineEdit>(dialog, "txtAccountPassword")->isEnabled() &&
                    !child<QComboBox>(dialog, "cboSMTPServer")->isEnabled());
            child<QRadioButton>(dialog, "optSend1")->setChecked(true);
            // Saving without touching the password keeps the stored text.
            child<QPushButton>(dialog, "cmdSaveSettings")->click();
            QVERIFY(prompt.messages.isEmpty());
        }
        QCOMPARE(settings.smtpPassword, QStringLiteral("b2xk"));
        QVERIFY(settings.requiresAuthentication);
        {
            SettingsDialog dialog(settings, prompt, QString(), nullptr);
            child<QLineEdit>(dialog, "txtAccountPassword")->setText(QStringLiteral("n3w pass"));
            child<QPushButton>(dialog, "cmdSaveSettings")->click();
        }
        // The box holds plain text and the settings hold its Base64 form: the 8 bytes of "n3w
        // pass" become 12 characters.
        QCOMPARE(settings.smtpPassword, QString::fromLatin1(QByteArray("n3w pass").toBase64()));
        // The keyring holds it when one is reachable (the test command provides one).
        if (qEnvironmentVariableIsSet("KRNG_REQUIRE_KEYRING"))
            QTRY_COMPARE_WITH_TIMEOUT(readKeyring(), settings.smtpPassword, 20000);
        // Loading afresh shows what reached the store, which the settings object in hand could not
        // prove.
        const AppSettings reloaded = SettingsStore::load();
        QCOMPARE(reloaded.smtpServer, QStringLiteral("smtp.example.org:587"));
        QCOMPARE(reloaded.senderName, QStringLiteral("Santa Claus"));
        QVERIFY(reloaded.requiresAuthentication && reloaded.mailRoute == MailRoute::Smtp);
        // An invalid value means that the key is absent. Testing for an empty text would not tell
        // a missing key from a stored empty one.
        QVERIFY(!SettingsStore::value(QStringLiteral("SMTPAccountPassword")).isValid());
    }

    // The address fills in the server and login name when the organiser leaves it or presses Find
    // Settings; a server the organiser typed is replaced only when they agree, and the dialog says where
    // the settings came from.
    void theAddressFillsTheServer() {
        RecordingPrompt prompt;
        AppSettings settings;
        settings.mailRoute = MailRoute::Smtp;
        settings.passwordKnown = true;
        SettingsDialog dialog(settings, prompt, QString(), nullptr);
        // The address box can only take the keyboard focus in a window that is shown.
        dialog.show();
        auto* address = child<QLineEdit>(dialog, "txtAccountName");
        auto* server = child<QComboBox>(dialog, "cboSMTPServer");
        auto* login = child<QLineEdit>(dialog, "txtLoginName");
        auto* origin = child<QLabel>(dialog, "lblSettingsOrigin");
        address->setFocus();
        QTest::keyClicks(address, QStringLiteral("pere.noel@orange.fr"));
        // QLineEdit reports the end of editing on Return as well as on losing the focus, so this
        // stands for leaving the box.
        QTest::keyClick(address, Qt::Key_Return);
        // Only this first check polls. The plain checks after it need the login name, the check
        // box and the origin label to be filled in the same step as the server.
        QTRY_COMPARE(server->currentText(), QStringLiteral("smtp.orange.fr:465"));
        QCOMPARE(login->text(), QStringLiteral("pere.noel"));
        QVERIFY(child<QCheckBox>(dialog, "chkServerRequiresAuthentication")->isChecked());
        QVERIFY2(origin->text().contains(QStringLiteral("Orange")), qPrintable(origin->text()));
        QVERIFY(prompt.messages.isEmpty());

        // What the finder filled in is replaced without a question.
        address->clear();
        // Typed keys are added to the text already there, so the box is cleared before each new
        // address.
        QTest::keyClicks(address, QStringLiteral("santa@gmail.com"));
        QTest::mouseClick(child<QPushButton>(dialog, "cmdFindSettings"), Qt::LeftButton);
        QTRY_COMPARE(server->currentText(), QStringLiteral("smtp.gmail.com:587"));
        // The login name found for the previous address must be emptied, not left standing beside
        // the new server.
        QVERIFY(login->text().isEmpty());
        QVERIFY(prompt.messages.isEmpty());
        // Without a client ID for Google, Gmail keeps the (app) password, and Setup says how else.
        auto* signIn = child<QComboBox>(dialog, "cboSignIn");
        QCOMPARE(SignInMethod(signIn->currentData().toInt()), SignInMethod::Password);
        QVERIFY2(origin->text().contains(QStringLiteral("app password")), qPrintable(origin->text()));

        // A server typed by the organiser is kept unless they say otherwise.
        server->setCurrentText(QStringLiteral("relay.example.org:2525"));
        address->clear();
        QTest::keyClicks(address, QStringLiteral("santa@hotmail.com"));
        // The answer has to be in place before the click, because the question comes up when the
        // search result arrives.
        prompt.answers = {PromptAnswer::No};
        QTest::mouseClick(child<QPushButton>(dialog, "cmdFindSettings"), Qt::LeftButton);
        // After a No the server text stays the same and gives nothing to wait for, so the number
        // of messages tells when the result has been handled.
        QTRY_COMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.lastText().contains(QStringLiteral("smtp-mail.outlook.com:587")));
        QCOMPARE(server->currentText(), QStringLiteral("relay.example.org:2525"));
        prompt.answers = {PromptAnswer::Yes};
        // The address has not changed, yet pressing the button again searches again and asks
        // again, which brings the count to two.
        QTest::mouseClick(child<QPushButton>(dialog, "cmdFindSettings"), Qt::LeftButton);
        QTRY_COMPARE(server->currentText(), QStringLiteral("smtp-mail.outlook.com:587"));
        QCOMPARE(prompt.messages.size(), 2);
        // Microsoft accounts sign in at Microsoft: the sign-in takes the password box's place.
        QCOMPARE(SignInMethod(signIn->currentData().toInt()), SignInMethod::Microsoft);
        QVERIFY(child<QLineEdit>(dialog, "txtAccountPassword")->isHidden());
        QVERIFY(!child<QPushButton>(dialog, "cmdSignIn")->isHidden());

        // A sign-in the organiser chose is not switched without a question either.
        signIn->setCurrentIndex(signIn->findData(int(SignInMethod::Google)));
        address->clear();
        QTest::keyClicks(address, QStringLiteral("santa@gmx.de"));
        prompt.answers = {PromptAnswer::No};
        QTest::mouseClick(child<QPushButton>(dialog, "cmdFindSettings"), Qt::LeftButton);
        // The server text is still the one the finder filled in, so this third question can only
        // be due to the changed sign-in.
        QTRY_COMPARE(prompt.messages.size(), 3);
        QCOMPARE(SignInMethod(signIn->currentData().toInt()), SignInMethod::Google);
    }

    // Counterpart of the Gmail step in the test before: with a client ID in the settings the same
    // server comes with the Google sign-in, and the password box is hidden. The address also shows
    // that googlemail.com is treated like gmail.com.
    void gmailSignsInWithGoogleWhenAClientIdIsKnown() {
        RecordingPrompt prompt;
        AppSettings settings;
        settings.mailRoute = MailRoute::Smtp;
        settings.passwordKnown = true;
        settings.googleClientId = QStringLiteral("1234-example.apps.googleusercontent.com");
        SettingsDialog dialog(settings, prompt, QString(), nullptr);
        dialog.show();
        auto* address = child<QLineEdit>(dialog, "txtAccountName");
        QTest::keyClicks(address, QStringLiteral("santa@googlemail.com"));
        QTest::mouseClick(child<QPushButton>(dialog, "cmdFindSettings"), Qt::LeftButton);
        QTRY_COMPARE(child<QComboBox>(dialog, "cboSMTPServer")->currentText(),
                     QStringLiteral("smtp.gmail.com:587"));
        QCOMPARE(SignInMethod(child<QComboBox>(dialog, "cboSignIn")->currentData().toInt()),
                 SignInMethod::Google);
        QVERIFY(child<QLineEdit>(dialog, "txtAccountPassword")->isHidden());
        QVERIFY(prompt.messages.isEmpty());
    }

    // Covers the link label in three parts: its defaults and what it writes for storage, clicks
    // with and without a slot that steps in, and reading back an incomplete set of properties.
    void linkPropertiesAndClicks() {
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
        LinkLabel link;
        auto* label = link.findChild<QLabel*>(QStringLiteral("lblURL"));
        QVERIFY(label);
        QCOMPARE(link.text(), WebAddresses::maker());
        QCOMPARE(link.url(), WebAddresses::product());
        QVERIFY(link.writeProperties().isEmpty());
        link.setText(QStringLiteral("A much longer text for the link"));
        // The label must be exactly as large as its text in its own font, so a longer text has to
        // resize it.
        QCOMPARE(label->geometry(), QRect(0, 0, QFontMetrics(label->font()).horizontalAdvance(link.text()),
                                          QFontMetrics(label->font()).height()));
        QVERIFY(label->font().underline());
        QCOMPARE(label->foregroundRole(), QPalette::Link); // the theme's link colour, light or dark
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->toolTip(), QString());
        link.setShowToolTip(true);
        QCOMPARE(label->toolTip(), WebAddresses::product());
        link.setUrl(QStringLiteral("https://example.org/a"));
        QCOMPARE(label->toolTip(), QStringLiteral("https://example.org/a"));
        // A label with default values writes nothing, as checked above. Now the text, the tool tip
        // flag and the URL differ from their defaults, which makes three entries.
        QCOMPARE(link.writeProperties().size(), 3);

        QTest::mouseClick(label, Qt::RightButton);
        QTest::mouseClick(label, Qt::LeftButton);
        // The slot receives the address and the cancel flag by reference and may change both. An
        // address ending in "a" is opened as /b instead; any other is cancelled.
        connect(&link, &LinkLabel::aboutToOpen, this, [](QString& url, bool& cancel) {
            if (url.endsWith(QLatin1Char('a')))
                url = QStringLiteral("https://example.org/b");
            else
                cancel = true;
        });
        QTest::mouseClick(label, Qt::LeftButton);
        link.setUrl(QStringLiteral("https://example.org/c"));
        QTest::mouseClick(label, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Four clicks leave two addresses: the right click opens nothing, the first left click
        // opens /a, the second is turned into /b by the slot, and the one on /c is cancelled.
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/a")),
                                           QUrl(QStringLiteral("https://example.org/b"))}));
        QCOMPARE(link.url(), QStringLiteral("https://example.org/c"));

        LinkLabel stored;
        // Only the URL is given, so the text must fall back to its default.
        stored.readProperties({{QStringLiteral("URL"), QStringLiteral("https://example.org/z")}});
        QCOMPARE(stored.text(), WebAddresses::maker());
        QCOMPARE(stored.url(), QStringLiteral("https://example.org/z"));
    }
};

// Widgets need a full QApplication. The moc output is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
KRNG_TEST_MAIN(TestSettingsDialog, QApplication)
#include "tst_settingsdialog.moc"
