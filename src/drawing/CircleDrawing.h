#pragma once

#include <QList>
#include <QtGlobal>

class DrawConstraints;
class DrawRandom;

// Drawings in which everyone forms one single circle (A gives to B, B to C, ..., back to A). As with
// every drawing, receiverOf[giver] is the receiver; here following it from anyone visits everyone.
namespace CircleDrawing {

// Exact: uniform random circles (Sattolo's shuffle) until one respects the exclusions. False when none
// was found within the tries or the work (shuffle steps) allowed.
bool shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64& tries, qint64& work,
             QList<int>& receiverOf);

// Exact: counts the circles over subsets of participants and draws one with equal chances. Only for up
// to CountingLimit participants; sets `none` when no circle exists.
constexpr int CountingLimit = 16;
bool count(const DrawConstraints& constraints, DrawRandom& random, QList<int>& receiverOf, bool& none);

// Participants who may give only to one another (closed = true), or whom nobody else may give to
// (closed = false): either way no circle takes in everyone. Empty when everyone can reach everyone.
struct Split {
    QList<int> group;
    bool closed = true;
};
Split split(const DrawConstraints& constraints);

// Finds some circle: joins the circles of a valid assignment two at a time, then searches depth first.
// The search is exhaustive for small rosters; `proven` is set when it ran to the end without finding one.
bool find(const DrawConstraints& constraints, DrawRandom& random, const QList<int>& start, qint64 searchMs,
          QList<int>& receiverOf, bool& proven);

// A random walk over circles whose every move is as likely as the move back. Close to equal chances after
// many steps, not proven equal.
void walk(const DrawConstraints& constraints, DrawRandom& random, qint64 steps, QList<int>& receiverOf);

} // namespace CircleDrawing
