#include "SwitchingDraw.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr int MostForbiddenPairs = 80; // three receivers wanted per pair must fit a byte's slots
}

SwitchingDraw::SwitchingDraw(const DrawConstraints& constraints)
    : m_constraints(constraints), m_n(constraints.size()) {
    const int n = m_n;
    if (n < 8)
        return;
    m_excluded = constraints.forbiddenPairs();
    m_mostExcluding = constraints.mostExcluding();
    m_mostExcludedBy = constraints.mostExcludedBy();

    // A uniform shuffle has about `perGiver` forbidden pairs. Attempts with far more than that are
    // refused at once; the bounds the rejections use must stay positive up to the most allowed.
    const double perGiver = double(m_excluded) / n;
    m_maxForbidden = std::min(MostForbiddenPairs, int(perGiver + 6 * std::sqrt(perGiver) + 10));
    while (m_maxForbidden > 0 &&
           (pairsLowerBound(m_maxForbidden - 1) < 1 || choicesLowerBound(m_maxForbidden - 1) < 1))
        --m_maxForbidden;
    if (m_maxForbidden < 1)
        return;

    // The chance that an attempt gets through, estimated: the forbidden pairs of a shuffle are about
    // Poisson distributed; each switching must find its second and third givers free and allowed, and
    // is kept with the ratio of the bounds to typical counts.
    double acceptance = 0;
    double poisson = std::exp(-perGiver);
    double through = 1; // the chance that all `count` switchings are kept
    for (int count = 0; count <= m_maxForbidden && (count <= perGiver || poisson > 1e-9); ++count) {
        if (count > 0) {
            const int left = count - 1;
            const double choose = 1 - (2.0 * count + 1 + 3 * perGiver) / n;
            const double pairs = double(pairsLowerBound(left)) / (double(m_excluded) - left * 2 * perGiver);
            const double choices = double(choicesLowerBound(left)) / (n - left - 2 - 2 * perGiver);
            through *=
                std::clamp(choose, 0.0, 1.0) * std::clamp(pairs, 0.0, 1.0) * std::clamp(choices, 0.0, 1.0);
        }
        acceptance += poisson * through;
        poisson *= perGiver / (count + 1);
    }
    m_acceptance = acceptance;

    m_receivers.resize(n);
    std::iota(m_receivers.begin(), m_receivers.end(), 0);
    m_giverOf.resize(n);
    m_marked.assign(n, 0);
    m_slot.assign(n, 0);
}

qint64 SwitchingDraw::pairsLowerBound(int forbidden) const {
    return m_excluded - qint64(forbidden) * (m_mostExcluding + m_mostExcludedBy);
}

qint64 SwitchingDraw::choicesLowerBound(int forbidden) const {
    return qint64(m_n) - forbidden - 2 - m_mostExcludedBy - m_mostExcluding;
}

bool SwitchingDraw::attempt(DrawRandom& random, QList<int>& receiverOf) {
    const int n = m_n;
    int* const receivers = m_receivers.data();
    m_forbidden.clear();
    for (int giver = 0; giver < n; ++giver) {
        const int pick = giver + int(random.below(quint32(n - giver)));
        std::swap(receivers[giver], receivers[pick]);
        if (!m_constraints.allowed(giver, receivers[giver])) {
            if (int(m_forbidden.size()) == m_maxForbidden)
                return false; // far more than usual: refused whatever the rest would be
            m_forbidden.push_back(giver);
        }
    }
    if (m_forbidden.empty()) {
        receiverOf = m_receivers;
        return true;
    }
    const bool done = finish(random, receiverOf);
    for (int giver : m_forbidden)
        m_marked[giver] = 0;
    for (int receiver : m_wanted)
        m_slot[receiver] = 0;
    return done;
}

bool SwitchingDraw::finish(DrawRandom& random, QList<int>& receiverOf) {
    const int n = m_n;
    int* const receivers = m_receivers.data();
    const int count = int(m_forbidden.size());
    // The second and third givers of every switching are drawn first (they do not depend on the
    // state), so the few receivers whose excluders are needed are known before the one pass that
    // finds them: those of the forbidden givers and those the switchings can move.
    m_second.resize(count);
    m_third.resize(count);
    for (int step = 0; step < count; ++step) {
        m_second[step] = int(random.below(quint32(n)));
        m_third[step] = int(random.below(quint32(n)));
    }
    m_wanted.clear();
    auto want = [&](int receiver) {
        if (m_slot[receiver] == 0) {
            m_wanted.push_back(receiver);
            m_slot[receiver] = uint8_t(m_wanted.size());
        }
    };
    for (int giver : m_forbidden)
        want(receivers[giver]);
    for (int step = 0; step < count; ++step) {
        want(receivers[m_second[step]]);
        want(receivers[m_third[step]]);
    }
    gatherExcluders();
    for (int giver = 0; giver < n; ++giver)
        m_giverOf[receivers[giver]] = giver;
    for (int giver : m_forbidden)
        m_marked[giver] = 1;

    for (int step = 0; step < count; ++step) {
        // Forward: one of the forbidden pairs at random, second and third givers among all.
        const int index = int(random.below(quint32(m_forbidden.size())));
        const int first = m_forbidden[index];
        const int second = m_second[step];
        const int third = m_third[step];
        if (second == first || third == first || second == third || m_marked[second] || m_marked[third])
            return false;
        const int firstReceiver = receivers[first];
        const int secondReceiver = receivers[second];
        const int thirdReceiver = receivers[third];
        if (!m_constraints.allowed(first, secondReceiver) || !m_constraints.allowed(second, thirdReceiver) ||
            !m_constraints.allowed(third, firstReceiver))
            return false;
        receivers[first] = secondReceiver;
        receivers[second] = thirdReceiver;
        receivers[third] = firstReceiver;
        m_giverOf[secondReceiver] = first;
        m_giverOf[thirdReceiver] = second;
        m_giverOf[firstReceiver] = third;
        m_forbidden[index] = m_forbidden.back();
        m_forbidden.pop_back();
        m_marked[first] = 0;
        const int left = int(m_forbidden.size());

        // Backward: how many switchings lead to this assignment. First the pairs (first, third) that
        // could be made forbidden again: third's receiver is one first excludes, both free of forbidden
        // pairs.
        qint64 pairs = m_excluded;
        for (int giver : m_forbidden) {
            pairs -= m_constraints.forbiddenCount(giver);
            for (int excluder : excluders(receivers[giver]))
                pairs -= m_marked[excluder] ? 0 : 1;
        }
        // Then the second givers for this pair: free, other than both, allowed first's receiver, and
        // holding a receiver third may take.
        m_union.clear();
        for (int excluder : excluders(receivers[first]))
            m_union.push_back(excluder);
        for (const int* receiver = m_constraints.forbiddenBegin(third);
             receiver != m_constraints.forbiddenEnd(third); ++receiver)
            m_union.push_back(m_giverOf[*receiver]);
        std::sort(m_union.begin(), m_union.end());
        m_union.erase(std::unique(m_union.begin(), m_union.end()), m_union.end());
        qint64 choices = qint64(n) - left - 2;
        for (int giver : m_union)
            choices -= (m_marked[giver] || giver == first || giver == third) ? 0 : 1;
        // Kept with the chance that makes every assignment with `left` forbidden pairs equally likely.
        const quint64 bound = quint64(pairsLowerBound(left)) * quint64(choicesLowerBound(left));
        if (random.below64(quint64(pairs) * quint64(choices)) >= bound)
            return false;
    }
    receiverOf = m_receivers;
    return true;
}

void SwitchingDraw::gatherExcluders() {
    if (m_excluders.size() < m_wanted.size())
        m_excluders.resize(m_wanted.size());
    for (size_t slot = 0; slot < m_wanted.size(); ++slot)
        m_excluders[slot].clear();
    // One pass over all exclusions; the giver is looked up only for the few that name a wanted receiver.
    const int* const begin = m_constraints.forbiddenBegin(0);
    const int* const end = m_constraints.forbiddenEnd(m_n - 1);
    int giver = 0;
    for (const int* receiver = begin; receiver != end; ++receiver) {
        if (const int slot = m_slot[*receiver]) {
            while (m_constraints.forbiddenEnd(giver) <= receiver)
                ++giver;
            m_excluders[slot - 1].push_back(giver);
        }
    }
}
