#include "FrontierCount.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"

#include <algorithm>
#include <bit>
#include <queue>
#include <type_traits>

bool FrontierCount::build(const DrawConstraints& constraints, const Limits& limits) {
    const int n = constraints.size();
    m_n = n;
    m_total = 0;
    m_layers.clear();
    if (constraints.allowedPairs() > limits.maxPairs)
        return false;
    m_allowed.assign(n, {});
    std::vector<std::vector<int>> giversOf(n);
    for (int giver = 0; giver < n; ++giver) {
        const QList<int> allowed = constraints.allowedReceivers(giver);
        m_allowed[giver].assign(allowed.begin(), allowed.end());
        for (int receiver : allowed)
            giversOf[receiver].push_back(giver);
    }

    // Order: always the giver that brings the fewest new receivers into play (ties: the lowest number).
    std::vector<int> newOpen(n);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (int giver = 0; giver < n; ++giver) {
        newOpen[giver] = int(m_allowed[giver].size());
        queue.push({newOpen[giver], giver});
    }
    std::vector<bool> taken(n, false), open(n, false);
    m_order.clear();
    m_order.reserve(n);
    while (!queue.empty()) {
        const auto [key, giver] = queue.top();
        queue.pop();
        if (taken[giver] || key != newOpen[giver])
            continue;
        taken[giver] = true;
        m_order.push_back(giver);
        for (int receiver : m_allowed[giver]) {
            if (open[receiver])
                continue;
            open[receiver] = true;
            for (int other : giversOf[receiver])
                if (!taken[other])
                    queue.push({--newOpen[other], other});
        }
    }

    // Slots: a receiver holds one bit from its first giver in the order to its last.
    std::vector<int> last(n, -1), position(n);
    for (int i = 0; i < n; ++i)
        position[m_order[i]] = i;
    for (int receiver = 0; receiver < n; ++receiver)
        for (int giver : giversOf[receiver])
            last[receiver] = std::max(last[receiver], position[giver]);
    m_slot.assign(n, -1);
    m_closing.assign(n, 0);
    quint64 freeSlots = ~quint64(0);
    for (int i = 0; i < n; ++i) {
        for (int receiver : m_allowed[m_order[i]]) {
            if (m_slot[receiver] >= 0)
                continue;
            if (std::popcount(~freeSlots) >= limits.maxInPlay)
                return false; // too many receivers in play at once
            m_slot[receiver] = std::countr_zero(freeSlots);
            freeSlots &= freeSlots - 1;
        }
        for (int receiver : m_allowed[m_order[i]])
            if (last[receiver] == i)
                m_closing[i] |= quint64(1) << m_slot[receiver];
        freeSlots |= m_closing[i];
    }

    m_layers.resize(n + 1);
    m_rounded = false;
    if (forward<Count>(limits))
        return true;
    if (!m_rounded)
        return false;
    for (Layer& layer : m_layers) {
        layer.masks.clear();
        layer.ways.clear();
    }
    return forward<double>(limits);
}

namespace {
// A layer's ways in whole numbers or scaled, as the pass works (const or not, as the layer is).
template <typename Ways, typename Layer> auto& waysOf(Layer& layer) {
    if constexpr (std::is_same_v<Ways, double>)
        return layer.scaled;
    else
        return layer.ways;
}
} // namespace

template <typename Ways> bool FrontierCount::forward(const Limits& limits) {
    // Forward through the givers, merging equal states and adding their ways. In whole numbers a count
    // that reaches 2^126 stops the pass and asks for the floating-point one (m_rounded).
    constexpr bool scaledWays = std::is_same_v<Ways, double>;
    const Count countLimit = Count(1) << qBound(1, limits.wholeBits, 126);
    const int n = m_n;
    m_layers[0].masks = {0};
    waysOf<Ways>(m_layers[0]) = {Ways(1)};
    qint64 states = 1;
    std::vector<std::pair<quint64, Ways>> next;
    for (int i = 0; i < n; ++i) {
        const Layer& from = m_layers[i];
        const std::vector<Ways>& fromWays = waysOf<Ways>(from);
        const std::vector<int>& allowed = m_allowed[m_order[i]];
        const quint64 closing = m_closing[i];
        next.clear();
        for (size_t s = 0; s < from.masks.size(); ++s) {
            const quint64 mask = from.masks[s];
            for (int receiver : allowed) {
                const quint64 bit = quint64(1) << m_slot[receiver];
                if (mask & bit)
                    continue;
                const quint64 to = mask | bit;
                if ((to & closing) != closing)
                    continue; // a receiver leaves play untaken
                next.push_back({to & ~closing, fromWays[s]});
            }
            if (states + qint64(next.size()) > limits.maxStates)
                return false; // too many ways the earlier givers can have chosen
        }
        std::sort(next.begin(), next.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Layer& to = m_layers[i + 1];
        std::vector<Ways>& toWays = waysOf<Ways>(to);
        to.masks.clear();
        toWays.clear();
        for (const auto& [mask, ways] : next) {
            if (!to.masks.empty() && to.masks.back() == mask) {
                toWays.back() += ways;
                if constexpr (!scaledWays) {
                    if (toWays.back() >= countLimit) {
                        m_rounded = true;
                        return false;
                    }
                }
            } else {
                to.masks.push_back(mask);
                toWays.push_back(ways);
            }
        }
        if constexpr (scaledWays) {
            const double largest = toWays.empty() ? 1.0 : *std::max_element(toWays.begin(), toWays.end());
            for (double& ways : toWays) {
                ways /= largest;
                if (ways == 0)
                    return false; // a state far less likely than another: not counted here
            }
        }
        states += qint64(to.masks.size());
        if (states > limits.maxStates)
            return false;
        if (to.masks.empty())
            break; // no valid assignment
    }
    m_rounded = scaledWays;
    if (m_layers[n].masks.empty())
        m_total = 0;
    else if constexpr (scaledWays)
        m_total = 1;
    else
        m_total = m_layers[n].ways.front();
    return true;
}

template <typename Ways> Ways FrontierCount::waysTo(int layer, quint64 mask) const {
    const Layer& states = m_layers[layer];
    const auto it = std::lower_bound(states.masks.begin(), states.masks.end(), mask);
    if (it == states.masks.end() || *it != mask)
        return 0;
    return waysOf<Ways>(states)[it - states.masks.begin()];
}

QList<int> FrontierCount::draw(DrawRandom& random) const {
    return m_rounded ? drawFrom<double>(random) : drawFrom<Count>(random);
}

template <typename Ways> QList<int> FrontierCount::drawFrom(DrawRandom& random) const {
    // Backwards from the end: the giver at each position took the receiver that leads back to a state
    // chosen in proportion to the ways of reaching it, so every whole assignment has the same chance.
    // Scaled ways are compared only within one layer, where they share one scale.
    QList<int> receiverOf(m_n, -1);
    quint64 mask = 0;
    Count ways = m_total;
    std::vector<std::pair<int, double>> choices; // used by the scaled pass only
    for (int i = m_n - 1; i >= 0; --i) {
        const quint64 before = mask | m_closing[i];
        const std::vector<int>& allowed = m_allowed[m_order[i]];
        if constexpr (std::is_same_v<Ways, double>) {
            // Each receiver still in play with the scaled ways of the state it leads back to.
            choices.clear();
            double sum = 0;
            for (int receiver : allowed) {
                const quint64 bit = quint64(1) << m_slot[receiver];
                if (!(before & bit))
                    continue;
                const double share = waysTo<double>(i, before & ~bit);
                choices.push_back({receiver, share});
                sum += share;
            }
            double pick = double(random.next() >> 11) * 0x1.0p-53 * sum;
            int chosen = -1;
            for (const auto& [receiver, share] : choices) {
                if (share <= 0)
                    continue;
                chosen = receiver; // where rounding leaves the pick at the very end, the last one
                if (pick < share)
                    break;
                pick -= share;
            }
            receiverOf[m_order[i]] = chosen;
            mask = before & ~(quint64(1) << m_slot[chosen]);
        } else {
            Count pick = below(random, ways);
            for (int receiver : allowed) {
                const quint64 bit = quint64(1) << m_slot[receiver];
                if (!(before & bit))
                    continue;
                const Count share = waysTo<Count>(i, before & ~bit);
                if (pick < share) {
                    receiverOf[m_order[i]] = receiver;
                    mask = before & ~bit;
                    ways = share;
                    break;
                }
                pick -= share;
            }
        }
    }
    return receiverOf;
}

FrontierCount::Count FrontierCount::below(DrawRandom& random, Count bound) {
    if (bound <= Count(~quint64(0)))
        return random.below64(quint64(bound));
    // Rejection over the smallest power of two that holds the bound.
    const int high = 64 - std::countl_zero(quint64(bound >> 64));
    const quint64 highMask = high == 64 ? ~quint64(0) : (quint64(1) << high) - 1;
    for (;;) {
        const Count value = (Count(random.next() & highMask) << 64) | random.next();
        if (value < bound)
            return value;
    }
}
