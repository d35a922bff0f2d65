/*
 * Reads and writes one keyring entry per object, named by m_key, through QtKeychain jobs that
 * answer by signal. The key decides more than the name: only for the SMTP password does read()
 * look in the settings store first, and only then does write() have the plain copy forgotten.
 */
#include "PasswordVault.h"

#include "SettingKeys.h"
#include "SettingsStore.h"
#include "common/AppInfo.h"

#include <qt6keychain/keychain.h>

PasswordVault::PasswordVault(QObject* parent) : PasswordVault(SettingKey::SMTPAccountPassword, parent) {}

PasswordVault::PasswordVault(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

QString PasswordVault::serviceName() {
    return AppInfo::organisation() + QLatin1Char('/') + AppInfo::productTitle();
}

void PasswordVault::read() {
    // A password an older version left in the settings file is used from there until the keyring has
    // taken it (writing it there removes it from the file).
    const QVariant plain = m_key == SettingKey::SMTPAccountPassword
                               ? SettingsStore::value(SettingKey::SMTPAccountPassword)
                               : QVariant();
    if (plain.isValid()) {
        // Queued so that the answer comes after read() has returned, just as a keyring job's does.
        QMetaObject::invokeMethod(
            this, [this, plain] { Q_EMIT readFinished(plain.toString(), QString()); }, Qt::QueuedConnection);
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(serviceName(), this);
    job->setKey(m_key);
    // With the fallback off, a missing keyring ends in an error instead of the library keeping the
    // secret in plain text.
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() == QKeychain::NoError)
            Q_EMIT readFinished(job->textData(), QString());
        else if (job->error() == QKeychain::EntryNotFound)
            Q_EMIT readFinished(QString(), QString());
        else
            Q_EMIT readFinished(QString(), job->errorString());
    });
    job->start();
}

void PasswordVault::write(const QString& base64Password) {
    auto* job = new QKeychain::WritePasswordJob(serviceName(), this);
    job->setKey(m_key);
    job->setInsecureFallback(false);
    job->setTextData(base64Password);
    // Set before the job starts, so a caller can ask isWriting() right after write() to learn
    // whether an answer is still to come.
    m_writing = true;
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        m_writing = false;
        const bool ok = job->error() == QKeychain::NoError;
        // The plain copy goes only after the keyring has confirmed, so a failed write leaves the
        // password where read() still finds it.
        if (ok && m_key == SettingKey::SMTPAccountPassword)
            SettingsStore::forgetPlainPassword();
        Q_EMIT writeFinished(ok, ok ? QString() : job->errorString());
    });
    job->start();
}
