/*
 * Supplies an access token for the mail sign-in and answers through the signals ready and failed.
 * fetch() reuses the token in memory while it lasts; otherwise it reads the refresh token from the
 * keyring and refresh() trades it for a new access token. m_busy is set until that attempt ends,
 * and calls made meanwhile start nothing, since the signal that ends it serves them too.
 */
#include "OAuthAccess.h"

#include "AppSettings.h"
#include "OAuthReplyHandler.h"
#include "PasswordVault.h"
#include "SettingKeys.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>

namespace {
// A token with less than this left is renewed before use.
constexpr int marginSeconds = 120;
} // namespace

OAuthAccess::OAuthAccess(const AppSettings& settings, QObject* parent)
    : QObject(parent), m_profile(OAuthProfile::forSettings(settings)),
      m_timeoutMs(settings.timeoutSeconds * 1000), m_network(new QNetworkAccessManager(this)) {
    m_network->setTransferTimeout(m_timeoutMs);
}

void OAuthAccess::fetch(bool renew) {
    if (m_busy)
        return;
    // With a margin of 120 seconds, a token with 121 left is reused and one with 120 is renewed.
    // An expiry that is not valid also leads to renewal.
    if (!renew && !m_token.isEmpty() && m_expiry.isValid() &&
        QDateTime::currentDateTimeUtc().secsTo(m_expiry) > marginSeconds) {
        // Queued so that the signal comes after fetch() has returned, as it does on the slower
        // paths; callers need not handle an answer in the middle of their call.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT ready(m_token); }, Qt::QueuedConnection);
        return;
    }
    // Dropped before the attempt, so a failed renewal leaves no old token for the next call to
    // reuse.
    m_token.clear();
    m_busy = true;
    if (const QString problem = m_profile.problem(); !problem.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, problem] { fail(problem, false); }, Qt::QueuedConnection);
        return;
    }
    auto* vault = new PasswordVault(SettingKey::SMTPRefreshToken, this);
    connect(vault, &PasswordVault::readFinished, this,
            [this, vault](const QString& refreshToken, const QString& error) {
                vault->deleteLater();
                const QString provider = OAuthProfile::providerName(m_profile.method);
                // An unreadable keyring may still hold a good sign-in, so only an empty result
                // asks for a new one.
                if (!error.isEmpty())
                    fail(tr("The sign-in with %1 could not be read from the system keyring: %2\nUnlock the "
                            "keyring, or "
                            "sign in again under Tools->Setup.")
                             .arg(provider, error),
                         false);
                else if (refreshToken.isEmpty())
                    fail(tr("Nobody is signed in with %1. Sign in under Tools->Setup.").arg(provider), true);
                else
                    refresh(refreshToken);
            });
    vault->read();
}

void OAuthAccess::refresh(const QString& refreshToken) {
    auto* handler = new OAuthReplyHandler(false, this);
    auto* flow = new QOAuth2AuthorizationCodeFlow(m_network, this);
    m_profile.configure(*flow);
    flow->setReplyHandler(handler);
    flow->setRefreshToken(refreshToken);
    // Every ending runs this first. Cutting the connections lets only the first signal count, so a
    // failure reported by both the handler and the flow reaches fail() once. Deletion is deferred
    // because one of the two is still emitting.
    const auto done = [flow, handler] {
        flow->disconnect();
        handler->disconnect();
        flow->deleteLater();
        handler->deleteLater();
    };
    const QString provider = OAuthProfile::providerName(m_profile.method);
    connect(flow, &QAbstractOAuth::granted, this, [this, flow, refreshToken, done] {
        m_token = flow->token();
        m_expiry = flow->expirationAt();
        const QString renewed = flow->refreshToken();
        done();
        // The keyring is written only when the provider handed out a different refresh token.
        if (!renewed.isEmpty() && renewed != refreshToken)
            keep(renewed);
        // Cleared before the signal, so that a slot calling fetch() again is not turned away;
        // fail() keeps the same order.
        m_busy = false;
        Q_EMIT ready(m_token);
    });
    connect(handler, &OAuthReplyHandler::tokenRequestFailed, this,
            [this, provider, done](const QString& error, const QString& description) {
                done();
                // invalid_grant: the refresh token was revoked or has expired.
                if (error == QLatin1String("invalid_grant"))
                    fail(tr("%1 no longer accepts your sign-in (%2). Sign in again under Tools->Setup.")
                             .arg(provider, description),
                         true);
                else
                    fail(tr("Kringlet could not renew the sign-in with %1: %2").arg(provider, description),
                         false);
            });
    connect(flow, &QAbstractOAuth2::error, this,
            [this, provider, done](const QString& error, const QString& description, const QUrl&) {
                done();
                fail(tr("Kringlet could not renew the sign-in with %1: %2")
                         .arg(provider, description.isEmpty() ? error : description),
                     false);
            });
    // Started last, once all three outcomes are connected.
    flow->refreshAccessToken();
}

void OAuthAccess::keep(const QString& refreshToken) {
    // The provider replaced the refresh token: the new one goes to the keyring, even if this object goes
    // first.
    auto* vault = new PasswordVault(SettingKey::SMTPRefreshToken, QCoreApplication::instance());
    // The vault itself is the context, not this object, so its cleanup still runs when this object
    // is gone.
    connect(vault, &PasswordVault::writeFinished, vault,
            [vault](bool, const QString&) { vault->deleteLater(); });
    vault->write(refreshToken);
}

void OAuthAccess::fail(const QString& reason, bool signInAgain) {
    m_busy = false;
    Q_EMIT failed(reason, signInAgain);
}
