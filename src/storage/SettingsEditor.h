#pragma once

#include "MailRoute.h"
#include "SignInMethod.h"

#include <QCoreApplication>
#include <QString>

struct AppSettings;
class PasswordVault;
class UserPrompt;

// The rules of the settings dialog: the checks of the SMTP entries and the saving order.
class SettingsEditor {
    Q_DECLARE_TR_FUNCTIONS(SettingsEditor)

public:
    struct Entries {
        MailRoute route = MailRoute::MailProgram;
        QString server;
        QString userName;
        QString accountName;
        QString password; // as the box shows it: the stored Base64 text, or a newly typed password
        bool requiresAuthentication = false;
        QString loginName; // empty: the e-mail address
        // Signing in at the provider instead of the password (with the server's authentication on).
        SignInMethod signInMethod = SignInMethod::Password;
        QString microsoftClientId{};
        QString googleClientId{};
        QString signedInAccount{};
    };

    // Six example servers, each with its submission port (the second is Microsoft 365's), and the "type
    // one in" entry.
    static QStringList serverChoices();

    // Saves the entries into the settings and the store; false (dialog stays open) when a check failed.
    // The password goes to the keyring; the vault reports when it is stored.
    static bool save(const Entries& entries, AppSettings& settings, UserPrompt& prompt, PasswordVault& vault);
    // The settings as saving the entries would leave them, without storing anything (what a test message
    // is sent with).
    static AppSettings typed(const Entries& entries, const AppSettings& settings);

private:
    static bool passwordTyped(const Entries& entries, const AppSettings& settings);
};
