#include "SettingsEditor.h"

#include "AppSettings.h"
#include "Base64.h"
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

bool SettingsEditor::save(const Entries& entries, AppSettings& settings, UserPrompt& prompt,
                          PasswordVault& vault) {
    if (entries.useSmtp) {
        SettingsStore::StoreSettingValue(SettingKey::UseSMTP, 1);
        settings.UseSMTP = true;
        AppSettings typed;
        typed.SMTPServer = entries.server;
        typed.SMTPAccountName = entries.accountName;
        typed.SMTPUserName = entries.userName;
        const QString problem = SmtpSettingsCheck::problem(typed);
        if (!problem.isEmpty()) {
            prompt.tell(problem, PromptIcon::Critical);
            return false;
        }
    } else {
        SettingsStore::StoreSettingValue(SettingKey::UseSMTP, 0);
        settings.UseSMTP = false;
    }

    settings.SMTPServer = entries.server;
    settings.SMTPAccountName = entries.accountName;
    settings.SMTPUserName = entries.userName;
    settings.SMTPLoginName = entries.loginName.trimmed();
    bool passwordChanged = false;
    if (!settings.passwordKnown || entries.password != settings.SMTPAccountPassword) {
        // An unknown password (keyring not read) is replaced only when something was typed.
        if (settings.passwordKnown || !entries.password.isEmpty()) {
            settings.SMTPAccountPassword = Base64::Base64Encode(entries.password);
            settings.passwordKnown = true;
            passwordChanged = true;
        }
    }
    settings.ServerRequiresAuthentication = entries.requiresAuthentication;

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
