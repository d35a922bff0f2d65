#include "DrawingEngine.h"

#include "AssignmentWalk.h"
#include "CircleDrawing.h"
#include "DrawConstraints.h"
#include "DrawRandom.h"
#include "FrontierCount.h"
#include "PerfectMatching.h"
#include "SwitchingDraw.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
constexpr int MutualDraws = 1000;      // exact drawings tried for one without mutual pairs
constexpr int CircleChainLimit = 4096; // largest roster whose circle walk also uses chains

bool hasMutual(const QList<int>& receiverOf) {
    for (int giver = 0; giver < receiverOf.size(); ++giver)
        if (receiverOf[receiverOf[giver]] == giver)
            return true;
    return false;
}

// Without a perfect matching no drawing exists: the result names who is short of receivers.
bool shortage(const PerfectMatching& matching, DrawingEngine::Result& result) {
    if (matching.isPerfect())
        return false;
    const PerfectMatching::Shortage shortage = matching.shortage();
    result.obstacle = DrawingEngine::Obstacle::Shortage;
    result.givers = shortage.givers;
    result.receivers = shortage.receivers;
    return true;
}

enum class Search { Found, Exhausted, OutOfTime };

// Depth first over the givers with the fewest choices first, for a valid assignment without mutual
// pairs; exhaustive when it ends before the time is up.
Search searchWithoutMutual(const DrawConstraints& constraints, qint64 searchMs, QList<int>& receiverOf) {
    const int n = constraints.size();
    if (constraints.allowedPairs() > DrawConstraints::LargestSearch)
        return Search::OutOfTime;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return constraints.degree(a) < constraints.degree(b); });
    std::vector<QList<int>> allowed(n);
    for (int giver = 0; giver < n; ++giver)
        allowed[giver] = constraints.allowedReceivers(giver);
    std::vector<int> receiverOfGiver(n, -1), giverOf(n, -1), tried(n, 0);
    QElapsedTimer clock;
    clock.start();
    qint64 nodes = 0;
    int depth = 0;
    while (depth >= 0) {
        if (depth == n) {
            receiverOf = QList<int>(receiverOfGiver.begin(), receiverOfGiver.end());
            return Search::Found;
        }
        if ((++nodes & 1023) == 0 && clock.elapsed() > searchMs)
            return Search::OutOfTime;
        const int giver = order[depth];
        if (receiverOfGiver[giver] >= 0) {
            giverOf[receiverOfGiver[giver]] = -1;
            receiverOfGiver[giver] = -1;
        }
        bool placed = false;
        while (tried[depth] < allowed[giver].size()) {
            const int receiver = allowed[giver][tried[depth]++];
            if (giverOf[receiver] >= 0 || receiverOfGiver[receiver] == giver)
                continue;
            receiverOfGiver[giver] = receiver;
            giverOf[receiver] = giver;
            placed = true;
            break;
        }
        if (placed) {
            ++depth;
            if (depth < n)
                tried[depth] = 0;
        } else {
            --depth;
        }
    }
    return Search::Exhausted;
}
} // namespace

DrawingEngine::Result DrawingEngine::draw(const DrawConstraints& constraints, DrawRandom& random,
                                          const Options& options) {
    Result result;
    const int n = constraints.size();
    if (n == 0 || quickObstacle(constraints, options, result))
        return result;

    // Shuffling first gets a few times the tries that a valid assignment is expected to need (roughly
    // e to the power of the forbidden pairs per giver), so a roster without any valid assignment costs
    // little before the matching proves it. Where even that many tries would exceed the budget, as on
    // sparse rosters, shuffling is left out.
    Budget budget{options.rejectionTries,
                  options.rejectionWork >= 0 ? options.rejectionWork : 64LL * n + 100000};
    const qint64 forbiddenPairs = constraints.forbiddenPairs();
    const double expectedTries =
        std::exp(qMin(30.0, double(forbiddenPairs) / n + (options.noMutual || options.oneCircle ? 0.5 : 0)));
    const bool tryShuffle =
        budget.tries > 0 && expectedTries <= double(budget.tries) && expectedTries <= double(budget.work);
    if (options.oneCircle)
        return drawCircle(constraints, random, options, budget, tryShuffle);

    // Sparse rosters (a few allowed receivers each) are counted first: that is cheap where it works,
    // and shuffling would hardly ever succeed there.
    // Where a valid shuffle is expected within a thousand tries, shuffling comes first however few
    // pairs are allowed: on small rosters counting would look at far more states than that.
    const qint64 allowedPairs = constraints.allowedPairs();
    const bool shuffleFirst = tryShuffle && expectedTries <= 1000;
    const bool sparse = allowedPairs <= 16LL * n && !shuffleFirst;
    const qint64 firstTries = qMin(budget.tries, qint64(4 * expectedTries) + 16);
    if (!sparse && tryShuffle &&
        switchings(constraints, random, options, expectedTries / qMax(1.0, double(forbiddenPairs) / n),
                   budget, result))
        return result;
    if (!sparse && tryShuffle && shuffle(constraints, random, firstTries, budget, options.noMutual, result))
        return result;
    auto counted = [&] {
        if (n > options.countingLimit)
            return false;
        FrontierCount counting;
        if (!counting.build(constraints) || counting.total() == 0)
            return false;
        for (int draw = 0; draw < (options.noMutual ? MutualDraws : 1); ++draw) {
            result.receiverOf = counting.draw(random);
            if (!options.noMutual || !hasMutual(result.receiverOf)) {
                result.ok = true;
                result.method = counting.isRounded() ? Method::RoundedCounting : Method::Counting;
                return true;
            }
        }
        return false;
    };
    if (sparse && counted())
        return result;

    // No drawing yet: either none exists, or valid assignments are rarer than expected.
    PerfectMatching matching(constraints, random);
    if (shortage(matching, result) || (!sparse && counted()))
        return result;
    if (tryShuffle && shuffle(constraints, random, budget.tries, budget, options.noMutual, result))
        return result;

    result.receiverOf = matching.receiverOf();
    AssignmentWalk walk(constraints,
                        options.noMutual ? AssignmentWalk::Rule::NoMutual : AssignmentWalk::Rule::Any);
    if (!walk.run(random, walkSteps(options, n), result.receiverOf)) {
        // The walk found no drawing without mutual pairs: search for one, or prove there is none.
        QList<int> found;
        const Search outcome = searchWithoutMutual(constraints, options.searchMs, found);
        if (outcome != Search::Found) {
            result.receiverOf.clear();
            result.obstacle =
                outcome == Search::Exhausted ? Obstacle::MutualUnavoidable : Obstacle::NotFoundInTime;
            result.searchMs = options.searchMs;
            return result;
        }
        result.receiverOf = found;
        walk.run(random, walkSteps(options, n), result.receiverOf);
    }
    result.ok = true;
    result.method = Method::MatchingWalk;
    return result;
}

DrawingEngine::Result DrawingEngine::drawCircle(const DrawConstraints& constraints, DrawRandom& random,
                                                const Options& options, Budget budget, bool tryShuffle) {
    Result result;
    const int n = constraints.size();
    if (tryShuffle &&
        CircleDrawing::shuffle(constraints, random, budget.tries, budget.work, result.receiverOf)) {
        result.ok = true;
        result.method = Method::CircleRejection;
        return result;
    }
    PerfectMatching matching(constraints, random);
    if (shortage(matching, result))
        return result;
    bool none = false;
    if (n <= options.countingLimit && CircleDrawing::count(constraints, random, result.receiverOf, none)) {
        result.ok = true;
        result.method = Method::CircleCounting;
        return result;
    }
    const CircleDrawing::Split split = CircleDrawing::split(constraints);
    if (!split.group.isEmpty()) {
        result.obstacle = split.closed ? Obstacle::ClosedGroup : Obstacle::UnreachedGroup;
        result.givers = split.group;
        return result;
    }
    if (none) {
        result.obstacle = Obstacle::NoCircle;
        return result;
    }
    bool proven = false;
    QList<int> start = matching.receiverOf();
    if (!CircleDrawing::find(constraints, random, start, options.searchMs, result.receiverOf, proven)) {
        result.receiverOf.clear();
        result.obstacle = proven ? Obstacle::NoCircle : Obstacle::NotFoundInTime;
        result.searchMs = options.searchMs;
        return result;
    }
    // Runs moved to other places, and on rosters of up to a few thousand also the chains of the
    // assignment walk kept to one circle (they turn a ring round in one move), taken in turns.
    const qint64 steps = walkSteps(options, n);
    if (n <= CircleChainLimit) {
        AssignmentWalk chains(constraints, AssignmentWalk::Rule::OneCircle);
        for (int round = 0; round < 4; ++round) {
            CircleDrawing::walk(constraints, random, steps / 8, result.receiverOf);
            chains.run(random, steps / 8, result.receiverOf);
        }
    } else {
        CircleDrawing::walk(constraints, random, steps, result.receiverOf);
    }
    result.ok = true;
    result.method = Method::CircleWalk;
    return result;
}

bool DrawingEngine::quickObstacle(const DrawConstraints& constraints, const Options& options,
                                  Result& result) {
    const int n = constraints.size();
    for (int giver = 0; giver < n; ++giver) {
        if (constraints.forbiddenCount(giver) >= n) {
            result.obstacle = Obstacle::GiverWithoutReceiver;
            result.givers = {giver};
            return true;
        }
    }
    // A receiver nobody may give to is excluded by every giver; the lowest such receiver is named. Only
    // where the bound on excluders allows one are the exclusions counted.
    int receiverWithoutGiver = -1;
    if (constraints.mostExcludedBy() >= n) {
        std::vector<int> excludedBy(n, 0);
        for (const int* receiver = constraints.forbiddenBegin(0); receiver != constraints.forbiddenEnd(n - 1);
             ++receiver)
            ++excludedBy[*receiver];
        const auto everyone = std::find(excludedBy.begin(), excludedBy.end(), n);
        if (everyone != excludedBy.end())
            receiverWithoutGiver = int(everyone - excludedBy.begin());
    }
    if (receiverWithoutGiver >= 0) {
        result.obstacle = Obstacle::ReceiverWithoutGiver;
        result.givers = {receiverWithoutGiver};
        return true;
    }
    if (!options.noMutual && !options.oneCircle)
        return false;
    if (n == 2 && options.noMutual) {
        result.obstacle = Obstacle::OnlyTwo;
        result.givers = {0, 1};
        return true;
    }
    // Two who may give only to each other (with only two, that is one circle).
    for (int giver = 0; giver < n && n > 2; ++giver) {
        if (constraints.degree(giver) != 1)
            continue;
        const int other = constraints.allowedReceivers(giver).front();
        if (other > giver && constraints.degree(other) == 1 && constraints.allowed(other, giver)) {
            result.obstacle = Obstacle::MutualPair;
            result.givers = {giver, other};
            return true;
        }
    }
    return false;
}

bool DrawingEngine::switchings(const DrawConstraints& constraints, DrawRandom& random, const Options& options,
                               double shuffles, Budget& budget, Result& result) {
    const int n = constraints.size();
    if (n < options.switchingFrom)
        return false;
    SwitchingDraw drawing(constraints);
    // Without mutual pairs, drawings that have one are refused too: the rest are equally likely among
    // those without. A uniform assignment has none with a chance of about e^-1/2.
    const double acceptance = drawing.acceptance() * (options.noMutual ? std::exp(-0.5) : 1.0);
    if (acceptance <= 0)
        return false;
    // Shuffling alone costs about e^f tries of n / f steps each for f forbidden pairs per giver, that
    // is `shuffles` whole shuffles; switchings about one whole shuffle per attempt.
    if (options.switchingFrom > 0 && 1.0 / acceptance + 0.5 >= shuffles)
        return false;
    const qint64 tries = qMin(budget.tries, qint64(4 / acceptance) + 16);
    for (qint64 attempt = 0; attempt < tries && budget.work > 0; ++attempt) {
        --budget.tries;
        budget.work -= n;
        if (drawing.attempt(random, result.receiverOf) &&
            !(options.noMutual && hasMutual(result.receiverOf))) {
            result.ok = true;
            result.method = Method::Switching;
            return true;
        }
    }
    result.receiverOf.clear();
    return false;
}

bool DrawingEngine::shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64 tries,
                            Budget& budget, bool noMutual, Result& result) {
    // A uniform random permutation conditioned on being valid is a uniform valid assignment. The shuffle
    // fixes one giver's receiver at a time and stops at the first forbidden pair (or, without mutual
    // pairs, at a giver who would give back to their own giver); whatever order the receivers are left
    // in, the next shuffle is again uniform. When to stop depends only on failures, so stopping early
    // never favours one valid assignment over another. Its cost is that of exactness: with f excluded
    // receivers per giver on average, about e^f tries, each stopped after about n / f givers, so roughly
    // e^f / f shuffles' worth of steps (some ten for households of three and four).
    const int n = constraints.size();
    QList<int> receiverOf(n);
    std::iota(receiverOf.begin(), receiverOf.end(), 0);
    int* const receivers = receiverOf.data();
    for (qint64 attempt = 0; attempt < tries && budget.tries > 0 && budget.work > 0; ++attempt) {
        --budget.tries;
        int giver = 0;
        for (; giver < n; ++giver) {
            const int pick = giver + int(random.below(quint32(n - giver)));
            std::swap(receivers[giver], receivers[pick]);
            const int receiver = receivers[giver];
            if (!constraints.allowed(giver, receiver))
                break;
            if (noMutual && receiver < giver && receivers[receiver] == giver)
                break;
        }
        budget.work -= giver + 1;
        if (giver == n) {
            result.receiverOf = receiverOf;
            result.ok = true;
            result.method = Method::Rejection;
            return true;
        }
    }
    return false;
}
