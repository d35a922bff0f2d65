#pragma once

#include "MailDelivery.h"
#include "SessionLog.h"
#include "SmtpReplyBuffer.h"

#include <QPointer>
#include <QTimer>

struct AppSettings;
class OAuthAccess;
class QSslSocket;

// Delivery through the organiser's SMTP server. Opening connects (TLS from the start on port 465,
// else STARTTLS when offered), greets with EHLO and, when the settings ask for it, logs in with AUTH
// LOGIN or AUTH PLAIN, or with a token from the provider's sign-in (OAUTHBEARER, else XOAUTH2), but only
// over an encrypted connection or to this machine. Every message is one MAIL FROM, RCPT TO, DATA
// transaction, sent in one write when the server offers PIPELINING; the replies are then judged one by
// one, in order, as if each command had waited for its own. With PIPELINING, the next message's three
// commands also go along with the end of the message before it, so each message costs one round trip;
// should the run end there instead, the connection is dropped before that message has any text, and the
// server discards it. Each reply is judged by the command it
// answers; a recipient refused for good is reported for that message alone, after which the connection is
// reset and stays usable. Every reply must arrive complete within the time-out from the moment the command
// was sent, however slowly it trickles in, and no reply may grow beyond 64 KiB. The session log records
// the conversation, never the password, a token or a message's text.
class SmtpDelivery : public MailDelivery {
    Q_OBJECT
public:
    // `logTitle` starts the session log ("Send_SMTP Connect to ", ...).
    SmtpDelivery(AppSettings& settings, const QString& logTitle, QObject* parent = nullptr);
    ~SmtpDelivery() override;

    // What this route lacks in the settings (server, address, name); empty when they are usable.
    static QString missingSettings(const AppSettings& settings);

    void open() override;
    void submit(const MimeMessage& message) override;
    void expectNext(const std::optional<MimeMessage>& next) override;
    void close() override;
    void abort() override;
    QString openingText(bool again) const override;
    QString sendingText(int number, int total, const QString& name, bool reSend) const override;
    QString summaryNote(bool reSend) const override;
    QString failureTitle() const override;
    PromptMessage failureMessage(const QString& reason) const override;

    // The conversation so far, as written to the session log.
    QString conversation() const { return m_log.text(); }

    // The name this machine greets with: its fully qualified domain name, else the address literal of
    // the local end of the connection.
    static QString greetingName(const QString& localAddress);

private:
    enum class State {
        Closed,
        AwaitGreeting,
        AwaitEhlo,
        AwaitTls,
        AwaitLoginUser,
        AwaitLoginPassword,
        AwaitAuthResult,
        AwaitTokenResult,
        Ready,
        AwaitSender,
        AwaitRecipient,
        AwaitDataGoAhead,
        AwaitDataAfterRefusal, // pipelined: the DATA sent along with a refused recipient
        AwaitMessageAccepted,
        AwaitReset,
        AwaitQuit,
    };

    void openWithToken();
    void connectSocket();
    void onReadyRead();
    void onEncrypted();
    void onSocketError();
    void onTimeout();
    void handleReply(const QByteArray& reply);
    void afterEhlo(const QByteArray& reply);
    void startTokenAuth(const QByteArray& ehloReply);
    // The server refused the token: renew it once and connect again, else report.
    void tokenRefused(const QString& text);
    void send(const QByteArray& line, const QString& logEntry);
    void dropSocket();
    // The session ended after QUIT (answered, hung up or silent): closed() follows.
    void saidGoodbye();
    // Ends the way's use for this attempt and reports why.
    void fail(Refusal refusal, const QString& reason);
    void recipientRefused(const QString& reason);
    void sendRecipient();
    struct Envelope {
        QString to;           // the recipient's address, its domain in ASCII
        QByteArray from;      // MAIL FROM:<...> and its parameters
        QByteArray recipient; // RCPT TO:<...>
    };
    // The envelope of `message`, or why the server cannot take it (`refusal`).
    std::optional<Envelope> envelopeOf(const MimeMessage& message, QString& refusal) const;
    // The three commands of a pipelined transaction, logged one entry each.
    QByteArray pipelinedCommands(const Envelope& envelope);
    QString host() const { return m_host; }
    QString replyText(const QByteArray& reply) const;
    QByteArray password() const;

    AppSettings& m_settings;
    QString m_logTitle;
    SessionLog m_log;
    SmtpReplyBuffer m_replies;
    QPointer<QSslSocket> m_socket;
    QTimer m_deadline;
    State m_state = State::Closed;
    QString m_host;
    quint16 m_port = 25;
    bool m_eightBit = false;
    bool m_smtpUtf8 = false;
    bool m_pipelining = false; // the server takes MAIL FROM, RCPT TO and DATA in one write
    bool m_ehloAfterTls = false;
    bool m_broken = false;
    MimeMessage m_message;
    std::optional<MimeMessage> m_expected;  // the message the run submits next
    std::optional<MimeMessage> m_sentAhead; // the message whose commands went out ahead of its submission
    QByteArray m_envelopeTo;
    QString m_refusal; // a recipient's refusal, reported once the reset is answered
    OAuthAccess* m_access = nullptr;
    QString m_accessToken;
    bool m_oauthBearer = false;
    bool m_tokenRenewed = false;
    bool m_awaitingToken = false;
};
