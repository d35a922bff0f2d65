#pragma once

#include <QOAuthHttpServerReplyHandler>

// Takes the provider's answers for the sign-in flow: the browser's redirect on a loopback port (when
// listening) and the token address's replies. A token request the provider refuses is reported with the
// provider's own error code, so a sign-in that is no longer honoured tells itself apart from a network
// fault.
class OAuthReplyHandler : public QOAuthHttpServerReplyHandler {
    Q_OBJECT
public:
    // Listens on a free port of 127.0.0.1 when `listen` is set (a sign-in); a renewal does not listen.
    OAuthReplyHandler(bool listen, QObject* parent);

Q_SIGNALS:
    // `error` is the provider's code ("invalid_grant", ...) when it named one; `description` says more.
    void tokenRequestFailed(const QString& error, const QString& description);

protected:
    void networkReplyFinished(QNetworkReply* reply) override;
};
