#include "UpdateCheck.h"

#include "NetworkStatus.h"
#include "WebAddresses.h"
#include "common/AppInfo.h"
#include "common/UserPrompt.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>

UpdateCheck::UpdateCheck(UserPrompt& prompt) : m_prompt(prompt), m_network(new QNetworkAccessManager(this)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(30000);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // No answer in time: the server could not be reached.
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
        }
        handleReply(QString(), false);
    });
}

bool UpdateCheck::splitUrl(const QString& url, QString& host, QString& path) {
    const qsizetype slash = url.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString rest = url.mid(slash + 2);
    const qsizetype pathStart = rest.indexOf(QLatin1Char('/'));
    if (pathStart < 0)
        return false;
    host = rest.left(pathStart);
    path = rest.mid(pathStart);
    return true;
}

std::optional<int> UpdateCheck::compareVersions(const QString& a, const QString& b) {
    // Both texts are checked whole before any part is compared: "1.2.x" is no version, whatever it is
    // compared with.
    const auto numbers = [](const QString& text) -> std::optional<std::array<int, 3>> {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return std::nullopt;
        std::array<int, 3> values{};
        for (int i = 0; i < 3; ++i) {
            // Digits only: no sign, no blanks, no markup.
            const QString& part = parts[i];
            if (part.isEmpty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](QChar c) {
                    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                }))
                return std::nullopt;
            bool ok = false;
            values[i] = part.toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        return values;
    };
    const auto left = numbers(a);
    const auto right = numbers(b);
    if (!left || !right)
        return std::nullopt;
    if (*left == *right)
        return 0;
    return *left < *right ? -1 : 1;
}

QString UpdateCheck::notConnectedText() {
    return tr("Check For Updated Version of Kringlet\nFailed: You do not appear to be connected to the "
              "internet\n");
}

void UpdateCheck::tell(const QString& text, bool critical) {
    m_prompt.tell(text, critical ? PromptIcon::Critical : PromptIcon::Information);
}

void UpdateCheck::checkForNewVersion(bool fromAbout) {
    if (m_reply)
        return;
    m_about = fromAbout;
    const QString url = WebAddresses::versionCheck();
    const QUrl target(url);
    const bool local =
        target.host() == QLatin1String("127.0.0.1") || target.host() == QLatin1String("localhost");
    // Plain HTTP only to this machine (the tests' server); anywhere else the check speaks HTTPS.
    if (target.scheme() != QLatin1String("https") && !local) {
        handleReply(QString(), true); // told as a failed check
        return;
    }
    if (!local && !NetworkStatus::isOnline()) {
        if (!fromAbout)
            tell(notConnectedText(), true);
        Q_EMIT finished();
        return;
    }
    QString host;
    QString path;
    if (!splitUrl(url, host, path)) {
        handleReply(QString(), true);
        return;
    }
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("http generic"));
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect is not followed: the answer must come from the address asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The form keeps its field, but the organiser's address stays on this machine.
    m_reply = m_network->post(request, QByteArray("UserEmail="));
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received <= MaxAnswer || !m_reply)
            return;
        // An answer larger than any version notice is not read on.
        m_timer.stop();
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        handleReply(QString(), true);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        m_timer.stop();
        QNetworkReply* reply = m_reply;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString text = reply->error() == QNetworkReply::NoError && status < 300
                                 ? QString::fromLatin1(reply->read(MaxAnswer))
                                 : QString();
        // A server that answered at all (even with an HTTP error) was reached.
        const bool reached = status > 0 || reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        handleReply(text, reached);
    });
    m_timer.start();
}

void UpdateCheck::handleReply(const QString& reply, bool reached) {
    m_reply = nullptr;
    if (!reached) {
        if (!m_about)
            tell(notConnectedText(), true);
        Q_EMIT finished();
        return;
    }
    const QString product = WebAddresses::product();
    // Only three numbers after "VERSION=" and before a "," are a version; anything else the server says
    // (markup, a refused redirect, an answer too large to read) is told as a failed check.
    std::optional<int> order;
    QString announced;
    if (!reply.contains(QLatin1String(">Error<"))) {
        if (const qsizetype at = reply.indexOf(QLatin1String("VERSION=")); at >= 0) {
            const QString rest = reply.mid(at + 8);
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                announced = rest.left(comma);
                order = compareVersions(announced, AppInfo::version());
            }
        }
    }
    if (!order) {
        if (!m_about)
            tell(tr("Check For Updated Version of Kringlet\nFailed: Unable to verify current version number\n"
                    "Try again later\n"),
                 true);
    } else if (*order <= 0) {
        if (!m_about)
            tell(tr("You have the most recent version of Kringlet\n"), false);
    } else {
        tell(tr("A new version %1 is now available for download.\nClick on the link on the about "
                "dialog "
                "to download\nor go to %2\n")
                 .arg(announced, product),
             false);
    }
    Q_EMIT finished();
}
