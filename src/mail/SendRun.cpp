/*
 * Sends one message at a time through a MailDelivery and keeps count of what became of each row.
 * start() fixes the rows and opens the delivery; opened leads to submitNext(), whose submit() is
 * answered by accepted or refused, and that answer moves m_next on, reopens after a pause or ends
 * the run. Signals may arrive inside open() or submit(), so state is set before such a call and
 * checked again after it. A run ends in endRun(), which clears m_delivery, the sign that a run is
 * active. Notices are also entered in the journal as they go.
 */
#include "SendRun.h"

#include "MailTexts.h"
#include "common/MailAddress.h"
#include "common/RunState.h"
#include "history/DrawnPairs.h"
#include "history/SendJournal.h"
#include "roster/Roster.h"
#include "storage/AppSettings.h"

#include <QLocale>
#include <QSet>

namespace {
// Transient failures in a row before the organiser is asked whether to go on.
constexpr int MaxAttempts = 5;
// Names listed in a message box; longer lists go to the details.
constexpr qsizetype ShownNames = 10;
} // namespace

SendRun::SendRun(const Roster& roster, const MailDraft& draft, const AppSettings& settings,
                 UserPrompt& prompt, RunState& run, QObject* parent)
    : QObject(parent), m_roster(roster), m_draft(draft), m_settings(settings), m_prompt(prompt), m_run(run) {
    m_pause.setSingleShot(true);
}

SendRun::~SendRun() {
    if (m_delivery)
        m_delivery->abort();
}

// Rows count from 0. In re-send mode with rows 1 and 3 marked, notices go to {1, 3}; a general
// message goes to everyone whatever the marks.
QList<int> SendRun::eligibleRows(const Roster& roster, Kind kind, bool reSendMode) {
    QList<int> rows;
    for (int row = 0; row < roster.participantCount(); ++row)
        if (kind == Kind::GeneralMessage || !reSendMode || roster.isMarked(row))
            rows.append(row);
    return rows;
}

// Ten names are shown in full; 13 give the first ten and "3 more". onClosed() puts the whole list
// in the details past the same limit.
QString SendRun::shortNameList(const QStringList& names) {
    QStringList shown = names.mid(0, ShownNames);
    if (names.size() > ShownNames)
        shown.append(tr("%n more (see the details)", "the last item of a list of names",
                        int(names.size() - ShownNames)));
    return nameList(shown);
}

QString SendRun::nameList(const QStringList& names) {
    return QLocale().createSeparatedList(names);
}

bool SendRun::reSend() const {
    return m_kind == Kind::Notices && m_run.reSendMode();
}

QString SendRun::nameOf(int row) const {
    return m_roster.text(row, Roster::NameColumn);
}

// False means that no run began and finished will not come. True only says that one began: a
// delivery that answers at once may have ended it before this returns. The delivery must live
// until finished is emitted.
bool SendRun::start(MailDelivery& delivery, Kind kind, SendJournal* journal, const DrawnPairs* drawn) {
    if (m_delivery)
        return false;
    m_kind = kind;
    m_rows = eligibleRows(m_roster, kind, m_run.reSendMode());
    if (m_rows.isEmpty()) {
        m_prompt.tell(tr("No Messages selected to send"), PromptIcon::Information);
        return false;
    }
    m_outcome = Outcome{};
    m_journal = journal;
    m_drawn = kind == Kind::Notices ? drawn : nullptr;
    // Nothing leaves unless the journal can say so.
    if (m_journal && kind == Kind::Notices && !m_journal->begin(int(m_rows.size()))) {
        m_prompt.tell(m_journal->failureText(), PromptIcon::Critical);
        m_journal = nullptr;
        return false;
    }
    m_next = 0;
    m_current = -1;
    m_number = 0;
    m_everOpened = false;
    m_stopRequested = false;
    m_closing = false;
    m_attempts = 0;
    m_reconnects = 0;
    m_delivery = &delivery;
    connect(&delivery, &MailDelivery::opened, this, &SendRun::onOpened);
    connect(&delivery, &MailDelivery::handingOver, this, &SendRun::onHandingOver);
    connect(&delivery, &MailDelivery::accepted, this, &SendRun::onAccepted);
    connect(&delivery, &MailDelivery::refused, this, &SendRun::onRefused);
    connect(&delivery, &MailDelivery::closed, this, &SendRun::onClosed);
    m_run.setSending(true);
    reportProgress();
    m_run.setStatusText(delivery.openingText(false));
    delivery.open();
    return true;
}

// A message under way is left to finish: its answer leads to submitNext(), which sees
// m_stopRequested and closes. During closing there is nothing to cut short, and the closed signal
// ends the run.
void SendRun::stop() {
    if (!m_delivery || m_stopRequested)
        return;
    m_stopRequested = true;
    m_expectedRow = -1;
    m_delivery->expectNext(std::nullopt);
    m_run.setStatusText(tr("Stopping after the message under way..."));
    if (m_current < 0 && !m_closing) {
        // Nothing is under way (a pause, or the way still opening): end now.
        m_pause.stop();
        m_delivery->abort();
        m_outcome.stopped = true;
        onClosed();
    }
}

void SendRun::reportProgress() {
    Q_EMIT progressChanged(int(m_outcome.sent.size() + m_outcome.notSent.size()), int(m_rows.size()));
}

void SendRun::onOpened() {
    m_everOpened = true;
    submitNext();
}

// Takes up the row at m_next, which stays put until that row is settled, so calling this again
// after a reconnection repeats the same row. Rows without a usable address are settled on the
// spot; the first row that can be sent is submitted and the method returns to wait for the answer.
void SendRun::submitNext() {
    m_current = -1;
    m_handed = false;
    if (m_stopRequested) {
        m_outcome.stopped = true;
        m_closing = true;
        m_delivery->close();
        return;
    }
    while (m_next < m_rows.size()) {
        const int row = m_rows[m_next];
        // The message named to the delivery ahead is the one prepared then.
        MimeMessage message = row == m_expectedRow ? m_expected : MimeMessage{};
        QString reason;
        const Readiness readiness = row == m_expectedRow ? Readiness::Ready : prepare(row, message, reason);
        m_expectedRow = -1;
        switch (readiness) {
        case Readiness::Unusable:
            m_outcome.notSent.append({row, QString()});
            ++m_next;
            reportProgress();
            continue;
        // A notice that names no receiver ends the run, unlike a bad address, which concerns one
        // row only.
        case Readiness::Unwritable:
            m_delivery->abort();
            endWithFailure(tr("Error while attempting to send messages"));
            return;
        case Readiness::Disagrees:
            endOnDisagreement(row, reason);
            return;
        case Readiness::Ready:
            break;
        }
        // Set before submit(), because onHandingOver() and the answers look at m_current and may
        // run inside it.
        m_current = row;
        ++m_number;
        m_run.setStatusText(m_delivery->sendingText(m_number, int(m_rows.size()), nameOf(row), reSend()));
        m_delivery->submit(message);
        // submit() may already have brought the answer, and with it the end of the run or the next
        // row; then looking ahead from this row is out of date.
        if (m_delivery && m_current == row)
            expectNextMessage();
        return;
    }
    m_closing = true;
    m_delivery->close();
}

// Checks the row in order: address, text, agreement with the drawing. message is filled only when
// all three pass; reason is set only by the last check.
SendRun::Readiness SendRun::prepare(int row, MimeMessage& message, QString& reason) const {
    const bool general = m_kind == Kind::GeneralMessage;
    const QString address = MailTexts::recipient(m_roster, row, m_draft, general).trimmed();
    if (!MailAddress::isValid(address))
        return Readiness::Unusable;
    bool ok = true;
    const QString text =
        general ? MailTexts::generalText(m_draft) : MailTexts::noticeText(m_roster, row, m_draft, &ok);
    if (!ok)
        return Readiness::Unwritable;
    if (m_drawn) {
        const int receiver = MailTexts::receiverRow(m_roster, row);
        reason = m_drawn->disagreement(row, nameOf(row), nameOf(receiver));
        if (!reason.isEmpty())
            return Readiness::Disagrees;
    }
    message.fromName = m_settings.senderName;
    message.fromAddress = m_settings.senderAddress.trimmed();
    message.toName = nameOf(row);
    message.toAddress = address;
    message.subject = MailTexts::subject(m_roster, row, m_draft);
    message.body = text;
    return Readiness::Ready;
}

void SendRun::expectNextMessage() {
    // Only a message that will certainly be submitted next is named; anything else is found out in turn.
    QString reason;
    // m_next still points at the row just submitted: with rows {0, 2, 5} and m_next 0, row 2 is
    // prepared. A failed preparation may leave old content in m_expected, which does no harm
    // because m_expectedRow stays -1.
    if (m_stopRequested || m_next + 1 >= m_rows.size() ||
        prepare(m_rows[m_next + 1], m_expected, reason) != Readiness::Ready) {
        m_delivery->expectNext(std::nullopt);
        return;
    }
    m_expectedRow = m_rows[m_next + 1];
    m_delivery->expectNext(m_expected);
}

// True when the line was written or none is called for. False means the run has already been ended
// by failJournal(), so the caller must return without touching it further. Row 4 is entered as 5.
bool SendRun::journal(bool (SendJournal::*write)(int), int row) {
    // The journal names a notice by its giver's place in the history list file, counted from 1.
    if (!m_journal || m_kind != Kind::Notices || (m_journal->*write)(row + 1))
        return true;
    failJournal();
    return false;
}

void SendRun::failJournal() {
    // A journal that cannot be written would let a later re-send send duplicates: nothing more leaves.
    m_delivery->abort();
    m_outcome.failed = true;
    m_prompt.tell(m_journal->failureText(), PromptIcon::Critical, PromptButtons::Ok, notSentDetail());
    m_run.setStatusText(tr("Sending stopped: %1").arg(m_journal->errorString()));
    m_journal = nullptr; // the run stays open in it, to be finished later
    endRun();
}

// For notices m_handed tells that the journal has this message as handed over, so a later refusal
// has to be entered too. When the write fails, failJournal() aborts the delivery, and
// ProgramDelivery::submit() then returns before the mail program gets anything.
void SendRun::onHandingOver() {
    if (m_delivery && m_current >= 0 && journal(&SendJournal::handedOver, m_current))
        m_handed = true;
}

void SendRun::onAccepted() {
    if (m_current < 0)
        return;
    // Noted as sent before the journal is written: should that write fail, notSentDetail() must
    // not list someone whose message was accepted.
    m_outcome.sent.append(m_current);
    if (!journal(&SendJournal::record, m_current))
        return;
    m_attempts = 0;
    ++m_next;
    reportProgress();
    submitNext();
}

// Recipient settles one row and goes on; Transient keeps the row and tries again after a pause;
// Settings, and any refusal that breaks out of the switch, ends the run as failed.
void SendRun::onRefused(MailDelivery::Refusal refusal, const QString& reason) {
    if (!m_delivery)
        return;
    if (m_closing) {
        // Whatever goes wrong while saying goodbye changes nothing that was sent.
        m_delivery->abort();
        onClosed();
        return;
    }
    switch (refusal) {
    case MailDelivery::Refusal::Recipient:
        if (m_current < 0)
            break;
        m_outcome.notSent.append({m_current, reason});
        if (m_handed && !journal(&SendJournal::refused, m_current))
            return;
        m_attempts = 0;
        ++m_next;
        reportProgress();
        submitNext();
        return;
    case MailDelivery::Refusal::Transient:
        if (!m_everOpened)
            break; // the way never worked: the settings or the network need looking at
        m_delivery->abort();
        m_current = -1;
        if (m_stopRequested) {
            m_outcome.stopped = true;
            onClosed();
            return;
        }
        pauseAndReopen(reason);
        return;
    case MailDelivery::Refusal::Settings:
        break;
    }
    m_delivery->abort();
    endWithFailure(reason);
}

// m_attempts counts failures with no message settled in between; five pauses pass before the sixth
// failure asks. Retry starts the count and the pause lengths afresh, any other answer ends the run
// as stopped.
void SendRun::pauseAndReopen(const QString& reason) {
    if (m_attempts >= MaxAttempts) {
        const PromptAnswer answer = m_prompt.ask(
            PromptMessage{tr("%1: %2").arg(m_delivery->failureTitle(), reason), m_delivery->failureTitle(),
                          PromptIcon::Question, PromptButtons::RetryCancel, notSentDetail()});
        if (answer != PromptAnswer::Retry) {
            m_run.setStatusText(tr("User aborted %1: %2").arg(m_delivery->failureTitle(), reason));
            m_outcome.stopped = true;
            onClosed();
            return;
        }
        m_attempts = 0;
    }
    // The shift doubles the pause and the cap is six times the first: with 10000 ms the fourth
    // attempt would give 80000 and is held at 60000. The seconds shown are rounded up, so 1500 ms
    // reads as 2.
    ++m_attempts;
    ++m_reconnects;
    // 10 s, 20 s, 40 s, then a minute between attempts (in the test's units when shortened).
    const int pauseMs = qMin(m_firstPauseMs << (m_attempts - 1), m_firstPauseMs * 6);
    m_run.setStatusText(
        tr("Server Disconnected, Automatic re-connecting in %n seconds...", nullptr, (pauseMs + 999) / 1000));
    // Drops the connection of the last pause; with both in place one timeout would call open()
    // twice.
    m_pause.disconnect();
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (!m_delivery)
            return;
        m_run.setStatusText(m_delivery->openingText(true));
        m_delivery->open();
    });
    m_pause.start(pauseMs);
}

// Works from m_rows, so it includes refused rows and those never reached. Only notices get the
// hint about the history, since a general message has no drawing to choose again.
QString SendRun::notSentDetail() const {
    // A set, so that a run of thousands cut off late does not compare every row with every sent one.
    const QSet<int> sent(m_outcome.sent.begin(), m_outcome.sent.end());
    QStringList names;
    for (int row : m_rows)
        if (!sent.contains(row))
            names.append(nameOf(row));
    if (names.isEmpty())
        return {};
    QString detail = tr("Not sent to: %1.").arg(nameList(names));
    if (m_kind == Kind::Notices)
        detail += QLatin1Char(' ') +
                  tr("The drawing is kept in the history: choose it under Tools->Re-Send Previous "
                     "Drawing..., where everyone without a notice is marked for you, and send again.");
    return detail;
}

void SendRun::endWithFailure(const QString& reason) {
    m_outcome.failed = true;
    PromptMessage message = m_delivery->failureMessage(reason);
    const QString notSent = notSentDetail();
    if (!notSent.isEmpty())
        message.detail =
            message.detail.isEmpty() ? notSent : message.detail + QStringLiteral("\n\n") + notSent;
    m_prompt.ask(message);
    m_run.setStatusText(tr("Sending stopped: %1").arg(message.text.section(QLatin1Char('\n'), 0, 0)));
    endRun();
}

void SendRun::endOnDisagreement(int row, const QString& reason) {
    m_delivery->abort();
    m_outcome.failed = true;
    m_outcome.notSent.append({row, reason});
    m_prompt.tell(tr("Sending stopped: the notice for %1 does not agree with the drawing kept in the "
                     "history, so it was not sent. %2")
                      .arg(nameOf(row), reason),
                  PromptIcon::Critical, PromptButtons::Ok, notSentDetail());
    m_run.setStatusText(tr("Sending stopped: a notice did not agree with the history"));
    endRun();
}

// Reports on and ends a run that closed normally or was stopped. stop(), onRefused() and
// pauseAndReopen() call it directly after an abort instead of waiting for the closed signal; a
// second call finds m_delivery null and does nothing.
void SendRun::onClosed() {
    if (!m_delivery)
        return;
    const bool again = reSend();
    QStringList sentNames;
    for (int row : m_outcome.sent)
        sentNames.append(nameOf(row));
    QString text = (again ? tr("%n Mail Messages Re-Sent to", nullptr, int(m_outcome.sent.size()))
                          : tr("%n Mail Messages Sent to", nullptr, int(m_outcome.sent.size()))) +
                   QLatin1Char('\n') + shortNameList(sentNames) + QLatin1Char('\n');
    const QString note = m_delivery->summaryNote(again);
    if (!note.isEmpty())
        text += QStringLiteral("\r\r") + note + QLatin1Char('\n');

    QStringList unsafe;
    QStringList refused;
    QStringList refusedFull;
    for (const NotSent& entry : m_outcome.notSent) {
        // submitNext() stores an empty reason for an unusable address; that is how the two lists
        // are told apart.
        if (entry.reason.isEmpty()) {
            unsafe.append(nameOf(entry.row));
        } else {
            refused.append(nameOf(entry.row));
            refusedFull.append(tr("%1 (%2)").arg(nameOf(entry.row), entry.reason));
        }
    }
    QStringList notStarted;
    // m_next moves only when a row is settled, so a message broken off by the stop is listed here
    // too.
    if (m_outcome.stopped)
        // Rows are sent in order: none from m_next on was sent yet.
        for (qsizetype i = m_next; i < m_rows.size(); ++i)
            notStarted.append(nameOf(m_rows[i]));
    if (!unsafe.isEmpty())
        text += tr("Not sent, because the e-mail address cannot be used safely: ") + shortNameList(unsafe) +
                QLatin1Char('\n');
    if (!refused.isEmpty())
        text += tr("Not sent, because the server refused the address: %1").arg(shortNameList(refused)) +
                QLatin1Char('\n');
    if (m_outcome.stopped)
        text += tr("Sending was stopped before these were sent: %1")
                    .arg(notStarted.isEmpty() ? tr("nobody") : shortNameList(notStarted)) +
                QLatin1Char('\n');

    QStringList details;
    if (sentNames.size() > ShownNames)
        details.append(tr("Sent to: %1").arg(nameList(sentNames)));
    if (unsafe.size() > ShownNames)
        details.append(tr("Addresses that cannot be used safely: %1").arg(nameList(unsafe)));
    // Refusals go into the details however few they are, because their reasons appear nowhere else
    // in the report.
    if (!refusedFull.isEmpty())
        // One line each: a server's reason has commas of its own.
        details.append(tr("Refused by the server:") + QLatin1Char('\n') +
                       refusedFull.join(QLatin1Char('\n')));
    if (notStarted.size() > ShownNames)
        details.append(tr("Not sent: %1").arg(nameList(notStarted)));
    const bool complete = m_outcome.notSent.isEmpty() && !m_outcome.stopped;
    m_prompt.tell(text, complete ? PromptIcon::None : PromptIcon::Exclamation, PromptButtons::Ok,
                  details.join(QStringLiteral("\n\n")));
    m_run.setStatusText(again ? tr("%n Mail Messages Re-Sent", nullptr, int(m_outcome.sent.size()))
                              : tr("%n Mail Messages Sent", nullptr, int(m_outcome.sent.size())));
    endRun();
}

// finished goes out last, with m_delivery already null and sending switched off, so a slot
// connected to it can start the next run.
void SendRun::endRun() {
    // The run is over; a journal that cannot take this last line leaves the run looking cut off, and the
    // program offers to finish it at the next start.
    if (m_journal && m_kind == Kind::Notices)
        m_journal->finish();
    m_journal = nullptr;
    m_pause.stop();
    m_pause.disconnect();
    if (m_delivery)
        m_delivery->disconnect(this);
    m_delivery = nullptr;
    m_current = -1;
    m_run.setSending(false);
    Q_EMIT finished();
}
