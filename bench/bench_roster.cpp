/*
 * Times three roster edits at full size: filling, deleting a participant and excluding a group.
 * All three go through one roster pointer, and each case replaces the roster behind it when it
 * needs a fresh one. That work sits in the untimed steps, so the figures cover the edits alone.
 */
#include "BenchReport.h"
#include "common/CommandStates.h"
#include "roster/Roster.h"
#include "roster/RosterCursor.h"
#include "roster/SelectionMarks.h"

#include <QUndoStack>

#include <memory>

namespace {
constexpr int Size = Roster::MaxParticipants;

// Households of four whose members exclude one another, as a group exclusion leaves them.
void fillHouseholds(Roster& roster) {
    for (int row = 1; row <= Size; ++row) {
        // Row 6 gives 5 / 4 * 4 + 1 = 5, so rows 5 to 8 form one household and row 6 excludes
        // "5,7,8".
        const int first = (row - 1) / 4 * 4 + 1;
        QStringList others;
        for (int member = first; member < first + 4 && member <= Size; ++member)
            if (member != row)
                others.append(QString::number(member));
        roster.addParticipant(others.join(QLatin1Char(',')), QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row), QString(), false);
    }
}
} // namespace

void runRosterBenchmarks() {
    std::unique_ptr<Roster> roster;
    // Assigning the new roster in the untimed step also frees the previous one there.
    const double add = BenchReport::medianMs(
        9, [&] { roster = std::make_unique<Roster>(); }, [&] { fillHouseholds(*roster); });
    BenchReport::print(QStringLiteral("roster-add"), QString::number(Size),
                       {"median_ms=" + BenchReport::ms(add)});

    // Removing an early participant renumbers nearly everyone and rewrites nearly every list.
    int removed = 0;
    const double remove = BenchReport::medianMs(
        21,
        [&] {
            // Rebuilds before runs 1, 8 and 15, so a roster loses at most seven participants and
            // stays close to full size.
            if (removed++ % 7 == 0) {
                roster = std::make_unique<Roster>();
                fillHouseholds(*roster);
            }
        },
        [&] { roster->removeParticipant(1 + removed % 5); });
    BenchReport::print(QStringLiteral("roster-delete"), QString::number(Size),
                       {"median_ms=" + BenchReport::ms(remove)});

    // A group exclusion over 1,000 participants spread through the roster.
    CommandStates commands;
    // The deletions left the old roster short, and the marking below counts on rows up to Size.
    roster = std::make_unique<Roster>();
    fillHouseholds(*roster);
    QUndoStack undo;
    RosterCursor cursor(*roster);
    SelectionMarks marks(*roster, cursor, commands, undo);
    const double group = BenchReport::medianMs(
        9,
        [&] {
            // Every run marks the same 1,000 rows again from a clean start. The whole-number step
            // spreads them evenly, and the last one, 1 + 999 * (Size / 1000), stays within the
            // roster.
            marks.resetMarks();
            for (int i = 0; i < 1000; ++i)
                roster->setMarked(1 + i * (Size / 1000), true);
        },
        [&] { marks.setGroupExclusion(); });
    BenchReport::print(QStringLiteral("group-exclusion"), QString::number(Size),
                       {"marked=1000", "median_ms=" + BenchReport::ms(group)});
}
