#pragma once

#include "SettingsEditor.h"
#include "SettingsFill.h"

#include <QDialog>

#include <functional>

struct AppSettings;
class PasswordVault;
class SettingsFinder;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class LinkLabel;
class SignInBox;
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

private:
    QGroupBox* m_routeGroup;
    QRadioButton* m_smtpRoute; // optSend index 1
    QGroupBox* m_smtpGroup;
    QLabel* m_serverLabel;
    QComboBox* m_serverBox;
    QLabel* m_serverExample;
    LinkLabel* m_serverListLink;
    QLabel* m_userNameLabel;
    QLineEdit* m_userNameEdit;
    QLabel* m_accountLabel;
    QLineEdit* m_accountEdit;
    QLabel* m_loginLabel;
    QLineEdit* m_loginEdit;
    QLabel* m_accountExample;
    QCheckBox* m_authenticationCheck;
    QLabel* m_passwordLabel;
    QLineEdit* m_passwordEdit;
    QRadioButton* m_programRoute; // optSend index 0
    QPlainTextEdit* m_explanation;
    QPushButton* m_sendTestButton;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    QLabel* m_keyringLabel;
    SignInBox* m_signInBox;
    QPushButton* m_findButton;
    QLabel* m_originLabel;

    void applyEnablingRules();
    void saveSettings();
    void sendTestMessage();
    // The settings as typed, with the password as the servers need it.
    SettingsEditor::Entries entries() const;
    void showTestResult(bool ok, const QString& text, const QString& conversation);
    // Looks up the settings for the address typed; takeFound() fills them in (asking before it replaces
    // anything the organiser typed) and says where they came from.
    void findSettings();
    void takeFound(const QString& address, const FoundSettings& found);

    AppSettings& m_settings;
    UserPrompt& m_prompt;
    PasswordVault* m_vault;
    bool m_passwordReady = true;
    MessageTester m_tester;
    SettingsFinder* m_finder;
    SettingsFill::Fields m_filled; // what the finder put into the fields last
    QString m_lastSearched;
};
