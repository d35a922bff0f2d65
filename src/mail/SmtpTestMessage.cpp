/*
 * Mails one message from the organiser's address to that same address and reports how it went. The
 * delivery's signals drive the run: opened leads to submit, accepted to close, closed to success,
 * and a refusal to failure. Both outcomes meet in end, which gathers the conversation, lets go of
 * the delivery and emits finished.
 */
#include "SmtpTestMessage.h"

#include "SmtpDelivery.h"

#include <QCoreApplication>

SmtpTestMessage::SmtpTestMessage(QObject* parent) : QObject(parent) {}

SmtpTestMessage::~SmtpTestMessage() = default;

void SmtpTestMessage::send(
    const AppSettings& settings,
    std::function<void(bool ok, const QString& text, const QString& conversation)> done) {
    // The application is the parent, so a tester whose run never finishes is still destroyed with
    // it.
    auto* test = new SmtpTestMessage(QCoreApplication::instance());
    connect(test, &SmtpTestMessage::finished, test,
            [test, done = std::move(done)](bool ok, const QString& text, const QString& conversation) {
                // The tester is still emitting finished here, so its deletion has to wait for the
                // event loop.
                test->deleteLater();
                done(ok, text, conversation);
            });
    test->start(settings);
}

void SmtpTestMessage::start(const AppSettings& settings) {
    // Kept as a copy because the handlers below read it later, when the caller's object may be
    // gone.
    m_settings = settings;
    m_delivery = std::make_unique<SmtpDelivery>(m_settings, QStringLiteral("TestMessage_SMTP Connect to "));
    SmtpDelivery* delivery = m_delivery.get();
    connect(delivery, &MailDelivery::opened, this, [this, delivery] {
        MimeMessage message;
        message.fromName = m_settings.senderName;
        message.fromAddress = m_settings.senderAddress.trimmed();
        message.toName = m_settings.senderName;
        message.toAddress = message.fromAddress;
        message.subject = tr("Kringlet test message");
        message.body = tr("This is a test message from Kringlet: your settings for sending e-mail work.");
        delivery->submit(message);
    });
    connect(delivery, &MailDelivery::accepted, this, [delivery] { delivery->close(); });
    connect(delivery, &MailDelivery::closed, this, [this] {
        end(true, tr("The test message was sent to %1. Look for it in your mailbox.")
                      .arg(m_settings.senderAddress.trimmed()));
    });
    connect(delivery, &MailDelivery::refused, this,
            [this](MailDelivery::Refusal, const QString& reason) { end(false, reason); });
    // Opened only after the connections stand, so an early signal is not missed.
    delivery->open();
}

void SmtpTestMessage::end(bool ok, const QString& text) {
    // The first outcome empties m_delivery, which makes a later one return here.
    if (!m_delivery)
        return;
    // The organiser sees what was said with the server; the reason, told above it, is not said twice,
    // and the log's own entries stay in the log.
    QStringList exchanged;
    // Read before the delivery is aborted and released, as the text comes from it.
    for (const QString& line : m_delivery->conversation().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString entry = line.trimmed();
        if (entry.startsWith(QLatin1String("SENT [")) || entry.startsWith(QLatin1String("RECEIVED [")) ||
            entry.startsWith(QLatin1String("TLS started")))
            exchanged.append(entry);
    }
    const QString conversation = exchanged.join(QLatin1Char('\n'));
    m_delivery->abort();
    m_delivery->disconnect(this);
    // The delivery may be the sender of the signal being handled: it goes once control is back.
    m_delivery.release()->deleteLater();
    Q_EMIT finished(ok, text, conversation);
}
