#pragma once

#include "SettingsEditor.h"
#include "SignInMethod.h"

#include <QWidget>

struct AppSettings;
class OAuthSignIn;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Setup's choice of how to log in to the SMTP server: with the password, or by signing in at Microsoft or
// Google in the browser ("Sign in..."), with the client ID of the app to sign in through and who is
// signed in.
class SignInBox : public QWidget {
    Q_OBJECT
public:
    // `settings` names the provider's addresses and who signed in so far.
    SignInBox(const AppSettings& settings, QWidget* parent);

    SignInMethod method() const;
    void setMethod(SignInMethod method);
    // Whether a client ID to sign in through is typed or built in for `method`.
    bool hasClientId(SignInMethod method) const;
    // Puts the choice, the client IDs and who signed in into the entries.
    void fill(SettingsEditor::Entries& entries) const;
    // Its inputs in the order Tab reaches them, top to bottom.
    QList<QWidget*> inputs() const;

Q_SIGNALS:
    void methodChanged();

private:
    void methodSwitched();
    void signIn();
    void signInFinished(bool ok, const QString& account, const QString& error);
    void showAccount();
    QString& clientIdOf(SignInMethod method);
    QString clientIdOf(SignInMethod method) const;

    const AppSettings& m_settings;
    QComboBox* m_methodBox;
    QLabel* m_clientIdLabel;
    QLineEdit* m_clientIdEdit;
    QPushButton* m_signInButton;
    QLabel* m_statusLabel;
    OAuthSignIn* m_signIn;
    SignInMethod m_shown = SignInMethod::Password;
    QString m_microsoftId;
    QString m_googleId;
    SignInMethod m_accountMethod;
    QString m_account;
    bool m_waiting = false;
};
