#include "BenchReport.h"
#include "import/TableImport.h"
#include "roster/Roster.h"

#include <QByteArray>
#include <memory>

namespace {
// A pasted cell of "x" followed by a million double quotes, read and checked as the preview is.
void runPasteQuotes() {
    const int quotes = 1000000;
    const QString paste = QStringLiteral("x") + QString(quotes, QLatin1Char('"'));
    qsizetype entries = 0;
    const double ms = BenchReport::medianMs(
        5, [] {},
        [&] {
            Roster roster;
            TableImport import(roster);
            import.setText(paste);
            entries = import.entries().size();
        });
    BenchReport::print(QStringLiteral("paste-quotes"), QString::number(quotes),
                       {QStringLiteral("median_ms=") + BenchReport::ms(ms),
                        QStringLiteral("entries=%1").arg(entries), QStringLiteral("target_ms=200")});
}
} // namespace

// A spreadsheet export of a full roster, three to a household, through reading, checking and the roster.
void runTableImportBenchmarks() {
    const int n = Roster::MaxParticipants;
    QByteArray csv("\xEF\xBB\xBFName,Email,Notes,Household\r\n");
    for (int i = 1; i <= n; ++i)
        csv += QStringLiteral("\"Participant %1\",p%1@example.org,\"Books, tea\",House %2\r\n")
                   .arg(i)
                   .arg((i + 2) / 3)
                   .toUtf8();
    std::unique_ptr<Roster> roster;
    int added = 0;
    const double ms = BenchReport::medianMs(
        7, [&] { roster = std::make_unique<Roster>(); },
        [&] {
            TableImport import(*roster);
            import.setBytes(csv);
            import.apply(*roster);
            added = roster->participantCount();
        });
    BenchReport::print(QStringLiteral("import-table"), QString::number(n),
                       {QStringLiteral("median_ms=") + BenchReport::ms(ms),
                        QStringLiteral("added=%1").arg(added), QStringLiteral("target_ms=500")});
    runPasteQuotes();
}
