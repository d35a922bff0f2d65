#include "PerfectMatching.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
constexpr int Unreached = -1;

// A doubly linked list of receivers over index arrays, for removing visited receivers in O(1).
struct ReceiverList {
    QList<int> next;
    QList<int> previous;
    int head = -1;

    explicit ReceiverList(int n) : next(n), previous(n) {
        for (int r = 0; r < n; ++r) {
            next[r] = r + 1 < n ? r + 1 : -1;
            previous[r] = r - 1;
        }
        head = n > 0 ? 0 : -1;
    }
    void remove(int r) {
        if (previous[r] >= 0)
            next[previous[r]] = next[r];
        else
            head = next[r];
        if (next[r] >= 0)
            previous[next[r]] = previous[r];
    }
};
} // namespace

PerfectMatching::PerfectMatching(const DrawConstraints& constraints, DrawRandom& random)
    : m_constraints(constraints), m_n(constraints.size()), m_receiverOf(m_n, -1), m_giverOf(m_n, -1),
      m_distance(m_n, Unreached), m_next(m_n), m_previous(m_n), m_layerOf(m_n) {
    if (constraints.allowedPairs() <= 16LL * m_n) {
        augmentSparse(random);
        return;
    }
    greedy(random);
    while (m_size < m_n && layer()) {
        for (int giver = 0; giver < m_n; ++giver)
            if (m_receiverOf[giver] < 0 && augmentFrom(giver))
                ++m_size;
    }
}

QList<int> PerfectMatching::randomOrder(int n, DrawRandom& random) {
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (int i = n - 1; i > 0; --i)
        std::swap(order[i], order[random.below(quint32(i + 1))]);
    return order;
}

void PerfectMatching::greedy(DrawRandom& random) {
    // Givers in random order each take the first free receiver they may give to. A giver skips at most
    // its forbidden receivers before it finds one, or finds that every free receiver is forbidden.
    const QList<int> order = randomOrder(m_n, random);
    ReceiverList free(m_n);
    for (int giver : order) {
        for (int r = free.head; r >= 0; r = free.next[r]) {
            if (m_constraints.allowed(giver, r)) {
                m_receiverOf[giver] = r;
                m_giverOf[r] = giver;
                free.remove(r);
                ++m_size;
                break;
            }
        }
    }
}

void PerfectMatching::augmentSparse(DrawRandom& random) {
    // Givers in random order; each looks depth first for a path of allowed receivers that ends at a
    // free one, each taken receiver's giver moving on to another. A receiver is tried once per search.
    std::vector<std::vector<int>> allowed(m_n);
    for (int giver = 0; giver < m_n; ++giver) {
        const QList<int> list = m_constraints.allowedReceivers(giver);
        allowed[giver].assign(list.begin(), list.end());
    }
    const QList<int> order = randomOrder(m_n, random);
    std::vector<int> seen(m_n, -1), next(m_n, 0);
    struct Frame {
        int giver;
        int via;
    };
    std::vector<Frame> stack;
    for (int start : order) {
        stack.assign(1, {start, -1});
        next[start] = 0;
        while (!stack.empty()) {
            const int giver = stack.back().giver;
            int found = -1;
            bool descended = false;
            while (next[giver] < int(allowed[giver].size())) {
                const int r = allowed[giver][next[giver]++];
                if (seen[r] == start)
                    continue;
                seen[r] = start;
                const int owner = m_giverOf[r];
                if (owner < 0) {
                    found = r;
                    break;
                }
                next[owner] = 0;
                stack.push_back({owner, r});
                descended = true;
                break;
            }
            if (descended)
                continue;
            if (found >= 0) {
                int receiver = found;
                for (size_t i = stack.size(); i-- > 0;) {
                    m_receiverOf[stack[i].giver] = receiver;
                    m_giverOf[receiver] = stack[i].giver;
                    receiver = stack[i].via;
                }
                ++m_size;
                break;
            }
            stack.pop_back();
        }
    }
}

bool PerfectMatching::layer() {
    // Breadth-first from every unmatched giver; each receiver is reached once, from the first giver
    // allowed to give to it, and goes into that giver's next layer.
    std::fill(m_distance.begin(), m_distance.end(), Unreached);
    QList<int> queue;
    queue.reserve(m_n);
    for (int giver = 0; giver < m_n; ++giver)
        if (m_receiverOf[giver] < 0) {
            m_distance[giver] = 0;
            queue.append(giver);
        }
    ReceiverList unreached(m_n);
    m_layerHead.clear();
    m_limit = -1;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const int giver = queue[i];
        const int depth = m_distance[giver];
        if (m_limit >= 0 && depth >= m_limit)
            break;
        for (int r = unreached.head; r >= 0;) {
            const int nextR = unreached.next[r];
            if (m_constraints.allowed(giver, r)) {
                unreached.remove(r);
                if (m_layerHead.size() <= depth)
                    m_layerHead.resize(depth + 1, -1);
                // Push r onto the open list of layer `depth` (receivers one step after givers at depth).
                m_layerOf[r] = depth;
                m_previous[r] = -1;
                m_next[r] = m_layerHead[depth];
                if (m_layerHead[depth] >= 0)
                    m_previous[m_layerHead[depth]] = r;
                m_layerHead[depth] = r;
                const int owner = m_giverOf[r];
                if (owner < 0) {
                    if (m_limit < 0)
                        m_limit = depth + 1;
                } else if (m_distance[owner] == Unreached) {
                    m_distance[owner] = depth + 1;
                    queue.append(owner);
                }
            }
            r = nextR;
        }
    }
    return m_limit >= 0;
}

bool PerfectMatching::augmentFrom(int start) {
    // Depth-first along the layers with an explicit stack. A receiver is taken off its layer's open list
    // when it is tried, so every receiver is tried at most once per phase.
    struct Frame {
        int giver;
        int via; // the receiver that led here (-1 at the start)
    };
    QList<Frame> stack{{start, -1}};
    while (!stack.isEmpty()) {
        const int giver = stack.back().giver;
        const int depth = m_distance[giver];
        int found = -1;
        bool descended = false;
        if (depth < m_layerHead.size()) {
            for (int r = m_layerHead[depth]; r >= 0;) {
                const int nextR = m_next[r];
                if (m_constraints.allowed(giver, r)) {
                    // Take r off the open list.
                    if (m_previous[r] >= 0)
                        m_next[m_previous[r]] = m_next[r];
                    else
                        m_layerHead[depth] = m_next[r];
                    if (m_next[r] >= 0)
                        m_previous[m_next[r]] = m_previous[r];
                    const int owner = m_giverOf[r];
                    if (owner < 0) {
                        if (depth + 1 == m_limit) {
                            found = r;
                            break;
                        }
                    } else if (m_distance[owner] == depth + 1) {
                        stack.append({owner, r});
                        descended = true;
                        break;
                    }
                }
                r = nextR;
            }
        }
        if (descended)
            continue;
        if (found >= 0) {
            // Flip the path: each giver on the stack takes the receiver that led to the next one.
            int receiver = found;
            for (qsizetype i = stack.size() - 1; i >= 0; --i) {
                const int g = stack[i].giver;
                m_receiverOf[g] = receiver;
                m_giverOf[receiver] = g;
                receiver = stack[i].via;
            }
            return true;
        }
        m_distance[giver] = Unreached; // a dead end for the rest of the phase
        stack.removeLast();
    }
    return false;
}

PerfectMatching::Shortage PerfectMatching::shortage() const {
    Shortage result;
    if (isPerfect())
        return result;
    QList<bool> giverSeen(m_n, false);
    QList<int> queue;
    for (int giver = 0; giver < m_n; ++giver)
        if (m_receiverOf[giver] < 0) {
            giverSeen[giver] = true;
            queue.append(giver);
        }
    ReceiverList unreached(m_n);
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const int giver = queue[i];
        for (int r = unreached.head; r >= 0;) {
            const int nextR = unreached.next[r];
            if (m_constraints.allowed(giver, r)) {
                unreached.remove(r);
                result.receivers.append(r);
                const int owner = m_giverOf[r];
                if (owner >= 0 && !giverSeen[owner]) {
                    giverSeen[owner] = true;
                    queue.append(owner);
                }
            }
            r = nextR;
        }
    }
    result.givers = queue;
    std::sort(result.givers.begin(), result.givers.end());
    std::sort(result.receivers.begin(), result.receivers.end());
    return result;
}
