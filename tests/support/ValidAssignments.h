/*
 * Checks an assignment, a list giving each giver's receiver by row, and enumerates all that pass.
 * The search itself keeps to allowed receivers and gives no receiver twice; the chosen rule is
 * applied by valid() once an assignment is complete.
 */
#pragma once

#include "drawing/DrawConstraints.h"

#include <QList>

// Checking and listing valid assignments independently of the drawing engine.
namespace ValidAssignments {

enum Rule { Plain, NoMutual, OneCircle };

inline bool valid(const DrawConstraints& constraints, const QList<int>& receiverOf, Rule rule = Plain) {
    const int n = constraints.size();
    if (receiverOf.size() != n)
        return false;
    QList<bool> taken(n, false);
    for (int giver = 0; giver < n; ++giver) {
        const int receiver = receiverOf.value(giver, -1);
        if (receiver < 0 || receiver >= n || taken[receiver] || !constraints.allowed(giver, receiver))
            return false;
        taken[receiver] = true;
    }
    if (rule == NoMutual)
        for (int giver = 0; giver < n; ++giver)
            if (receiverOf[receiverOf[giver]] == giver)
                return false;
    if (rule == OneCircle) {
        int length = 1;
        // The checks above made this a permutation, so the walk from 0 must come back to 0: {1, 2,
        // 0} gives length 3 and passes, {1, 0, 3, 2} gives 2 of 4 and fails.
        for (int v = receiverOf[0]; v != 0; v = receiverOf[v])
            ++length;
        return length == n;
    }
    return true;
}

// Every valid assignment, found depth first over the allowed receivers (rosters with few of them).
inline QList<QList<int>> everyValidAssignment(const DrawConstraints& constraints, Rule rule = Plain) {
    const int n = constraints.size();
    QList<QList<int>> allowed(n);
    for (int giver = 0; giver < n; ++giver)
        allowed[giver] = constraints.allowedReceivers(giver);
    QList<int> receiverOf(n, -1), next(n, 0);
    QList<bool> taken(n, false);
    QList<QList<int>> all;
    int giver = 0;
    while (giver >= 0) {
        if (giver == n) {
            if (valid(constraints, receiverOf, rule))
                all.append(receiverOf);
            --giver;
            continue;
        }
        // Coming back to a giver first frees its previous receiver; next[giver] already points
        // past it. With allowed lists {1, 2}, {0, 2}, {0, 1}, giver 1 drops 0 for 2 because giver
        // 2 found nothing free, which yields {1, 2, 0}.
        if (receiverOf[giver] >= 0)
            taken[receiverOf[giver]] = false;
        receiverOf[giver] = -1;
        while (next[giver] < allowed[giver].size() && taken[allowed[giver][next[giver]]])
            ++next[giver];
        if (next[giver] == allowed[giver].size()) {
            // Rewound, so that this giver tries its whole list again after an earlier one has
            // changed.
            next[giver] = 0;
            --giver;
            continue;
        }
        receiverOf[giver] = allowed[giver][next[giver]++];
        taken[receiverOf[giver]] = true;
        ++giver;
    }
    return all;
}

} // namespace ValidAssignments
