#pragma once

#include "ServerProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The OAuth 2.0 authorization server of the tests (tests/support/oauth_server.py) on loopback: approves
// every sign-in, checks PKCE, issues and renews tokens, and forgets them on demand.
class OAuthTestServer {
public:
    static constexpr const char* ClientId = "kringlet-test-client";

    explicit OAuthTestServer(QStringList arguments = {}) {
        m_port = ServerProcess::start(
            m_process, QStringList{QStringLiteral(KRNG_SOURCE_DIR "/tests/support/oauth_server.py"),
                                   QStringLiteral("--client-id"), QLatin1String(ClientId),
                                   QStringLiteral("--tokens"), tokensPath(), QStringLiteral("--record"),
                                   m_folder.filePath(QStringLiteral("requests.jsonl"))} +
                           arguments);
    }
    ~OAuthTestServer() { ServerProcess::stop(m_process); }

    int port() const { return m_port; }
    QString authorizationUrl() const { return QStringLiteral("http://127.0.0.1:%1/authorize").arg(m_port); }
    QString tokenUrl() const { return QStringLiteral("http://127.0.0.1:%1/token").arg(m_port); }
    // The access tokens valid now, as a JSON list (read by tests/support/smtp_server.py).
    QString tokensPath() const { return m_folder.filePath(QStringLiteral("tokens.json")); }

    // "expire" (access tokens) or "revoke" (all tokens); true once the server has done it.
    bool command(const QByteArray& what) {
        m_process.write(what + '\n');
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(10000))
                    return false;
            if (m_process.readLine().trimmed() == "DONE")
                return true;
        }
    }

    // The token requests answered so far with `outcome` ("ok", "invalid_grant", ...) for `grant`.
    int tokenRequests(const QString& grant, const QString& outcome = QStringLiteral("ok")) const {
        QFile file(m_folder.filePath(QStringLiteral("requests.jsonl")));
        int count = 0;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QJsonObject request = QJsonDocument::fromJson(line).object();
                count += request[QLatin1String("grant_type")] == grant &&
                         request[QLatin1String("outcome")] == outcome;
            }
        return count;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

// The browser of the tests: what the program asks the desktop to open over http is fetched, following the
// provider's redirect back to the program's loopback port (install with QDesktopServices::setUrlHandler).
class FollowingBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    QByteArray lastPage;
public Q_SLOTS:
    void open(const QUrl& url) {
        urls.append(url);
        QNetworkReply* reply = m_network.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            lastPage = reply->readAll();
            reply->deleteLater();
        });
    }

private:
    QNetworkAccessManager m_network;
};
