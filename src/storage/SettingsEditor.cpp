#include "SettingsEditor.h"

#include "AppSettings.h"
#include "PasswordVault.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SmtpSettingsCheck.h"
#include "common/UserPrompt.h"

#include <QStringList>

QStringList SettingsEditor::serverChoices() {
    return {QStringLiteral("smtp.gmail.com"),
            QStringLiteral("smtp.office365.com:587"),
            QStringLiteral("smtp.mail.yahoo.com"),
            QStringLiteral("smtp.aol.com"),
            QStringLiteral("smtp.zoho.com"),
            QStringLiteral("mail.gmx.com"),
            tr("< type one in>")};
}

bool SettingsEditor::passwordTyped(const Entries& entries, const AppSettings& settings) {
    // The box shows the stored Base64 text until something else is typed; an unknown password (keyring
    // not read) is replaced only when something was typed.
    if (settings.passwordKnown)
        return entries.password != settings.SMTPAccountPassword;
    return !entries.password.isEmpty();
}

AppSettings SettingsEditor::typed(const Entries& entries, const AppSettings& settings) {
    AppSettings typed = settings;
    typed.mailRoute = entries.route;
    typed.SMTPServer = entries.server;
    typed.SMTPAccountName = entries.accountName;
    typed.SMTPUserName = entries.userName;
    typed.SMTPLoginName = entries.loginName.trimmed();
    if (passwordTyped(entries, settings)) {
        typed.SMTPAccountPassword = QString::fromLatin1(entries.password.toUtf8().toBase64());
        typed.passwordKnown = true;
    }
    typed.ServerRequiresAuthentication = entries.requiresAuthentication;
    return typed;
}

bool SettingsEditor::save(const Entries& entries, AppSettings& settings, UserPrompt& prompt,
                          PasswordVault& vault) {
    const AppSettings typed = SettingsEditor::typed(entries, settings);
    SettingsStore::storeMailRoute(entries.route);
    settings.mailRoute = entries.route;
    if (entries.route == MailRoute::Smtp) {
        const QString problem = SmtpSettingsCheck::problem(typed);
        if (!problem.isEmpty()) {
            prompt.tell(problem, PromptIcon::Critical);
            return false;
        }
    }

    const bool passwordChanged = passwordTyped(entries, settings);
    settings = typed;

    SettingsStore::StoreSettingValue(SettingKey::SMTPServer, settings.SMTPServer);
    SettingsStore::StoreSettingValue(SettingKey::SMTPUserName, settings.SMTPUserName);
    SettingsStore::StoreSettingValue(SettingKey::SMTPAccountName, settings.SMTPAccountName);
    SettingsStore::StoreSettingValue(SettingKey::SMTPLoginName, settings.SMTPLoginName);
    const bool legacyPlain = SettingsStore::FetchSettingValue(SettingKey::SMTPAccountPassword).isValid();
    if (passwordChanged || legacyPlain)
        vault.write(settings.SMTPAccountPassword);
    SettingsStore::StoreSettingValue(SettingKey::ServerRequiresAuthentication,
                                     settings.ServerRequiresAuthentication ? 1 : 0);
    SettingsStore::StoreSettingValue(SettingKey::InitSetup, 1);
    return true;
}
