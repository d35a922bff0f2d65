#pragma once

#include "AppSettings.h"
#include "MailRoute.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

// The settings live in QSettings under organisation "Brindlework", application "Kringlet", with one value
// per setting. Absent values and unreadable stores read as nothing; writes that fail are ignored.
// The password is not kept here but in the keyring (PasswordVault); an older plain "SMTPAccountPassword"
// text found here is still honoured until the next save replaces it.
class SettingsStore {
public:
    // Reads every setting; missing or malformed values leave the defaults.
    static AppSettings load();

    // One value by name: a string, an integer, or an invalid variant for "nothing".
    static QVariant value(const QString& name);
    static void setValue(const QString& name, const QVariant& value);
    // A value that holds a list of texts (empty when missing or of another kind), or bytes as saved.
    static QStringList fetchTextList(const QString& name);
    static QByteArray fetchBytes(const QString& name);
    // Removes the plain password text once the keyring holds the password.
    // Keeps the mail route by name, and as the older "UseSMTP" flag beside it.
    static void storeMailRoute(MailRoute route);
    // Keeps the sign-in method by name, the client IDs and who signed in.
    static void storeSignIn(const AppSettings& settings);
    static void forgetPlainPassword();
};
