#include "DrawingEngine.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"
#include "PerfectMatching.h"

#include <bit>
#include <cmath>
#include <numeric>
#include <vector>

DrawingEngine::Result DrawingEngine::draw(const DrawConstraints& constraints, DrawRandom& random,
                                          const Options& options) {
    Result result;
    const int n = constraints.size();
    if (n == 0 || quickObstacle(constraints, result))
        return result;
    const bool counted = n <= options.countingLimit && n <= 20;
    if (counted && count(constraints, random, result))
        return result;

    // Shuffling first gets a few times the tries that a valid assignment is expected to need (roughly
    // e to the power of the forbidden pairs per giver), so a roster without any valid assignment costs
    // little before the matching proves it.
    Budget budget{options.rejectionTries,
                  options.rejectionWork >= 0 ? options.rejectionWork : 64LL * n + 100000};
    qint64 forbiddenPairs = 0;
    for (int giver = 0; giver < n; ++giver)
        forbiddenPairs += constraints.forbiddenCount(giver);
    const double expectedTries = std::exp(qMin(30.0, double(forbiddenPairs) / n));
    const qint64 firstTries = qMin(budget.tries, qint64(4 * expectedTries) + 16);
    if (!counted && shuffle(constraints, random, firstTries, budget, result))
        return result;

    // No drawing yet: either none exists, or valid assignments are rarer than expected.
    PerfectMatching matching(constraints, random);
    if (!matching.isPerfect()) {
        const PerfectMatching::Shortage shortage = matching.shortage();
        result.obstacle = Obstacle::Shortage;
        result.givers = shortage.givers;
        result.receivers = shortage.receivers;
        return result;
    }
    if (!counted && shuffle(constraints, random, budget.tries, budget, result))
        return result;
    result.receiverOf = matching.receiverOf();
    walk(constraints, random, options.walkSteps >= 0 ? options.walkSteps : 200LL * n + 20000,
         result.receiverOf);
    result.ok = true;
    result.method = Method::MatchingWalk;
    return result;
}

bool DrawingEngine::quickObstacle(const DrawConstraints& constraints, Result& result) {
    const int n = constraints.size();
    for (int giver = 0; giver < n; ++giver) {
        if (constraints.forbiddenCount(giver) >= n) {
            result.obstacle = Obstacle::GiverWithoutReceiver;
            result.givers = {giver};
            return true;
        }
    }
    const QList<int> givers = constraints.giversPerReceiver();
    for (int receiver = 0; receiver < n; ++receiver) {
        if (givers[receiver] == 0) {
            result.obstacle = Obstacle::ReceiverWithoutGiver;
            result.givers = {receiver};
            return true;
        }
    }
    return false;
}

bool DrawingEngine::count(const DrawConstraints& constraints, DrawRandom& random, Result& result) {
    // ways[used] = the number of ways to give receivers to the givers after the first popcount(used),
    // when the receivers in `used` are taken. Every valid assignment is then picked with equal chance by
    // choosing each giver's receiver in proportion to the ways that remain after it.
    const int n = constraints.size();
    const quint32 full = n == 32 ? ~0u : (1u << n) - 1;
    std::vector<quint32> allowedMask(n, 0);
    for (int giver = 0; giver < n; ++giver)
        for (int receiver = 0; receiver < n; ++receiver)
            if (constraints.allowed(giver, receiver))
                allowedMask[giver] |= 1u << receiver;

    std::vector<quint64> ways(size_t(full) + 1, 0);
    ways[full] = 1;
    for (qint64 used = qint64(full) - 1; used >= 0; --used) {
        const int giver = std::popcount(quint32(used));
        quint32 options = allowedMask[giver] & ~quint32(used);
        quint64 total = 0;
        while (options) {
            const int receiver = std::countr_zero(options);
            options &= options - 1;
            total += ways[quint32(used) | (1u << receiver)];
        }
        ways[used] = total;
    }
    if (ways[0] == 0)
        return false;

    result.receiverOf.resize(n);
    quint32 used = 0;
    for (int giver = 0; giver < n; ++giver) {
        quint64 pick = random.below64(ways[used]);
        quint32 options = allowedMask[giver] & ~used;
        while (options) {
            const int receiver = std::countr_zero(options);
            options &= options - 1;
            const quint64 share = ways[used | (1u << receiver)];
            if (pick < share) {
                result.receiverOf[giver] = receiver;
                used |= 1u << receiver;
                break;
            }
            pick -= share;
        }
    }
    result.ok = true;
    result.method = Method::Counting;
    return true;
}

bool DrawingEngine::shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64 tries,
                            Budget& budget, Result& result) {
    // A uniform random permutation conditioned on being valid is a uniform valid assignment. The shuffle
    // fixes one giver's receiver at a time and stops at the first forbidden pair; whatever order the
    // receivers are left in, the next shuffle is again uniform. When to stop depends only on failures,
    // so stopping early never favours one valid assignment over another.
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
            if (!constraints.allowed(giver, receivers[giver]))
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

void DrawingEngine::walk(const DrawConstraints& constraints, DrawRandom& random, qint64 steps,
                         QList<int>& receiverOf) {
    // Metropolis walk over valid assignments with a symmetric proposal: pick k distinct givers in random
    // order and pass their receivers one step round the circle; keep the result when it is valid.
    // Undoing a move is the same circle read backwards, equally likely, so every valid assignment is
    // equally likely in the long run. Any two valid assignments differ by disjoint circles of givers,
    // each of which one move can turn, so the walk can reach them all: k is mostly 2 or 3, and now and
    // then any size up to the whole roster.
    const int n = constraints.size();
    if (n < 2)
        return;
    QList<int> givers(n);
    std::iota(givers.begin(), givers.end(), 0);
    QList<int> moved(n);
    for (qint64 step = 0; step < steps; ++step) {
        const quint32 kind = random.below(64);
        int k = 2;
        if (kind >= 32 && kind < 56)
            k = 3;
        else if (kind >= 56 && kind < 63)
            k = 4 + int(random.below(quint32(qMax(1, qMin(n, 12) - 3))));
        else if (kind == 63)
            k = 2 + int(random.below(quint32(n - 1)));
        k = qMin(k, n);
        for (int i = 0; i < k; ++i)
            std::swap(givers[i], givers[i + int(random.below(quint32(n - i)))]);
        bool valid = true;
        for (int i = 0; i < k && valid; ++i)
            valid = constraints.allowed(givers[i], receiverOf[givers[(i + 1) % k]]);
        if (!valid)
            continue;
        for (int i = 0; i < k; ++i)
            moved[i] = receiverOf[givers[(i + 1) % k]];
        for (int i = 0; i < k; ++i)
            receiverOf[givers[i]] = moved[i];
    }
}
