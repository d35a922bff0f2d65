#pragma once

#include <QList>
#include <QtGlobal>

class DrawConstraints;
class DrawRandom;

// Draws an assignment in which every giver gives to exactly one receiver, nobody to themselves and
// nobody to anyone they exclude. Asked for, also: nobody gives to the one who gives to them, or everyone
// forms one single circle. The result says which method produced it: the exact methods give every valid
// assignment the same chance; the walks come close to that but do not prove it. Every result is checked
// against the rules before it is handed on. The engine gives up only when no valid assignment exists, or
// (for the extra rules) none was found within a named time, or what it found failed that check; it says
// why, and says "none exists" only when it has proved it.
class DrawingEngine {
public:
    enum class Method {
        None,
        Counting,        // exact: valid assignments counted over the receivers in play (sparse rosters)
        Rejection,       // exact: uniform shuffles until one is valid
        MatchingWalk,    // approximate: a perfect matching, mixed by a random walk over valid assignments
        CircleCounting,  // exact: circles counted over subsets of participants (small rosters)
        CircleRejection, // exact: uniform random circles until one is valid
        CircleWalk,      // approximate: a circle found by search, mixed by a random walk over circles
        RoundedCounting, // counted as Counting, in floating point where the counts grow too large for
                         // whole numbers: equal chances up to rounding (a relative 2^-52 per giver), not
                         // proven exactly equal
        Switching,       // exact: one uniform shuffle, its few forbidden pairs switched away with rejections
    };
    // Whether every valid assignment had exactly the same chance.
    static bool isExact(Method method) {
        return method == Method::Counting || method == Method::Rejection || method == Method::Switching ||
               method == Method::CircleCounting || method == Method::CircleRejection;
    }

    enum class Obstacle {
        None,
        GiverWithoutReceiver, // someone may give to nobody
        ReceiverWithoutGiver, // nobody may give to someone
        Shortage,             // a group may between them give only to fewer others than they are
        OnlyTwo,              // two participants can only give to each other (no mutual pairs / one circle)
        MutualPair,           // two participants may give only to each other
        MutualUnavoidable,    // proved: every valid assignment has a mutual pair
        ClosedGroup,          // a group may give only among themselves (one circle)
        UnreachedGroup,       // only the group itself may give to its members (one circle)
        NoCircle,             // proved: no single circle respects the exclusions
        NotFoundInTime,       // the search for the extra rules ran out of time; one may still exist
        FailedCheck,          // what was found broke a rule (and so did the walk's second try, if any)
    };

    struct Options {
        int countingLimit = 1 << 20;     // rosters up to this size may be counted exactly (0: never)
        qint64 rejectionTries = 1000000; // shuffles before other methods take over (0: none)
        int switchingFrom = 64; // rosters from this size are drawn by switchings where that costs less
                                // than shuffling alone (0: wherever switchings work at all)
        qint64 rejectionWork =
            -1;                 // shuffle steps before other methods take over (-1: 64 per giver + 100,000)
        qint64 walkSteps = -1;  // moves of the random walks (-1: 100 per giver + 20,000)
        bool oneCircle = false; // everyone in one single circle
        bool noMutual = false;  // nobody gives to the one who gives to them
        qint64 searchMs = 2000; // time for the search for a circle or a drawing without mutual pairs
    };

    struct Result {
        bool ok = false;
        Method method = Method::None;
        QList<int> receiverOf; // 0-based receiver per 0-based giver
        Obstacle obstacle = Obstacle::None;
        QList<int> givers;    // who is stuck (with ReceiverWithoutGiver: the receiver; groups: the members)
        QList<int> receivers; // whom the stuck givers may give to between them
        qint64 searchMs = 0;  // with NotFoundInTime: how long was searched
    };

    // What drawing a roster showed that holds for every later drawing of the same roster (the same
    // constraints), kept by whoever draws one roster again and again so that work found useless is not
    // repeated. Only what does not depend on chance is kept: a drawing with a memory has the same chances
    // as one without.
    struct Memory {
        quint64 roster = 0;         // DrawConstraints::fingerprint() of the roster it tells about
        bool countingFails = false; // too wide to count (FrontierCount::build refuses it)
    };

    // Every result with ok set has passed follows(); a result that fails it is never handed on.
    static Result draw(const DrawConstraints& constraints, DrawRandom& random, const Options& options,
                       Memory& memory);
    static Result draw(const DrawConstraints& constraints, DrawRandom& random, const Options& options) {
        Memory memory;
        return draw(constraints, random, options, memory);
    }
    static Result draw(const DrawConstraints& constraints, DrawRandom& random) {
        return draw(constraints, random, {});
    }

    // Whether receiverOf is a drawing by the rules, checked in O(n) lookups: everyone gives to one
    // receiver and everyone receives once, nobody gives to themselves or to anyone they exclude, and, as
    // the options ask, nobody gives to their own giver and everyone forms one single circle.
    static bool follows(const DrawConstraints& constraints, const Options& options,
                        const QList<int>& receiverOf);

private:
    struct Budget {
        qint64 tries;
        qint64 work;
    };
    static Result drawOnce(const DrawConstraints& constraints, DrawRandom& random, const Options& options,
                           Memory& memory);
    static bool switchings(const DrawConstraints& constraints, DrawRandom& random, const Options& options,
                           double shuffles, Budget& budget, Result& result);
    static bool shuffle(const DrawConstraints& constraints, DrawRandom& random, qint64 tries, Budget& budget,
                        bool noMutual, Result& result);
    static bool quickObstacle(const DrawConstraints& constraints, const Options& options, Result& result);
    static Result drawCircle(const DrawConstraints& constraints, DrawRandom& random, const Options& options);
    static qint64 walkSteps(const Options& options, int n) {
        return options.walkSteps >= 0 ? options.walkSteps : 100LL * n + 20000;
    }
};
