#include "Handout.h"

#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "drawing/DrawingFlow.h"
#include "history/DrawingHistory.h"
#include "history/ReSendCommands.h"
#include "roster/CurrentDrawing.h"
#include "storage/ListFile.h"

#include <QLocale>

bool Handout::takeDrawing(Route route) {
    m_again = false;
    m_replaced.reset();
    if (m_parts.run.reSendMode())
        return m_parts.current.drawing() != nullptr;
    if (const Drawing* kept = m_parts.current.drawing(); kept && kept->isKept()) {
        if (route == Route::Paper) {
            m_again = true;
            return true;
        }
        const QString date = QLocale().toString(kept->keptAt(), QLocale::ShortFormat);
        const QString question =
            kept->handout() == Drawing::Handout::Sent
                ? tr("Everyone was already sent a notice for this list's drawing of %1. Draw again and send "
                     "new notices to everyone?")
                      .arg(date)
                : tr("The notices of this list's drawing of %1 were already printed. Draw again and send new "
                     "notices to everyone?")
                      .arg(date);
        if (m_parts.prompt.tell(question, PromptIcon::Question, PromptButtons::YesNo,
                                PromptVerbs{tr("Draw Again"), tr("Cancel")}) != PromptAnswer::Yes)
            return false;
        m_replaced = *kept;
    }
    if (m_parts.drawing.drawHidden())
        return true;
    withdraw();
    return false;
}

void Handout::withdraw() {
    if (m_replaced)
        m_parts.current.take(*std::exchange(m_replaced, std::nullopt));
}

QString Handout::keep() {
    const bool reSend = m_parts.run.reSendMode();
    const Drawing* drawing = m_parts.current.drawing();
    m_keptFile.clear();
    if (!drawing)
        return tr("There is no drawing to hand out: draw again.");
    if (m_again && !reSend) {
        m_keptFile = drawing->keptFile();
    } else {
        // The history is written whole before any notice exists, so that whatever happens next, every
        // notice can be sent or printed again from it. Without it, nothing goes out.
        DrawingHistory& history = m_parts.history;
        if (!history.saveDrawingHistory(reSend ? QStringList() : drawing->notes()))
            return history.failureText();
        // A re-send completes the drawing it loaded; a new drawing is checked against its own pair.
        m_keptFile = reSend && !m_parts.reSend.loadedFile().isEmpty()
                         ? m_parts.reSend.loadedFile()
                         : history.lastBaseName() + ListFile::Suffix;
    }
    return {};
}

QString Handout::readBack(Route route, bool testOnly) {
    const bool reSend = m_parts.run.reSendMode();
    // Every notice is compared with the drawing as that file keeps it, read back from the disk.
    QString problem;
    if (!m_drawn.read(m_keptFile, &problem))
        return problem;
    if (reSend)
        m_parts.reSend.followCorrections(m_drawn);
    const bool again = std::exchange(m_again, false);
    if (!reSend && !again && !testOnly)
        m_parts.current.keep(route == Route::Mail ? Drawing::Handout::Sent : Drawing::Handout::Printed,
                             m_keptFile, QDateTime::currentDateTime());
    return {};
}
