/*
 * Sends one message at a time and lets each answer start the next one. start() resets the counters
 * and calls next(), which looks for the next usable row, hands its message to m_program and
 * returns; the program's finished signal leads to delivered(), which counts the message and calls
 * next() again. The run ends in finish() when the rows are used up, or in fail() at the first
 * error. m_row, m_currentName and m_running carry the state between these calls.
 */
#include "MapiDelivery.h"

#include "MailTexts.h"
#include "MimeMessage.h"
#include "roster/Roster.h"
#include "shell/DialogHost.h"
#include "shell/MainController.h"
#include "shell/UserPrompt.h"

MapiDelivery::MapiDelivery(MainController& main) : m_main(main) {
    connect(&m_program, &MailProgram::finished, this, &MapiDelivery::delivered);
}

// Signals only a real change. fail() relies on this: when start() finds no mail program, the run
// never began and no runningChanged goes out.
void MapiDelivery::setRunning(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

void MapiDelivery::SendMessageByMapi() {
    if (m_running)
        return;
    if (m_main.composeGeneralMessage())
        start(true);
}

void MapiDelivery::SendDrawingByMapi() {
    if (m_running)
        return;
    start(false);
}

void MapiDelivery::start(bool general) {
    m_general = general;
    m_main.setStatusText(tr("Logging into MAPI Email Client..."));
    // Signing on means finding a mail program that can take the messages.
    if (!m_main.MapiLogon(MainController::MapiPurpose::Delivery)) {
        fail(tr("No mail program was found: install and set up one that provides \"sendmail\" (for example "
                "msmtp or "
                "postfix), or send through your SMTP server under Tools->Setup."));
        return;
    }
    m_path = MailProgram::locate();
    m_row = 0;
    m_count = 0;
    m_names.clear();
    m_unsafe.clear();
    m_total = 0;
    // Counts rows by the same condition that next() uses to choose them. A row passed over for its
    // address is in m_total too, but m_count leaves it out.
    for (int row = 1; row < m_main.roster().gridRowCount(); ++row)
        m_total += (general || !m_main.reSendMode() || m_main.roster().isMarked(row)) ? 1 : 0;
    setRunning(true);
    Q_EMIT progressChanged(0, m_total);
    next();
}

void MapiDelivery::next() {
    const Roster& roster = m_main.roster();
    const MailDraft& draft = m_main.draft();
    while (++m_row < roster.gridRowCount()) {
        if (!m_general && m_main.reSendMode() && !roster.isMarked(m_row))
            continue;
        const QString name = roster.text(m_row, Roster::NameColumn);
        const QString address = MailTexts::recipient(roster, m_row, draft, m_general).trimmed();
        // A row with an unusable address does not end the run: its name is kept for the report in
        // finish() and the loop goes on.
        if (!MimeMessage::isSafeAddress(address)) {
            m_unsafe.append(name);
            continue;
        }
        bool ok = true;
        const QString text =
            m_general ? MailTexts::generalText(draft) : MailTexts::noticeText(roster, m_row, draft, &ok);
        // Only noticeText() can clear ok: a notice without a receiver stops the whole run, and the
        // rows after it get nothing.
        if (!ok) {
            fail(QString());
            return;
        }
        m_currentName = name;
        MimeMessage message;
        message.fromName = m_main.settings().SMTPUserName;
        message.fromAddress = m_main.settings().SMTPAccountName.trimmed();
        message.toName = name;
        message.toAddress = address;
        message.subject = MailTexts::subject(roster, m_row, draft);
        message.body = text;
        m_main.setStatusText(
            (!m_general && m_main.reSendMode() ? tr(" Re-Sending email to ") : tr(" Sending email to ")) +
            name + QStringLiteral(" ..."));
        // With no address toBytes() writes no From line, and the Message-ID takes its substitute
        // domain.
        if (!MimeMessage::isSafeAddress(message.fromAddress))
            message.fromAddress.clear(); // the mail program then puts in its own sender
        m_program.deliver(m_path, message.toBytes(true));
        return;
    }
    finish();
}

void MapiDelivery::delivered(bool ok, const QString& error) {
    if (!m_running)
        return;
    if (!ok) {
        fail(error);
        return;
    }
    ++m_count;
    m_names += m_currentName + QLatin1Char(';');
    Q_EMIT progressChanged(m_count, m_total);
    next();
}

// The message box comes before setRunning(false), so during a run a new start is refused while the
// box is open.
void MapiDelivery::fail(const QString& detail) {
    m_main.prompt().tell(tr("Error while attempting to send messages to MAPI Email Client"),
                         PromptIcon::Critical, PromptButtons::Ok, detail);
    const bool reSend = !m_general && m_main.reSendMode();
    setRunning(false);
    if (reSend)
        m_main.mnuNew_Click();
}

void MapiDelivery::finish() {
    m_main.MapiLogoff();
    MailProgram::flushQueue(m_path);
    const bool reSend = !m_general && m_main.reSendMode();
    QString text =
        QString::number(m_count) + (reSend ? tr(" Mail Messages Re-Sent to") : tr(" Mail Messages Sent to")) +
        QLatin1Char('\n') + m_names + QStringLiteral("\n\r\r") +
        (reSend
             ? tr("Please check your email client's OutBox Folder to verify that messages have been re-sent.")
             : tr("Please check your email client's OutBox Folder to verify that messages have been sent."));
    if (!m_unsafe.isEmpty())
        text += QLatin1Char('\n') + tr("Not sent, because the e-mail address cannot be used safely: ") +
                m_unsafe.join(QStringLiteral("; "));
    m_main.prompt().tell(text, PromptIcon::None);
    m_main.setStatusText(QString::number(m_count) +
                         (reSend ? tr(" Mail Messages Re-Sent") : tr(" Mail Messages Sent")));
    setRunning(false);
    if (reSend)
        m_main.mnuNew_Click();
}
