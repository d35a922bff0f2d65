#include "BenchReport.h"
#include "GreedyBaseline.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "roster/Roster.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace {
// Exclusion texts of rows 1..n for one kind of roster.
using Shape = std::function<QList<QString>(int n, DrawRandom& random)>;

QList<QString> householdLists(int n, DrawRandom& random) {
    QList<QString> lists(n);
    int start = 1;
    while (start <= n) {
        const int size = qMin(n - start + 1, 3 + int(random.below(2)));
        for (int member = start; member < start + size; ++member) {
            QStringList others;
            for (int other = start; other < start + size; ++other)
                if (other != member)
                    others.append(QString::number(other));
            lists[member - 1] = others.join(QLatin1Char(','));
        }
        start += size;
    }
    return lists;
}

QList<QString> oneWayLists(int n, DrawRandom& random) {
    QList<QString> lists = householdLists(n, random);
    for (int row = 1; row <= n; ++row) {
        if (random.below(20) != 0)
            continue;
        const int other = 1 + int(random.below(quint32(n)));
        if (other != row)
            lists[row - 1] +=
                (lists[row - 1].isEmpty() ? QString() : QStringLiteral(",")) + QString::number(other);
    }
    return lists;
}

// Households, and participants 1 and 2 may give only to participant 3: every simple check passes, and
// only the matching finds that two givers share one receiver.
QList<QString> infeasibleLists(int n, DrawRandom& random) {
    QList<QString> lists = householdLists(n, random);
    for (int giver = 1; giver <= 2; ++giver) {
        QStringList others;
        for (int receiver = 1; receiver <= n; ++receiver)
            if (receiver != giver && receiver != 3)
                others.append(QString::number(receiver));
        lists[giver - 1] = others.join(QLatin1Char(','));
    }
    return lists;
}

void runCase(const QString& name, int n, const Shape& shape) {
    DrawRandom shapeRandom(quint64(n) * 31 + quint64(name.size()));
    const QList<QString> lists = shape(n, shapeRandom);
    Roster roster;
    roster.setGridRowCount(2);
    for (int row = 1; row <= n; ++row)
        roster.AddParticipant(lists[row - 1], QStringLiteral("P%1").arg(row), QStringLiteral("p@x.org"), {},
                              false);

    const int runs = n <= 1000 ? 41 : 21;
    int successes = 0;
    quint64 seed = 1;
    const double engine = BenchReport::medianMs(runs, {}, [&] {
        const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
        DrawRandom random(seed++);
        successes += DrawingEngine::draw(constraints, random).ok ? 1 : 0;
    });

    QList<QString> numbers;
    for (int row = 1; row <= n; ++row)
        numbers.append(QString::number(row));
    // The baseline is quadratic and gives up from about 1,000 participants on: one run at 10,000 for the
    // roster without exclusions shows its cost, larger runs would take minutes.
    const int baselineRuns = n <= 100                                             ? 41
                             : n <= 1000                                          ? 11
                             : (n <= 10000 && name == QLatin1String("draw-none")) ? 1
                                                                                  : 0;
    int baselineSuccesses = 0;
    QStringList figures{"success=" + QString::number(100.0 * successes / runs, 'f', 1),
                        "median_ms=" + BenchReport::ms(engine)};
    if (baselineRuns > 0) {
        QList<QString> result;
        const double baseline = BenchReport::medianMs(baselineRuns, {}, [&] {
            baselineSuccesses += GreedyBaseline::draw(numbers, lists, result) ? 1 : 0;
        });
        figures << "baseline_success=" + QString::number(100.0 * baselineSuccesses / baselineRuns, 'f', 1)
                << "baseline_median_ms=" + BenchReport::ms(baseline)
                << "baseline_runs=" + QString::number(baselineRuns);
    } else {
        figures << "baseline_success=NA"
                << "baseline_median_ms=NA"
                << "baseline_runs=0";
    }
    BenchReport::print(name, QString::number(n), figures);
}
} // namespace

void runDrawingBenchmarks(const QStringList& only) {
    const QList<QPair<QString, Shape>> cases{
        {QStringLiteral("draw-none"), [](int n, DrawRandom&) { return QList<QString>(n); }},
        {QStringLiteral("draw-households"), householdLists},
        {QStringLiteral("draw-households-oneway"), oneWayLists},
        {QStringLiteral("draw-infeasible"), infeasibleLists},
    };
    for (const auto& [name, shape] : cases)
        if (only.isEmpty() || only.contains(QStringLiteral("drawing")) || only.contains(name))
            for (int n : {10, 100, 1000, 10000, Roster::MaxParticipants})
                runCase(name, n, shape);
}
