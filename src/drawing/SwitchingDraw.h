#pragma once

#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <vector>

class DrawConstraints;
class DrawRandom;

// Exact drawing for rosters where every giver excludes few receivers and every receiver is excluded by
// few givers (households, a few extra exclusions). A uniform shuffle has some forbidden pairs, about as
// many as a giver excludes on average; instead of shuffling again until a shuffle has none, each one is
// switched away: the giver with the forbidden receiver takes the receiver of a second giver, who takes
// that of a third, who takes the forbidden one. Rejections keep it exact: a switching is chosen among
// all i, j, l and refused unless it removes exactly that one forbidden pair, and the result is kept with
// a chance that evens out how many switchings lead to it (so each assignment with one forbidden pair
// fewer is equally likely again). A refused attempt starts over with a new shuffle. On large rosters
// almost every attempt succeeds, so a drawing costs about one shuffle.
class SwitchingDraw {
public:
    explicit SwitchingDraw(const DrawConstraints& constraints);

    // How likely one attempt is to succeed, estimated from the roster's shape (0: switchings are of no
    // use here).
    double acceptance() const { return m_acceptance; }
    // One attempt (only where acceptance() > 0): true with a uniformly chosen valid assignment in
    // receiverOf, false if it was refused. Attempts may follow each other as often as wanted.
    bool attempt(DrawRandom& random, QList<int>& receiverOf);

private:
    bool finish(DrawRandom& random, QList<int>& receiverOf);
    void gatherExcluders();
    const std::vector<int>& excluders(int receiver) const { return m_excluders[m_slot[receiver] - 1]; }
    qint64 pairsLowerBound(int forbidden) const;
    qint64 choicesLowerBound(int forbidden) const;

    const DrawConstraints& m_constraints;
    int m_n = 0;
    qint64 m_excluded = 0; // forbidden pairs, own numbers included
    int m_mostExcludedBy = 0;
    int m_mostExcluding = 0;
    int m_maxForbidden = 0; // most forbidden pairs an attempt goes on with
    double m_acceptance = 0;

    QList<int> m_receivers;
    std::vector<int> m_giverOf;
    std::vector<int> m_forbidden;  // givers whose receiver is forbidden
    std::vector<uint8_t> m_marked; // per giver: in m_forbidden
    std::vector<uint8_t> m_slot;   // per receiver: 1 + its place in m_excluders, 0 when not wanted
    std::vector<std::vector<int>> m_excluders; // who excludes each wanted receiver
    std::vector<int> m_wanted;                 // receivers with a slot
    std::vector<int> m_second, m_third;        // the other two givers of each switching
    std::vector<int> m_union;
};
