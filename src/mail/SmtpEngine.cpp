/*
 * Sends one mail per chosen roster row over a single SMTP connection, driven by socket and timer
 * signals instead of blocking calls. A run starts in ConnectForMessage or ConnectForDrawing and
 * passes through startSession to connectSocket; from then on onReadyRead hands complete replies to
 * handleReply, and act picks the next command from m_session.State. That state must therefore name
 * the reply being waited for whenever a command is out. m_session also holds the current row and
 * the counts, and it outlives a lost connection, so Reconnect can carry on where the run stopped.
 * A started run finishes in endRun, whether it succeeded or failed.
 */
#include "SmtpEngine.h"

#include "MailTexts.h"
#include "MimeMessage.h"
#include "roster/Roster.h"
#include "shell/DialogHost.h"
#include "shell/MainController.h"
#include "shell/UserPrompt.h"
#include "storage/Base64.h"
#include "storage/DataFolder.h"
#include "storage/PasswordVault.h"
#include "storage/SettingsStore.h"
#include "web/NetworkStatus.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {
// Compared with the first three characters of a reply. A code outside this list, such as 550, goes
// to ConversationError; 221 is absent because handleReply accepts it only as the answer to QUIT.
const QList<QByteArray> AcceptedReplyCodes{"220", "250", "235", "334", "354"};
constexpr int DefaultTimeoutSeconds = 60;
} // namespace

// Both timers are single-shot, so each wait has to be started explicitly. The pause timer gets no
// slot here because Reconnect attaches a different one for each of its two stages.
SmtpEngine::SmtpEngine(MainController& main) : m_main(main) {
    m_replyTimer.setSingleShot(true);
    m_pauseTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &SmtpEngine::onTimeout);
}

// Closing the socket here also disconnects its signals, so none of them can reach an engine that
// is being destroyed.
SmtpEngine::~SmtpEngine() {
    closeSocket();
}

void SmtpEngine::setReconnectPauses(int firstMs, int secondMs) {
    m_firstPauseMs = firstMs;
    m_secondPauseMs = secondMs;
}

QString SmtpEngine::server() const {
    return m_main.settings().SMTPServer;
}

QString SmtpEngine::account() const {
    return m_main.settings().SMTPAccountName.trimmed();
}

QString SmtpEngine::localPart() const {
    return account().section(QLatin1Char('@'), 0, 0);
}

// Outside re-send mode every row qualifies; in re-send mode only the marked ones do. The row
// search, the progress total and the list of unsent names all rely on this one test, so they agree
// on who belongs to the run.
bool SmtpEngine::isEligibleRow(int row) const {
    return !m_main.reSendMode() || m_main.roster().isMarked(row);
}

int SmtpEngine::eligibleTotal() const {
    int total = 0;
    // Counting starts at 1 because row 0 is not a participant; this is also why totals elsewhere
    // use gridRowCount() - 1.
    for (int row = 1; row < m_main.roster().gridRowCount(); ++row)
        total += isEligibleRow(row) ? 1 : 0;
    return total;
}

// Tells the user about bad settings itself, so callers just return on false. The server needs a
// dot that is not its first character and at least four characters: "a.bc" passes, "localhost"
// does not. The account goes into MAIL FROM, hence the isSafeAddress check on its trimmed form.
bool SmtpEngine::settingsUsable() {
    const AppSettings& settings = m_main.settings();
    const bool usable = settings.SMTPServer.indexOf(QLatin1Char('.')) >= 1 &&
                        settings.SMTPServer.size() >= 4 && settings.SMTPAccountName.size() >= 6 &&
                        settings.SMTPAccountName.indexOf(QLatin1Char('@')) >= 1 &&
                        settings.SMTPUserName.size() >= 4 && MimeMessage::isSafeAddress(account());
    if (!usable) {
        const QString text = tr("Invalid SMTP entry, please change setting under the Tools->Settings menu");
        m_main.prompt().tell(text, PromptIcon::Critical);
        m_main.setStatusText(text);
    }
    return usable;
}

// Starts a run that sends the general message. The m_running check keeps a second run from
// overwriting the session of one under way. The message is composed before the settings are
// checked, and a cancelled dialog ends the attempt before any connection is made.
void SmtpEngine::ConnectForMessage() {
    if (m_running)
        return;
    const bool confirmed = m_main.composeGeneralMessage();
    m_session = SmtpSession{};
    m_session.GeneralMessage = true;
    if (!confirmed)
        return;
    m_main.setStatusText(tr("Connecting to SMTP mail server ") + server() + QStringLiteral("..."));
    if (!settingsUsable())
        return;
    startSession(QStringLiteral("SendMessage_SMTP Connect to "));
}

// Starts a run that sends the drawing notices. It looks for the first eligible row before
// connecting, so a re-send with nothing marked ends with a message and never contacts the server.
void SmtpEngine::ConnectForDrawing() {
    if (m_running)
        return;
    m_session = SmtpSession{};
    const int rows = m_main.roster().gridRowCount();
    while (m_session.CurrentRow < rows && !isEligibleRow(m_session.CurrentRow))
        ++m_session.CurrentRow;
    if (m_session.CurrentRow >= rows) {
        m_main.prompt().tell(tr("No Messages selected to send"), PromptIcon::Information);
        return;
    }
    m_main.setStatusText(tr("Connecting to SMTP mail server ") + server() + QStringLiteral("..."));
    if (!settingsUsable())
        return;
    startSession(QStringLiteral("Send_SMTP Connect to "));
}

// Splits the server setting, marks the run as started, and connects once the password is at hand.
// A failure before m_running is set simply returns; after that point it has to go through endRun,
// or the engine would stay busy and refuse further runs.
void SmtpEngine::startSession(const QString& logEntry) {
    // Host and port: "host" or "host:port"; a port that is not a number fails the attempt.
    const QString setting = server();
    const qsizetype colon = setting.indexOf(QLatin1Char(':'));
    m_host = colon < 0 ? setting : setting.left(colon);
    bool portOk = true;
    // "mail.example.org:587" gives that host and port 587, while a setting without a colon gives
    // port 25. toUShort reports failure for text, for nothing after the colon and for values above
    // 65535; port 0 parses but is refused below.
    m_port = colon < 0 ? 25 : setting.mid(colon + 1).toUShort(&portOk);
    const bool retryOnFailure = !m_session.GeneralMessage;
    if (!portOk || m_port == 0) {
        m_main.prompt().tell(connectionFailureText(tr("Error Failed to connect to SMTP Server")),
                             PromptIcon::Critical);
        if (retryOnFailure && m_main.reSendMode())
            m_main.mnuNew_Click();
        return;
    }

    // Set before the keyring is read, because that read finishes later through a signal and a
    // second start must be turned away in the meantime.
    m_running = true;
    Q_EMIT runningChanged(true);
    Q_EMIT progressChanged(0,
                           m_session.GeneralMessage ? m_main.roster().gridRowCount() - 1 : eligibleTotal());
    // Captures logEntry by value, since the keyring path calls this after startSession has
    // returned and its reference argument may be gone.
    const auto proceed = [this, logEntry] {
        m_log.open(DataFolder::sessionLogPath());
        m_session.State = SmtpState::AwaitGreeting;
        connectSocket();
        m_log.write(logEntry + m_host);
    };
    AppSettings& settings = m_main.settings();
    if (!settings.ServerRequiresAuthentication || settings.passwordKnown) {
        proceed();
        return;
    }
    // The password comes from the keyring only now, when it is needed.
    auto* vault = new PasswordVault(this);
    connect(vault, &PasswordVault::readFinished, this,
            [this, vault, proceed](const QString& password, const QString& error) {
                vault->deleteLater();
                if (!error.isEmpty()) {
                    endWithMessage(tr("The SMTP password could not be read from the system keyring: %1\n"
                                      "Unlock the keyring, or enter the password again under Tools->Setup.")
                                       .arg(error));
                    return;
                }
                // Kept in the settings together with passwordKnown, so later runs take the direct
                // path above and do not ask the keyring again.
                m_main.settings().SMTPAccountPassword = password;
                m_main.settings().passwordKnown = true;
                proceed();
            });
    vault->read();
}

// Used for the first connection and for each reconnect. Half-read replies and the announced
// extensions belong to one connection, so they are cleared before the new socket exists; m_session
// is left alone so that the run keeps its place.
void SmtpEngine::connectSocket() {
    closeSocket();
    m_replies.clear();
    m_eightBit = false;
    m_ehloAfterTls = false;
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString caFile = SettingsStore::FetchSettingValue(QStringLiteral("SMTPCaFile")).toString();
    // These certificates are added to the default ones and do not replace them, so a server with a
    // publicly issued certificate still verifies when a private CA file is set.
    if (!caFile.isEmpty())
        configuration.addCaCertificates(caFile);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(configuration);
    socket->setPeerVerifyName(m_host);
    connect(socket, &QSslSocket::readyRead, this, &SmtpEngine::onReadyRead);
    connect(socket, &QSslSocket::encrypted, this, &SmtpEngine::onEncrypted);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SmtpEngine::onSocketError);
    // failure() closes the socket, so the handshake does not continue past a certificate error. It
    // also ends the run without a reconnect.
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts.append(error.errorString());
        failure(tr("The secure connection to the SMTP server %1 could not be trusted: %2")
                    .arg(m_host, texts.join(QStringLiteral("; "))));
    });
    // A negative m_replyTimeoutMs means that the setting decides. A missing, non-numeric or zero
    // setting converts to 0 and falls back to 60 seconds, which is an interval of 60000 ms.
    if (m_replyTimeoutMs < 0) {
        const QVariant seconds = SettingsStore::FetchSettingValue(QStringLiteral("SMTPTimeoutSeconds"));
        const int value = seconds.toInt();
        m_replyTimer.setInterval((value > 0 ? value : DefaultTimeoutSeconds) * 1000);
    } else {
        m_replyTimer.setInterval(m_replyTimeoutMs);
    }
    // Started before connecting, so the same limit covers the name lookup, the connection, TLS on
    // port 465 and the wait for the greeting.
    m_replyTimer.start();
    if (m_port == 465)
        socket->connectToHostEncrypted(m_host, m_port);
    else
        socket->connectToHost(m_host, m_port);
}

// Can be called at any time, also when no socket exists. m_socket is cleared first, so handlers
// that test it see the connection as gone, and the signals are disconnected before abort() so that
// aborting does not report an error here. Deletion is deferred because the call often comes from
// one of the socket's own signals.
void SmtpEngine::closeSocket() {
    m_replyTimer.stop();
    if (!m_socket)
        return;
    QSslSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

// Writes a command and starts the wait for its reply. Callers set m_session.State beforehand, as
// the reply is interpreted by that state. A null logEntry keeps the line out of the log, which is
// not the same as an empty one.
void SmtpEngine::send(const QByteArray& line, const QString& logEntry) {
    if (!m_socket)
        return;
    m_socket->write(line);
    if (!logEntry.isNull())
        m_log.write(logEntry);
    m_replyTimer.start();
}

void SmtpEngine::onReadyRead() {
    if (!m_socket)
        return;
    m_replies.append(m_socket->readAll());
    // Act on complete replies only, one at a time; an action may end the connection.
    QPointer<QSslSocket> socket = m_socket;
    // handleReply may close the socket, after which m_socket no longer equals the local copy and
    // the loop stops, leaving any further buffered replies unread. The QPointer turns null should
    // the socket be deleted meanwhile.
    while (socket && socket == m_socket) {
        const QByteArray reply = m_replies.takeReply();
        if (reply.isEmpty())
            break;
        handleReply(reply);
    }
    // handleReply stops the timer, so an unfinished reply left in the buffer needs it running
    // again. Each further piece that still leaves the reply incomplete restarts the interval.
    if (m_socket && m_replies.hasPartial())
        m_replyTimer.start();
}

void SmtpEngine::onEncrypted() {
    m_log.write(QStringLiteral("TLS started: ") + (m_socket ? m_socket->sessionProtocol() == QSsl::TlsV1_3
                                                                  ? QStringLiteral("TLS 1.3")
                                                                  : QStringLiteral("TLS 1.2 or older")
                                                            : QString()));
    // The flag separates the two ways into TLS. After STARTTLS the client must greet again,
    // because what the server announced before encryption no longer counts. On port 465 TLS comes
    // before the greeting, so EHLO waits for the 220 reply as usual.
    if (m_ehloAfterTls) {
        m_ehloAfterTls = false;
        sendEhlo();
    }
}

// A server that hangs up after its greeting is handled by ConversationError, which may reconnect.
// Other errors, including a hang-up before the greeting, are shown to the user and end the run.
// The error text has to be read before closeSocket lets go of the socket.
void SmtpEngine::onSocketError() {
    if (!m_socket)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    if (error == QAbstractSocket::SslHandshakeFailedError && !m_running)
        return;
    if (error == QAbstractSocket::RemoteHostClosedError && m_session.State != SmtpState::AwaitGreeting) {
        // The server hung up in mid-conversation: treated like a refusal.
        ConversationError(tr("(the server closed the connection)"));
        return;
    }
    const QString description = m_socket->errorString();
    m_main.prompt().ask(PromptMessage{
        tr("Winsock1 Error number ") + QString::number(int(error)) + QStringLiteral("\r\n") + description,
        tr("Winsock1 Error"), PromptIcon::Exclamation, PromptButtons::Ok, notSentDetail()});
    closeSocket();
    m_log.close();
    endRun();
}

void SmtpEngine::onTimeout() {
    if (!m_running || !m_socket)
        return;
    ConversationError(tr("(no reply from the server within %1 seconds)").arg(m_replyTimer.interval() / 1000));
}

// Stops the reply timer and sorts the reply into one of three outcomes: the farewell that ends the
// session, an error, or a step forward in act. The 221 test comes first because that code would
// otherwise count as an error.
void SmtpEngine::handleReply(const QByteArray& reply) {
    m_replyTimer.stop();
    m_log.write(QStringLiteral("RECEIVED [ ") + QString::fromUtf8(reply) + QStringLiteral(" ]"));
    const QByteArray code = reply.left(3);
    if (m_session.State == SmtpState::AwaitQuitReply && code == "221") {
        // The normal end of a session.
        m_log.write(QStringLiteral("START MAIL_QUIT"));
        closeSocket();
        FinishSession();
        return;
    }
    if (!AcceptedReplyCodes.contains(code)) {
        ConversationError(QString::fromUtf8(reply).trimmed());
        return;
    }
    act(reply);
}

void SmtpEngine::sendEhlo() {
    const QString line = QStringLiteral("EHLO ") + localPart();
    m_session.State = SmtpState::AwaitEhloReply;
    send(line.toUtf8() + "\r\n", m_main.settings().ServerRequiresAuthentication
                                     ? QStringLiteral("SENT[ ") + line + QStringLiteral(" ]")
                                     : line);
}

// Chooses the step after EHLO: STARTTLS if it is offered and the link is still plain, then MAIL
// FROM if no login is needed, else AUTH LOGIN. After STARTTLS it runs a second time, now with
// encrypted true, so it gets past the first branch.
void SmtpEngine::afterEhlo(const QByteArray& reply) {
    const bool encrypted = m_socket && m_socket->isEncrypted();
    if (!encrypted && SmtpReplyBuffer::offers(reply, "STARTTLS")) {
        m_session.State = SmtpState::AwaitTlsGoAhead;
        send("STARTTLS\r\n", QStringLiteral("SENT [ STARTTLS ]"));
        return;
    }
    m_eightBit = SmtpReplyBuffer::offers(reply, "8BITMIME");
    if (!m_main.settings().ServerRequiresAuthentication) {
        sendMailFrom();
        return;
    }
    if (!SmtpReplyBuffer::offers(reply, "AUTH", "LOGIN")) {
        send("QUIT\r\n\r\n", QStringLiteral("SENT [ QUIT ]"));
        m_main.prompt().tell(tr(" ERROR: SMTP mail server authentication not supported"),
                             PromptIcon::Critical);
        m_main.setStatusText(tr("Disconnecting from SMTP mail server: authentication not supported"));
        closeSocket();
        m_log.write(QStringLiteral("MAIL AUTH FAILED"));
        m_log.close();
        endRun();
        return;
    }
    // A connection to this same machine never crosses the network, so a local server may receive
    // the login without TLS.
    const bool loopback = m_socket && m_socket->peerAddress().isLoopback();
    if (!encrypted && !loopback) {
        // The password would cross the network in the clear.
        send("QUIT\r\n", QStringLiteral("SENT [ QUIT ]"));
        closeSocket();
        m_log.write(QStringLiteral("MAIL AUTH REFUSED: no encryption"));
        m_log.close();
        endWithMessage(tr("The SMTP server %1 offers no encrypted connection, so Kringlet did not send "
                          "your password. Use the server's submission port (587 with STARTTLS, or 465).")
                           .arg(m_host));
        return;
    }
    m_session.State = SmtpState::AwaitLoginPrompt;
    send("AUTH LOGIN\r\n", QStringLiteral("SENT [ AUTH LOGIN ]"));
}

// Takes the one step that belongs to the awaited reply. For one message the order is sender,
// recipient, DATA, text, acceptance; each case sets the next state before it sends, so the
// following reply lands in the right case.
void SmtpEngine::act(const QByteArray& reply) {
    switch (m_session.State) {
    case SmtpState::Idle:
        return;
    case SmtpState::AwaitGreeting:
        sendEhlo();
        return;
    case SmtpState::AwaitEhloReply:
        afterEhlo(reply);
        return;
    case SmtpState::AwaitTlsGoAhead:
        m_log.write(QStringLiteral("STARTTLS accepted, starting TLS"));
        m_ehloAfterTls = true;
        // handleReply stopped the timer, so it is started again to limit the TLS handshake; no
        // SMTP reply arrives until onEncrypted has sent the new EHLO.
        m_replyTimer.start();
        m_socket->startClientEncryption();
        return;
    case SmtpState::AwaitLoginPrompt: {
        // The prompt's text is not read: some servers word it oddly.
        const QString user = Base64::Base64Encode(localPart());
        m_session.State = SmtpState::AwaitPasswordPrompt;
        send(user.toLatin1() + "\r\n", QStringLiteral("SENT [ ") + user + QStringLiteral(" ]"));
        return;
    }
    case SmtpState::AwaitPasswordPrompt:
        // ReadyToSend makes the server's answer to the password lead straight to MAIL FROM. A
        // refused login has a code outside the accepted list and never gets here. The log receives
        // asterisks in place of the password.
        m_session.State = SmtpState::ReadyToSend;
        send(m_main.settings().SMTPAccountPassword.toLatin1() + "\r\n", QStringLiteral("SENT [ ******** ]"));
        return;
    case SmtpState::ReadyToSend:
        sendMailFrom();
        return;
    case SmtpState::AwaitSenderAccepted: {
        // Has to be derived exactly as in skipToSendableRow, which checked this address, and in
        // transmitMessage, which puts it in the header. If they differed, an unchecked address
        // could reach the command.
        const QString recipient = MailTexts::recipient(m_main.roster(), m_session.CurrentRow, m_main.draft(),
                                                       m_session.GeneralMessage)
                                      .trimmed();
        m_session.State = SmtpState::AwaitRecipientAccepted;
        send("RCPT TO:<" + recipient.toLatin1() + ">\r\n",
             QStringLiteral("SENT [ RCPT TO:<") + recipient + QStringLiteral("> ]"));
        return;
    }
    case SmtpState::AwaitRecipientAccepted:
        m_session.State = SmtpState::AwaitDataGoAhead;
        send("DATA\r\n", QStringLiteral("SENT [ DATA ]"));
        return;
    case SmtpState::AwaitDataGoAhead:
        transmitMessage();
        return;
    case SmtpState::AwaitMessageAccepted:
        m_log.write(QStringLiteral("START MAIL_DOT"));
        // A row counts as sent only here, once the server has accepted the whole message.
        // notSentDetail lists the eligible rows missing from acceptedRows, so a message cut off
        // earlier is reported as unsent.
        ++m_session.accepted;
        m_session.acceptedRows.append(m_session.CurrentRow);
        m_session.SentNames += m_currentName + QLatin1Char(';');
        Q_EMIT progressChanged(m_session.accepted, m_session.GeneralMessage
                                                       ? m_main.roster().gridRowCount() - 1
                                                       : eligibleTotal());
        AdvanceToNextRecipient(reply);
        return;
    case SmtpState::AwaitQuitReply:
        m_log.write(QStringLiteral("START MAIL_QUIT"));
        closeSocket();
        FinishSession();
        return;
    }
}

// Moves CurrentRow forward to the first row that is both eligible and has a usable address, and
// returns false once the rows run out. A row that already qualifies stays put, so calling this
// again after a reconnect resumes with the same participant.
bool SmtpEngine::skipToSendableRow() {
    // Rows whose address could change an SMTP command are never sent; the summary names them.
    const Roster& roster = m_main.roster();
    while (m_session.CurrentRow < roster.gridRowCount()) {
        const int row = m_session.CurrentRow;
        if (isEligibleRow(row)) {
            const QString recipient =
                MailTexts::recipient(roster, row, m_main.draft(), m_session.GeneralMessage).trimmed();
            if (MimeMessage::isSafeAddress(recipient))
                return true;
            const QString name = roster.text(row, Roster::NameColumn);
            // Participants who share a name are listed once.
            if (!m_session.unsafe.contains(name))
                m_session.unsafe.append(name);
        }
        ++m_session.CurrentRow;
    }
    return false;
}

// Begins the transaction for the next row, or says QUIT if none is left. If no row at all has a
// usable address, the session still ends normally: the summary reports 0 messages and names the
// rows passed over.
void SmtpEngine::sendMailFrom() {
    if (!skipToSendableRow()) {
        m_session.State = SmtpState::AwaitQuitReply;
        send("QUIT\r\n", QStringLiteral("SENT [ QUIT ]"));
        m_main.setStatusText(tr("Disconnecting from SMTP mail server ") + server() + QStringLiteral("..."));
        return;
    }
    m_session.State = SmtpState::AwaitSenderAccepted;
    // The parameter may be used only if the server announced 8BITMIME. transmitMessage passes the
    // same flag to toBytes, so the declaration and the encoding have to change together.
    const QByteArray body = m_eightBit ? " BODY=8BITMIME" : "";
    send("MAIL FROM:<" + account().toLatin1() + ">" + body + "\r\n",
         QStringLiteral("SENT [ MAIL FROM:<") + account() + QStringLiteral("> ]"));
}

void SmtpEngine::transmitMessage() {
    const Roster& roster = m_main.roster();
    const int row = m_session.CurrentRow;
    const MailDraft& draft = m_main.draft();
    bool ok = true;
    const QString text = m_session.GeneralMessage ? MailTexts::generalText(draft)
                                                  : MailTexts::noticeText(roster, row, draft, &ok);
    // The text could not be built although the server is already waiting for it. Dropping the
    // connection without the closing dot leaves the message unfinished, so an empty or partial
    // notice is not submitted as complete.
    if (!ok) {
        closeSocket();
        m_log.close();
        m_main.prompt().tell(tr("Error while attempting to send messages"), PromptIcon::Critical);
        if (m_main.reSendMode())
            m_main.mnuNew_Click();
        endRun();
        return;
    }
    m_currentName = roster.text(row, Roster::NameColumn);
    // Counts transmissions, not acceptances, so a message repeated after a reconnect is counted
    // again. ConversationError uses this number to decide whether to reconnect.
    ++m_session.MessageCount;
    m_main.setStatusText((m_main.reSendMode() ? tr(" Re-Sending email ") : tr(" Sending email ")) +
                         QString::number(m_session.MessageCount) + tr(" of ") +
                         QString::number(roster.gridRowCount() - 1) + tr(" to ") + m_currentName +
                         QStringLiteral(" ..."));
    MimeMessage message;
    message.fromName = m_main.settings().SMTPUserName;
    message.fromAddress = account();
    message.toName = m_currentName;
    message.toAddress = MailTexts::recipient(roster, row, draft, m_session.GeneralMessage).trimmed();
    message.subject = MailTexts::subject(roster, row, draft);
    message.body = text + QStringLiteral("\r\n\r\n");
    const QByteArray bytes = MimeMessage::dotStuffed(message.toBytes(m_eightBit));
    m_session.State = SmtpState::AwaitMessageAccepted;
    send(bytes, QString::fromUtf8(bytes));
    // The end mark is sent apart from the text because dot stuffing would double its dot, and the
    // server would then go on waiting for the end of the message.
    send(".\r\n", QStringLiteral("SENT [ . ]"));
}

// Called after an acceptance. If another eligible row exists, act is called at once in state
// ReadyToSend, since the server owes no reply between two messages; otherwise QUIT goes out.
void SmtpEngine::AdvanceToNextRecipient(const QByteArray& reply) {
    const int rows = m_main.roster().gridRowCount();
    do {
        ++m_session.CurrentRow;
    } while (m_session.CurrentRow < rows && !isEligibleRow(m_session.CurrentRow));
    if (m_session.CurrentRow < rows) {
        m_session.State = SmtpState::ReadyToSend;
        act(reply);
        return;
    }
    m_session.State = SmtpState::AwaitQuitReply;
    send("QUIT\r\n", QStringLiteral("END MAIL_DOT"));
    m_main.setStatusText(tr("Disconnecting from SMTP mail server ") + server() + QStringLiteral("..."));
}

// Shows the summary and ends the run. It is also reached when the connection fails or times out
// after QUIT, because every message has been dealt with by then. endRun comes before mnuNew_Click,
// so the run is already over when that is called.
void SmtpEngine::FinishSession() {
    const bool reSend = m_main.reSendMode();
    QString text = QString::number(m_session.accepted) +
                   (reSend ? tr(" Mail Messages Re-Sent to") : tr(" Mail Messages Sent to")) +
                   QLatin1Char('\n') + m_session.SentNames + QLatin1Char('\n');
    if (!m_session.unsafe.isEmpty())
        text += tr("Not sent, because the e-mail address cannot be used safely: ") +
                m_session.unsafe.join(QStringLiteral("; ")) + QLatin1Char('\n');
    m_main.prompt().tell(text, PromptIcon::None);
    m_main.setStatusText(QString::number(m_session.accepted) +
                         (reSend ? tr(" Mail Messages Re-Sent") : tr(" Mail Messages Sent")));
    m_log.write(QStringLiteral("END MAIL_QUIT"));
    m_log.close();
    endRun();
    if (reSend)
        m_main.mnuNew_Click();
}

// Handles a refused command, a hang-up or a time-out. The connection is dropped in each case; what
// follows depends on the state and on how far the run has come.
void SmtpEngine::ConversationError(const QString& reply) {
    m_log.write(QStringLiteral("SMTP ERROR OR Disconnect"));
    m_main.setStatusText(tr("Disconnecting from SMTP mail server ") + server() + QStringLiteral("..."));
    closeSocket();
    if (m_session.State == SmtpState::AwaitQuitReply) {
        FinishSession();
        return;
    }
    const int rows = m_main.roster().gridRowCount();
    // Reconnecting is reserved for runs past their first message, as an earlier error more likely
    // lies in the settings or the login. With five participants gridRowCount() is 6, so message
    // counts 2 to 5 qualify.
    if (m_session.MessageCount > 1 && m_session.MessageCount < rows) {
        // ReconnectCount starts from a fresh session and is raised in Reconnect, so if it begins
        // at 0 the values 0 to 5 allow six automatic attempts. After that the user is asked at
        // each error.
        if (m_session.ReconnectCount <= 5) {
            Reconnect();
            return;
        }
        const PromptAnswer answer = m_main.prompt().ask(PromptMessage{tr("SMTP Error: ") + reply,
                                                                      tr("SMTP Error"),
                                                                      PromptIcon::Question,
                                                                      PromptButtons::RetryCancel,
                                                                      {}});
        if (answer == PromptAnswer::Retry) {
            Reconnect();
            return;
        }
        m_main.setStatusText(tr("User aborted SMTP Error: ") + reply);
        m_main.prompt().tell(tr("Sending was stopped."), PromptIcon::Information, PromptButtons::Ok,
                             notSentDetail());
        m_log.close();
        endRun();
        return;
    }
    m_main.prompt().ask(PromptMessage{tr("SMTP Error: ") + reply, tr("SMTP Error"), PromptIcon::Information,
                                      PromptButtons::Ok, notSentDetail()});
    m_log.close();
    endRun();
    if (m_main.reSendMode())
        m_main.mnuNew_Click();
}

// Waits through two pauses and connects again. CurrentRow is untouched and moves on only after an
// acceptance, so the new connection begins with the message that was interrupted.
void SmtpEngine::Reconnect() {
    ++m_session.ReconnectCount;
    closeSocket();
    m_log.flush();
    m_session.State = SmtpState::Idle;
    m_main.setStatusText(tr("Server Disconnected, Automatic re-connecting in 10 seconds..."));
    // The pauses run on timers: the window stays responsive, and commands that would change the
    // roster stay disabled because the run is still under way.
    m_pauseTimer.disconnect();
    connect(&m_pauseTimer, &QTimer::timeout, this, [this] {
        m_pauseTimer.disconnect();
        m_main.setStatusText(tr("Re-Connecting to SMTP mail server ") + server() + QStringLiteral("..."));
        connect(&m_pauseTimer, &QTimer::timeout, this, [this] {
            m_pauseTimer.disconnect();
            m_session.State = SmtpState::AwaitGreeting;
            connectSocket();
        });
        m_pauseTimer.start(m_secondPauseMs);
    });
    m_pauseTimer.start(m_firstPauseMs);
}

void SmtpEngine::failure(const QString& text) {
    closeSocket();
    m_log.write(QStringLiteral("SMTP ERROR: ") + text);
    m_log.close();
    endWithMessage(text, notSentDetail());
}

// Ends a run that cannot go on. The message box comes before endRun, so the engine still counts as
// running while it is open and no new run can start.
void SmtpEngine::endWithMessage(const QString& text, const QString& detail) {
    m_main.prompt().tell(text, PromptIcon::Critical, PromptButtons::Ok, detail);
    m_main.setStatusText(tr("Ready"));
    endRun();
}

// Names the eligible rows without an acceptance, or returns an empty string if there are none. It
// reads the roster and the marks as they are now, so it has to be called before anything resets
// them.
QString SmtpEngine::notSentDetail() const {
    const Roster& roster = m_main.roster();
    QStringList names;
    for (int row = 1; row < roster.gridRowCount(); ++row)
        if (isEligibleRow(row) && !m_session.acceptedRows.contains(row))
            names.append(roster.text(row, Roster::NameColumn));
    if (names.isEmpty())
        return {};
    QString detail = tr("Not sent to: %1.").arg(names.join(QStringLiteral("; ")));
    if (!m_session.GeneralMessage)
        detail += QLatin1Char(' ') +
                  tr("The drawing is kept in the history: use Tools->Re-Send Previous Drawing..., "
                     "mark these participants and send again.");
    return detail;
}

QString SmtpEngine::connectionFailureText(const QString& whenConnected) const {
    return NetworkStatus::IsInternetConnected() ? whenConnected
                                                : tr("Error This operation requires a internet connection");
}

// Can be called more than once: the timers and the state are reset each time, but runningChanged
// is emitted only if a run was active. Detaching the pause timer cancels a pending reconnect.
// m_running is cleared before the signal, so a receiver may start a new run at once.
void SmtpEngine::endRun() {
    m_replyTimer.stop();
    m_pauseTimer.stop();
    m_pauseTimer.disconnect();
    m_session.State = SmtpState::Idle;
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT runningChanged(false);
}
