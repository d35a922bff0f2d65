/*
 * Takes the notices from the roster to paper or PDF. printNotices() draws names unless it is
 * re-sending, collects the pages, asks for the output and lays the sheets out for the paper
 * chosen. acceptLayout() then has the user confirm whatever did not go smoothly. Everything the
 * user can decline comes before the history is saved; after that only a failure stops the run.
 */
#include "PaperNotices.h"

#include "NoticePainter.h"
#include "NoticePaper.h"
#include "NoticeSheets.h"
#include "common/DialogHost.h"
#include "common/FileChooser.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"
#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QRegularExpression>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("PaperNotices", text);
}
} // namespace

PaperNotices::PaperNotices(const Roster& roster, const MailDraft& draft, UserPrompt& prompt,
                           FileChooser& files, DialogHost& dialogs, Steps steps)
    : m_roster(roster), m_draft(draft), m_prompt(prompt), m_files(files), m_dialogs(dialogs),
      m_steps(std::move(steps)) {}

// Makes one notice for each participant who has a receiver, in roster order; with markedOnly the
// unmarked ones are passed over. Opening and trailer are the same on all of them.
QList<NoticePage> PaperNotices::pages(const Roster& roster, const MailDraft& draft, bool markedOnly) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString opening;
    // Looks for the first line that is not blank: "\n  \nHo ho!\nBye" gives "Ho ho!". If all are
    // blank, `opening` is left empty and the default below applies.
    for (const QString& line : draft.body.split(lineBreak))
        if (opening = line.trimmed(); !opening.isEmpty())
            break;
    if (opening.isEmpty())
        opening = tr("Important Secret Santa Message!!");
    const QString trailer = draft.trailer.isEmpty() ? tr("You are a Secret Santa for") : draft.trailer;
    QList<NoticePage> pages;
    for (int row = 0; row < roster.participantCount(); ++row) {
        if (markedOnly && !roster.isMarked(row))
            continue;
        // A negative row means that nobody is assigned, and the participant gets no notice.
        const int receiver = roster.receiverRow(row);
        if (receiver >= 0)
            pages.append({roster.text(row, Roster::NameColumn), opening, trailer,
                          roster.text(receiver, Roster::NameColumn),
                          roster.text(receiver, Roster::NotesColumn), row});
    }
    return pages;
}

// Asks up to three questions, one for each list that is not empty. The list is tested first, so a
// layout without problems passes without a prompt, and any answer but Yes ends the printing.
bool PaperNotices::acceptLayout(const NoticeSheets& sheets) {
    const QString names = QLocale().createSeparatedList(sheets.continued);
    if (!sheets.continued.isEmpty() &&
        m_prompt.tell(
            tr("Some notices do not fit on one sheet and go on to further sheets for the same person, "
               "each folded the same way: %1. Hand each of them all of their sheets.\n\nPrint the "
               "notices?")
                .arg(names),
            PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (!sheets.missing.isEmpty() &&
        m_prompt.tell(
            tr("No font on this computer has these characters, so they would print as empty boxes: "
               "%1\n\nA font for them can be installed first (for Chinese, Japanese and Korean, for "
               "example the package fonts-noto-cjk).\n\nPrint the notices anyway?")
                .arg(sheets.missing.join(QLatin1Char(' '))),
            PromptIcon::Exclamation, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (!sheets.clipped.isEmpty() &&
        m_prompt.tell(tr("These names are too long to print whole on the outside of a notice: %1.\n\nPrint "
                         "the notices anyway?")
                          .arg(QLocale().createSeparatedList(sheets.clipped)),
                      PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    return true;
}

void PaperNotices::printNotices() {
    // Read once, because it decides two things: whether names are drawn now, and whether the
    // notices are limited to the marked participants.
    const bool reSend = m_steps.reSendMode();
    if (!reSend && !m_steps.draw())
        return;
    const QList<NoticePage> notices = pages(m_roster, m_draft, reSend);
    if (notices.isEmpty()) {
        m_prompt.tell(tr("There are no notices to print: mark the participants whose notices are wanted."),
                      PromptIcon::Exclamation);
        return;
    }
    const NoticeOutput output = m_dialogs.chooseNoticeOutput(NoticePaper::forLocale(QLocale()));
    if (output.kind == NoticeOutput::Kind::None)
        return;
    QPageSize paper(output.paper);
    // Stays null when a PDF is wanted; the steps below tell the two cases apart by it.
    std::unique_ptr<QPagedPaintDevice> printer;
    if (output.kind == NoticeOutput::Kind::Printer) {
        printer = m_dialogs.choosePrinter(paper);
        // No printer came back from the dialog, so the run ends with nothing saved.
        if (!printer)
            return;
        paper = printer->pageLayout().pageSize(); // as the print dialog left it
    }
    // Laid out only now that the paper is final: panels, line breaks and the number of sheets all
    // depend on its size.
    const NoticeSheets sheets = NoticeSheets::lay(notices, paper);
    if (!acceptLayout(sheets))
        return;
    QString path;
    if (!printer) {
        FileRequest request;
        request.mode = FileRequest::Mode::Save;
        request.folder = DataFolder::path();
        request.proposedName = tr("Secret Santa Notices.pdf");
        request.filters = {tr("PDF Files (*.pdf)")};
        path = m_files.choose(request);
        // Without a path there is nowhere to write, and the history has not been touched yet.
        if (path.isEmpty())
            return;
    }
    // The drawing is kept before any notice exists, so it can be printed or sent again later.
    if (const QString failure = m_steps.saveHistory(); !failure.isEmpty()) {
        // Both this step and the check below return an empty string for success and otherwise the
        // text to show.
        m_prompt.tell(failure, PromptIcon::Critical);
        return;
    }
    // No notice is printed that names someone other than the history says.
    if (const QString disagreement = m_steps.checkWithHistory(notices); !disagreement.isEmpty()) {
        // The check gets the same list that was laid out, so what it compares is what would be
        // printed.
        m_prompt.tell(tr("Nothing was printed: %1").arg(disagreement), PromptIcon::Critical);
        return;
    }
    QString error;
    if (printer) {
        if (!NoticePainter::paint(*printer, sheets, error))
            m_prompt.tell(tr("The notices could not be printed."), PromptIcon::Critical, PromptButtons::Ok,
                          error);
        // Ends the printer case whether or not it succeeded; `path` is empty there, so it must not
        // go on to the PDF.
        return;
    }
    if (!m_steps.writePdf(path, sheets, error))
        m_prompt.tell(tr("Error while attempting to save information to file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical, PromptButtons::Ok, error);
}
