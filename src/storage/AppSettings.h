#pragma once

#include "MailRoute.h"

#include <QString>

// The e-mail delivery settings, read at start-up and changed by the settings dialog; everything that
// sends reads them at the moment of use.
struct AppSettings {
    static constexpr int DefaultTimeoutSeconds = 60;

    MailRoute mailRoute = MailRoute::MailProgram;
    bool ServerRequiresAuthentication = false;
    QString SMTPUserName;
    QString SMTPAccountName;
    // The name the server knows the account by; empty means the e-mail address.
    QString SMTPLoginName;
    QString SMTPAccountPassword; // the Base64 text of the password
    QString SMTPServer;
    // How long to wait for each reply of the SMTP server.
    int SMTPTimeoutSeconds = DefaultTimeoutSeconds;
    // Extra certificate authorities to trust for the SMTP server (a PEM file), none when empty.
    QString SMTPCaFile;
    // The sendmail-compatible program; empty finds one on PATH.
    QString SendmailProgram;
    // The password lives in the keyring and is fetched when first needed; until then it is unknown.
    bool passwordKnown = false;

    // Drops the password from memory, overwriting its text first; the next run reads the keyring again.
    void forgetPassword() {
        SMTPAccountPassword.fill(QLatin1Char('\0'));
        SMTPAccountPassword = QString();
        passwordKnown = false;
    }

    // The login name in effect.
    QString loginName() const {
        return SMTPLoginName.trimmed().isEmpty() ? SMTPAccountName.trimmed() : SMTPLoginName.trimmed();
    }
};
