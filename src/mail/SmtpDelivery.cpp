/*
 * Speaks the client side of SMTP as a state machine: m_state says which reply is awaited, and each
 * complete reply picks the next command, a success signal or a failure. open() fetches a password
 * or access token if one is needed, connects, and goes through greeting, EHLO, STARTTLS where
 * offered and login to Ready. submit() then takes one message through sender, recipient and text
 * and back to Ready. With PIPELINING the next message's commands can leave together with the end
 * of the current one, which ties expectNext(), submit() and close() to each other through
 * m_sentAhead.
 */
#include "SmtpDelivery.h"

#include "CertificateProblem.h"
#include "SaslBearer.h"
#include "common/MailAddress.h"
#include "storage/AppSettings.h"
#include "storage/DataFolder.h"
#include "storage/OAuthAccess.h"
#include "storage/OAuthProfile.h"
#include "storage/PasswordVault.h"
#include "storage/SmtpSettingsCheck.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSslConfiguration>
#include <QSslSocket>

#include <utility>

namespace {
// The first digit gives the class of a reply, so 250 and 251 both pass for '2'. The size test also
// keeps reply[0] off an empty array.
bool isPositive(const QByteArray& reply, char first) {
    return reply.size() >= 3 && reply[0] == first;
}
// Callers treat whatever is neither the expected class nor 5xx as temporary, so 451 and a
// malformed line both lead to a later retry.
bool isPermanent(const QByteArray& reply) {
    return reply.startsWith('5');
}
// Tests the name as the domain of a made-up address. "office" fails for want of a dot, and
// "office.local" is turned down because such a name means nothing outside the local network.
bool isDomainName(const QString& name) {
    return name.contains(QLatin1Char('.')) && MailAddress::isValid(QStringLiteral("x@") + name) &&
           !name.endsWith(QLatin1String(".localdomain")) && !name.endsWith(QLatin1String(".local"));
}
} // namespace

SmtpDelivery::SmtpDelivery(AppSettings& settings, const QString& logTitle, QObject* parent)
    : MailDelivery(parent), m_settings(settings), m_logTitle(logTitle) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &SmtpDelivery::onTimeout);
}

QString SmtpDelivery::missingSettings(const AppSettings& settings) {
    return SmtpSettingsCheck::problem(settings);
}

SmtpDelivery::~SmtpDelivery() {
    // dropSocket() disconnects the socket before aborting it, so the abort cannot call back into
    // an object that is being destroyed.
    dropSocket();
    m_log.close();
}

QString SmtpDelivery::openingText(bool again) const {
    return again ? tr("Re-Connecting to SMTP mail server %1...").arg(m_settings.smtpServer)
                 : tr("Connecting to SMTP mail server %1...").arg(m_settings.smtpServer);
}

QString SmtpDelivery::sendingText(int number, int total, const QString& name, bool reSend) const {
    return reSend ? tr("Re-Sending email %1 of %2 to %3 ...").arg(number).arg(total).arg(name)
                  : tr("Sending email %1 of %2 to %3 ...").arg(number).arg(total).arg(name);
}

QString SmtpDelivery::summaryNote(bool) const {
    return {};
}

QString SmtpDelivery::failureTitle() const {
    return tr("SMTP Error");
}

// EHLO needs a full domain name or an address in brackets. Host "pc7" with domain "lab.example"
// gives "pc7.lab.example"; without a domain "pc7" fails isDomainName() and the bracketed local
// address is used.
QString SmtpDelivery::greetingName(const QString& localAddress) {
    const QString hostName = QHostInfo::localHostName();
    const QString domain = QHostInfo::localDomainName();
    // Some systems report the host name with its domain already in it; appending the domain again
    // would double it.
    const QString full = hostName.contains(QLatin1Char('.')) || domain.isEmpty()
                             ? hostName
                             : hostName + QLatin1Char('.') + domain;
    if (isDomainName(full))
        return full;
    const QHostAddress address(localAddress);
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return QStringLiteral("[IPv6:%1]").arg(address.toString());
    // A local address that cannot be parsed is null; the loopback address then keeps the greeting
    // well formed.
    return QStringLiteral("[%1]").arg(address.isNull() ? QStringLiteral("127.0.0.1") : address.toString());
}

// The settings hold the password as Base64. It is decoded here because LOGIN encodes it alone,
// while PLAIN encodes it together with the login name.
QByteArray SmtpDelivery::password() const {
    return QByteArray::fromBase64(m_settings.smtpPassword.toLatin1());
}

void SmtpDelivery::open() {
    if (!SmtpSettingsCheck::splitServer(m_settings.smtpServer, &m_host, &m_port)) {
        // This refusal is emitted before open() returns, so the receiver must be ready for it
        // during the call.
        Q_EMIT refused(Refusal::Settings,
                       tr("Error Failed to connect to SMTP Server: the server setting \"%1\" is not a server "
                          "name with an optional port. Change it under Tools->Setup.")
                           .arg(m_settings.smtpServer));
        return;
    }
    // fail() and abort() only flush the log, so reopening after a failure goes on in the same log.
    // After saidGoodbye() has closed it, the next open() starts a new one.
    if (!m_log.isOpen()) {
        m_log.open(DataFolder::sessionLogPath());
        m_log.write(m_logTitle + m_host);
    }
    if (m_settings.usesSignIn()) {
        openWithToken();
        return;
    }
    if (!m_settings.requiresAuthentication || m_settings.passwordKnown) {
        connectSocket();
        return;
    }
    // The password comes from the keyring only now, when it is needed.
    auto* vault = new PasswordVault(this);
    connect(vault, &PasswordVault::readFinished, this,
            [this, vault](const QString& password, const QString& error) {
                // The vault is still emitting its signal here, so it may only be deleted once
                // control is back in the event loop.
                vault->deleteLater();
                if (!error.isEmpty()) {
                    fail(Refusal::Settings,
                         tr("The SMTP password could not be read from the system keyring: %1\n"
                            "Unlock the keyring, or enter the password again under Tools->Setup.")
                             .arg(error));
                    return;
                }
                // Kept undecoded, since password() decodes it at each use. With passwordKnown set,
                // a reconnect goes straight to connectSocket() without asking the keyring again.
                m_settings.smtpPassword = password;
                m_settings.passwordKnown = true;
                connectSocket();
            });
    vault->read();
}

void SmtpDelivery::openWithToken() {
    // Each open() allows one renewal of the token. The reconnect after a renewal runs through the
    // ready handler and not through here, so the flag survives it and a second refusal is final.
    m_tokenRenewed = false;
    if (!m_access) {
        // The access token is renewed before the first connection and whenever the server refuses it.
        m_access = new OAuthAccess(m_settings, this);
        connect(m_access, &OAuthAccess::ready, this, [this](const QString& token) {
            // The flag is taken and cleared in one step, so an answer counts once, and one that
            // arrives after abort() opens no connection.
            if (!std::exchange(m_awaitingToken, false))
                return; // aborted meanwhile
            m_accessToken = token;
            connectSocket();
        });
        connect(m_access, &OAuthAccess::failed, this, [this](const QString& reason, bool signInAgain) {
            if (std::exchange(m_awaitingToken, false))
                fail(signInAgain ? Refusal::Settings : Refusal::Transient, reason);
        });
    }
    // Set before fetch(), so that an answer given during the call itself is not mistaken for one
    // that was aborted.
    m_awaitingToken = true;
    m_access->fetch(false);
}

void SmtpDelivery::connectSocket() {
    dropSocket();
    // Half a reply left from the old connection would otherwise be read as the start of the new
    // greeting. The flags below are cleared for the same reason: what a server offers holds for
    // one connection only.
    m_replies.clear();
    m_eightBit = false;
    m_smtpUtf8 = false;
    m_pipelining = false;
    m_ehloAfterTls = false;
    m_broken = false;
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The file's certificates are added to the system's default ones and do not replace them.
    if (!m_settings.caFile.isEmpty())
        configuration.addCaCertificates(m_settings.caFile);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(configuration);
    // The certificate has to match the server name from the settings, whether TLS starts at once
    // or after STARTTLS.
    socket->setPeerVerifyName(m_host);
    connect(socket, &QSslSocket::readyRead, this, &SmtpDelivery::onReadyRead);
    connect(socket, &QSslSocket::encrypted, this, &SmtpDelivery::onEncrypted);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SmtpDelivery::onSocketError);
    // ignoreSslErrors() is not called, and fail() drops the socket, so neither EHLO nor a login
    // follows a certificate problem.
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        fail(Refusal::Settings, CertificateProblem::describe(m_host, errors));
    });
    m_deadline.setInterval(m_settings.timeoutSeconds * 1000);
    // This state also covers the name lookup, the connecting and, on port 465, the TLS handshake.
    // The deadline started here is not renewed in between, so with 30 seconds set all of that and
    // the greeting must fit into 30 seconds.
    m_state = State::AwaitGreeting;
    m_deadline.start();
    // On port 465 the server expects TLS from the first byte. On other ports the connection starts
    // in plain text and afterEhlo() asks for STARTTLS if it is offered.
    if (m_port == 465)
        socket->connectToHostEncrypted(m_host, m_port);
    else
        socket->connectToHost(m_host, m_port);
}

// Can run inside one of the socket's own signals. m_socket is therefore cleared first, which
// callers test to see that the connection is gone, the signals are cut before abort() can raise
// more, and deletion waits for the event loop.
void SmtpDelivery::dropSocket() {
    m_deadline.stop();
    // A message announced or sent ahead belongs to the connection being dropped; on a new one its
    // commands must be sent afresh.
    m_expected.reset();
    m_sentAhead.reset();
    if (!m_socket)
        return;
    QSslSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

// The log gets its own text, not the line, so that callers can log asterisks in place of a
// password or token. Every command sent here starts the wait for its reply.
void SmtpDelivery::send(const QByteArray& line, const QString& logEntry) {
    if (!m_socket)
        return;
    m_socket->write(line);
    m_log.write(logEntry);
    // The whole reply must come within the time-out from now; data that trickles in does not extend it.
    m_deadline.start();
}

// Socket, state and log are settled before refused() goes out, so the receiver may call open()
// from its slot. By the time this returns a new connection can exist, which is why callers return
// straight after it.
void SmtpDelivery::fail(Refusal refusal, const QString& reason) {
    m_log.write(QStringLiteral("SMTP ERROR: ") + reason);
    m_log.flush();
    dropSocket();
    m_state = State::Closed;
    Q_EMIT refused(refusal, reason);
}

// Ends the connection without a signal; clearing m_awaitingToken makes a token that arrives later
// go unused.
void SmtpDelivery::abort() {
    m_awaitingToken = false;
    dropSocket();
    m_state = State::Closed;
    m_log.flush();
}

void SmtpDelivery::close() {
    // A transaction whose commands went out ahead has no text yet: hanging up makes the server drop it,
    // where anything sent now would be read as its text.
    if (!m_socket || m_state != State::Ready || m_sentAhead) {
        // closed() is emitted before close() returns in this case; otherwise it follows later.
        saidGoodbye();
        return;
    }
    // In this state a reply, a hang-up and a time-out all lead to saidGoodbye(), so a server that
    // misbehaves after QUIT does not turn a finished run into a failure.
    m_state = State::AwaitQuit;
    send("QUIT\r\n", QStringLiteral("SENT [ QUIT ]"));
}

void SmtpDelivery::saidGoodbye() {
    m_log.write(QStringLiteral("END MAIL_QUIT"));
    dropSocket();
    m_state = State::Closed;
    m_log.close();
    Q_EMIT closed();
}

void SmtpDelivery::onReadyRead() {
    if (!m_socket)
        return;
    // The network may split a reply anywhere or deliver several at once; the buffer keeps an
    // unfinished rest until more arrives.
    m_replies.append(m_socket->readAll());
    // Act on complete replies only, one at a time; an action may end the connection.
    QPointer<QSslSocket> socket = m_socket;
    // Both tests are needed: the guarded pointer turns null if the socket is deleted, and m_socket
    // differs once an action has dropped it or connected anew.
    while (socket && socket == m_socket) {
        const QByteArray reply = m_replies.takeReply();
        if (reply.isEmpty())
            break;
        handleReply(reply);
    }
    // Checked after the loop, so complete replies that came first are still acted on.
    if (m_socket && m_replies.overflowed())
        fail(Refusal::Transient,
             tr("The SMTP server %1 sent a reply longer than any server may send.").arg(m_host));
}

void SmtpDelivery::onEncrypted() {
    m_log.write(QStringLiteral("TLS started: ") + (m_socket && m_socket->sessionProtocol() == QSsl::TlsV1_3
                                                       ? QStringLiteral("TLS 1.3")
                                                       : QStringLiteral("TLS 1.2 or older")));
    // After STARTTLS the server sends no new greeting and forgets the first EHLO, so the client
    // must speak first and ask again what is offered. On port 465 the flag is false and the
    // greeting is still awaited.
    if (m_ehloAfterTls) {
        m_ehloAfterTls = false;
        m_state = State::AwaitEhlo;
        const QString name = greetingName(m_socket->localAddress().toString());
        send("EHLO " + name.toLatin1() + "\r\n", QStringLiteral("SENT [ EHLO %1 ]").arg(name));
    }
}

void SmtpDelivery::onSocketError() {
    if (!m_socket)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    if (error == QAbstractSocket::SslHandshakeFailedError && m_state == State::Closed)
        return;
    if (m_state == State::AwaitQuit) {
        // A server that hangs up after QUIT has said goodbye.
        saidGoodbye();
        return;
    }
    // A wrong name or port will not mend itself, so those two count as settings failures. The rest
    // may pass, including a server that hangs up while the connection is idle between messages.
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        fail(Refusal::Settings, tr("The SMTP server %1 could not be found. Check the server name under "
                                   "Tools->Setup and that this computer is connected to the internet.")
                                    .arg(m_host));
        return;
    case QAbstractSocket::ConnectionRefusedError:
        fail(Refusal::Settings, tr("The SMTP server %1 refused the connection on port %2. Check the server "
                                   "name and port under Tools->Setup (587 with STARTTLS, or 465).")
                                    .arg(m_host)
                                    .arg(m_port));
        return;
    case QAbstractSocket::RemoteHostClosedError:
        fail(Refusal::Transient, tr("The SMTP server %1 closed the connection.").arg(m_host));
        return;
    default:
        fail(Refusal::Transient, tr("Connection error: %1").arg(m_socket->errorString()));
        return;
    }
}

void SmtpDelivery::onTimeout() {
    if (!m_socket)
        return;
    if (m_state == State::AwaitQuit) {
        saidGoodbye();
        return;
    }
    // An interval of 30000 gives 30; one under a second would give 0, so at least 1 is shown.
    const int seconds = qMax(1, m_deadline.interval() / 1000);
    fail(Refusal::Transient,
         tr("The SMTP server %1 did not answer within %n seconds.", nullptr, seconds).arg(m_host));
}

// Joins a reply of several lines into one for logs and messages: "550-No such user", CR LF, "550
// Try again" becomes "550-No such user 550 Try again".
QString SmtpDelivery::replyText(const QByteArray& reply) const {
    QString text = QString::fromUtf8(reply).trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text;
}

// Cases that leave the switch with break are refused logins, judged below it; all others return.
// The new state is set before a command or signal goes out, since a slot may call submit() or
// close() at once.
void SmtpDelivery::handleReply(const QByteArray& reply) {
    // The awaited reply has come. A path that waits for another must start the deadline again,
    // through send() or by hand, or a silent server would hold the run forever.
    m_deadline.stop();
    m_log.write(QStringLiteral("RECEIVED [ ") + replyText(reply) + QStringLiteral(" ]"));
    const QString text = replyText(reply);
    const Refusal temporary = Refusal::Transient;
    switch (m_state) {
    case State::Closed:
    // A reply nobody waits for is logged and dropped. Replies to commands sent ahead can already
    // be in the buffer, so the slot for accepted() or refused() must call submit() directly; if it
    // did so later, they would be lost here.
    case State::Ready:
        return;
    case State::AwaitGreeting: {
        if (!isPositive(reply, '2')) {
            fail(isPermanent(reply) ? Refusal::Settings : temporary,
                 tr("The SMTP server %1 refused the connection: %2").arg(m_host, text));
            return;
        }
        m_state = State::AwaitEhlo;
        const QString name = greetingName(m_socket->localAddress().toString());
        send("EHLO " + name.toLatin1() + "\r\n", QStringLiteral("SENT [ EHLO %1 ]").arg(name));
        return;
    }
    case State::AwaitEhlo:
        if (!isPositive(reply, '2')) {
            fail(isPermanent(reply) ? Refusal::Settings : temporary,
                 tr("The SMTP server %1 refused the greeting: %2").arg(m_host, text));
            return;
        }
        afterEhlo(reply);
        return;
    case State::AwaitTls:
        if (!isPositive(reply, '2')) {
            fail(isPermanent(reply) ? Refusal::Settings : temporary,
                 tr("The SMTP server %1 could not start an encrypted connection: %2").arg(m_host, text));
            return;
        }
        m_log.write(QStringLiteral("STARTTLS accepted, starting TLS"));
        m_ehloAfterTls = true;
        // No command goes out during the handshake, so the deadline is started by hand.
        // onEncrypted() carries on from here.
        m_deadline.start();
        m_socket->startClientEncryption();
        return;
    case State::AwaitLoginUser:
        // The text of the prompts is not read: the first 334 is answered with the login name, the
        // second with the password.
        if (!reply.startsWith("334")) {
            break;
        }
        m_state = State::AwaitLoginPassword;
        send(m_settings.loginName().toUtf8().toBase64() + "\r\n", QStringLiteral("SENT [ (login name) ]"));
        return;
    case State::AwaitLoginPassword:
        if (!reply.startsWith("334"))
            break;
        m_state = State::AwaitAuthResult;
        send(password().toBase64() + "\r\n", QStringLiteral("SENT [ ******** ]"));
        return;
    // LOGIN and PLAIN both end in this state.
    case State::AwaitAuthResult:
        if (reply.startsWith("334")) {
            // AUTH PLAIN without an initial response: the server asks for it now.
            send(QByteArray('\0' + m_settings.loginName().toUtf8() + '\0' + password()).toBase64() + "\r\n",
                 QStringLiteral("SENT [ ******** ]"));
            return;
        }
        if (!isPositive(reply, '2'))
            break;
        m_state = State::Ready;
        m_log.write(QStringLiteral("MAIL AUTH OK"));
        Q_EMIT opened();
        return;
    case State::AwaitTokenResult:
        // The state stays as it is, so the 5xx that follows the answer reaches tokenRefused()
        // below.
        if (reply.startsWith("334")) {
            // The error challenge: answering it lets the server end the exchange with its refusal.
            send(SaslBearer::errorChallengeAnswer(m_oauthBearer) + "\r\n",
                 QStringLiteral("SENT [ (answer to the error challenge) ]"));
            return;
        }
        if (isPositive(reply, '2')) {
            m_state = State::Ready;
            m_log.write(QStringLiteral("MAIL AUTH OK"));
            Q_EMIT opened();
            return;
        }
        if (isPermanent(reply)) {
            tokenRefused(text);
            return;
        }
        break;
    case State::AwaitSender:
        // With pipelining, RCPT TO and DATA are already with the server. Failing drops the
        // connection, so their replies need not be read.
        if (!isPositive(reply, '2')) {
            fail(isPermanent(reply) ? Refusal::Settings : temporary,
                 isPermanent(reply)
                     ? tr("The SMTP server %1 refused the sender address %2: %3\nThe sender must be the "
                          "address of the account you log in with; check it under Tools->Setup.")
                           .arg(m_host, m_message.fromAddress, text)
                     : tr("The SMTP server %1 refused the message for now: %2").arg(m_host, text));
            return;
        }
        m_state = State::AwaitRecipient;
        if (m_pipelining)
            m_deadline.start(); // RCPT TO went out with MAIL FROM
        else
            sendRecipient();
        return;
    case State::AwaitRecipient:
        // 250, and 251/252 (forwarded, or accepted without checking), are acceptance.
        if (isPositive(reply, '2')) {
            m_state = State::AwaitDataGoAhead;
            if (m_pipelining)
                m_deadline.start(); // DATA went out with MAIL FROM
            else
                send("DATA\r\n", QStringLiteral("SENT [ DATA ]"));
            return;
        }
        // Replies of 250, 550 and 503 to the three commands lead from AwaitSender through here to
        // AwaitDataAfterRefusal, and only then to RSET. If RSET went out now, the 503 would be
        // taken for its answer.
        if (isPermanent(reply) && m_pipelining) {
            // The DATA sent along is answered next; the reset waits for that answer.
            m_refusal = text;
            m_state = State::AwaitDataAfterRefusal;
            m_deadline.start();
            return;
        }
        // Without pipelining no DATA is outstanding, so the reset can go out at once.
        if (isPermanent(reply)) {
            recipientRefused(text);
            return;
        }
        // A 4xx says nothing final about the recipient, so it is reported as trouble with the way
        // and the message is not written off.
        fail(temporary, tr("The SMTP server %1 refused the recipient for now: %2").arg(m_host, text));
        return;
    case State::AwaitDataGoAhead: {
        if (!reply.startsWith("354")) {
            if (isPermanent(reply))
                recipientRefused(text);
            else
                fail(temporary, tr("The SMTP server %1 refused the message for now: %2").arg(m_host, text));
            return;
        }
        // toBytes() gets the same flag that makes envelopeOf() announce BODY=8BITMIME, so text and
        // announcement agree. Dot-stuffing doubles a "." at the start of a line; a lone "." in the
        // text would otherwise end the message early.
        const QByteArray bytes = MimeMessage::dotStuffed(m_message.toBytes(m_eightBit));
        m_socket->write(bytes);
        // The last point at which the message can be held back: the slot may call abort(), for
        // instance when the hand-over cannot be recorded. Once the final "." is written, the
        // server may deliver.
        Q_EMIT handingOver();
        if (!m_socket)
            return; // aborted: without its final "." the server drops the message
        m_state = State::AwaitMessageAccepted;
        // The "." must stand alone on its line, so this relies on the text ending with CR LF.
        QByteArray end = ".\r\n";
        m_log.write(QStringLiteral("SENT [ message of %1 bytes ]").arg(bytes.size()));
        // The next message's commands may follow the end of data in the same write (RFC 2920).
        QString refusal;
        // If the next message has no valid envelope, nothing is sent ahead and the reason is
        // dropped here; submit() finds it again and reports it for the right message.
        if (const std::optional<Envelope> next =
                m_pipelining && m_expected ? envelopeOf(*m_expected, refusal) : std::nullopt) {
            end += pipelinedCommands(*next);
            // Tells submit() not to send these commands again, and close() not to send QUIT.
            m_sentAhead = m_expected;
        }
        m_expected.reset();
        m_socket->write(end);
        m_deadline.start();
        return;
    }
    case State::AwaitDataAfterRefusal:
        if (reply.startsWith("354")) {
            // A server that takes data for no recipient: ending the empty message could still deliver
            // something, so the connection is given up instead. The next message connects again.
            dropSocket();
            m_state = State::Closed;
            Q_EMIT refused(Refusal::Recipient, m_refusal);
            return;
        }
        // An answer such as 503 shows that the server is not waiting for text, so RSET will be
        // read as a command.
        recipientRefused(m_refusal);
        return;
    case State::AwaitMessageAccepted:
        if (isPositive(reply, '2')) {
            m_log.write(QStringLiteral("START MAIL_DOT"));
            m_state = State::Ready;
            Q_EMIT accepted();
            return;
        }
        if (isPermanent(reply)) {
            // The transaction is over; the connection stays usable for the next message.
            m_state = State::Ready;
            // m_sentAhead is kept, so commands that left with this message still stand and the
            // next submit() waits for their replies.
            Q_EMIT refused(Refusal::Recipient, text);
            return;
        }
        fail(temporary, tr("The SMTP server %1 refused the message for now: %2").arg(m_host, text));
        return;
    case State::AwaitReset:
        m_state = State::Ready;
        // The refusal is still reported for its message, but the connection can no longer be
        // relied on: the next submit() sees m_broken and fails as transient, which calls for a new
        // connection.
        if (!isPositive(reply, '2'))
            m_broken = true;
        Q_EMIT refused(Refusal::Recipient, m_refusal);
        return;
    case State::AwaitQuit:
        saidGoodbye();
        return;
    }
    // A refused login.
    if (isPermanent(reply)) {
        fail(Refusal::Settings,
             tr("The SMTP server %1 refused the login name or password (%2).\nCheck them under Tools->Setup. "
                "If your account uses two-step sign-in, create an app password at your provider and enter it "
                "instead of your usual password.")
                 .arg(m_host, text));
        return;
    }
    // Whatever is not 5xx ends here, for example 454, and may be tried again later.
    fail(temporary, tr("The SMTP server %1 could not log you in for now: %2").arg(m_host, text));
}

// Called only on an encrypted or loopback connection. OAUTHBEARER is preferred when both
// mechanisms are offered, and the choice is kept because the answer to an error challenge depends
// on it.
void SmtpDelivery::startTokenAuth(const QByteArray& ehloReply) {
    m_oauthBearer = SmtpReplyBuffer::offers(ehloReply, "AUTH", "OAUTHBEARER");
    if (!m_oauthBearer && !SmtpReplyBuffer::offers(ehloReply, "AUTH", "XOAUTH2")) {
        m_log.write(QStringLiteral("MAIL AUTH FAILED"));
        fail(Refusal::Settings,
             tr("The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the "
                "server name, or log in with a password under Tools->Setup.")
                 .arg(m_host, OAuthProfile::providerName(m_settings.signInMethod)));
        return;
    }
    const QString user = m_settings.loginName();
    const QByteArray response = m_oauthBearer ? SaslBearer::oauthBearer(user, m_host, m_port, m_accessToken)
                                              : SaslBearer::xoauth2(user, m_accessToken);
    const QByteArray mechanism = m_oauthBearer ? "OAUTHBEARER" : "XOAUTH2";
    m_state = State::AwaitTokenResult;
    send("AUTH " + mechanism + " " + response.toBase64() + "\r\n",
         QStringLiteral("SENT [ AUTH %1 ******** ]").arg(QString::fromLatin1(mechanism)));
}

void SmtpDelivery::tokenRefused(const QString& text) {
    if (!m_tokenRenewed) {
        // Most likely the access token expired: renew it once and log in again on a new connection.
        m_tokenRenewed = true;
        m_log.write(QStringLiteral("MAIL AUTH TOKEN REFUSED, renewing"));
        dropSocket();
        // No refused() is emitted: for the receiver the way is still being opened, and the ready
        // handler connects again with the new token.
        m_state = State::Closed;
        m_awaitingToken = true;
        m_access->fetch(true);
        return;
    }
    m_log.write(QStringLiteral("MAIL AUTH FAILED"));
    fail(Refusal::Settings,
         tr("The SMTP server %1 refused your sign-in with %2 (%3).\nSign in again under Tools->Setup; if it "
            "still fails, your organisation may have turned off sending through SMTP for your account.")
             .arg(m_host, OAuthProfile::providerName(m_settings.signInMethod), text));
}

// The reason is kept until RSET is answered; refused() goes out only then, when the server can
// take the next message.
void SmtpDelivery::recipientRefused(const QString& reason) {
    m_refusal = reason;
    m_state = State::AwaitReset;
    send("RSET\r\n", QStringLiteral("SENT [ RSET ]"));
}

// Runs twice when STARTTLS is used. The first pass returns before storing what is offered, so only
// the list sent under encryption counts; the second finds the socket encrypted and does not ask
// again.
void SmtpDelivery::afterEhlo(const QByteArray& reply) {
    const bool encrypted = m_socket && m_socket->isEncrypted();
    if (!encrypted && SmtpReplyBuffer::offers(reply, "STARTTLS")) {
        m_state = State::AwaitTls;
        send("STARTTLS\r\n", QStringLiteral("SENT [ STARTTLS ]"));
        return;
    }
    m_eightBit = SmtpReplyBuffer::offers(reply, "8BITMIME");
    m_smtpUtf8 = SmtpReplyBuffer::offers(reply, "SMTPUTF8");
    m_pipelining = SmtpReplyBuffer::offers(reply, "PIPELINING");
    if (!m_settings.requiresAuthentication && !m_settings.usesSignIn()) {
        m_state = State::Ready;
        Q_EMIT opened();
        return;
    }
    // Traffic to a server on this same computer does not cross the network, so a login without
    // encryption is accepted there.
    const bool loopback = m_socket && m_socket->peerAddress().isLoopback();
    if (m_settings.usesSignIn() && (encrypted || loopback)) {
        startTokenAuth(reply);
        return;
    }
    // Without encryption a token, like a password, is never sent.
    const bool login = SmtpReplyBuffer::offers(reply, "AUTH", "LOGIN");
    const bool plain = SmtpReplyBuffer::offers(reply, "AUTH", "PLAIN");
    // An account with sign-in gets this far only without encryption and off loopback. It is left
    // out of this test so that it ends at the next one, with the message about encryption.
    if (!login && !plain && !m_settings.usesSignIn()) {
        m_log.write(QStringLiteral("MAIL AUTH FAILED"));
        fail(Refusal::Settings, tr("ERROR: SMTP mail server authentication not supported"));
        return;
    }
    if (!encrypted && !loopback) {
        // The password would cross the network in the clear.
        m_log.write(QStringLiteral("MAIL AUTH REFUSED: no encryption"));
        fail(Refusal::Settings,
             tr("The SMTP server %1 offers no encrypted connection, so Kringlet did not send "
                "your password. Use the server's submission port (587 with STARTTLS, or 465).")
                 .arg(m_host));
        return;
    }
    // LOGIN is taken when both are offered.
    if (login) {
        m_state = State::AwaitLoginUser;
        send("AUTH LOGIN\r\n", QStringLiteral("SENT [ AUTH LOGIN ]"));
        return;
    }
    m_state = State::AwaitAuthResult;
    // The response is NUL, login name, NUL, password. '\0' has to be a char here: the string
    // literal "\0" counts as empty and would add nothing.
    const QByteArray response =
        QByteArray('\0' + m_settings.loginName().toUtf8() + '\0' + password()).toBase64();
    send("AUTH PLAIN " + response + "\r\n", QStringLiteral("SENT [ AUTH PLAIN ******** ]"));
}

// Only builds the commands and sends nothing. The result depends on what the current connection
// offers, so a message must be checked again after a reconnect.
std::optional<SmtpDelivery::Envelope> SmtpDelivery::envelopeOf(const MimeMessage& message,
                                                               QString& refusal) const {
    Envelope envelope;
    // Only the domain has an ASCII form: "müller.example" becomes "xn--mller-kva.example". The
    // part before the @ cannot be converted, which is what the next test is about.
    envelope.to = MailAddress::withAsciiDomain(message.toAddress);
    if (envelope.to.isEmpty()) {
        refusal = tr("the address's domain has no valid international form");
        return std::nullopt;
    }
    // One such address, sender or recipient, is enough to need SMTPUTF8 for the whole transaction.
    const bool international =
        !MailAddress::hasAsciiLocalPart(envelope.to) || !MailAddress::hasAsciiLocalPart(message.fromAddress);
    if (international && !m_smtpUtf8) {
        refusal = tr("the server cannot take addresses with letters outside ASCII before the @");
        return std::nullopt;
    }
    envelope.from = "MAIL FROM:<" + message.fromAddress.toUtf8() + ">";
    if (m_eightBit)
        envelope.from += " BODY=8BITMIME";
    if (international)
        envelope.from += " SMTPUTF8";
    envelope.recipient = "RCPT TO:<" + envelope.to.toUtf8() + ">";
    return envelope;
}

// Logs the commands but leaves the writing to the caller, which may put the end of the previous
// message in front. The log entry is cut after ">", so additions such as BODY=8BITMIME do not show
// in it.
QByteArray SmtpDelivery::pipelinedCommands(const Envelope& envelope) {
    m_log.write(QStringLiteral("SENT [ %1 ]")
                    .arg(QString::fromUtf8(envelope.from.left(envelope.from.indexOf('>') + 1))));
    m_log.write(QStringLiteral("SENT [ %1 ]").arg(QString::fromUtf8(envelope.recipient)));
    m_log.write(QStringLiteral("SENT [ DATA ]"));
    return envelope.from + "\r\n" + envelope.recipient + "\r\nDATA\r\n";
}

// Must be called before the end of the current message is written; the slot for handingOver() is
// the last chance. An empty value withdraws the announcement.
void SmtpDelivery::expectNext(const std::optional<MimeMessage>& next) {
    m_expected = next;
}

// Takes one message at a time, and only in Ready: after opened(), or after accepted() or refused()
// for the message before.
void SmtpDelivery::submit(const MimeMessage& message) {
    if (!m_socket || m_state != State::Ready || m_broken) {
        fail(Refusal::Transient, tr("The connection to the SMTP server %1 was lost.").arg(m_host));
        return;
    }
    const std::optional<MimeMessage> ahead = std::exchange(m_sentAhead, std::nullopt);
    QString refusal;
    const std::optional<Envelope> envelope = envelopeOf(message, refusal);
    // The server already holds the addresses sent ahead. If this message has others, the
    // connection is given up, and without text nothing is delivered. The text itself may differ,
    // as it has not been sent yet.
    if (ahead) {
        // Its commands went out with the end of the message before; their replies are judged now.
        if (!envelope || ahead->toAddress != message.toAddress || ahead->fromAddress != message.fromAddress) {
            fail(Refusal::Transient, tr("The connection to the SMTP server %1 was lost.").arg(m_host));
            return;
        }
        m_message = message;
        m_message.toAddress = envelope->to;
        m_envelopeTo = envelope->to.toUtf8();
        m_state = State::AwaitSender;
        m_deadline.start();
        return;
    }
    if (!envelope) {
        // Nothing was sent, so the state stays Ready and the next message can follow on the same
        // connection.
        Q_EMIT refused(Refusal::Recipient, refusal);
        return;
    }
    m_message = message;
    m_message.toAddress = envelope->to;
    m_envelopeTo = envelope->to.toUtf8();
    m_state = State::AwaitSender;
    if (m_pipelining) {
        // The three commands leave in one write; the log keeps one entry per command.
        m_socket->write(pipelinedCommands(*envelope));
        // The write did not go through send(), so the deadline is started here; each of the three
        // replies then gets its own time-out.
        m_deadline.start();
        return;
    }
    send(envelope->from + "\r\n", QStringLiteral("SENT [ MAIL FROM:<%1> ]").arg(message.fromAddress));
}

// Used only without pipelining, after the sender was accepted; m_envelopeTo carries the converted
// address over from submit().
void SmtpDelivery::sendRecipient() {
    send("RCPT TO:<" + m_envelopeTo + ">\r\n",
         QStringLiteral("SENT [ RCPT TO:<%1> ]").arg(QString::fromUtf8(m_envelopeTo)));
}

PromptMessage SmtpDelivery::failureMessage(const QString& reason) const {
    return PromptMessage{reason, failureTitle(), PromptIcon::Critical, PromptButtons::Ok, {}};
}
