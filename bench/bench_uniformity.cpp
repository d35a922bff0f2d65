#include "BenchReport.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "support/DrawShapes.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
using Lists = QList<QList<int>>;

using DrawShapes::households;
using DrawShapes::ring;

int countValid(const DrawConstraints& constraints) {
    QList<int> permutation(constraints.size());
    std::iota(permutation.begin(), permutation.end(), 0);
    int count = 0;
    do {
        bool ok = true;
        for (int giver = 0; giver < constraints.size() && ok; ++giver)
            ok = constraints.allowed(giver, permutation[giver]);
        count += ok ? 1 : 0;
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return count;
}

// Total variation distance between the drawn frequencies and the uniform distribution.
double distanceFromUniform(const DrawConstraints& constraints, int valid, int draws,
                           DrawingEngine::Options options, quint64 seed) {
    DrawRandom random(seed);
    QHash<QList<int>, int> seen;
    for (int i = 0; i < draws; ++i)
        ++seen[DrawingEngine::draw(constraints, random, options).receiverOf];
    double distance = 0;
    for (int count : seen)
        distance += std::abs(double(count) / draws - 1.0 / valid);
    distance += double(valid - seen.size()) / valid; // assignments never drawn
    return distance / 2;
}
} // namespace

// How close the random walk comes to equal chances, beside exact counting with the same number of
// drawings (whose distance is sampling noise alone).
void runUniformityBenchmarks() {
    const QList<QPair<QString, Lists>> rosters{
        {QStringLiteral("ring"), ring(6)},
        {QStringLiteral("households-3-3"), households({3, 3})},
        {QStringLiteral("derangements"), Lists(6)},
        {QStringLiteral("households-2-2-3"), households({2, 2, 3})},
    };
    for (const auto& [name, lists] : rosters) {
        const DrawConstraints constraints = DrawConstraints::fromLists(lists);
        const int valid = countValid(constraints);
        const int draws = qMax(2000, valid * 100);
        DrawingEngine::Options walk;
        walk.countingLimit = 0;
        walk.rejectionTries = 0;
        DrawingEngine::Options exact;
        BenchReport::print(
            QStringLiteral("walk-uniformity"), QString::number(constraints.size()),
            {"roster=" + name, "assignments=" + QString::number(valid), "draws=" + QString::number(draws),
             "walk_tv=" + QString::number(distanceFromUniform(constraints, valid, draws, walk, 11), 'f', 4),
             "exact_tv=" +
                 QString::number(distanceFromUniform(constraints, valid, draws, exact, 11), 'f', 4)});
    }
}
