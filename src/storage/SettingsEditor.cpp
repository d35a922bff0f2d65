#include "SettingsEditor.h"

#include "AppSettings.h"
#include "Base64.h"
#include "PasswordVault.h"
#include "SettingsStore.h"
#include "shell/UserPrompt.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("SettingsEditor", text);
}
} // namespace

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
        SettingsStore::StoreSettingValue(QStringLiteral("UseSMTP"), 1);
        settings.UseSMTP = true;
        const auto refuse = [&prompt](const QString& text) {
            prompt.tell(text, PromptIcon::Critical);
            return false;
        };
        if (entries.server.size() < 4 || entries.server.indexOf(QLatin1Char('.')) < 1)
            return refuse(tr("Invalid SMTP Server entry"));
        if (entries.accountName.size() < 6 || entries.accountName.indexOf(QLatin1Char('@')) < 1)
            return refuse(tr("Invalid SMTP email address entry"));
        if (entries.userName.size() <= 2)
            return refuse(tr("Invalid SMTP name entry, must be longer than 2 characters"));
        // Sending checks the name more strictly; say so now rather than at the next send.
        if (entries.userName.size() < 4)
            return refuse(
                tr("Your name must be at least 4 characters long to send through your SMTP server."));
    } else {
        SettingsStore::StoreSettingValue(QStringLiteral("UseSMTP"), 0);
        settings.UseSMTP = false;
    }

    settings.SMTPServer = entries.server;
    settings.SMTPAccountName = entries.accountName;
    settings.SMTPUserName = entries.userName;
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

    SettingsStore::StoreSettingValue(QStringLiteral("SMTPServer"), settings.SMTPServer);
    SettingsStore::StoreSettingValue(QStringLiteral("SMTPUserName"), settings.SMTPUserName);
    SettingsStore::StoreSettingValue(QStringLiteral("SMTPAccountName"), settings.SMTPAccountName);
    const bool legacyPlain =
        SettingsStore::FetchSettingValue(QLatin1String(SettingsStore::PasswordValue)).isValid();
    if (passwordChanged || legacyPlain)
        vault.write(settings.SMTPAccountPassword);
    SettingsStore::StoreSettingValue(QStringLiteral("ServerRequiresAuthentication"),
                                     settings.ServerRequiresAuthentication ? 1 : 0);
    SettingsStore::StoreSettingValue(QStringLiteral("InitSetup"), 1);
    return true;
}
