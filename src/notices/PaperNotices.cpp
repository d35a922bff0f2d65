#include "PaperNotices.h"

#include "common/FileChooser.h"
#include "common/UserPrompt.h"
#include "mail/MailTexts.h"
#include "roster/Roster.h"
#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("PaperNotices", text);
}
} // namespace

PaperNotices::PaperNotices(const Roster& roster, const MailDraft& draft, UserPrompt& prompt,
                           FileChooser& files, Steps steps)
    : m_roster(roster), m_draft(draft), m_prompt(prompt), m_files(files), m_steps(std::move(steps)) {}

QList<NoticePage> PaperNotices::pages(const Roster& roster, const MailDraft& draft, bool markedOnly) {
    MailDraft wording = draft;
    if (wording.body.isEmpty() && wording.trailer.isEmpty()) {
        wording.body = tr("Important Secret Santa Message!!");
        wording.trailer = tr("You are a Secret Santa for");
    }
    QList<NoticePage> pages;
    for (int row = 0; row < roster.participantCount(); ++row) {
        if (markedOnly && !roster.isMarked(row))
            continue;
        bool ok = false;
        const QString text = MailTexts::noticeText(roster, row, wording, &ok);
        if (ok)
            pages.append({roster.text(row, Roster::NameColumn), text, row,
                          roster.text(MailTexts::receiverRow(roster, row), Roster::NameColumn)});
    }
    return pages;
}

void PaperNotices::printNotices() {
    const bool reSend = m_steps.reSendMode();
    if (!reSend && !m_steps.draw())
        return;
    const QList<NoticePage> notices = pages(m_roster, m_draft, reSend);
    if (notices.isEmpty()) {
        m_prompt.tell(tr("There are no notices to print: mark the participants whose notices are wanted."),
                      PromptIcon::Exclamation);
        return;
    }
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.folder = DataFolder::path();
    request.proposedName = tr("Secret Santa Notices.pdf");
    request.filters = {tr("PDF Files (*.pdf)")};
    const QString path = m_files.choose(request);
    if (path.isEmpty())
        return;
    // The drawing is kept before any notice exists, so it can be printed or sent again later.
    if (const QString failure = m_steps.saveHistory(); !failure.isEmpty()) {
        m_prompt.tell(failure, PromptIcon::Critical);
        return;
    }
    // No notice is printed that names someone other than the history says.
    if (const QString disagreement = m_steps.checkWithHistory(notices); !disagreement.isEmpty()) {
        m_prompt.tell(tr("Nothing was printed: %1").arg(disagreement), PromptIcon::Critical);
        return;
    }
    QString error;
    if (!m_steps.writePdf(path, notices, error))
        m_prompt.tell(tr("Error while attempting to save information to file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical, PromptButtons::Ok, error);
}
