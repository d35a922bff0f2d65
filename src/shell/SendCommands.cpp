#include "SendCommands.h"

#include "common/DialogHost.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "history/SendJournal.h"
#include "mail/MailDraft.h"
#include "mail/MailRoutes.h"
#include "storage/AppSettings.h"

#include <QScopeGuard>

SendCommands::SendCommands(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts),
      m_sendRun(parts.roster, parts.draft, parts.settings, parts.prompt, parts.run, this) {
    connect(&m_sendRun, &SendRun::finished, this, [this] {
        m_journal.reset();
        // The password stays in memory only while a run needs it.
        m_parts.settings.forgetPassword();
        Q_EMIT runFinished(m_reSendRun);
    });
}

SendCommands::~SendCommands() = default;

bool SendCommands::routeUsable() {
    const QString problem = MailRoutes::missing(m_parts.settings);
    if (problem.isEmpty())
        return true;
    const QString text = MailRoutes::unusableText(m_parts.settings);
    m_parts.prompt.tell(text, PromptIcon::Critical, PromptButtons::Ok, problem);
    m_parts.run.setStatusText(text);
    return false;
}

void SendCommands::calculateAndSend() {
    if (m_parts.run.sending())
        return;
    Handout& handout = m_parts.handout;
    if (!handout.takeDrawing(Handout::Route::Mail))
        return;
    // Until the new drawing is kept, stopping leaves the drawing whose notices went out in place.
    auto withdraw = qScopeGuard([&handout] { handout.withdraw(); });
    m_parts.draft.confirmed = false;
    m_parts.dialogs.showSend(m_parts.draft);
    if (!m_parts.draft.confirmed)
        return;
    if (!routeUsable())
        return;
    if (const QString failure = handout.keep(); !failure.isEmpty()) {
        m_parts.prompt.tell(failure, PromptIcon::Critical);
        m_parts.run.setStatusText(tr("Ready"));
        return;
    }
    if (const QString problem = handout.readBack(Handout::Route::Mail, m_parts.draft.testMode);
        !problem.isEmpty()) {
        m_parts.prompt.tell(tr("Nothing was sent: %1").arg(problem), PromptIcon::Critical);
        m_parts.run.setStatusText(tr("Ready"));
        return;
    }
    withdraw.dismiss();
    // Test notices go to the organiser and reach no participant: they are not recorded as sent.
    startRun(SendRun::Kind::Notices,
             m_parts.draft.testMode ? QString() : SendJournal::pathFor(handout.keptFile()));
}

void SendCommands::sendMessage() {
    if (m_parts.run.sending())
        return;
    m_parts.draft.confirmed = false;
    m_parts.dialogs.showSendMessage(m_parts.draft);
    if (!m_parts.draft.confirmed)
        return;
    if (!routeUsable())
        return;
    startRun(SendRun::Kind::GeneralMessage, QString());
}

void SendCommands::startRun(SendRun::Kind kind, const QString& journalPath) {
    if (m_delivery)
        m_delivery->deleteLater();
    const bool notices = kind == SendRun::Kind::Notices;
    std::unique_ptr<MailDelivery> delivery = MailRoutes::create(m_parts.settings, kind);
    delivery->setParent(this);
    m_delivery = delivery.release();
    m_reSendRun = notices && m_parts.run.reSendMode();
    // The run begins its journal before anything leaves, so that a run that reached nobody is told apart
    // from a drawing kept before journals were: re-sending it marks everyone without a notice.
    if (!journalPath.isEmpty())
        m_journal = std::make_unique<SendJournal>(journalPath);
    if (!m_sendRun.start(*m_delivery, kind, m_journal.get(), notices ? &m_parts.handout.drawn() : nullptr))
        m_journal.reset();
}
