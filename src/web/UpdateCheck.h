#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class UserPrompt;
class QNetworkAccessManager;
class QNetworkReply;

// Asks the product's web server whether a newer version exists, without blocking the window: one form
// POST over HTTPS that carries no personal data ("UserEmail=" is sent empty), never redirected, whose
// answer may be a few KiB at most and must arrive whole within the time-out.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(UserPrompt& prompt);

    // The most an answer may hold.
    static constexpr qint64 MaxAnswer = 4096;

    void checkForNewVersion(bool fromAbout);
    void setTimeout(int ms) { m_timer.setInterval(ms); }

    // Splits "scheme://host/path" into host and path (with its leading "/"); false when there is no path.
    static bool splitUrl(const QString& url, QString& host, QString& path);
    // Compares "major.minor.revision" texts as numbers: <0, 0 or >0; nullopt when a text is not three
    // numbers.
    static std::optional<int> compareVersions(const QString& a, const QString& b);

Q_SIGNALS:
    void finished();

private:
    // reached: whether the server answered at all; one that could not be reached is reported as no
    // connection.
    void handleReply(const QString& reply, bool reached);
    static QString notConnectedText();
    void tell(const QString& text, bool critical);

    UserPrompt& m_prompt;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    bool m_about = false;
};
