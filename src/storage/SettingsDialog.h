#pragma once

#include "SettingsEditor.h"

#include <QDialog>

#include <functional>

struct AppSettings;
class PasswordVault;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class LinkLabel;
class UserPrompt;

// How messages are sent: through the organiser's SMTP server (with its settings) or the mail program.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Sends one test message with the settings as typed; `done` gets the outcome, the text for the
    // organiser and the conversation with the server (password masked).
    using Done = std::function<void(bool ok, const QString& text, const QString& conversation)>;
    using MessageTester = std::function<void(const AppSettings& typed, Done done)>;

    // programFolder holds the shipped guides, among them the list of mail providers' servers.
    SettingsDialog(AppSettings& settings, UserPrompt& prompt, const QString& programFolder, QWidget* parent,
                MessageTester tester = {});

    QGroupBox* Frame2;
    QRadioButton* optSendSmtp; // optSend index 1
    QGroupBox* Frame1;
    QLabel* Label1;
    QComboBox* cboSMTPServer;
    QLabel* Label3;
    LinkLabel* URLLink1;
    QLabel* Label5;
    QLineEdit* txtUserName;
    QLabel* Label2;
    QLineEdit* txtAccountName;
    QLabel* Label7;
    QLineEdit* txtLoginName;
    QLabel* Label4;
    QCheckBox* chkServerRequiresAuthentication;
    QLabel* Label6;
    QLineEdit* txtAccountPassword;
    QRadioButton* optSendProgram; // optSend index 0
    QPlainTextEdit* Text1;
    QPushButton* cmdSendTest;
    QPushButton* cmdSaveSettings;
    QPushButton* cmdCancel;
    QLabel* lblKeyring;

private:
    void applyEnablingRules();
    void cmdSaveSettings_Click();
    void cmdSendTest_Click();
    // The settings as typed, with the password as the servers need it.
    SettingsEditor::Entries entries() const;
    void showTestResult(bool ok, const QString& text, const QString& conversation);

    AppSettings& m_settings;
    UserPrompt& m_prompt;
    PasswordVault* m_vault;
    bool m_passwordReady = true;
    MessageTester m_tester;
};
