/*
 * Loads and saves the program's settings through QSettings. load() fills an AppSettings by way of
 * small readers that go through value(), which lets only simple types pass. Each access opens its
 * own QSettings object, and the functions that write end with keepPrivate(), which flushes the
 * change and narrows the file's permissions. The mail route and the sign-in method are stored as
 * names from tables, and reading falls back to another choice when no name matches.
 */
#include "SettingsStore.h"

#include "SettingKeys.h"
#include "common/AppInfo.h"
#include "common/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
QSettings openStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppInfo::organisation(),
                     AppInfo::productTitle());
}

// The settings name the organiser's server and account: the file (an INI file on Linux) is its owner's
// alone, also when it was created wider. Written out first, so that a new file exists to be closed.
void keepPrivate(QSettings& store) {
    store.sync();
    // Where the store is not a file, as with the Windows registry, there are no permissions to
    // set.
    if (QFileInfo(store.fileName()).isFile())
        QFile::setPermissions(store.fileName(), FileBytes::OwnerOnly);
}

bool readFlag(const QString& name) {
    const QVariant value = SettingsStore::value(name);
    bool ok = false;
    // An INI file gives numbers back as text, so "1" counts as well as 1. A missing value, other
    // text or another number means false.
    const int number = value.toInt(&ok);
    return ok && number == 1;
}

MailRoute readRoute() {
    // A known name wins; the flag decides only when the name is missing or matches no entry of the
    // table.
    const QString named = SettingsStore::value(SettingKey::MailRoute).toString();
    for (const MailRouteName& route : mailRouteNames)
        if (named == route.name)
            return route.route;
    return readFlag(SettingKey::UseSMTP) ? MailRoute::Smtp : MailRoute::MailProgram;
}

QString readText(const QString& name) {
    const QVariant value = SettingsStore::value(name);
    return value.isValid() ? value.toString() : QString();
}

SignInMethod readSignIn() {
    const QString named = readText(SettingKey::SMTPSignIn);
    // A missing or unknown name ends in the password method, so settings stored without a sign-in
    // method still load.
    for (const SignInMethodName& method : signInMethodNames)
        if (named == method.name)
            return method.method;
    return SignInMethod::Password;
}
} // namespace

AppSettings SettingsStore::load() {
    {
        // The block closes this store before the readers below open their own. Permissions are
        // narrowed on loading too, not just after a write.
        QSettings store = openStore();
        keepPrivate(store);
    }
    AppSettings settings;
    settings.mailRoute = readRoute();
    settings.requiresAuthentication = readFlag(SettingKey::ServerRequiresAuthentication);
    settings.senderName = readText(SettingKey::SMTPUserName);
    settings.senderAddress = readText(SettingKey::SMTPAccountName);
    settings.smtpLogin = readText(SettingKey::SMTPLoginName);
    // passwordKnown is set here only when the store itself holds a password. SettingsEditor relies
    // on the flag to decide whether an empty box means "cleared" or "not read yet".
    const QVariant plainPassword = value(SettingKey::SMTPAccountPassword);
    if (plainPassword.isValid()) {
        settings.smtpPassword = plainPassword.toString();
        settings.passwordKnown = true;
    }
    settings.smtpServer = readText(SettingKey::SMTPServer);
    // A missing or non-numeric value converts to 0, so it keeps the default timeout just as 0 or a
    // negative number does.
    const int timeout = value(SettingKey::SMTPTimeoutSeconds).toInt();
    if (timeout > 0)
        settings.timeoutSeconds = timeout;
    settings.caFile = readText(SettingKey::SMTPCaFile);
    settings.sendmailProgram = readText(SettingKey::SendmailProgram);
    settings.signInMethod = readSignIn();
    settings.microsoftClientId = readText(SettingKey::OAuthClientIdMicrosoft);
    settings.googleClientId = readText(SettingKey::OAuthClientIdGoogle);
    settings.oauthAuthorizationUrl = readText(SettingKey::OAuthAuthorizationUrl);
    settings.oauthTokenUrl = readText(SettingKey::OAuthTokenUrl);
    settings.signedInAccount = readText(SettingKey::OAuthAccount);
    return settings;
}

QVariant SettingsStore::value(const QString& name) {
    QSettings store = openStore();
    if (store.status() != QSettings::NoError || !store.contains(name))
        return {};
    const QVariant value = store.value(name);
    // Text and whole numbers pass, and bytes become UTF-8 text. Other types, such as lists, come
    // back invalid, which the readers treat like a value that is not set.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value;
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return {};
    }
}

QStringList SettingsStore::fetchTextList(const QString& name) {
    QSettings store = openStore();
    if (store.status() != QSettings::NoError || !store.contains(name))
        return {};
    const QVariant value = store.value(name);
    // In an INI file a list of one element comes back as plain text, so a single string is taken
    // as a list of one.
    if (value.typeId() == QMetaType::QString)
        return {value.toString()};
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList
               ? value.toStringList()
               : QStringList();
}

QByteArray SettingsStore::fetchBytes(const QString& name) {
    QSettings store = openStore();
    if (store.status() != QSettings::NoError || !store.contains(name))
        return {};
    const QVariant value = store.value(name);
    // Text is not converted here: a value of another type gives an empty array, the same as a
    // missing one.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void SettingsStore::setValue(const QString& name, const QVariant& value) {
    QSettings store = openStore();
    store.setValue(name, value);
    keepPrivate(store);
}

void SettingsStore::storeMailRoute(MailRoute route) {
    QSettings store = openStore();
    for (const MailRouteName& named : mailRouteNames)
        if (named.route == route)
            store.setValue(SettingKey::MailRoute, QString(named.name));
    // Older copies of the program read the route from this flag.
    store.setValue(SettingKey::UseSMTP, route == MailRoute::Smtp ? 1 : 0);
    keepPrivate(store);
}

void SettingsStore::storeSignIn(const AppSettings& settings) {
    QSettings store = openStore();
    // Writes the same table name that readSignIn() looks for when loading.
    for (const SignInMethodName& named : signInMethodNames)
        if (named.method == settings.signInMethod)
            store.setValue(SettingKey::SMTPSignIn, QString(named.name));
    store.setValue(SettingKey::OAuthClientIdMicrosoft, settings.microsoftClientId);
    store.setValue(SettingKey::OAuthClientIdGoogle, settings.googleClientId);
    store.setValue(SettingKey::OAuthAccount, settings.signedInAccount);
    keepPrivate(store);
}

void SettingsStore::forgetPlainPassword() {
    QSettings store = openStore();
    // Once the value is gone, load() no longer takes a password from the store, and
    // SettingsEditor::save() writes to the vault only when the password was changed.
    store.remove(SettingKey::SMTPAccountPassword);
    keepPrivate(store);
}
