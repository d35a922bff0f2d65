/*
 * Shows the mail settings for editing and passes what is typed on to be saved or tested. The boxes
 * are filled from m_settings, with the password following from the keyring when it is not known
 * yet. applyEnablingRules() derives what is enabled and visible from the route, the authentication
 * check and the sign-in method. A search by mail address can fill in the server, login and sign-in
 * method, while entries() gathers the boxes for both saving and testing. Answers from the finder,
 * the keyring and the tester may arrive after the boxes have changed.
 */
#include "SettingsDialog.h"

#include "AppSettings.h"
#include "PasswordVault.h"
#include "SettingsEditor.h"
#include "SettingsFinder.h"
#include "SignInBox.h"
#include "SmtpSettingsCheck.h"
#include "common/UserPrompt.h"
#include "web/DemoPages.h"
#include "web/LinkLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The two route buttons exclude each other because they share m_routeGroup as parent; moving one
// into another parent would let both be checked. The boxes are filled before their signals are
// connected, so the enabling rules are run once by hand in between.
SettingsDialog::SettingsDialog(AppSettings& settings, UserPrompt& prompt, const QString& programFolder,
                               QWidget* parent, MessageTester tester)
    : QDialog(parent), m_routeGroup(new QGroupBox(tr("Email Type"), this)),
      m_smtpRoute(new QRadioButton(tr("Send email using my S&MTP email server"), m_routeGroup)),
      m_smtpGroup(new QGroupBox(tr("SMTP Settings:"), m_routeGroup)),
      m_serverLabel(new QLabel(tr("Your Outgoing mail (SMTP) Se&rver:"), m_smtpGroup)),
      m_serverBox(new QComboBox(m_smtpGroup)),
      m_serverExample(new QLabel(tr("example: ") + QStringLiteral("smtp.example.com"), m_smtpGroup)),
      m_serverListLink(new LinkLabel(m_smtpGroup)),
      m_userNameLabel(new QLabel(tr("Your &name:"), m_smtpGroup)), m_userNameEdit(new QLineEdit(m_smtpGroup)),
      m_accountLabel(new QLabel(tr("Your email &address:"), m_smtpGroup)),
      m_accountEdit(new QLineEdit(m_smtpGroup)), m_loginLabel(new QLabel(tr("&Login name:"), m_smtpGroup)),
      m_loginEdit(new QLineEdit(m_smtpGroup)),
      m_accountExample(new QLabel(tr("example: ") + QStringLiteral("santa@example.com"), m_smtpGroup)),
      m_authenticationCheck(new QCheckBox(tr("My SMTP Server Requires A&uthentication"), m_smtpGroup)),
      m_passwordLabel(new QLabel(tr("Your email &password:"), m_smtpGroup)),
      m_passwordEdit(new QLineEdit(m_smtpGroup)),
      m_programRoute(new QRadioButton(tr("Send email using my ma&il program (sendmail)"), m_routeGroup)),
      m_explanation(new QPlainTextEdit(this)),
      m_sendTestButton(new QPushButton(tr("Send &Test Message"), this)),
      m_saveButton(new QPushButton(tr("&Save"), this)), m_cancelButton(new QPushButton(tr("&Cancel"), this)),
      m_keyringLabel(new QLabel(m_smtpGroup)), m_signInBox(new SignInBox(settings, m_smtpGroup)),
      m_findButton(new QPushButton(tr("&Find Settings"), m_smtpGroup)),
      m_originLabel(new QLabel(m_smtpGroup)), m_settings(settings), m_prompt(prompt),
      m_vault(new PasswordVault(this)), m_tester(std::move(tester)),
      m_finder(new SettingsFinder(SettingsFinder::Network{{}, settings.caFile}, this)) {
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    // Object names are what findChild() and style sheets go by, so a changed name can break a
    // look-up without any compile error.
    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {m_smtpRoute, "optSend1"},
             {m_programRoute, "optSend0"},
             {m_serverBox, "cboSMTPServer"},
             {m_userNameEdit, "txtUserName"},
             {m_accountEdit, "txtAccountName"},
             {m_loginEdit, "txtLoginName"},
             {m_sendTestButton, "cmdSendTest"},
             {m_serverListLink, "URLLink1"},
             {m_authenticationCheck, "chkServerRequiresAuthentication"},
             {m_passwordEdit, "txtAccountPassword"},
             {m_saveButton, "cmdSaveSettings"},
             {m_cancelButton, "cmdCancel"},
             {m_findButton, "cmdFindSettings"},
             {m_originLabel, "lblSettingsOrigin"}})
        widget->setObjectName(QLatin1String(name));

    // A server missing from the choices can be typed, which is why the rest of the dialog reads
    // the box's current text and not its index.
    m_serverBox->setEditable(true);
    m_serverBox->addItems(SettingsEditor::serverChoices());
    m_serverListLink->setText(tr("List of SMTP Servers"));
    m_serverListLink->setUrl(
        DemoPages::address(programFolder,
                           DemoPages::inLanguage(programFolder, DemoPages::smtpServersPage(), QLocale()))
            .toString(QUrl::FullyEncoded));
    // The password is shown masked and can be neither copied nor dragged out.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    // The paste entry goes with the menu, but pasting by key still works.
    m_passwordEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_passwordEdit->setDragEnabled(false);
    m_explanation->setReadOnly(true);
    m_explanation->setAccessibleName(tr("How Kringlet sends email"));
    m_explanation->setPlainText(
        tr("Kringlet sends email in one of two ways: it connects to your provider's SMTP outgoing mail "
           "server, or it hands the messages to this system's mail program (sendmail), such as msmtp, "
           "Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from "
           "your email client setup, or from your ISP's support information on their website.") +
        QStringLiteral("  ") +
        tr("The server name normally looks like \"mail.\" or \"smtp.\" followed by your provider's "
           "domain, for example smtp.example.com."));
    m_explanation->setMaximumHeight(96);
    m_keyringLabel->setWordWrap(true);
    // Shown only when the stored password could not be read; a hidden label takes no room in the
    // grid.
    m_keyringLabel->hide();

    // The numbers are row, column and, where given, row span and column span. They alone decide
    // the place, not the order of the calls, so a new row means renumbering those below it.
    auto* smtpGrid = new QGridLayout(m_smtpGroup);
    smtpGrid->addWidget(m_serverLabel, 0, 0);
    smtpGrid->addWidget(m_serverBox, 0, 1);
    smtpGrid->addWidget(m_serverExample, 1, 1);
    smtpGrid->addWidget(m_serverListLink, 2, 1);
    smtpGrid->addWidget(m_userNameLabel, 3, 0);
    smtpGrid->addWidget(m_userNameEdit, 3, 1);
    smtpGrid->addWidget(m_accountLabel, 4, 0);
    smtpGrid->addWidget(m_accountEdit, 4, 1);
    smtpGrid->addWidget(m_accountExample, 5, 1);
    smtpGrid->addWidget(m_findButton, 4, 2);
    // The last row, across all three columns, so that the wrapped text can also use the width
    // under the find button.
    smtpGrid->addWidget(m_originLabel, 11, 0, 1, 3);
    m_originLabel->setWordWrap(true);
    smtpGrid->addWidget(m_authenticationCheck, 6, 0, 1, 2);
    smtpGrid->addWidget(m_signInBox, 7, 0, 1, 2);
    smtpGrid->addWidget(m_passwordLabel, 8, 0);
    smtpGrid->addWidget(m_passwordEdit, 8, 1);
    smtpGrid->addWidget(m_keyringLabel, 9, 0, 1, 2);
    smtpGrid->addWidget(m_loginLabel, 10, 0);
    smtpGrid->addWidget(m_loginEdit, 10, 1);
    m_loginEdit->setPlaceholderText(tr("your email address"));
    auto* typeColumn = new QVBoxLayout(m_routeGroup);
    typeColumn->addWidget(m_smtpRoute);
    typeColumn->addWidget(m_smtpGroup);
    typeColumn->addWidget(m_programRoute);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_routeGroup);
    column->addWidget(m_explanation);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sendTestButton);
    // sendTestMessage() calls m_tester without testing it, so a dialog made without a tester must
    // not offer the button.
    m_sendTestButton->setVisible(bool(m_tester));
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);

    // Each box is read out by its label and reached by the label's key; Tab runs top to bottom.
    for (auto [label, box] :
         std::initializer_list<std::pair<QLabel*, QWidget*>>{{m_serverLabel, m_serverBox},
                                                             {m_userNameLabel, m_userNameEdit},
                                                             {m_accountLabel, m_accountEdit},
                                                             {m_passwordLabel, m_passwordEdit},
                                                             {m_loginLabel, m_loginEdit}})
        label->setBuddy(box);
    // Without an explicit order, Tab would follow the order in which the widgets were created
    // instead of the layout.
    QList<QWidget*> tabOrder{m_smtpRoute,   m_serverBox,  m_serverListLink,     m_userNameEdit,
                             m_accountEdit, m_findButton, m_authenticationCheck};
    // The sign-in box's own inputs go between the authentication check and the password, as in the
    // grid's rows 6 to 8.
    tabOrder += m_signInBox->inputs();
    tabOrder += {m_passwordEdit,   m_loginEdit,  m_programRoute, m_explanation,
                 m_sendTestButton, m_saveButton, m_cancelButton};
    // setTabOrder() links two widgets, so the chain is built from overlapping pairs: first to
    // second, second to third, and so on.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    (m_settings.mailRoute == MailRoute::Smtp ? m_smtpRoute : m_programRoute)->setChecked(true);
    m_authenticationCheck->setChecked(m_settings.requiresAuthentication);
    m_serverBox->setCurrentText(m_settings.smtpServer);
    m_accountEdit->setText(m_settings.senderAddress);
    m_userNameEdit->setText(m_settings.senderName);
    m_loginEdit->setText(m_settings.smtpLogin);
    if (m_settings.passwordKnown) {
        m_passwordEdit->setText(m_settings.smtpPassword);
    } else {
        // The password is read from the keyring now; the box waits for it.
        m_passwordReady = false;
        m_passwordEdit->setPlaceholderText(tr("reading from the keyring..."));
        // Connected before read() is called. An absent entry arrives as an empty password without
        // error and so counts as known.
        connect(m_vault, &PasswordVault::readFinished, this,
                [this](const QString& password, const QString& error) {
                    // Set after a failure too, so that the rules applied below can open the box
                    // for typing the password again.
                    m_passwordReady = true;
                    m_passwordEdit->setPlaceholderText(QString());
                    if (error.isEmpty()) {
                        m_settings.smtpPassword = password;
                        m_settings.passwordKnown = true;
                        m_passwordEdit->setText(password);
                    } else {
                        // passwordKnown stays false on this path, which keeps a password that
                        // could not be read apart from one that is empty.
                        m_keyringLabel->setText(
                            tr("The stored password could not be read from the system keyring (%1). Type it "
                               "again to replace it.")
                                .arg(error));
                        m_keyringLabel->show();
                    }
                    applyEnablingRules();
                });
        m_vault->read();
    }
    // Sets the first state by hand, since toggled() is not connected yet. If the password is still
    // being read, its box stays closed until the answer runs the rules again.
    applyEnablingRules();

    connect(m_smtpRoute, &QRadioButton::toggled, this, &SettingsDialog::applyEnablingRules);
    connect(m_authenticationCheck, &QCheckBox::toggled, this, &SettingsDialog::applyEnablingRules);
    connect(m_signInBox, &SignInBox::methodChanged, this, &SettingsDialog::applyEnablingRules);
    connect(m_saveButton, &QPushButton::clicked, this, &SettingsDialog::saveSettings);
    connect(m_sendTestButton, &QPushButton::clicked, this, &SettingsDialog::sendTestMessage);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_findButton, &QPushButton::clicked, this, &SettingsDialog::findSettings);
    // editingFinished() comes with Enter and when the box loses the focus, so the comparison keeps
    // an unchanged address from being looked up each time. The find button makes no such
    // comparison and can repeat a search.
    connect(m_accountEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_accountEdit->text().trimmed() != m_lastSearched)
            findSettings();
    });
    connect(m_finder, &SettingsFinder::found, this, &SettingsDialog::takeFound);
}

// The address is remembered before it is judged, so text without an "@" is not taken up again at
// the next loss of focus either. For such text the origin label keeps what it showed. Otherwise
// the answer comes back through takeFound().
void SettingsDialog::findSettings() {
    m_lastSearched = m_accountEdit->text().trimmed();
    if (!m_lastSearched.contains(QLatin1Char('@')))
        return;
    m_originLabel->setText(tr("Looking for the settings of %1...").arg(m_lastSearched));
    m_finder->find(m_lastSearched);
}

// The address box may have been edited since the search began. An answer for an address no longer
// shown is dropped, so that one account's server is not filled in beside another's address.
void SettingsDialog::takeFound(const QString& address, const FoundSettings& found) {
    if (address != m_accountEdit->text().trimmed())
        return;
    // Set even when nothing was found, so that the "Looking for" text gives way to the outcome.
    m_originLabel->setText(found.origin());
    if (!found.isFound())
        return;
    const SettingsFill::Fields fields =
        SettingsFill::from(found, m_signInBox->hasClientId(SignInMethod::Google));
    // Three sets are compared: what the boxes show now, what the last accepted search put there,
    // and what this one would put. The middle one makes it possible to tell typed text from text
    // filled in earlier.
    const SettingsFill::Fields shown{m_serverBox->currentText(), m_loginEdit->text(), m_signInBox->method()};
    // The question is asked only if the first test holds, and any answer but Yes leaves the boxes
    // and m_filled as they were.
    if (SettingsFill::replacesTyped(shown, m_filled, fields) &&
        m_prompt.tell(SettingsFill::question(found, fields), PromptIcon::Question, PromptButtons::YesNo) !=
            PromptAnswer::Yes)
        return;
    m_serverBox->setCurrentText(fields.server);
    m_loginEdit->setText(fields.login);
    // If the check was off, toggled() runs applyEnablingRules(), which on the SMTP route opens the
    // sign-in box.
    m_authenticationCheck->setChecked(true);
    m_signInBox->setMethod(fields.signIn);
    const QString note = SettingsFill::signInNote(found, fields);
    if (!note.isEmpty())
        m_originLabel->setText(found.origin() + QLatin1Char(' ') + note);
    // Remembered only after the boxes have taken the values, so a declined offer does not count as
    // filled in when the next search compares.
    m_filled = fields;
}

// Works everything out from the present state of the inputs, so it can be run after any change and
// in any order. With SMTP chosen and authentication off, for example, the server and address boxes
// are open while the sign-in and password boxes are closed. A new input to these rules needs its
// change signal connected to this method.
void SettingsDialog::applyEnablingRules() {
    const bool smtp = m_smtpRoute->isChecked();
    // The widgets are switched one by one and not through m_smtpGroup, so m_serverListLink, which
    // is not in the list, stays usable on either route.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_serverLabel, m_accountLabel, m_serverExample, m_accountExample, m_userNameLabel, m_loginLabel,
             m_serverBox, m_userNameEdit, m_accountEdit, m_loginEdit, m_sendTestButton, m_authenticationCheck,
             m_findButton})
        widget->setEnabled(smtp);
    // Both are needed, because the check keeps its mark while the mail program is chosen.
    const bool password = smtp && m_authenticationCheck->isChecked();
    m_signInBox->setEnabled(password);
    // Signing in at the provider takes the password box's place.
    const bool signIn = m_signInBox->method() != SignInMethod::Password;
    // Hiding does not clear the box: a typed password is there again when the method goes back to
    // Password, and entries() reads it meanwhile too.
    m_passwordLabel->setVisible(!signIn);
    m_passwordEdit->setVisible(!signIn);
    m_passwordLabel->setEnabled(password);
    // While the keyring is being read the box stays closed, because the answer replaces its text
    // and would overwrite anything typed.
    m_passwordEdit->setEnabled(password && m_passwordReady);
}

// Takes the texts just as they stand, without trimming. The route has two choices here, so an
// unchecked SMTP button means the mail program. The sign-in box adds its own part to the same
// entries at the end.
SettingsEditor::Entries SettingsDialog::entries() const {
    SettingsEditor::Entries entries;
    entries.route = m_smtpRoute->isChecked() ? MailRoute::Smtp : MailRoute::MailProgram;
    entries.server = m_serverBox->currentText();
    entries.userName = m_userNameEdit->text();
    entries.accountName = m_accountEdit->text();
    entries.password = m_passwordEdit->text();
    entries.requiresAuthentication = m_authenticationCheck->isChecked();
    entries.loginName = m_loginEdit->text();
    m_signInBox->fill(entries);
    return entries;
}

void SettingsDialog::saveSettings() {
    const SettingsEditor::Entries entries = this->entries();
    // The keyring answers later; the vault outlives the dialog until it has stored the password.
    auto* vault = new PasswordVault(QCoreApplication::instance());
    // A local reference lets the lambda do without the dialog, which may be gone when the keyring
    // answers. The prompt itself must therefore outlive the dialog.
    UserPrompt& prompt = m_prompt;
    // The vault is the connection's context as well as its sender, so closing the dialog does not
    // cut the answer off. Success brings no message; only a failed write is told.
    connect(vault, &PasswordVault::writeFinished, vault, [vault, &prompt](bool ok, const QString& error) {
        vault->deleteLater();
        if (!ok)
            prompt.tell(tr("The password could not be stored in the system keyring: %1").arg(error),
                        PromptIcon::Critical);
    });
    const bool saved = SettingsEditor::save(entries, m_settings, m_prompt, *vault);
    // When nothing is being written no writeFinished() will come to delete the vault, and with the
    // application as its parent it would stay until the program ends. With a write under way after
    // a successful save, the lambda above deletes it.
    if (!saved || !vault->isWriting())
        vault->deleteLater();
    // Entries that were not saved leave the dialog open with everything typed still in place.
    if (saved)
        accept();
}

// Tests the boxes as they are now, without a save first. The settings are checked before the
// tester is called, so a problem found there is told without contacting the server.
void SettingsDialog::sendTestMessage() {
    AppSettings typed = SettingsEditor::typed(entries(), m_settings);
    // The test goes by SMTP whatever route the entries name.
    typed.mailRoute = MailRoute::Smtp;
    if (const QString problem = SmtpSettingsCheck::problem(typed); !problem.isEmpty()) {
        m_prompt.tell(problem, PromptIcon::Critical);
        return;
    }
    // showTestResult() puts back both the text and the state of the button.
    m_sendTestButton->setEnabled(false);
    m_sendTestButton->setText(tr("Sending..."));
    // The dialog may be closed before the server answers.
    m_tester(typed, [self = QPointer<SettingsDialog>(this)](bool ok, const QString& text,
                                                            const QString& conversation) {
        // A QPointer turns null when its object is destroyed, so an answer that comes later than
        // that is dropped. A dialog that is closed but not yet deleted still gets the result.
        if (!self)
            return;
        self->showTestResult(ok, text, conversation);
    });
}

void SettingsDialog::showTestResult(bool ok, const QString& text, const QString& conversation) {
    m_sendTestButton->setText(tr("Send &Test Message"));
    // The route may have been changed while the test ran, so the rules decide whether the button
    // opens again instead of it simply being enabled. This comes before the prompt, which may wait
    // for the user.
    applyEnablingRules();
    // The conversation with the server goes along only after a failure, where it can help to find
    // the cause.
    m_prompt.ask(PromptMessage{text, ok ? tr("Test message sent") : tr("Test message not sent"),
                               ok ? PromptIcon::Information : PromptIcon::Critical, PromptButtons::Ok,
                               ok ? QString() : conversation});
}
