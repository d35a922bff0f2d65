/*
 * Runs one browser sign-in at a time and reports its outcome through finished(). start() checks
 * the profile, opens a loopback listener and lets Qt's flow take over; the redirect leads to the
 * token exchange, and the refresh token must be in the keyring before success is told. The
 * outcomes meet in end(), where m_running lets only the first one through. cancel() does the same
 * teardown without the signal.
 */
#include "OAuthSignIn.h"

#include "OAuthReplyHandler.h"
#include "PasswordVault.h"
#include "SettingKeys.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>
#include <QRandomGenerator>

namespace {
constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

OAuthSignIn::OAuthSignIn(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

OAuthSignIn::~OAuthSignIn() = default;

// 32 bytes are 256 bits, which at 6 bits a character give 43 characters once the padding is
// dropped, the shortest verifier PKCE allows.
QByteArray OAuthSignIn::makeVerifier() {
    QByteArray bytes(32, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toBase64(base64Url);
}

// Hashes the verifier's text, not the 32 bytes behind it, because the provider repeats the
// computation on the text it receives as code_verifier.
QByteArray OAuthSignIn::challengeOf(const QByteArray& verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(base64Url);
}

// An ID token is base64url parts joined by dots, with the claims in the second. A missing token
// has fewer than two parts, and a payload that is not JSON has no claims, so both give an empty
// name.
QString OAuthSignIn::accountOf(const QVariantMap& extraTokens) {
    const QList<QByteArray> parts =
        extraTokens.value(QStringLiteral("id_token")).toString().toLatin1().split('.');
    if (parts.size() < 2)
        return {};
    const QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts.at(1), QByteArray::Base64UrlEncoding)).object();
    const QString email = claims.value(QLatin1String("email")).toString();
    return email.isEmpty() ? claims.value(QLatin1String("preferred_username")).toString() : email;
}

void OAuthSignIn::start(const OAuthProfile& profile) {
    // Drops a sign-in still under way without a signal. It also clears m_running, so the flag has
    // to be set after it.
    cancel();
    m_running = true;
    if (const QString problem = profile.problem(); !problem.isEmpty()) {
        // Queued so that finished() comes after start() has returned. A cancel() in between clears
        // m_running, and end() then says nothing.
        QMetaObject::invokeMethod(
            this, [this, problem] { end(false, {}, problem); }, Qt::QueuedConnection);
        return;
    }
    auto* handler = new OAuthReplyHandler(true, this);
    m_handler = handler;
    // m_handler is already set at this point, so the teardown in end() removes the handler as
    // well.
    if (!handler->isListening()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                end(false, {}, tr("Kringlet could not wait for the browser's answer on this computer."));
            },
            Qt::QueuedConnection);
        return;
    }
    handler->setCallbackText(tr("Kringlet is signed in. You can close this page and go back to Kringlet."));
    auto* flow = new QOAuth2AuthorizationCodeFlow(m_network, this);
    m_flow = flow;
    profile.configure(*flow);
    flow->setReplyHandler(handler);
    // Captured by value so that both requests use the same verifier: the browser's carries only
    // its hash, the later token request the verifier itself.
    const QByteArray verifier = makeVerifier();
    flow->setModifyParametersFunction(
        [verifier](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* p) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                p->insert(QStringLiteral("code_challenge"), QString::fromLatin1(challengeOf(verifier)));
                p->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                p->insert(QStringLiteral("code_verifier"), QString::fromLatin1(verifier));
                // The code arrives as the redirect carried it; the token request encodes it once more.
                const QString code = p->value(QStringLiteral("code")).toString();
                // For example, 4%2Fab becomes 4/ab; left alone it would go out as 4%252Fab and not
                // match the code the provider issued.
                p->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
            }
        });
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(flow, &QAbstractOAuth::granted, this, [this, flow] {
        // Without a refresh token there is nothing to keep for later renewals, so a granted
        // sign-in still counts as failed here.
        if (flow->refreshToken().isEmpty()) {
            end(false, {}, tr("The provider signed you in but gave Kringlet no lasting permission to send."));
            return;
        }
        keepRefreshToken(flow->refreshToken(), accountOf(flow->extraTokens()));
    });
    // Plus signs are replaced before the percent-decoding because a real plus arrives as %2B:
    // "a+b%2Bc" becomes "a b+c".
    connect(flow, &QAbstractOAuth2::error, this,
            [this](const QString& error, const QString& description, const QUrl&) {
                // The description comes as the redirect's query carried it, "+" for a space.
                const QString text = QUrl::fromPercentEncoding(description.toUtf8().replace('+', ' '));
                end(false, {}, tr("The provider did not sign you in: %1").arg(text.isEmpty() ? error : text));
            });
    connect(
        handler, &OAuthReplyHandler::tokenRequestFailed, this,
        [this](const QString& error, const QString& description) {
            end(false, {},
                tr("The provider did not sign you in: %1").arg(description.isEmpty() ? error : description));
        });
    // Comes after all the connections, because grant() emits authorizeWithBrowser() during the
    // call.
    flow->grant();
}

// The sign-in stays running until the keyring answers. cancel() does not reach the vault, so a
// write already begun goes on, but end() then stays silent.
void OAuthSignIn::keepRefreshToken(const QString& refreshToken, const QString& account) {
    auto* vault = new PasswordVault(SettingKey::SMTPRefreshToken, this);
    connect(
        vault, &PasswordVault::writeFinished, this, [this, vault, account](bool ok, const QString& error) {
            vault->deleteLater();
            if (ok)
                end(true, account, {});
            else
                end(false, {}, tr("The sign-in could not be stored in the system keyring: %1").arg(error));
        });
    vault->write(refreshToken);
}

// A second outcome finds m_running cleared and is dropped. The teardown comes before the signal,
// so a slot of finished() can call start() again without its new flow being torn down here.
void OAuthSignIn::end(bool ok, const QString& account, const QString& error) {
    if (!m_running)
        return;
    m_running = false;
    cancel();
    Q_EMIT finished(ok, account, error);
}

// This can run inside a signal of the flow or the handler, so they are disconnected now and
// deleted only from the event loop. The QPointers turn null at that moment.
void OAuthSignIn::cancel() {
    m_running = false;
    if (m_flow) {
        m_flow->disconnect(this);
        m_flow->deleteLater();
    }
    if (m_handler) {
        m_handler->disconnect(this);
        m_handler->close();
        m_handler->deleteLater();
    }
}
