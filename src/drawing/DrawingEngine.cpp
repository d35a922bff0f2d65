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
constexpr int MutualDraws = 1000;             // exact drawings tried for one without mutual pairs
constexpr int CircleChainLimit = 4096;        // largest roster whose circle walk also uses chains
constexpr double CircleTriesPerExpected = 32; // circle shuffle tries per expected one
constexpr double CircleShuffleWork = 1 << 21; // expected circle shuffle steps affordable on any roster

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
                                          const Options& options, Memory& memory) {
    Result result = drawOnce(constraints, random, options, memory);
    if (!result.ok || follows(constraints, options, result.receiverOf))
        return result;
    // A result that breaks a rule comes from a fault in the method that drew it and is never handed on.
    // Where shuffling, switchings or counting gave it, the walk (which shares none of their code) draws
    // once more; if that fails too, or the walk gave it, the drawing is given up and says why.
    const bool walked = result.method == Method::MatchingWalk || result.method == Method::CircleWalk;
    if (!walked) {
        Options walkOnly = options;
        walkOnly.countingLimit = 0;
        walkOnly.rejectionTries = 0;
        result = drawOnce(constraints, random, walkOnly, memory);
        if (!result.ok || follows(constraints, options, result.receiverOf))
            return result;
    }
    Result failed;
    failed.obstacle = Obstacle::FailedCheck;
    return failed;
}

bool DrawingEngine::follows(const DrawConstraints& constraints, const Options& options,
                            const QList<int>& receiverOf) {
    const int n = constraints.size();
    if (receiverOf.size() != n)
        return false;
    std::vector<char> received(n, 0);
    for (int giver = 0; giver < n; ++giver) {
        const int receiver = receiverOf[giver];
        if (receiver < 0 || receiver >= n || receiver == giver || received[receiver] ||
            !constraints.allowed(giver, receiver))
            return false;
        received[receiver] = 1;
    }
    if (options.noMutual && hasMutual(receiverOf))
        return false;
    if (options.oneCircle) {
        // A permutation: going round from 0 comes back to 0, after n steps only if everyone is on the way.
        int length = 1;
        for (int v = receiverOf[0]; v != 0; v = receiverOf[v])
            ++length;
        return length == n;
    }
    return true;
}

DrawingEngine::Result DrawingEngine::drawOnce(const DrawConstraints& constraints, DrawRandom& random,
                                              const Options& options, Memory& memory) {
    Result result;
    const int n = constraints.size();
    if (n == 0 || quickObstacle(constraints, options, result))
        return result;
    if (options.oneCircle)
        return drawCircle(constraints, random, options);

    // Shuffling first gets a few times the tries that a valid assignment is expected to need (roughly
    // e to the power of the forbidden pairs per giver), so a roster without any valid assignment costs
    // little before the matching proves it. Where even that many tries would exceed the budget, as on
    // sparse rosters, shuffling is left out.
    Budget budget{options.rejectionTries,
                  options.rejectionWork >= 0 ? options.rejectionWork : 64LL * n + 100000};
    const qint64 forbiddenPairs = constraints.forbiddenPairs();
    const double expectedTries =
        std::exp(qMin(30.0, double(forbiddenPairs) / n + (options.noMutual ? 0.5 : 0)));
    const bool tryShuffle =
        budget.tries > 0 && expectedTries <= double(budget.tries) && expectedTries <= double(budget.work);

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
        // Whether a roster can be counted depends on the roster alone: a refusal, found out only after
        // looking at many states, is remembered for the next drawing of the same roster.
        const quint64 roster = constraints.fingerprint();
        if (memory.roster == roster && memory.countingFails)
            return false;
        FrontierCount counting;
        const bool built = counting.build(constraints);
        memory = {roster, !built};
        if (!built || counting.total() == 0)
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
    if (shortage(matching, result))
        return result;
    // Where a valid shuffle is expected within a thousand tries, the first ones failing is bad luck: the
    // budget left is worth thousands of expected tries on small rosters, and shuffling goes on with it
    // before counting, which on dense rosters looks at far more states. Every drawing stays exact:
    // shuffling and counting each give every valid assignment the same chance, and whether shuffling
    // gives up depends only on its failures, never on which valid assignment it would have given, so a
    // drawing counted after shuffling gave up is as uniform as a shuffled one, and so is their mix.
    if (shuffleFirst && shuffle(constraints, random, budget.tries, budget, options.noMutual, result))
        return result;
    if (!sparse && counted())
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
                                                const Options& options) {
    Result result;
    const int n = constraints.size();
    // Sattolo's shuffle never gives anyone themselves, and each giver's receiver is about uniform among
    // the n - 1 others: with x excluded others per giver, a circle respects the exclusions with a chance
    // of about e^-x, so about e^x tries are expected (as many as a plain shuffle needs for a valid
    // assignment, since about 1 in n of those is one circle, as 1 in n of all assignments is). A refused
    // try ends after about n / x steps and takes them back. Where that expected work is affordable, the
    // shuffle gets CircleTriesPerExpected times the expected tries, so that on a roster with circles it
    // practically never runs out (and the walk, which is not exact, does not take over): first a few
    // times the expected tries, then, after the quick proofs that no circle exists, the rest. As with
    // plain shuffles, giving up depends only on failures, so every drawing stays exact.
    const double others = double(constraints.forbiddenPairs() - n) / qMax(1, n - 1);
    const double expectedTries = std::exp(qMin(30.0, others));
    const double stepsPerTry = 2 * qMin(double(n), n / qMax(1.0, others)) + 1;
    qint64 tries = options.rejectionTries;
    qint64 work = options.rejectionWork;
    bool tryShuffle = tries > 0;
    if (work >= 0) {
        tryShuffle = tryShuffle && expectedTries <= double(tries) && expectedTries <= double(work);
    } else {
        tryShuffle = tryShuffle && expectedTries * stepsPerTry <= qMax(64.0 * n + 100000, CircleShuffleWork);
        tries = qMin(tries, qint64(CircleTriesPerExpected * expectedTries) + 16);
        work = qint64(2 * double(tries) * stepsPerTry);
    }
    auto shuffled = [&](qint64 most) {
        qint64 some = qMin(tries, most);
        tries -= some;
        const bool found = CircleDrawing::shuffle(constraints, random, some, work, result.receiverOf);
        tries += some;
        if (found) {
            result.ok = true;
            result.method = Method::CircleRejection;
        }
        return found;
    };
    if (tryShuffle && shuffled(qint64(4 * expectedTries) + 16))
        return result;
    PerfectMatching matching(constraints, random);
    if (shortage(matching, result))
        return result;
    const CircleDrawing::Split split = CircleDrawing::split(constraints);
    if (!split.group.isEmpty()) {
        result.obstacle = split.closed ? Obstacle::ClosedGroup : Obstacle::UnreachedGroup;
        result.givers = split.group;
        return result;
    }
    if (tryShuffle && shuffled(tries))
        return result;
    bool none = false;
    if (n <= options.countingLimit && CircleDrawing::count(constraints, random, result.receiverOf, none)) {
        result.ok = true;
        result.method = Method::CircleCounting;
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
