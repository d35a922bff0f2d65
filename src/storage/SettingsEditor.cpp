/*
 * Turns what the settings dialog holds into AppSettings and saves it. typed() builds the settings
 * that the entries would give without storing anything; save() starts from that result, checks it
 * when the route is SMTP, then writes to SettingsStore and, where needed, hands the password to
 * the vault. Both rely on passwordTyped() to tell a new password from the stored Base64 text that
 * the box may still show.
 */
#include "SettingsEditor.h"

#include "AppSettings.h"
#include "MailProviders.h"
#include "PasswordVault.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SmtpSettingsCheck.h"
#include "common/UserPrompt.h"

#include <QStringList>

QStringList SettingsEditor::serverChoices() {
    // Six large providers from the table, each with its submission port.
    QStringList choices;
    for (const char* name : {"Gmail", "Microsoft 365", "Yahoo", "AOL", "Zoho Mail", "GMX"})
        choices.append(MailProviders::named(QLatin1String(name)).server());
    choices.append(tr("< type one in>"));
    return choices;
}

bool SettingsEditor::passwordTyped(const Entries& entries, const AppSettings& settings) {
    // The box shows the stored Base64 text until something else is typed; an unknown password (keyring
    // not read) is replaced only when something was typed.
    if (settings.passwordKnown)
        return entries.password != settings.smtpPassword;
    return !entries.password.isEmpty();
}

AppSettings SettingsEditor::typed(const Entries& entries, const AppSettings& settings) {
    // Starting from a copy keeps whatever the dialog has no entry for.
    AppSettings typed = settings;
    typed.mailRoute = entries.route;
    typed.smtpServer = entries.server;
    typed.senderAddress = entries.accountName;
    typed.senderName = entries.userName;
    typed.smtpLogin = entries.loginName.trimmed();
    // Only a changed password is encoded: "abc" becomes "YWJj", and "YWJj" still in the box next
    // time is left alone instead of being encoded twice.
    if (passwordTyped(entries, settings)) {
        typed.smtpPassword = QString::fromLatin1(entries.password.toUtf8().toBase64());
        typed.passwordKnown = true;
    }
    typed.requiresAuthentication = entries.requiresAuthentication;
    typed.signInMethod = entries.requiresAuthentication ? entries.signInMethod : SignInMethod::Password;
    typed.microsoftClientId = entries.microsoftClientId;
    typed.googleClientId = entries.googleClientId;
    typed.signedInAccount = entries.signedInAccount;
    return typed;
}

bool SettingsEditor::save(const Entries& entries, AppSettings& settings, UserPrompt& prompt,
                          PasswordVault& vault) {
    const AppSettings typed = SettingsEditor::typed(entries, settings);
    // The route is stored ahead of the check, so it stays chosen even when the check returns
    // false; the other entries are then not saved.
    SettingsStore::storeMailRoute(entries.route);
    settings.mailRoute = entries.route;
    if (entries.route == MailRoute::Smtp) {
        const QString problem = SmtpSettingsCheck::problem(typed);
        if (!problem.isEmpty()) {
            prompt.tell(problem, PromptIcon::Critical);
            return false;
        }
    }

    // Must come before settings is overwritten: emptying a box that showed "YWJj" is a change
    // against the old password, but not against the new, empty one.
    const bool passwordChanged = passwordTyped(entries, settings);
    settings = typed;

    SettingsStore::setValue(SettingKey::SMTPServer, settings.smtpServer);
    SettingsStore::setValue(SettingKey::SMTPUserName, settings.senderName);
    SettingsStore::setValue(SettingKey::SMTPAccountName, settings.senderAddress);
    SettingsStore::setValue(SettingKey::SMTPLoginName, settings.smtpLogin);
    // A password still held as a plain store value goes to the vault even when the box was not
    // touched.
    const bool legacyPlain = SettingsStore::value(SettingKey::SMTPAccountPassword).isValid();
    if (passwordChanged || legacyPlain)
        vault.write(settings.smtpPassword);
    SettingsStore::setValue(SettingKey::ServerRequiresAuthentication,
                            settings.requiresAuthentication ? 1 : 0);
    SettingsStore::storeSignIn(settings);
    SettingsStore::setValue(SettingKey::InitSetup, 1);
    return true;
}
