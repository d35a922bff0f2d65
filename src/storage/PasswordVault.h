#pragma once

#include <QObject>
#include <QString>

// Keeps the SMTP password (its Base64 text), or another secret under its own key (the refresh token of a
// sign-in at the provider), in the system keyring. Every call answers asynchronously, so a keyring that
// asks to be unlocked never freezes the window.
class PasswordVault : public QObject {
    Q_OBJECT
public:
    explicit PasswordVault(QObject* parent = nullptr);
    // The secret kept under `key` (a SettingKey name) instead of the password.
    PasswordVault(const QString& key, QObject* parent);

    // Reads the keyring's entry, or the password an older version left in the settings file while the
    // keyring has not taken it.
    void read();
    void write(const QString& base64Password);
    bool isWriting() const { return m_writing; }

Q_SIGNALS:
    // An absent entry reads as an empty password without error; `error` is set only when the keyring
    // could not be reached or refused the request, and then the password reads as empty.
    void readFinished(const QString& base64Password, const QString& error);
    void writeFinished(bool ok, const QString& error);

private:
    static QString serviceName();
    QString m_key;
    bool m_writing = false;
};
