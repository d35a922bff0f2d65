#include "SettingsDialog.h"

#include "AppSettings.h"
#include "PasswordVault.h"
#include "SettingsEditor.h"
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

SettingsDialog::SettingsDialog(AppSettings& settings, UserPrompt& prompt, const QString& programFolder,
                         QWidget* parent, MessageTester tester)
    : QDialog(parent), Frame2(new QGroupBox(tr("Email Type"), this)),
      optSendSmtp(new QRadioButton(tr("Send email using my SMTP email server"), Frame2)),
      Frame1(new QGroupBox(tr("SMTP Settings:"), Frame2)),
      Label1(new QLabel(tr("Your Outgoing mail (SMTP) Server:"), Frame1)),
      cboSMTPServer(new QComboBox(Frame1)),
      Label3(new QLabel(tr("example: ") + QStringLiteral("smtp.example.com"), Frame1)),
      URLLink1(new LinkLabel(Frame1)), Label5(new QLabel(tr("Your name:"), Frame1)),
      txtUserName(new QLineEdit(Frame1)), Label2(new QLabel(tr("Your email address:"), Frame1)),
      txtAccountName(new QLineEdit(Frame1)), Label7(new QLabel(tr("Login name:"), Frame1)),
      txtLoginName(new QLineEdit(Frame1)),
      Label4(new QLabel(tr("example: ") + QStringLiteral("santa@example.com"), Frame1)),
      chkServerRequiresAuthentication(new QCheckBox(tr("My SMTP Server Requires Authentication"), Frame1)),
      Label6(new QLabel(tr("Your email password:"), Frame1)), txtAccountPassword(new QLineEdit(Frame1)),
      optSendProgram(new QRadioButton(tr("Send email using my mail program (sendmail)"), Frame2)),
      Text1(new QPlainTextEdit(this)), cmdSendTest(new QPushButton(tr("Send &Test Message"), this)),
      cmdSaveSettings(new QPushButton(tr("&Save"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      lblKeyring(new QLabel(Frame1)), m_settings(settings), m_prompt(prompt),
      m_vault(new PasswordVault(this)), m_tester(std::move(tester)) {
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {optSendSmtp, "optSend1"},
             {optSendProgram, "optSend0"},
             {cboSMTPServer, "cboSMTPServer"},
             {txtUserName, "txtUserName"},
             {txtAccountName, "txtAccountName"},
             {txtLoginName, "txtLoginName"},
             {cmdSendTest, "cmdSendTest"},
             {URLLink1, "URLLink1"},
             {chkServerRequiresAuthentication, "chkServerRequiresAuthentication"},
             {txtAccountPassword, "txtAccountPassword"},
             {cmdSaveSettings, "cmdSaveSettings"},
             {cmdCancel, "cmdCancel"}})
        widget->setObjectName(QLatin1String(name));

    cboSMTPServer->setEditable(true);
    cboSMTPServer->addItems(SettingsEditor::serverChoices());
    URLLink1->setText(tr("List of SMTP Servers"));
    URLLink1->setUrl(
        DemoPages::address(programFolder, DemoPages::smtpServersPage()).toString(QUrl::FullyEncoded));
    // The password is shown masked and can be neither copied nor dragged out.
    txtAccountPassword->setEchoMode(QLineEdit::Password);
    txtAccountPassword->setContextMenuPolicy(Qt::NoContextMenu);
    txtAccountPassword->setDragEnabled(false);
    Text1->setReadOnly(true);
    Text1->setPlainText(
        tr("Kringlet sends email in one of two ways: it connects to your provider's SMTP outgoing mail "
           "server, or it hands the messages to this system's mail program (sendmail), such as msmtp, "
           "Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from "
           "your email client setup, or from your ISP's support information on their website.") +
        QStringLiteral("  ") +
        tr("The server name normally looks like \"mail.\" or \"smtp.\" followed by your provider's "
           "domain, for example smtp.example.com."));
    Text1->setMaximumHeight(96);
    lblKeyring->setWordWrap(true);
    lblKeyring->hide();

    auto* smtpGrid = new QGridLayout(Frame1);
    smtpGrid->addWidget(Label1, 0, 0);
    smtpGrid->addWidget(cboSMTPServer, 0, 1);
    smtpGrid->addWidget(Label3, 1, 1);
    smtpGrid->addWidget(URLLink1, 2, 1);
    smtpGrid->addWidget(Label5, 3, 0);
    smtpGrid->addWidget(txtUserName, 3, 1);
    smtpGrid->addWidget(Label2, 4, 0);
    smtpGrid->addWidget(txtAccountName, 4, 1);
    smtpGrid->addWidget(Label4, 5, 1);
    smtpGrid->addWidget(chkServerRequiresAuthentication, 6, 0, 1, 2);
    smtpGrid->addWidget(Label6, 7, 0);
    smtpGrid->addWidget(txtAccountPassword, 7, 1);
    smtpGrid->addWidget(lblKeyring, 8, 0, 1, 2);
    smtpGrid->addWidget(Label7, 9, 0);
    smtpGrid->addWidget(txtLoginName, 9, 1);
    txtLoginName->setPlaceholderText(tr("your email address"));
    auto* typeColumn = new QVBoxLayout(Frame2);
    typeColumn->addWidget(optSendSmtp);
    typeColumn->addWidget(Frame1);
    typeColumn->addWidget(optSendProgram);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Frame2);
    column->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSendTest);
    cmdSendTest->setVisible(bool(m_tester));
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveSettings);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);

    (m_settings.UseSMTP ? optSendSmtp : optSendProgram)->setChecked(true);
    chkServerRequiresAuthentication->setChecked(m_settings.ServerRequiresAuthentication);
    cboSMTPServer->setCurrentText(m_settings.SMTPServer);
    txtAccountName->setText(m_settings.SMTPAccountName);
    txtUserName->setText(m_settings.SMTPUserName);
    txtLoginName->setText(m_settings.SMTPLoginName);
    if (m_settings.passwordKnown) {
        txtAccountPassword->setText(m_settings.SMTPAccountPassword);
    } else {
        // The password is read from the keyring now; the box waits for it.
        m_passwordReady = false;
        txtAccountPassword->setPlaceholderText(tr("reading from the keyring..."));
        connect(m_vault, &PasswordVault::readFinished, this,
                [this](const QString& password, const QString& error) {
                    m_passwordReady = true;
                    txtAccountPassword->setPlaceholderText(QString());
                    if (error.isEmpty()) {
                        m_settings.SMTPAccountPassword = password;
                        m_settings.passwordKnown = true;
                        txtAccountPassword->setText(password);
                    } else {
                        lblKeyring->setText(
                            tr("The stored password could not be read from the system keyring (%1). Type it "
                               "again to replace it.")
                                .arg(error));
                        lblKeyring->show();
                    }
                    applyEnablingRules();
                });
        m_vault->read();
    }
    applyEnablingRules();

    connect(optSendSmtp, &QRadioButton::toggled, this, &SettingsDialog::applyEnablingRules);
    connect(chkServerRequiresAuthentication, &QCheckBox::toggled, this, &SettingsDialog::applyEnablingRules);
    connect(cmdSaveSettings, &QPushButton::clicked, this, &SettingsDialog::cmdSaveSettings_Click);
    connect(cmdSendTest, &QPushButton::clicked, this, &SettingsDialog::cmdSendTest_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::applyEnablingRules() {
    const bool smtp = optSendSmtp->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             Label1, Label2, Label3, Label4, Label5, Label7, cboSMTPServer, txtUserName, txtAccountName,
             txtLoginName, cmdSendTest, chkServerRequiresAuthentication})
        widget->setEnabled(smtp);
    const bool password = smtp && chkServerRequiresAuthentication->isChecked();
    Label6->setEnabled(password);
    txtAccountPassword->setEnabled(password && m_passwordReady);
}

SettingsEditor::Entries SettingsDialog::entries() const {
    SettingsEditor::Entries entries;
    entries.useSmtp = optSendSmtp->isChecked();
    entries.server = cboSMTPServer->currentText();
    entries.userName = txtUserName->text();
    entries.accountName = txtAccountName->text();
    entries.password = txtAccountPassword->text();
    entries.requiresAuthentication = chkServerRequiresAuthentication->isChecked();
    entries.loginName = txtLoginName->text();
    return entries;
}

void SettingsDialog::cmdSaveSettings_Click() {
    const SettingsEditor::Entries entries = this->entries();
    // The keyring answers later; the vault outlives the dialog until it has stored the password.
    auto* vault = new PasswordVault(QCoreApplication::instance());
    UserPrompt& prompt = m_prompt;
    connect(vault, &PasswordVault::writeFinished, vault, [vault, &prompt](bool ok, const QString& error) {
        vault->deleteLater();
        if (!ok)
            prompt.tell(tr("The password could not be stored in the system keyring: %1").arg(error),
                        PromptIcon::Critical);
    });
    const bool saved = SettingsEditor::save(entries, m_settings, m_prompt, *vault);
    if (!saved || !vault->isWriting())
        vault->deleteLater();
    if (saved)
        accept();
}

void SettingsDialog::cmdSendTest_Click() {
    AppSettings typed = SettingsEditor::typed(entries(), m_settings);
    typed.UseSMTP = true;
    if (const QString problem = SmtpSettingsCheck::problem(typed); !problem.isEmpty()) {
        m_prompt.tell(problem, PromptIcon::Critical);
        return;
    }
    cmdSendTest->setEnabled(false);
    cmdSendTest->setText(tr("Sending..."));
    // The dialog may be closed before the server answers.
    m_tester(typed,
             [self = QPointer<SettingsDialog>(this)](bool ok, const QString& text, const QString& conversation) {
                 if (!self)
                     return;
                 self->showTestResult(ok, text, conversation);
             });
}

void SettingsDialog::showTestResult(bool ok, const QString& text, const QString& conversation) {
    cmdSendTest->setText(tr("Send &Test Message"));
    applyEnablingRules();
    m_prompt.ask(PromptMessage{text, ok ? tr("Test message sent") : tr("Test message not sent"),
                               ok ? PromptIcon::Information : PromptIcon::Critical, PromptButtons::Ok,
                               ok ? QString() : conversation});
}
