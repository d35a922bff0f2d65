#include "BenchReport.h"
#include "GreedyBaseline.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "roster/Roster.h"
#include "support/DrawShapes.h"

#include <QElapsedTimer>

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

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

// Exclusion texts from forbidden receivers per giver (0-based, self implied).
QList<QString> listsFrom(const DrawShapes::Lists& forbidden) {
    QList<QString> lists;
    for (int giver = 0; giver < forbidden.size(); ++giver) {
        QStringList numbers;
        for (int receiver : forbidden[giver])
            if (receiver != giver)
                numbers.append(QString::number(receiver + 1));
        lists.append(numbers.join(QLatin1Char(',')));
    }
    return lists;
}

// The least a drawing can cost: one uniform shuffle of n with the same generator and one pass over the
// same constraints.
double limitMs(const DrawConstraints& constraints, int runs) {
    const int n = constraints.size();
    QList<int> receivers(n);
    std::iota(receivers.begin(), receivers.end(), 0);
    quint64 seed = 1;
    int allowed = 0;
    const double limit = BenchReport::medianMs(runs, {}, [&] {
        DrawRandom random(seed++);
        for (int i = n - 1; i > 0; --i)
            std::swap(receivers[i], receivers[random.below(quint32(i + 1))]);
        for (int giver = 0; giver < n; ++giver)
            allowed += constraints.allowed(giver, receivers[giver]) ? 1 : 0;
    });
    if (allowed < 0)
        std::printf("%d", allowed); // keeps the pass from being optimised away
    return limit;
}

// Fills an empty roster with n participants of one shape (the shape drawn from the name and size);
// returns their exclusion texts.
QList<QString> fill(Roster& roster, const QString& name, int n, const Shape& shape) {
    DrawRandom shapeRandom(quint64(n) * 31 + quint64(name.size()));
    const QList<QString> lists = shape(n, shapeRandom);
    for (int row = 1; row <= n; ++row)
        roster.addParticipant(lists[row - 1], QStringLiteral("P%1").arg(row), QStringLiteral("p@x.org"), {},
                              false);
    return lists;
}

void runCase(const QString& name, int n, const Shape& shape, const DrawingEngine::Options& options = {}) {
    Roster roster;
    const QList<QString> lists = fill(roster, name, n, shape);

    const int runs = n <= 1000 ? 41 : 21;
    int successes = 0;
    quint64 seed = 1;
    // What the user waits for: the constraints read from the roster, then the drawing.
    QHash<int, int> methods;
    const double whole = BenchReport::medianMs(runs, {}, [&] {
        const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
        DrawRandom random(seed++);
        const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
        successes += result.ok ? 1 : 0;
        ++methods[int(result.method)];
    });
    const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
    const double drawOnly = BenchReport::medianMs(runs, {}, [&] {
        DrawRandom random(seed++);
        DrawingEngine::draw(constraints, random, options);
    });
    const double limit = limitMs(constraints, runs);
    int method = 0;
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        if (it.value() > methods.value(method))
            method = it.key();

    QList<QString> numbers;
    for (int row = 1; row <= n; ++row)
        numbers.append(QString::number(row));
    // The baseline is quadratic and gives up from about 1,000 participants on: one run at 10,000 for the
    // roster without exclusions shows its cost, larger runs would take minutes.
    const bool baselineCase = !options.oneCircle && !options.noMutual && !name.startsWith("draw-sparse");
    const int baselineRuns = !baselineCase                                        ? 0
                             : n <= 100                                           ? 41
                             : n <= 1000                                          ? 11
                             : (n <= 10000 && name == QLatin1String("draw-none")) ? 1
                                                                                  : 0;
    int baselineSuccesses = 0;
    QStringList figures{"success=" + QString::number(100.0 * successes / runs, 'f', 1),
                        "median_ms=" + BenchReport::ms(whole),
                        "draw_ms=" + BenchReport::ms(drawOnly),
                        "limit_ms=" + BenchReport::ms(limit),
                        "ratio=" + QString::number(whole / limit, 'f', 1),
                        "draw_ratio=" + QString::number(drawOnly / limit, 'f', 1),
                        "method=" + QString::number(method)};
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

// Households of exactly `size` (the last one smaller where n is not a multiple).
Shape householdsOf(int size) {
    return [size](int n, DrawRandom&) {
        QList<int> sizes;
        for (int start = 0; start < n; start += size)
            sizes.append(qMin(size, n - start));
        return listsFrom(DrawShapes::households(sizes));
    };
}

// The slow end of many drawings of one roster, each timed as the user waits for it (the constraints read
// from the roster, then the drawing): the 99th percentile and the slowest.
void runTailCase(const QString& roster, int n, const Shape& shape, int drawings,
                 const DrawingEngine::Options& options = {}) {
    Roster grid;
    fill(grid, roster, n, shape);
    DrawingEngine::Memory memory; // kept from one drawing to the next, as the window keeps it
    std::vector<double> times;
    times.reserve(size_t(drawings));
    int successes = 0;
    int exact = 0;
    for (int i = 0; i < drawings; ++i) {
        QElapsedTimer timer;
        timer.start();
        const DrawConstraints constraints = DrawConstraints::fromRoster(grid);
        DrawRandom random(quint64(i) + 1);
        const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options, memory);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        successes += result.ok ? 1 : 0;
        exact += DrawingEngine::isExact(result.method) ? 1 : 0;
    }
    std::sort(times.begin(), times.end());
    const auto percentile = [&](double share) {
        return times[std::min(times.size() - 1, size_t(share * double(times.size())))];
    };
    BenchReport::print(QStringLiteral("draw-tail"), QString::number(n),
                       {"roster=" + roster, "drawings=" + QString::number(drawings),
                        "success=" + QString::number(100.0 * successes / drawings, 'f', 1),
                        "exact=" + QString::number(100.0 * exact / drawings, 'f', 1),
                        "median_ms=" + BenchReport::ms(percentile(0.5)),
                        "p99_ms=" + BenchReport::ms(percentile(0.99)),
                        "max_ms=" + BenchReport::ms(times.back())});
}
} // namespace

void runDrawingBenchmarks(const QStringList& only) {
    DrawingEngine::Options oneCircle;
    oneCircle.oneCircle = true;
    DrawingEngine::Options noMutual;
    noMutual.noMutual = true;
    const QList<QPair<QString, Shape>> cases{
        {QStringLiteral("draw-none"), [](int n, DrawRandom&) { return QList<QString>(n); }},
        {QStringLiteral("draw-households"), householdLists},
        {QStringLiteral("draw-households-oneway"), oneWayLists},
        {QStringLiteral("draw-infeasible"), infeasibleLists},
    };
    auto wanted = [&](const QString& name) {
        return only.isEmpty() || only.contains(QStringLiteral("drawing")) || only.contains(name);
    };
    const QList<int> sizes{10, 15, 20, 100, 1000, 10000, Roster::MaxParticipants};
    for (const auto& [name, shape] : cases)
        if (wanted(name))
            for (int n : sizes)
                runCase(name, n, shape);
    for (const auto& [name, options] : QList<QPair<QString, DrawingEngine::Options>>{
             {QStringLiteral("draw-one-circle"), oneCircle}, {QStringLiteral("draw-no-mutual"), noMutual}})
        if (wanted(name))
            for (int n : sizes)
                runCase(name, n, householdLists, options);
    // Sparse rosters, where shuffling cannot work: everyone may give only to the next two or three, or to
    // two to four others at random.
    const QList<QPair<QString, Shape>> sparse{
        {QStringLiteral("draw-sparse-ring2"),
         [](int n, DrawRandom&) { return listsFrom(DrawShapes::ring(n, 2)); }},
        {QStringLiteral("draw-sparse-ring3"),
         [](int n, DrawRandom&) { return listsFrom(DrawShapes::ring(n, 3)); }},
        {QStringLiteral("draw-sparse-random"),
         [](int n, DrawRandom&) { return listsFrom(DrawShapes::sparse(n, quint64(n) * 7 + 1)); }},
    };
    for (const auto& [name, shape] : sparse)
        if (wanted(name))
            for (int n : {10, 15, 20, 100, 1000})
                runCase(name, n, shape);
    // Rosters where the first shuffles fail now and then: households of three at 18, no mutual pairs at
    // 30, and a sparse roster too wide to count (found out only after a long try), drawn again and again.
    if (wanted(QStringLiteral("draw-tail"))) {
        runTailCase(QStringLiteral("households-of-3"), 18, householdsOf(3), 4000);
        runTailCase(QStringLiteral("households-no-mutual"), 30, householdLists, 4000, noMutual);
        runTailCase(
            QStringLiteral("sparse-random"), 100,
            [](int n, DrawRandom&) { return listsFrom(DrawShapes::sparse(n, 1)); }, 200);
    }
}
