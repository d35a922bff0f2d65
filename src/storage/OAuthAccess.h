#pragma once

#include "OAuthProfile.h"

#include <QDateTime>
#include <QObject>

struct AppSettings;
class QNetworkAccessManager;

// The access token a signed-in account sends mail with. It is renewed from the refresh token in the
// keyring before first use, when it is about to expire, and when the server has refused it; a refresh
// token the provider hands back in exchange replaces the stored one. Tokens are held in memory only.
class OAuthAccess : public QObject {
    Q_OBJECT
public:
    OAuthAccess(const AppSettings& settings, QObject* parent);

    // Answers with ready() or failed(); `renew` asks the provider even when the token held looks valid.
    void fetch(bool renew);

Q_SIGNALS:
    void ready(const QString& accessToken);
    // `signInAgain` when the provider no longer honours the sign-in (revoked, expired, none stored).
    void failed(const QString& reason, bool signInAgain);

private:
    void refresh(const QString& refreshToken);
    void keep(const QString& refreshToken);
    void fail(const QString& reason, bool signInAgain);

    OAuthProfile m_profile;
    int m_timeoutMs;
    QNetworkAccessManager* m_network;
    QString m_token;
    QDateTime m_expiry;
    bool m_busy = false;
};
