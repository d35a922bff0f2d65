/*
 * Times the way from a drawn roster to a PDF on disk. The roster is filled and given its drawing
 * once, untimed; each run then builds the pages again, lays them out on A4 sheets and writes them
 * over the same path.
 */
#include "BenchReport.h"
#include "notices/NoticePdf.h"
#include "notices/NoticeSheets.h"
#include "notices/PaperNotices.h"
#include "roster/Roster.h"
#include "support/RingDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// A thousand folded notices, laid out and written of a drawing, from the roster to the finished PDF.
void runNoticeBenchmarks() {
    const int n = 1000;
    Roster roster;
    for (int row = 1; row <= n; ++row) {
        roster.addParticipant({}, QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row),
                              QStringLiteral("Books, tea and a warm scarf"), false);
    }
    roster.setDrawing(ringDrawing(n));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("notices.pdf"));
    MailDraft draft;
    bool ok = true;
    // Counted once outside the timing, to check that every participant gets a notice.
    const qsizetype notices = PaperNotices::pages(roster, draft, false).size();
    const double ms = BenchReport::medianMs(5, {}, [&] {
        QString error;
        const NoticeSheets sheets =
            NoticeSheets::lay(PaperNotices::pages(roster, draft, false), QPageSize(QPageSize::A4));
        // write stands before && ok, so a failed run does not make the later runs skip their
        // writing.
        ok = NoticePdf::write(path, sheets, error) && ok;
    });
    // The size is that of the last run's file, in whole kilobytes. ok is 1 only if all five writes
    // succeeded and there were 1,000 notices.
    BenchReport::print(QStringLiteral("print-notices"), QString::number(n),
                       {QStringLiteral("median_ms=") + BenchReport::ms(ms),
                        QStringLiteral("pdf_kb=%1").arg(QFileInfo(path).size() / 1024),
                        QStringLiteral("notices=%1").arg(notices),
                        QStringLiteral("ok=%1").arg(ok && notices == n ? 1 : 0),
                        QStringLiteral("target_ms=2000")});
}
