/*
 * Measures how evenly the drawing engine spreads its results. For each test roster it lists every
 * valid assignment to get their number, then draws many times from a fixed seed and tallies how
 * often each result comes up. That number sets both how many drawings are made and the share each
 * assignment should get. Two passes per roster, one with changed options and one with the
 * defaults, end in one report line.
 */
#include "BenchReport.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "support/DrawShapes.h"
#include "support/ValidAssignments.h"

#include <QElapsedTimer>
#include <QHash>

#include <cmath>

namespace {
using Lists = QList<QList<int>>;

struct Sample {
    double distance; // total variation distance from uniform
    double msPerDrawing;
    DrawingEngine::Method method;
};

Sample sample(const DrawConstraints& constraints, qsizetype valid, int draws,
              const DrawingEngine::Options& options, quint64 seed) {
    DrawRandom random(seed);
    QHash<QList<int>, int> seen;
    DrawingEngine::Method method = DrawingEngine::Method::None;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < draws; ++i) {
        const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
        method = result.method;
        ++seen[result.receiverOf];
    }
    // The clock covers the tallying in the hash as well as the drawing, in both passes alike.
    const double ms = double(timer.nsecsElapsed()) / 1e6 / draws;
    double distance = 0;
    for (int count : seen)
        distance += std::abs(double(count) / draws - 1.0 / double(valid));
    // Each unseen assignment is off by its whole share, 1/valid. With 4 valid and 8 drawings that
    // hit two of them 4 times each, the loop gives 0.25 + 0.25, this adds 2/4, and half the sum is
    // 0.5.
    distance += double(valid - seen.size()) / double(valid); // assignments never drawn
    return {distance / 2, ms, method};
}
} // namespace

// How close the random walk comes to equal chances, beside the engine's default (exact) method with the
// same number of drawings, whose distance is sampling noise alone.
void runUniformityBenchmarks() {
    QList<QPair<QString, Lists>> rosters{
        {QStringLiteral("ring"), DrawShapes::ring(6)},
        {QStringLiteral("households-3-3"), DrawShapes::households({3, 3})},
        {QStringLiteral("derangements"), Lists(6)},
        {QStringLiteral("households-2-2-3"), DrawShapes::households({2, 2, 3})},
    };
    for (int n : {21, 24, 30}) {
        rosters.append({QStringLiteral("ring-reach-2"), DrawShapes::ring(n, 2)});
        rosters.append({QStringLiteral("sparse-2-to-4"), DrawShapes::sparse(n, 500 + quint64(n))});
    }
    for (const auto& [name, lists] : rosters) {
        const DrawConstraints constraints = DrawConstraints::fromLists(lists);
        const qsizetype valid = ValidAssignments::everyValidAssignment(constraints).size();
        // About 40 drawings per assignment keep the sampling noise comparable between rosters. The
        // floor of 2000 applies below 50 assignments: 30 would give only 1200, while 100 gives
        // 4000.
        const int draws = int(qMax<qsizetype>(2000, valid * 40));
        DrawingEngine::Options walk;
        walk.countingLimit = 0;
        walk.rejectionTries = 0;
        const Sample walked = sample(constraints, valid, draws, walk, 11);
        const Sample exact = sample(constraints, valid, draws, {}, 11);
        BenchReport::print(QStringLiteral("walk-uniformity"), QString::number(constraints.size()),
                           {"roster=" + name, "assignments=" + QString::number(valid),
                            "draws=" + QString::number(draws),
                            "walk_tv=" + QString::number(walked.distance, 'f', 4),
                            "exact_tv=" + QString::number(exact.distance, 'f', 4),
                            "exact_method=" + QString::number(int(exact.method)),
                            "walk_ms=" + BenchReport::ms(walked.msPerDrawing),
                            "exact_ms=" + BenchReport::ms(exact.msPerDrawing)});
    }
}
