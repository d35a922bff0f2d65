#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

class DrawConstraints;
class DrawRandom;

// Exact counting of the valid assignments of a sparse roster, and drawing one of them with equal chances.
// The givers are taken one at a time in an order that keeps few receivers "in play" (allowed to a giver
// already taken and to one still to come); a state is which of those receivers are taken, and each state
// carries how many ways the earlier givers can have reached it. Rings, chains and small groups stay
// narrow however large they are; rosters where too many receivers stay in play at once are left to other
// methods (build() says so).
//
// The counts are whole numbers while they fit in 126 bits. Beyond that (long rings where everyone may
// give to the next two or three have more than 2^126 assignments from about 600 participants on) the
// ways of each state are kept in floating point, scaled per giver so that the largest is 1: drawing
// needs only the ratios between the states before one giver, so every assignment's chance then equals
// the others' up to rounding (isRounded() says so), not exactly.
class FrontierCount {
public:
    using Count = unsigned __int128;
    struct Limits {
        qint64 maxPairs = 4000000; // allowed giver-receiver pairs looked at
        qint64 maxStates = 1 << 19;
        int maxInPlay = 40;  // receivers in play at once
        int wholeBits = 126; // counts that reach 2^wholeBits are kept in floating point
    };

    // False when the roster is too wide, too large or has too many assignments to count here.
    bool build(const DrawConstraints& constraints, const Limits& limits);
    bool build(const DrawConstraints& constraints) { return build(constraints, {}); }
    // The number of valid assignments (after a successful build): exact, or with isRounded() 0 when
    // there are none and 1 when there are some.
    Count total() const { return m_total; }
    // Whether the counts were kept in floating point because they grew past 2^126.
    bool isRounded() const { return m_rounded; }
    // One valid assignment, every one equally likely; total() must be above 0.
    QList<int> draw(DrawRandom& random) const;

    static Count below(DrawRandom& random, Count bound);

private:
    struct Layer {
        std::vector<quint64> masks; // sorted
        std::vector<Count> ways;    // ways to reach each state
        std::vector<double> scaled; // with m_rounded: the ways, divided by the layer's largest
    };
    template <typename Ways> bool forward(const Limits& limits);
    template <typename Ways> Ways waysTo(int layer, quint64 mask) const;
    template <typename Ways> QList<int> drawFrom(DrawRandom& random) const;

    int m_n = 0;
    std::vector<int> m_order;
    std::vector<std::vector<int>> m_allowed; // by giver
    std::vector<int> m_slot;                 // by receiver
    std::vector<quint64> m_closing;          // by position: bits of receivers whose last giver it is
    std::vector<Layer> m_layers;             // state before the giver at each position, and the end
    Count m_total = 0;
    bool m_rounded = false;
};
