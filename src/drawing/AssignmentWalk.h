#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

class DrawConstraints;
class DrawRandom;

// A random walk over valid assignments whose every move is as likely as the move undoing it, so that in
// the long run every valid assignment (without mutual pairs, when asked) is equally likely. After a
// finite number of moves the chances are close to equal, not proven equal.
//
// Two kinds of move: a few givers chosen at random pass their receivers round a circle; and a chain from
// a random giver, who takes another receiver they may give to, whose giver takes another, and so on until
// someone takes the receiver the first giver gave up. The chain's chance is the product over its givers
// of one over their other choices, the same read forwards or backwards, so a long forced circle (everyone
// moving one place along a ring) costs one move.
class AssignmentWalk {
public:
    enum class Rule { Any, NoMutual, OneCircle };
    AssignmentWalk(const DrawConstraints& constraints, Rule rule);

    // Walks `steps` moves from a valid assignment. Without mutual pairs, a start with some first moves
    // towards fewer of them; returns false when it still has some at the end. In one circle, the start
    // must be one and every move that breaks it is undone (checked by going round: O(n) a move).
    bool run(DrawRandom& random, qint64 steps, QList<int>& receiverOf);

private:
    int pickOther(DrawRandom& random, int giver, int current) const;
    bool allows(int giver, int receiver) const;
    bool chainMove(DrawRandom& random);
    bool circleMove(DrawRandom& random);
    void rotate(DrawRandom& random, int count);
    int mutualAround(int count) const;

    const DrawConstraints& m_constraints;
    const bool m_noMutual;
    const bool m_oneCircle;
    const int m_n;
    std::vector<std::vector<int>> m_allowed; // explicit for givers with few choices
    std::vector<int> m_degree;
    std::vector<int> m_receiverOf;
    std::vector<int> m_giverOf;
    std::vector<int> m_cycle; // givers of the proposed circle
    std::vector<int> m_saved; // their receivers before the move
    std::vector<quint64> m_mark;
    quint64 m_stamp = 0;
    int m_mutual = 0;      // mutual pairs in the current assignment
    bool m_strict = false; // refuse any move that leaves a mutual pair
};
