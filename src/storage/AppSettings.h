#pragma once

#include "MailRoute.h"
#include "SignInMethod.h"

#include <QString>

// The e-mail delivery settings, read at start-up and changed by the settings dialog; everything that
// sends reads them at the moment of use.
struct AppSettings {
    static constexpr int DefaultTimeoutSeconds = 60;

    MailRoute mailRoute = MailRoute::MailProgram;
    bool requiresAuthentication = false;
    QString senderName;
    QString senderAddress;
    // The name the server knows the account by; empty means the e-mail address.
    QString smtpLogin;
    QString smtpPassword; // the Base64 text of the password
    QString smtpServer;
    // How long to wait for each reply of the SMTP server.
    int timeoutSeconds = DefaultTimeoutSeconds;
    // Extra certificate authorities to trust for the SMTP server (a PEM file), none when empty.
    QString caFile;
    // The sendmail-compatible program; empty finds one on PATH.
    QString sendmailProgram;
    // Signing in at the provider instead of a password; its refresh token lives in the keyring.
    SignInMethod signInMethod = SignInMethod::Password;
    // The client IDs of the apps registered at Microsoft and Google; empty takes the one built in.
    QString microsoftClientId;
    QString googleClientId;
    // The provider's sign-in and token addresses when not its usual ones (an organisation's own tenant).
    QString oauthAuthorizationUrl;
    QString oauthTokenUrl;
    // Who signed in at the provider, as the provider named the account; empty when nobody has.
    QString signedInAccount;
    // The password lives in the keyring and is fetched when first needed; until then it is unknown.
    bool passwordKnown = false;

    // Drops the password from memory, overwriting its text first; the next run reads the keyring again.
    void forgetPassword() {
        smtpPassword.fill(QLatin1Char('\0'));
        smtpPassword = QString();
        passwordKnown = false;
    }

    // Whether the server is logged in to with a token from the provider instead of a password.
    bool usesSignIn() const { return signInMethod != SignInMethod::Password; }

    // The login name in effect.
    QString loginName() const {
        return smtpLogin.trimmed().isEmpty() ? senderAddress.trimmed() : smtpLogin.trimmed();
    }
};
