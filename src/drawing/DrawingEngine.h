#pragma once

#include <QList>
#include <QtGlobal>

class DrawConstraints;
class DrawRandom;

// Draws an assignment in which every giver gives to exactly one receiver, nobody to themselves and
// nobody to anyone they exclude, with every valid assignment equally likely. It gives up only when no
// valid assignment exists, and then says why.
class DrawingEngine {
public:
    // The way a drawing was produced.
    enum class Method {
        None,
        Counting,     // exact: completions counted over subsets of receivers (small rosters)
        Rejection,    // exact: uniform shuffles until one is valid
        MatchingWalk, // a perfect matching, mixed by a random walk over valid assignments
    };

    enum class Obstacle {
        None,
        GiverWithoutReceiver, // someone may give to nobody
        ReceiverWithoutGiver, // nobody may give to someone
        Shortage,             // a group may between them give only to fewer others than they are
    };

    struct Options {
        int countingLimit = 20;          // rosters up to this size are counted exactly
        qint64 rejectionTries = 1000000; // shuffles before the walk takes over
        qint64 rejectionWork = -1; // shuffle steps before the walk takes over (-1: 64 per giver + 100,000)
        qint64 walkSteps = -1;     // moves of the random walk (-1: 200 per giver + 20,000)
    };

    struct Result {
        bool ok = false;
        Method method = Method::None;
        QList<int> receiverOf; // 0-based receiver per 0-based giver
        Obstacle obstacle = Obstacle::None;
        QList<int> givers;    // who is stuck (with ReceiverWithoutGiver: the receiver)
        QList<int> receivers; // whom the stuck givers may give to between them
    };

    static Result draw(const DrawConstraints& constraints, DrawRandom& random, const Options& options);
    static Result draw(const DrawConstraints& constraints, DrawRandom& random) {
        return draw(constraints, random, {});
    }

private:
    static bool count(const DrawConstraints& constraints, DrawRandom& random, Result& result);
    struct Budget {
        qint64 tries;
        qint64 work;
    };
    static bool shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64 tries, Budget& budget,
                        Result& result);
    static void walk(const DrawConstraints& constraints, DrawRandom& random, qint64 steps,
                     QList<int>& receiverOf);
    static bool quickObstacle(const DrawConstraints& constraints, Result& result);
};
