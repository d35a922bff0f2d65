#pragma once

#include <QString>

// The e-mail delivery settings, read at the moment of use by everything that sends.
struct AppSettings {
    bool UseSMTP = false;
    bool ServerRequiresAuthentication = false;
    QString SMTPUserName;
    QString SMTPAccountName;
    QString SMTPAccountPassword; // the Base64 text of the password
    QString SMTPServer;
    // The password lives in the keyring and is fetched when first needed; until then it is unknown.
    bool passwordKnown = false;
};
