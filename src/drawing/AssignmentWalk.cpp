#include "AssignmentWalk.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"

#include <algorithm>

namespace {
constexpr int ExplicitDegree = 512;
}

AssignmentWalk::AssignmentWalk(const DrawConstraints& constraints, Rule rule)
    : m_constraints(constraints), m_noMutual(rule == Rule::NoMutual), m_oneCircle(rule == Rule::OneCircle),
      m_n(constraints.size()), m_allowed(m_n), m_degree(m_n), m_receiverOf(m_n), m_giverOf(m_n),
      m_mark(m_n, 0) {
    for (int giver = 0; giver < m_n; ++giver) {
        m_degree[giver] = constraints.degree(giver);
        if (m_degree[giver] <= ExplicitDegree) {
            const QList<int> allowed = constraints.allowedReceivers(giver);
            m_allowed[giver].assign(allowed.begin(), allowed.end());
        }
    }
}

int AssignmentWalk::pickOther(DrawRandom& random, int giver, int current) const {
    // Uniform among the giver's allowed receivers other than `current` (the giver has at least two).
    const std::vector<int>& allowed = m_allowed[giver];
    if (!allowed.empty()) {
        // One draw among the others: the current receiver is always on the list.
        const int index = int(random.below(quint32(allowed.size() - 1)));
        return allowed[index] == current ? allowed.back() : allowed[index];
    }
    for (;;) {
        const int receiver = int(random.below(quint32(m_n)));
        if (receiver != current && m_constraints.allowed(giver, receiver))
            return receiver;
    }
}

bool AssignmentWalk::allows(int giver, int receiver) const {
    const std::vector<int>& allowed = m_allowed[giver];
    if (allowed.empty())
        return m_constraints.allowed(giver, receiver);
    if (allowed.size() <= 16)
        return std::find(allowed.begin(), allowed.end(), receiver) != allowed.end();
    return std::binary_search(allowed.begin(), allowed.end(), receiver);
}

bool AssignmentWalk::run(DrawRandom& random, qint64 steps, QList<int>& receiverOf) {
    if (m_n < 2)
        return true;
    for (int giver = 0; giver < m_n; ++giver) {
        m_receiverOf[giver] = receiverOf[giver];
        m_giverOf[receiverOf[giver]] = giver;
    }
    m_mutual = 0;
    if (m_noMutual)
        for (int giver = 0; giver < m_n; ++giver)
            m_mutual += m_receiverOf[m_receiverOf[giver]] == giver ? 1 : 0;
    m_mutual /= 2;
    m_strict = m_noMutual && m_mutual == 0;
    // A lazy walk (half the steps stand still), so that rosters with two assignments a long forced
    // circle apart do not just alternate between them.
    for (qint64 step = 0; step < steps; ++step) {
        const quint32 kind = random.below(4);
        if (kind == 2)
            chainMove(random);
        else if (kind == 3)
            circleMove(random);
        if (m_noMutual && !m_strict && m_mutual == 0)
            m_strict = true;
    }
    for (int giver = 0; giver < m_n; ++giver)
        receiverOf[giver] = m_receiverOf[giver];
    return !m_noMutual || m_mutual == 0;
}

bool AssignmentWalk::chainMove(DrawRandom& random) {
    const int first = int(random.below(quint32(m_n)));
    if (m_degree[first] < 2)
        return false;
    ++m_stamp;
    m_cycle.clear();
    m_cycle.push_back(first);
    m_mark[first] = m_stamp;
    const int freed = m_receiverOf[first];
    int giver = first;
    for (;;) {
        const int receiver = pickOther(random, giver, m_receiverOf[giver]);
        if (receiver == freed)
            break;
        const int holder = m_giverOf[receiver];
        if (m_mark[holder] == m_stamp || m_degree[holder] < 2)
            return false; // the chain runs into itself or into someone with no other choice
        m_mark[holder] = m_stamp;
        m_cycle.push_back(holder);
        giver = holder;
    }
    rotate(random, int(m_cycle.size()));
    return true;
}

bool AssignmentWalk::circleMove(DrawRandom& random) {
    // k distinct givers in random order pass their receivers one step round: mostly 2 or 3, now and then
    // up to 12, rarely any size.
    const quint32 kind = random.below(64);
    int k = 2;
    if (kind >= 32 && kind < 56)
        k = 3;
    else if (kind >= 56 && kind < 63)
        k = 4 + int(random.below(quint32(qMax(1, qMin(m_n, 12) - 3))));
    else if (kind == 63)
        k = 2 + int(random.below(quint32(m_n - 1)));
    k = qMin(k, m_n);
    // Each giver is checked against the next one's receiver as soon as that one is drawn: a circle that
    // fails anywhere is refused, so stopping at the first failure refuses the same circles.
    ++m_stamp;
    m_cycle.clear();
    while (int(m_cycle.size()) < k) {
        const int giver = int(random.below(quint32(m_n)));
        if (m_mark[giver] == m_stamp)
            continue;
        if (!m_cycle.empty() && !allows(m_cycle.back(), m_receiverOf[giver]))
            return false;
        m_mark[giver] = m_stamp;
        m_cycle.push_back(giver);
    }
    if (!allows(m_cycle.back(), m_receiverOf[m_cycle.front()]))
        return false;
    rotate(random, k);
    return true;
}

int AssignmentWalk::mutualAround(int count) const {
    // Mutual pairs that include one of the circle's givers, each counted once.
    int pairs = 0;
    for (int i = 0; i < count; ++i) {
        const int giver = m_cycle[i];
        const int receiver = m_receiverOf[giver];
        if (m_receiverOf[receiver] == giver && (m_mark[receiver] != m_stamp || receiver > giver))
            ++pairs;
    }
    return pairs;
}

void AssignmentWalk::rotate(DrawRandom& random, int count) {
    // Each giver of the circle takes the next one's receiver; the last takes the first's.
    const int before = m_noMutual ? mutualAround(count) : 0;
    m_saved.resize(count);
    for (int i = 0; i < count; ++i)
        m_saved[i] = m_receiverOf[m_cycle[i]];
    auto apply = [&](bool forward) {
        for (int i = 0; i < count; ++i) {
            const int receiver = forward ? m_saved[(i + 1) % count] : m_saved[i];
            m_receiverOf[m_cycle[i]] = receiver;
            m_giverOf[receiver] = m_cycle[i];
        }
    };
    apply(true);
    if (m_oneCircle) {
        int length = 1;
        for (int v = m_receiverOf[0]; v != 0 && length <= m_n; v = m_receiverOf[v])
            ++length;
        if (length != m_n)
            apply(false);
        return;
    }
    if (!m_noMutual)
        return;
    const int after = mutualAround(count);
    // Without mutual pairs, moves that make one are refused. Before the walk first gets rid of them,
    // a move that adds pairs is kept with chance 1/8 per pair, so it still moves freely but drifts
    // towards none.
    const int change = after - before;
    bool keep = change <= 0;
    if (!keep && !m_strict) {
        keep = true;
        for (int pair = 0; pair < change && keep; ++pair)
            keep = random.below(8) == 0;
    }
    if (keep)
        m_mutual += change;
    else
        apply(false);
}
