/*
 * Measures saving a full roster to a list file, reading it back, and reading a history in which
 * one name dominates. One roster and one ListFile serve all three cases, so their order matters:
 * the file written by the save case is the one the open case loads, and loading works on the
 * roster that was saved. The last case takes its bytes from memory.
 */
#include "BenchReport.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"
#include "storage/ListFile.h"
#include "support/RingDrawing.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
class SilentPrompt : public UserPrompt {
public:
    // Answers at once, so no question can hold up a timed run.
    PromptAnswer ask(const PromptMessage&) override { return PromptAnswer::Ok; }
};

void fill(Roster& roster, int n) {
    for (int row = 1; row <= n; ++row) {
        // Integer division finds the first row of a household of four: row 6 gives 5 / 4 * 4 + 1 =
        // 5, so its list is "5,7,8". The test against n cuts the last household short when n is
        // not a multiple of four.
        const int first = (row - 1) / 4 * 4 + 1;
        QStringList others;
        for (int member = first; member < first + 4 && member <= n; ++member)
            if (member != row)
                others.append(QString::number(member));
        roster.addParticipant(others.join(QLatin1Char(',')), QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row), QStringLiteral("Books, tea"),
                              false);
    }
    // A drawing's result, so the file carries receivers for the previous-exclusions pass.
    roster.setDrawing(ringDrawing(n));
}
} // namespace

void runListFileBenchmarks() {
    const int n = Roster::MaxParticipants;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("bench.krg"));
    SilentPrompt prompt;
    Roster roster;
    fill(roster, n);
    ListFile file(roster, prompt);
    const double save = BenchReport::medianMs(11, {}, [&] { file.writeListFile(path, false); });
    BenchReport::print(QStringLiteral("list-save"), QString::number(n),
                       {"median_ms=" + BenchReport::ms(save)});

    file.writeListFile(path, true);
    const double open = BenchReport::medianMs(11, {}, [&] {
        // The callback supplies the load options directly, with all four switched on.
        file.loadFile(path, false, [](bool) { return LoadOptions{true, true, true, true}; });
    });
    BenchReport::print(QStringLiteral("list-open"), QString::number(n),
                       {"options=all", "median_ms=" + BenchReport::ms(open)});

    // A history file in which half the records name one giver, loaded with previous exclusions: that
    // giver's list gathers n / 2 receivers.
    QByteArray oneGiver;
    for (int i = 1; i <= n / 2; ++i)
        oneGiver += "\"\",\"Ann\",\"ann@example.org\",\"P" + QByteArray::number(i) + "\",\"\"\r\n";
    // n - n / 2 keeps the total at n records for an odd n too: 5 would split into 2 and 3. These
    // records name Ann as the receiver, where the first half names her as the giver.
    for (int i = 1; i <= n - n / 2; ++i)
        oneGiver += "\"\",\"P" + QByteArray::number(i) + "\",\"p@example.org\",\"Ann\",\"\"\r\n";
    const double shared = BenchReport::medianMs(5, {}, [&] {
        file.loadBytes(oneGiver, path, false, [](bool) { return LoadOptions{true, true, false, true}; });
    });
    BenchReport::print(QStringLiteral("list-open-one-giver"), QString::number(n),
                       {"options=previous", "median_ms=" + BenchReport::ms(shared)});
}
