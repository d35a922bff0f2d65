#pragma once

#include "SessionLog.h"
#include "SmtpReplyBuffer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class MainController;
class QSslSocket;

// Sends the drawing notices or a general message through the configured SMTP server. The conversation
// runs on socket events: greeting, EHLO, STARTTLS when offered (or TLS from the start on port 465),
// AUTH LOGIN when the settings ask for it, then MAIL FROM, RCPT TO, DATA and the message for every
// eligible row, and QUIT. A refusal in mid-run reconnects after a pause and sends the same row again.
class SmtpEngine : public QObject {
    Q_OBJECT
public:
    enum class SmtpState {
        Idle,
        AwaitGreeting,
        AwaitEhloReply,
        AwaitTlsGoAhead,
        AwaitLoginPrompt,
        AwaitPasswordPrompt,
        ReadyToSend,
        AwaitSenderAccepted,
        AwaitRecipientAccepted,
        AwaitDataGoAhead,
        AwaitMessageAccepted,
        AwaitQuitReply,
    };

    struct SmtpSession {
        SmtpState State = SmtpState::Idle;
        int CurrentRow = 1;
        int MessageCount = 0; // messages begun (counted when the server accepts DATA)
        int ReconnectCount = 0;
        bool GeneralMessage = false;
        QString SentNames; // "name;" for every message the server accepted
        int accepted = 0;
        QStringList unsafe; // participants whose address cannot be sent safely
        QList<int> acceptedRows;
    };

    explicit SmtpEngine(MainController& main);
    ~SmtpEngine() override;

    void ConnectForMessage();
    void ConnectForDrawing();
    bool isRunning() const { return m_running; }
    const SmtpSession& session() const { return m_session; }

    // For tests: shorter pauses before reconnecting and a shorter wait for replies.
    void setReconnectPauses(int firstMs, int secondMs);
    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

Q_SIGNALS:
    void runningChanged(bool running);
    void progressChanged(int done, int total);

private:
    bool settingsUsable();
    void startSession(const QString& logEntry);
    void connectSocket();
    void onReadyRead();
    void onEncrypted();
    void onSocketError();
    void onTimeout();
    void handleReply(const QByteArray& reply);
    void act(const QByteArray& reply);
    void sendEhlo();
    void afterEhlo(const QByteArray& reply);
    void sendMailFrom();
    void transmitMessage();
    void AdvanceToNextRecipient(const QByteArray& reply);
    void FinishSession();
    void ConversationError(const QString& reply);
    void Reconnect();
    void failure(const QString& text);
    // Tells the organiser why the run stops (a critical box), sets "Ready" and ends the run.
    void endWithMessage(const QString& text, const QString& detail = {});
    void endRun();
    void send(const QByteArray& line, const QString& logEntry);
    void closeSocket();
    bool isEligibleRow(int row) const;
    bool skipToSendableRow();
    int eligibleTotal() const;
    QString server() const;
    QString localPart() const;
    QString account() const;
    QString connectionFailureText(const QString& whenConnected) const;
    // For a run cut off part-way: exactly who did not get their message.
    QString notSentDetail() const;

    MainController& m_main;
    SmtpSession m_session;
    SessionLog m_log;
    SmtpReplyBuffer m_replies;
    QPointer<QSslSocket> m_socket;
    QTimer m_replyTimer;
    QTimer m_pauseTimer;
    QString m_host;
    quint16 m_port = 25;
    bool m_running = false;
    bool m_eightBit = false;
    bool m_ehloAfterTls = false;
    QString m_currentName;
    int m_firstPauseMs = 8000;
    int m_secondPauseMs = 2000;
    int m_replyTimeoutMs = -1;
};
