#include "CircleDrawing.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"

#include <QElapsedTimer>

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace CircleDrawing {

bool shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64& tries, qint64& work,
             QList<int>& receiverOf) {
    // Sattolo's shuffle gives every circle through all n the same chance; conditioning on the exclusions
    // keeps that. Position i is final once the step for i is done, so a forbidden pair stops early. The
    // shuffle makes a single circle only from 0, 1, ..., n - 1: a refused try puts its swaps back in the
    // opposite order, so it costs its own steps twice rather than a fresh start of n.
    const int n = constraints.size();
    std::vector<int> next(n);
    std::iota(next.begin(), next.end(), 0);
    std::vector<int> swapped(n);
    while (tries > 0 && work > 0) {
        --tries;
        int i = n - 1;
        for (; i > 0; --i) {
            swapped[i] = int(random.below(quint32(i)));
            std::swap(next[i], next[swapped[i]]);
            if (!constraints.allowed(i, next[i]))
                break;
        }
        if (i == 0 && constraints.allowed(0, next[0])) {
            work -= n;
            receiverOf = QList<int>(next.begin(), next.end());
            return true;
        }
        const int first = qMax(i, 1);
        for (int j = first; j < n; ++j)
            std::swap(next[j], next[swapped[j]]);
        work -= 2 * (n - first) + 1;
    }
    return false;
}

bool count(const DrawConstraints& constraints, DrawRandom& random, QList<int>& receiverOf, bool& none) {
    // paths[mask][v]: the paths from participant 0 through exactly the participants in `mask` (0 left out
    // of the mask) ending at v. A circle is such a path through everyone that may close back to 0.
    const int n = constraints.size();
    none = false;
    if (n > CountingLimit || n < 2)
        return false;
    const int others = n - 1;
    const quint32 full = (1u << others) - 1;
    std::vector<quint64> paths(size_t(full + 1) * n, 0);
    auto at = [&](quint32 mask, int v) -> quint64& { return paths[size_t(mask) * n + v]; };
    for (int v = 1; v < n; ++v)
        if (constraints.allowed(0, v))
            at(1u << (v - 1), v) = 1;
    for (quint32 mask = 1; mask <= full; ++mask)
        for (int v = 1; v < n; ++v) {
            const quint64 ways = at(mask, v);
            if (ways == 0)
                continue;
            quint32 rest = full & ~mask;
            while (rest) {
                const int w = std::countr_zero(rest) + 1;
                rest &= rest - 1;
                if (constraints.allowed(v, w))
                    at(mask | (1u << (w - 1)), w) += ways;
            }
        }
    quint64 total = 0;
    for (int v = 1; v < n; ++v)
        if (constraints.allowed(v, 0))
            total += at(full, v);
    if (total == 0) {
        none = true;
        return false;
    }
    // Backwards from the end: the last participant, then whoever came before, each in proportion to the
    // paths that lead there.
    receiverOf = QList<int>(n, -1);
    quint32 mask = full;
    int after = 0;
    quint64 ways = total;
    while (mask) {
        quint64 pick = random.below64(ways);
        for (quint32 rest = mask; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest) + 1;
            if (!constraints.allowed(v, after))
                continue;
            const quint64 share = at(mask, v);
            if (pick < share) {
                receiverOf[v] = after;
                after = v;
                ways = share;
                mask &= ~(1u << (v - 1));
                break;
            }
            pick -= share;
        }
    }
    receiverOf[0] = after;
    return true;
}

namespace {
// Who can be reached from participant 0 along allowed pairs (forwards: 0 gives to ..., backwards: ...
// gives to 0), visiting each participant once and skipping the forbidden pairs.
std::vector<bool> reach(const DrawConstraints& constraints, bool forwards) {
    const int n = constraints.size();
    std::vector<int> unvisited(n - 1);
    std::iota(unvisited.begin(), unvisited.end(), 1);
    std::vector<bool> seen(n, false);
    seen[0] = true;
    std::vector<int> queue{0};
    for (size_t i = 0; i < queue.size() && !unvisited.empty(); ++i) {
        const int v = queue[i];
        size_t kept = 0;
        for (int w : unvisited) {
            if (forwards ? constraints.allowed(v, w) : constraints.allowed(w, v)) {
                seen[w] = true;
                queue.push_back(w);
            } else {
                unvisited[kept++] = w;
            }
        }
        unvisited.resize(kept);
    }
    return seen;
}
} // namespace

Split split(const DrawConstraints& constraints) {
    // Everyone is on one circle only if everyone can reach 0 and 0 can reach everyone. Otherwise those
    // 0 reaches give only among themselves, or those who reach 0 are given to only by each other; the
    // smaller side of the first such divide is named.
    Split result;
    const int n = constraints.size();
    if (n < 2)
        return result;
    for (bool forwards : {true, false}) {
        const std::vector<bool> seen = reach(constraints, forwards);
        const qsizetype inside = std::count(seen.begin(), seen.end(), true);
        if (inside == n)
            continue;
        // forwards: the reached give only among themselves; the others are given to by nobody outside.
        const bool nameReached = inside <= n - inside;
        for (int v = 0; v < n; ++v)
            if (seen[v] == nameReached)
                result.group.append(v);
        result.closed = forwards == nameReached;
        return result;
    }
    return result;
}

namespace {
// The circles of an assignment: label per participant.
int label(const std::vector<int>& next, std::vector<int>& cycleOf) {
    const int n = int(next.size());
    std::fill(cycleOf.begin(), cycleOf.end(), -1);
    int cycles = 0;
    for (int v = 0; v < n; ++v) {
        if (cycleOf[v] >= 0)
            continue;
        for (int w = v; cycleOf[w] < 0; w = next[w])
            cycleOf[w] = cycles;
        ++cycles;
    }
    return cycles;
}

bool join(const DrawConstraints& constraints, DrawRandom& random, std::vector<int>& next, qint64 budget) {
    // Two circles through a and b become one when a may give to b's receiver and b to a's.
    const int n = int(next.size());
    std::vector<int> cycleOf(n);
    int cycles = label(next, cycleOf);
    std::vector<int> sizeOf(cycles, 0);
    for (int v = 0; v < n; ++v)
        ++sizeOf[cycleOf[v]];
    while (cycles > 1 && budget-- > 0) {
        const int a = int(random.below(quint32(n)));
        const int b = int(random.below(quint32(n)));
        if (cycleOf[a] == cycleOf[b] || !constraints.allowed(a, next[b]) || !constraints.allowed(b, next[a]))
            continue;
        std::swap(next[a], next[b]);
        // The joined circle runs from a through b's old circle (from b's old receiver, now a's, round to
        // b) and on through a's old circle (from a's old receiver, now b's, round to a). The smaller old
        // circle takes the other's label, walked from its first member in the joined circle to its last.
        int kept = cycleOf[a];
        int from = cycleOf[b];
        int w = next[a];
        if (sizeOf[from] > sizeOf[kept]) {
            std::swap(kept, from);
            w = next[b];
        }
        for (; cycleOf[w] == from; w = next[w])
            cycleOf[w] = kept;
        sizeOf[kept] += sizeOf[from];
        --cycles;
    }
    return cycles == 1;
}

// Depth first from participant 0, trying first the participants with the fewest ways on.
enum class Search { Found, Exhausted, OutOfTime };
Search depthFirst(const DrawConstraints& constraints, qint64 searchMs, std::vector<int>& next) {
    const int n = constraints.size();
    std::vector<std::vector<int>> allowed(n);
    for (int v = 0; v < n; ++v) {
        const QList<int> list = constraints.allowedReceivers(v);
        allowed[v].assign(list.begin(), list.end());
    }
    std::vector<bool> used(n, false);
    std::vector<int> path{0};
    used[0] = true;
    std::vector<std::vector<int>> choices(n);
    QElapsedTimer clock;
    clock.start();
    qint64 nodes = 0;
    auto options = [&](int v) {
        std::vector<int>& list = choices[path.size() - 1];
        list.clear();
        for (int w : allowed[v])
            if (!used[w])
                list.push_back(w);
        auto onward = [&](int w) {
            int count = 0;
            for (int x : allowed[w])
                count += !used[x] ? 1 : 0;
            return count;
        };
        // Stored in reverse, taken from the back.
        std::sort(list.begin(), list.end(), [&](int a, int b) { return onward(a) > onward(b); });
    };
    options(0);
    while (!path.empty()) {
        if ((++nodes & 1023) == 0 && clock.elapsed() > searchMs)
            return Search::OutOfTime;
        const int v = path.back();
        if (int(path.size()) == n && constraints.allowed(v, 0)) {
            for (int i = 0; i < n; ++i)
                next[path[i]] = path[(i + 1) % n];
            return Search::Found;
        }
        std::vector<int>& list = choices[path.size() - 1];
        if (int(path.size()) == n || list.empty()) {
            used[v] = path.size() > 1 ? false : used[v];
            path.pop_back();
            continue;
        }
        const int w = list.back();
        list.pop_back();
        used[w] = true;
        path.push_back(w);
        options(w);
    }
    return Search::Exhausted;
}
} // namespace

bool find(const DrawConstraints& constraints, DrawRandom& random, const QList<int>& start, qint64 searchMs,
          QList<int>& receiverOf, bool& proven) {
    const int n = constraints.size();
    proven = false;
    std::vector<int> next(start.begin(), start.end());
    if (int(next.size()) == n && join(constraints, random, next, 64LL * n + 10000)) {
        receiverOf = QList<int>(next.begin(), next.end());
        return true;
    }
    if (constraints.allowedPairs() > DrawConstraints::LargestSearch)
        return false; // too large to search: not found, nothing proven
    next.assign(n, -1);
    const Search outcome = depthFirst(constraints, searchMs, next);
    if (outcome == Search::Found) {
        receiverOf = QList<int>(next.begin(), next.end());
        return true;
    }
    proven = outcome == Search::Exhausted;
    return false;
}

void walk(const DrawConstraints& constraints, DrawRandom& random, qint64 steps, QList<int>& receiverOf) {
    // Two kinds of move, each as likely as the move back:
    // - a run u .. v (1 to 3 participants following one another) leaves its place between p and the one
    //   after v, and goes in between w and the one after w; the move back puts the same run after p;
    // - three participants in random order pass their receivers round (a takes b's, b takes c's, c takes
    //   a's), kept only when everyone still forms one circle (checked by going round, so only on
    //   rosters of up to RotationLimit); the move back is the same three in the opposite order.
    constexpr int RotationLimit = 4096;
    const int n = constraints.size();
    if (n < 4)
        return;
    std::vector<int> next(receiverOf.begin(), receiverOf.end());
    std::vector<int> previous(n);
    for (int v = 0; v < n; ++v)
        previous[next[v]] = v;
    auto link = [&](int from, int to) {
        next[from] = to;
        previous[to] = from;
    };
    for (qint64 step = 0; step < steps; ++step) {
        const quint32 kind = random.below(4);
        if (kind < 2)
            continue; // lazy half
        if (kind == 3 && n <= RotationLimit) {
            const int a = int(random.below(quint32(n)));
            const int b = int(random.below(quint32(n)));
            const int c = int(random.below(quint32(n)));
            if (a == b || b == c || a == c)
                continue;
            const int na = next[a], nb = next[b], nc = next[c];
            if (!constraints.allowed(a, nb) || !constraints.allowed(b, nc) || !constraints.allowed(c, na))
                continue;
            next[a] = nb;
            next[b] = nc;
            next[c] = na;
            int length = 1;
            for (int v = next[0]; v != 0 && length <= n; v = next[v])
                ++length;
            if (length != n) {
                next[a] = na;
                next[b] = nb;
                next[c] = nc;
                continue;
            }
            previous[nb] = a;
            previous[nc] = b;
            previous[na] = c;
            continue;
        }
        const int length = 1 + int(random.below(3));
        if (length + 2 > n)
            continue;
        const int u = int(random.below(quint32(n)));
        int v = u;
        for (int i = 1; i < length; ++i)
            v = next[v];
        const int p = previous[u];
        const int after = next[v];
        const int w = int(random.below(quint32(n)));
        if (w == p)
            continue;
        bool inRun = false;
        for (int x = u, i = 0; i < length; x = next[x], ++i)
            inRun = inRun || x == w;
        if (inRun)
            continue;
        const int wNext = next[w];
        if (!constraints.allowed(p, after) || !constraints.allowed(w, u) || !constraints.allowed(v, wNext))
            continue;
        link(p, after);
        link(w, u);
        link(v, wNext);
    }
    receiverOf = QList<int>(next.begin(), next.end());
}

} // namespace CircleDrawing
