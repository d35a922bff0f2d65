#pragma once

#include <QList>

class DrawConstraints;
class DrawRandom;

// A maximum matching of givers to allowed receivers by Hopcroft-Karp. The allowed pairs are everything
// but the few forbidden ones, so neighbours are found by walking a list of not-yet-reached receivers and
// skipping the forbidden: no phase ever looks at all n * n pairs. Sparse rosters (a few allowed
// receivers each) use augmenting paths over the allowed receivers instead.
class PerfectMatching {
public:
    PerfectMatching(const DrawConstraints& constraints, DrawRandom& random);

    bool isPerfect() const { return m_size == m_n; }
    // receiverOf[giver] (-1 when unmatched).
    const QList<int>& receiverOf() const { return m_receiverOf; }

    // When the matching is not perfect: the givers reachable by alternating paths from the unmatched
    // givers, and the receivers they may give to between them (fewer than the givers).
    struct Shortage {
        QList<int> givers;
        QList<int> receivers;
    };
    Shortage shortage() const;

private:
    // 0 to n - 1 in uniformly random order.
    static QList<int> randomOrder(int n, DrawRandom& random);
    void greedy(DrawRandom& random);
    void augmentSparse(DrawRandom& random);
    bool layer();
    bool augmentFrom(int giver);

    const DrawConstraints& m_constraints;
    int m_n;
    int m_size = 0;
    QList<int> m_receiverOf;
    QList<int> m_giverOf;
    QList<int> m_distance;
    // Receivers of each layer still open for augmenting paths in the current phase (linked lists).
    QList<int> m_layerHead;
    QList<int> m_next;
    QList<int> m_previous;
    QList<int> m_layerOf;
    int m_limit = 0;
};
