#pragma once

#include "OAuthProfile.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class OAuthReplyHandler;
class QNetworkAccessManager;
class QOAuth2AuthorizationCodeFlow;

// Signs the organiser in at the provider: the authorization-code flow with PKCE. The provider's page
// opens in the browser (QDesktopServices), the browser comes back to a loopback port with the code, and
// the code and the PKCE verifier are exchanged for tokens. The refresh token goes to the keyring, never
// to a file or a log.
class OAuthSignIn : public QObject {
    Q_OBJECT
public:
    explicit OAuthSignIn(QObject* parent = nullptr);
    ~OAuthSignIn() override;

    void start(const OAuthProfile& profile);
    // Stops waiting for the browser; finished() is not told.
    void cancel();

    // The account an OpenID Connect ID token names (its "email", else "preferred_username"); empty when the
    // tokens hold none.
    static QString accountOf(const QVariantMap& extraTokens);
    // A PKCE verifier (43 characters of base64url) and its S256 challenge.
    static QByteArray makeVerifier();
    static QByteArray challengeOf(const QByteArray& verifier);

Q_SIGNALS:
    // `account` is who signed in, when the provider said; `error` is set when the sign-in failed.
    void finished(bool ok, const QString& account, const QString& error);

private:
    void end(bool ok, const QString& account, const QString& error);
    void keepRefreshToken(const QString& refreshToken, const QString& account);

    QNetworkAccessManager* m_network;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<OAuthReplyHandler> m_handler;
    bool m_running = false;
};
