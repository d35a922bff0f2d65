/*
 * Tests the drawing of receivers for givers at three levels: the engine and its counting, the
 * constraints read from lists or from a roster, and the menu action that runs a drawing in a
 * window. Most tests are table-driven: a _data slot fills rows, and the slot of the same name
 * fetches each row, builds the constraints, draws with a fixed seed and checks the result with
 * valid(), which is separate from the engine. The fairness tests share expectFairDrawing(), which
 * enumerates the valid assignments and compares how often each comes up. The window tests trigger
 * the action and then read the roster, the status texts and the recorded prompts. The two drawing
 * rules live in saved settings, so the test that ticks them has to untick them again.
 */
#include "common/BusyCursor.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "drawing/DrawingFlow.h"
#include "drawing/FrontierCount.h"
#include "roster/ExclusionList.h"
#include "roster/Roster.h"
#include "support/DrawShapes.h"
#include "support/TestMain.h"
#include "support/ValidAssignments.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

using Lists = QList<QList<int>>; // forbidden receivers per giver, 0-based, self implied
using Method = DrawingEngine::Method;
// The types are declared to Qt's meta-type system because the tables below carry them as column
// values.
Q_DECLARE_METATYPE(Lists)
Q_DECLARE_METATYPE(DrawingEngine::Obstacle)

namespace {
using DrawShapes::households;
using DrawShapes::ring;
using ValidAssignments::everyValidAssignment;
using ValidAssignments::Rule;
using ValidAssignments::valid;
using enum ValidAssignments::Rule;

// Shares one int column with the Method values, so it must differ from each of them. In forced()
// it matches no case, and tests compare against it to skip checks that need a known method.
constexpr int AnyMethod = -1;

// Options that make the engine use one method (AnyMethod: the defaults).
DrawingEngine::Options forced(int method) {
    // A method is forced by taking the budget away from its rivals, not by naming it to the
    // engine. The engine may therefore still choose another one, which is why callers check
    // result.method. The circle methods share their cases with the plain ones: options.oneCircle
    // is left for the caller to set.
    DrawingEngine::Options options;
    switch (Method(method)) {
    case Method::Counting:
    case Method::CircleCounting:
        // Without any shuffling tries the engine moves on to counting, whose limit stays at its
        // default.
        options.rejectionTries = 0;
        break;
    case Method::Rejection:
    case Method::CircleRejection:
        // Counting is ruled out, the work allowance is raised to 2^40 so that it does not cut
        // shuffling short, and the threshold for switchings is put out of reach. Shuffling can
        // still give way to the walk: outcomes() accepts that from 40 participants on.
        options.countingLimit = 0;
        options.rejectionWork = 1LL << 40;
        options.switchingFrom = std::numeric_limits<int>::max();
        break;
    case Method::Switching:
        // Differs from the shuffling case only in the threshold: 0 lets switchings start at any
        // size.
        options.countingLimit = 0;
        options.rejectionWork = 1LL << 40;
        options.switchingFrom = 0;
        break;
    case Method::MatchingWalk:
    case Method::CircleWalk:
        // With both counting and shuffling switched off, the walk is what remains.
        options.countingLimit = 0;
        options.rejectionTries = 0;
        break;
    // AnyMethod arrives here and keeps the defaults. So would RoundedCounting, which has no case
    // of its own; its tests reach it through the size of the roster or through FrontierCount
    // directly.
    default:
        break;
    }
    return options;
}
// For tests that hold a Method. The int overload serves the table columns, which may also hold
// AnyMethod.
DrawingEngine::Options forced(Method method) {
    return forced(int(method));
}

// How drawings are told apart: each assignment alone, or grouped by what `ClassOf` returns for it.
using ClassOf = std::function<QList<int>(const QList<int>&)>;

// Draws `perClass` assignments for every class (at least `leastDraws`), each valid by `rule`, and checks
// that they fall into each class as often as the valid assignments do: the chi-square statistic must stay
// within five standard deviations of its expectation. Without `classOf` every assignment is a class of
// its own, and each must come up.
void expectFairDrawing(const DrawConstraints& constraints, Rule rule, qint64 perClass,
                       const std::function<QList<int>()>& draw, const ClassOf& classOf = {},
                       qint64 leastDraws = 0) {
    // The full enumeration supplies the expected shares, so the constraints must leave few enough
    // assignments to list, through either a small roster or a sparse one.
    const QList<QList<int>> all = everyValidAssignment(constraints, rule);
    // Without a valid assignment df would be -1 further down and the bound not a number, so the
    // check stops here with a plain failure.
    QVERIFY(!all.isEmpty());
    const auto group = [&](const QList<int>& assignment) {
        return classOf ? classOf(assignment) : assignment;
    };
    // Counts the valid assignments in each class. Classes need not be equally large: one holding 3
    // of 300 assignments is expected in 1% of the drawings.
    QHash<QList<int>, int> expected;
    for (const QList<int>& assignment : all)
        ++expected[group(assignment)];
    // For the 44 derangements of 5 at 60 per class this gives 2640 drawings. leastDraws matters
    // where there are very few classes.
    const qint64 draws = qMax(leastDraws, qint64(expected.size()) * perClass);
    QHash<QList<int>, int> seen;
    for (qint64 i = 0; i < draws; ++i) {
        const QList<int> drawn = draw();
        // A failed check returns from this helper only, not from the test that called it, so the
        // caller's remaining checks still run.
        QVERIFY(valid(constraints, drawn, rule));
        ++seen[group(drawn)];
    }
    // Each key in seen has passed valid(), so equal sizes mean that no valid assignment is
    // missing. Grouped drawings skip this; a missing class shows up only in the statistic.
    if (!classOf)
        QCOMPARE(seen.size(), all.size());
    double chiSquare = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The drawings are shared out by class size: 2640 drawings over 44 single assignments give
        // a mean of 60, and a class seen 70 times then adds 100 / 60, about 1.67.
        const double mean = double(draws) * it.value() / all.size();
        // value() gives 0 for a class that did not come up, which adds its whole mean to the
        // statistic.
        const double difference = seen.value(it.key()) - mean;
        chiSquare += difference * difference / mean;
    }
    // One less than the number of classes, because the counts must add up to the number of
    // drawings. For 44 classes the bound is 43 + 5 * sqrt(86) + 5, about 94.4. The last 5 matters
    // for few classes: with two, the bound is about 13.1.
    const double df = double(expected.size() - 1);
    QVERIFY2(chiSquare < df + 5 * std::sqrt(2 * df) + 5,
             qPrintable(QStringLiteral("chi-square %1 for %2 classes of %3 assignments")
                            .arg(chiSquare)
                            .arg(expected.size())
                            .arg(all.size())));
}

// Records the pointer the drawing shows.
struct PointerLog : CursorHost {
    // Starts with Normal so that currentPointer() has an entry to return before the first change.
    // Expected sequences must therefore begin with that Normal.
    QList<Pointer> shown{Normal};
    Pointer currentPointer() const override { return shown.back(); }
    void setPointer(Pointer pointer) override { shown.append(pointer); }
};
} // namespace

// Qt Test runs the private slots in order, calling a _data slot first and then its partner once
// for each row. The class has no fields, so what passes from one test to the next does so outside
// it, through the saved settings.
class TestDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The last two columns are the sizes of result.givers and result.receivers, which name who is
    // stuck. They are compared only when the drawing fails, so rows with O::None carry 0 in both.
    void outcomes_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<DrawingEngine::Obstacle>("obstacle");
        QTest::addColumn<int>("stuckGivers");
        QTest::addColumn<int>("theirReceivers");
        using O = DrawingEngine::Obstacle;
        // Participants 1 to 6 exclude 0, and 0 is implicitly barred from itself, so nobody is left
        // to give to it.
        Lists everyoneExcludesZero(7);
        for (int giver = 1; giver < 7; ++giver)
            everyoneExcludesZero[giver] = {0};
        QTest::newRow("one participant") << Lists(1) << O::GiverWithoutReceiver << 1 << 0;
        QTest::newRow("two, one excluding the other") << Lists{{1}, {}} << O::GiverWithoutReceiver << 1 << 0;
        // The six may not give to each other, which leaves them the four single participants: 6
        // givers for 4 receivers, although each of them alone still has a choice.
        QTest::newRow("household of 6 in 10") << households({6, 1, 1, 1, 1}) << O::Shortage << 6 << 4;
        QTest::newRow("one excludes everyone")
            << Lists{{1, 2, 3, 4}, {}, {}, {}, {}} << O::GiverWithoutReceiver << 1 << 0;
        QTest::newRow("everyone excludes one") << everyoneExcludesZero << O::ReceiverWithoutGiver << 1 << 0;
        // Giver 0 then excludes 1 to 10 and can give only to 11. That is still a receiver, so the
        // obstacle to report is participant 10, whom nobody may give to, and not the giver with
        // the long list.
        Lists everyoneExcludesTen(12, QList<int>{10});
        everyoneExcludesTen[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("everyone excludes one, the first many")
            << everyoneExcludesTen << O::ReceiverWithoutGiver << 1 << 0;
        QTest::newRow("two free") << Lists(2) << O::None << 0 << 0;
        QTest::newRow("one way chain") << Lists{{1}, {2}, {}} << O::None << 0 << 0;
        QTest::newRow("households of 3 and 4") << households({3, 4, 3, 4, 4}) << O::None << 0 << 0;
        QTest::newRow("ring of 6") << ring(6) << O::None << 0 << 0;
        QTest::newRow("ring of 40") << ring(40) << O::None << 0 << 0;
    }
    void outcomes() {
        QFETCH(Lists, forbidden);
        QFETCH(DrawingEngine::Obstacle, obstacle);
        QFETCH(int, stuckGivers);
        QFETCH(int, theirReceivers);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        // The obstacle and the people it names must be the same whichever method was asked for.
        for (Method method : {Method::Counting, Method::Rejection, Method::MatchingWalk}) {
            // A fresh generator for each method keeps its result independent of how many numbers
            // the previous method used.
            DrawRandom random(7);
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, forced(method));
            QCOMPARE(result.ok, obstacle == DrawingEngine::Obstacle::None);
            QCOMPARE(result.obstacle, obstacle);
            if (result.ok) {
                QVERIFY(valid(constraints, result.receiverOf));
                // Shuffling is left out where it could not succeed within its budget.
                QVERIFY(result.method == method ||
                        (method == Method::Rejection && result.method == Method::MatchingWalk &&
                         constraints.size() >= 40));
            } else {
                // Only the sizes are compared here; the wording built from these lists is tested
                // in optionsFeasibility().
                QCOMPARE(result.givers.size(), stuckGivers);
                // For this obstacle result.givers holds the receiver nobody may give to, not a
                // giver. The loop confirms it by asking whether any giver is allowed that index.
                if (obstacle == DrawingEngine::Obstacle::ReceiverWithoutGiver)
                    for (int giver = 0; giver < constraints.size(); ++giver)
                        QVERIFY(!constraints.allowed(giver, result.givers.front()));
                QCOMPARE(result.receivers.size(), theirReceivers);
            }
        }
    }

    // With a single valid assignment the outcome cannot depend on the seed, so a method that
    // leaves the constraints or loses a choice fails at once.
    void onlyAssignmentComesOutEveryTime() {
        // 1 excludes 2 and 2 excludes 3: only 1 -> 3, 2 -> 1, 3 -> 2 is valid.
        const DrawConstraints constraints = DrawConstraints::fromLists({{1}, {2}, {}});
        for (Method method : {Method::Counting, Method::Rejection, Method::MatchingWalk})
            for (quint64 seed = 1; seed <= 30; ++seed) {
                // The expected list is 0-based: giver 0 gives to 2, giver 1 to 0 and giver 2 to 1.
                DrawRandom random(seed);
                QCOMPARE(DrawingEngine::draw(constraints, random, forced(method)).receiverOf,
                         (QList<int>{2, 0, 1}));
            }
    }

    void validAtEverySize() {
        for (int n : {21, 300, 3000}) {
            // Seeded with the size, so each size gets the same households and extra exclusions in
            // every run.
            DrawRandom shape(n);
            QList<int> sizes;
            for (int total = 0; total < n;) {
                // Household sizes run from 1 to 4, and the last one is cut to what is left. With n
                // = 21 and 19 placed, a draw of 4 becomes 2, so the sizes add up to exactly n.
                const int size = qMin(n - total, 1 + int(shape.below(4)));
                sizes.append(size);
                total += size;
            }
            Lists lists = households(sizes);
            // About one giver in twenty gets an extra exclusion. It may repeat someone already on
            // the list or name the giver, so fromLists() is also fed duplicates and unsorted
            // lists.
            for (int giver = 0; giver < n; ++giver)
                if (shape.below(20) == 0)
                    lists[giver].append(int(shape.below(quint32(n))));
            const DrawConstraints constraints = DrawConstraints::fromLists(lists);
            for (quint64 seed = 1; seed <= 20; ++seed) {
                // Mixes seed and size so that the twenty drawings of one roster start from
                // different numbers: 998, 1975 and so on for n = 21.
                DrawRandom random(seed * 977 + n);
                const DrawingEngine::Result result = DrawingEngine::draw(constraints, random);
                QVERIFY2(result.ok, qPrintable(QString::number(n)));
                QVERIFY(valid(constraints, result.receiverOf));
            }
        }
    }

    // Every valid assignment comes up equally often, whichever way the engine draws: small rosters by
    // every method, and sparse rosters above 20 (rings where each may give only to the next two or three,
    // random rosters where each may give to two to four others) with the default options and with the
    // walk. The chi-square statistic must stay within five standard deviations of its expectation.
    void fairness_data() {
        // Rule and method travel as int; the method column also has to hold AnyMethod.
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("perAssignment");
        // One roster with the methods it is tried with. The loop at the end turns each method into
        // a table row of its own.
        struct Row {
            QByteArray name;
            Lists lists;
            Rule rule;
            QList<int> methods;
            int per; // drawings per valid assignment
        };
        const int counting = int(Method::Counting), rejection = int(Method::Rejection),
                  walk = int(Method::MatchingWalk), switching = int(Method::Switching);
        const int circleCounting = int(Method::CircleCounting),
                  circleRejection = int(Method::CircleRejection), circleWalk = int(Method::CircleWalk);
        // Some rosters appear twice so that the walk can use fewer drawings: each one costs 2000
        // steps in fairness(), so 44 derangements at 20 each already take 1.76 million steps.
        QList<Row> rosters{
            {"derangements of 5", Lists(5), Plain, {counting, rejection}, 60},
            {"derangements of 5 (walk)", Lists(5), Plain, {walk}, 20},
            // Switchings: up to three forbidden pairs switched away in one drawing.
            {"five households of 2", households({2, 2, 2, 2, 2}), Plain, {switching}, 40},

            {"two households of 3", households({3, 3}), Plain, {counting, rejection, walk}, 40},
            {"households of 2, 2, 3", households({2, 2, 3}), Plain, {counting, rejection}, 30},
            {"households of 2, 2, 3 (walk)", households({2, 2, 3}), Plain, {walk}, 8},
            {"nine in three households", households({3, 3, 3}), Plain, {counting, rejection}, 12},
            {"ring of 6", ring(6), Plain, {counting, rejection, walk}, 60},
            {"derangements of 6 without mutual pairs", Lists(6), NoMutual, {AnyMethod, counting, walk}, 30},
            {"households of 2, 2, 3 without mutual pairs",
             households({2, 2, 3}),
             NoMutual,
             {AnyMethod, counting, walk},
             30},
            {"one circle of 6", Lists(6), OneCircle, {circleCounting, circleRejection, circleWalk}, 30},
            {"one circle of households 2, 2, 3",
             households({2, 2, 3}),
             OneCircle,
             {circleCounting, circleRejection, circleWalk},
             30},
            {"one circle, ring of 7 reaching 3", ring(7, 3), OneCircle, {AnyMethod, circleWalk}, 30},
        };
        // Only two assignments fit such a ring: if one giver gives to the next place, the giver
        // before cannot reach past them and must do the same, and so on all round. Hence the high
        // count of 300, which makes 600 drawings.
        for (int n : {21, 25, 32, 40})
            rosters.append({"ring of " + QByteArray::number(n) + " reaching 2",
                            ring(n, 2),
                            Plain,
                            {AnyMethod, walk},
                            300});
        // These rings have far more than 300 assignments, so fairness() groups them by three
        // givers with three possible receivers each. That makes at most 27 classes, or 1080
        // drawings at 40 per class.
        for (int n : {21, 24})
            rosters.append({"ring of " + QByteArray::number(n) + " reaching 3",
                            ring(n, 3),
                            Plain,
                            {AnyMethod, walk},
                            40});
        for (int n : {21, 24, 27, 30})
            rosters.append({"sparse roster of " + QByteArray::number(n),
                            DrawShapes::sparse(n, 500 + n),
                            Plain,
                            {AnyMethod, walk},
                            40});
        // The method number in the row name keeps the rows of one roster apart.
        for (const Row& row : rosters)
            for (int method : row.methods)
                QTest::addRow("%s, method %d", row.name.constData(), method)
                    << row.lists << int(row.rule) << method << row.per;
    }
    void fairness() {
        QFETCH(Lists, forbidden);
        QFETCH(int, rule);
        QFETCH(int, method);
        QFETCH(int, perAssignment);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        // Many assignments are told apart by the receivers of three givers spread round the roster;
        // the expected share of each such class comes from the enumeration.
        const int n = constraints.size();
        // Up to 300 assignments each is a class of its own, as with the 120 single circles of 6.
        // Above that perAssignment counts drawings per class, which keeps the number of drawings
        // manageable.
        const bool project = everyValidAssignment(constraints, Rule(rule)).size() > 300;
        // For 21 participants the class is made of the receivers of givers 0, 7 and 14.
        const ClassOf classOf = [&](const QList<int>& assignment) {
            return project ? QList<int>{assignment[0], assignment[n / 3], assignment[2 * n / 3]} : assignment;
        };
        // One generator serves the whole row. Creating it inside the drawing function would repeat
        // the same drawing each time. The seed varies with method and size.
        DrawRandom random(4242 + method + 17 * constraints.size());
        DrawingEngine::Options options = forced(method);
        // The rules are added on top of the forced budgets, and must match the rule used for the
        // enumeration or the expected shares would be wrong.
        options.noMutual = rule == NoMutual;
        options.oneCircle = rule == OneCircle;
        // A method that isExact() does not vouch for gets a fixed 2000 walk steps for each
        // drawing. AnyMethod keeps the engine's own setting.
        if (!DrawingEngine::isExact(Method(method)) && method != AnyMethod)
            options.walkSteps = 2000;
        QSet<int> methods;
        expectFairDrawing(
            constraints, Rule(rule), perAssignment,
            [&] {
                const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
                // Collects each method the engine reports, for the check after the drawings.
                methods.insert(int(result.method));
                return result.receiverOf;
            },
            classOf);
        // If the engine had fallen back on another method even once, the statistic would describe
        // a mixture and say little about the method named in the row.
        if (method != AnyMethod)
            QCOMPARE(methods, QSet<int>{method});
    }

    // Counting in floating point (used where the counts pass 2^126) draws every assignment as often as
    // whole-number counting does: forced here on rosters small enough to enumerate.
    void roundedCountingIsFair_data() {
        QTest::addColumn<Lists>("forbidden");
        // This ring has two valid assignments, so it is the row that needs the minimum of 3000
        // drawings below: 2 * 60 would be only 120.
        QTest::newRow("ring of 21 reaching 2") << ring(21, 2);
        QTest::newRow("ring of 9 reaching 3") << ring(9, 3);
        // The same roster as the sparse one of 24 in fairness_data(), here with each assignment
        // told apart.
        QTest::newRow("sparse roster of 24") << DrawShapes::sparse(24, 524);
        QTest::newRow("households of 2, 2, 3") << households({2, 2, 3});
    }
    void roundedCountingIsFair() {
        QFETCH(Lists, forbidden);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        // Uses the counter directly, without the engine, because the engine would count rosters
        // this small in whole numbers.
        FrontierCount counting;
        FrontierCount::Limits limits;
        // Allows whole numbers one bit, too little even for the count of 2. The isRounded() check
        // below makes sure that the rounded path is really the one tested.
        limits.wholeBits = 1;
        QVERIFY(counting.build(constraints, limits));
        QVERIFY(counting.isRounded());
        // In rounded mode the total is 1 and not the number of assignments, so it cannot be used
        // to find out how many there are.
        QCOMPARE(counting.total(), FrontierCount::Count(1));
        DrawRandom random(77 + constraints.size());
        expectFairDrawing(
            constraints, Plain, 60, [&] { return counting.draw(random); }, {}, 3000);
    }

    // Switchings keep every assignment equally likely only through their rejections: without them,
    // assignments reached by more switchings come up measurably more often. Every assignment is told
    // apart here, with exclusions both ways and one way only.
    void switchingIsFair_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<int>("perAssignment");
        QTest::addColumn<bool>("noMutual");
        // There are 14,833 derangements of 8, so this row makes 889,980 drawings.
        QTest::newRow("derangements of 8") << Lists(8) << 60 << false;
        QTest::newRow("derangements of 8 without mutual pairs") << Lists(8) << 60 << true;
        // Five of the nine exclude one other participant, and none of these exclusions is
        // returned. A method that treated exclusions as mutual would lose valid assignments here.
        QTest::newRow("nine, some excluding one other")
            << Lists{{1}, {2}, {}, {0}, {}, {}, {7}, {}, {3}} << 20 << false;
    }
    void switchingIsFair() {
        QFETCH(Lists, forbidden);
        QFETCH(int, perAssignment);
        QFETCH(bool, noMutual);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        const Rule rule = noMutual ? NoMutual : Plain;
        DrawingEngine::Options options = forced(Method::Switching);
        options.noMutual = noMutual;
        DrawRandom random(991);
        // A drawing handed on to shuffling after many refused attempts is drawn again: whether that
        // happens depends only on the refusals, so the switchings' own results must be uniform.
        expectFairDrawing(constraints, rule, perAssignment, [&] {
            // The loop ends only when switchings produce a result, so a new row needs a roster on
            // which they regularly succeed.
            DrawingEngine::Result result;
            do
                result = DrawingEngine::draw(constraints, random, options);
            while (result.method != Method::Switching);
            return result.receiverOf;
        });
    }

    // Large rosters of households are drawn by switchings; where two givers exclude almost everyone,
    // switchings are of no use and the matching names who is short of receivers.
    void switchingsWhereTheyWork() {
        QList<int> sizes(50, 4);
        Lists lists = households(sizes);
        // Givers 0 and 1 exclude everyone but participant 5, who is outside their household. Each
        // still has a receiver, but it is the same one: 2 givers for 1 receiver, hence the
        // shortage. The loop also repeats the household members already on the lists.
        for (int giver = 0; giver < 2; ++giver)
            for (int receiver = 0; receiver < 200; ++receiver)
                if (receiver != 5)
                    lists[giver].append(receiver);
        const DrawConstraints constraints = DrawConstraints::fromLists(lists);
        DrawRandom random(5);
        const DrawingEngine::Result result =
            DrawingEngine::draw(constraints, random, forced(Method::Switching));
        QVERIFY(!result.ok);
        QCOMPARE(result.obstacle, DrawingEngine::Obstacle::Shortage);
        QCOMPARE(result.givers.size(), 2);
        // A large roster of households is drawn by switchings under the default options.
        const DrawConstraints large = DrawConstraints::fromLists(households(QList<int>(500, 4)));
        // 500 households of 4 make 2000 participants. No options are passed, so this checks the
        // engine's own choice.
        const DrawingEngine::Result drawn = DrawingEngine::draw(large, random);
        QCOMPARE(drawn.method, Method::Switching);
        QVERIFY(valid(large, drawn.receiverOf));
    }

    // Long rings have more than 2^126 valid assignments: they are still counted, in floating point, and
    // the drawing says so.
    void longRingsAreCounted_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("method");
        // A ring reaching 2 has just two assignments however long it is, so whole-number counting
        // suffices even for 1,000.
        QTest::newRow("1,000 reaching 2") << 1000 << 2 << int(Method::Counting);
        // With a reach of 3 the number of assignments grows by a factor of about 1.6 for each
        // participant, to roughly 2^486 at 700.
        QTest::newRow("700 reaching 3") << 700 << 3 << int(Method::RoundedCounting);
        QTest::newRow("1,000 reaching 3") << 1000 << 3 << int(Method::RoundedCounting);
    }
    void longRingsAreCounted() {
        QFETCH(int, n);
        QFETCH(int, reach);
        QFETCH(int, method);
        const DrawConstraints constraints = DrawConstraints::fromLists(ring(n, reach));
        // Index 0 stays unused, as nobody gives to themselves.
        QList<int> shift(reach + 1, 0); // how often each giver gives to the one `step` places on
        for (quint64 seed = 1; seed <= 5; ++seed) {
            DrawRandom random(seed);
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random);
            QVERIFY(result.ok);
            QCOMPARE(int(result.method), method);
            // Rounded counting must not pass as exact: of the two methods expected here only
            // whole-number counting does.
            QCOMPARE(DrawingEngine::isExact(result.method), result.method == Method::Counting);
            QVERIFY(valid(constraints, result.receiverOf));
            // The valid() check has to come first: it limits the step to 1 up to reach, which
            // keeps the index inside shift. Adding n handles the wrap: in a ring of 1000, giver
            // 999 giving to 1 counts as (1 - 999 + 1000) % 1000 = 2.
            for (int giver = 0; giver < n; ++giver)
                ++shift[(result.receiverOf[giver] - giver + n) % n];
        }
        // With a reach of 2 a whole drawing uses one step for everybody, so this passes only if
        // the five seeds between them produce both assignments.
        for (int step = 1; step <= reach; ++step)
            QVERIFY(shift[step] > 0); // not the same few assignments every time
    }

    // Every drawing is checked before it is handed on: a permutation without anyone giving to themselves
    // or to someone they exclude, and the rules asked for.
    void resultsAreChecked_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<int>>("receiverOf");
        QTest::addColumn<bool>("follows");
        // Six participants, the first excluding the second.
        const QList<int> twoCircles{2, 0, 1, 4, 5, 3};
        // Runs 0, 2, 4, 1, 3, 5 and back to 0. It avoids the excluded step from 0 to 1, so only
        // the circle rule is at stake.
        const QList<int> oneCircle{2, 3, 4, 5, 1, 0};
        // Three mutual pairs: 0 with 3, 1 with 2, and 4 with 5. Without the rule it is a valid
        // drawing.
        const QList<int> mutualPair{3, 2, 1, 0, 5, 4};
        QTest::newRow("valid") << int(Plain) << twoCircles << true;
        QTest::newRow("too few receivers") << int(Plain) << QList<int>{2, 0, 1} << false;
        QTest::newRow("too many receivers") << int(Plain) << QList<int>{2, 0, 1, 4, 5, 3, 3} << false;
        QTest::newRow("receiver beyond the roster") << int(Plain) << QList<int>{2, 0, 1, 4, 5, 6} << false;
        QTest::newRow("no receiver") << int(Plain) << QList<int>{2, 0, 1, 4, 5, -1} << false;
        // Receiver 4 comes up twice and 3 not at all, though the length and the range of the
        // entries are right.
        QTest::newRow("one received twice") << int(Plain) << QList<int>{2, 0, 1, 4, 5, 4} << false;
        QTest::newRow("one gives to themselves") << int(Plain) << QList<int>{2, 0, 1, 3, 5, 4} << false;
        // A proper permutation whose only flaw is the first entry, giver 0 giving to the excluded
        // 1.
        QTest::newRow("excluded receiver") << int(Plain) << QList<int>{1, 2, 0, 4, 5, 3} << false;
        QTest::newRow("two circles, one asked") << int(OneCircle) << twoCircles << false;
        QTest::newRow("one circle") << int(OneCircle) << oneCircle << true;
        QTest::newRow("one circle, excluded receiver")
            << int(OneCircle) << QList<int>{1, 2, 3, 4, 5, 0} << false;
        QTest::newRow("mutual pairs, allowed") << int(Plain) << mutualPair << true;
        QTest::newRow("mutual pairs, none asked") << int(NoMutual) << mutualPair << false;
        QTest::newRow("no mutual pairs") << int(NoMutual) << twoCircles << true;
    }
    void resultsAreChecked() {
        QFETCH(int, rule);
        QFETCH(QList<int>, receiverOf);
        QFETCH(bool, follows);
        const DrawConstraints constraints = DrawConstraints::fromLists({{1}, {}, {}, {}, {}, {}});
        DrawingEngine::Options options;
        // Rows with the Plain rule leave both options off, so the same list can pass in one row
        // and fail in another.
        options.noMutual = rule == NoMutual;
        options.oneCircle = rule == OneCircle;
        QCOMPARE(DrawingEngine::follows(constraints, options, receiverOf), follows);
        QCOMPARE(valid(constraints, receiverOf, Rule(rule)), follows); // the tests' own check agrees
    }

    // "Everyone in One Circle" on 10,000 participants in households of five: every drawing is one circle,
    // by the walk (which joins the circles of a matching first) and by default, where the circle shuffle
    // has enough tries to stay exact.
    void oneCircleAtTenThousand_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("drawings");
        QTest::newRow("walk") << int(Method::CircleWalk) << 2;
        QTest::newRow("default") << AnyMethod << 4;
    }
    void oneCircleAtTenThousand() {
        QFETCH(int, method);
        QFETCH(int, drawings);
        // 2000 households of 5 make the 10,000 participants.
        const DrawConstraints constraints = DrawConstraints::fromLists(households(QList<int>(2000, 5)));
        DrawingEngine::Options options = forced(method);
        options.oneCircle = true;
        DrawRandom random(10000 + method);
        for (int drawing = 0; drawing < drawings; ++drawing) {
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
            QVERIFY(result.ok);
            QVERIFY2(valid(constraints, result.receiverOf, OneCircle), qPrintable(QString::number(drawing)));
            // By default the result must come from the circle shuffle. A valid circle from the
            // walk would not be enough, because this row is about the exact method being kept.
            QCOMPARE(result.method, method == AnyMethod ? Method::CircleRejection : Method(method));
        }
    }

    // Where a valid shuffle is likely, a few failed shuffles are bad luck: the drawing goes on shuffling
    // rather than trying to count (slow on rosters this dense, whether it works or not). A count tried
    // would leave its mark in the memory.
    void shufflingGoesOnWhereLikely_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<int>("rule");
        QTest::newRow("households of 3 at 18") << households(QList<int>(6, 3)) << int(Plain);
        // The nine households add up to 30 participants.
        QTest::newRow("households of 3 and 4 at 30, no mutual pairs")
            << households({3, 4, 3, 4, 3, 4, 3, 3, 3}) << int(NoMutual);
    }
    void shufflingGoesOnWhereLikely() {
        QFETCH(Lists, forbidden);
        QFETCH(int, rule);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        DrawingEngine::Options options;
        options.noMutual = rule == NoMutual;
        DrawRandom random(18);
        // Kept across the 400 drawings, so a count attempted in any one of them could still be
        // seen after the loop.
        DrawingEngine::Memory memory;
        QHash<int, int> methods;
        for (int drawing = 0; drawing < 400; ++drawing) {
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options, memory);
            QVERIFY(valid(constraints, result.receiverOf, Rule(rule)));
            ++methods[int(result.method)];
        }
        // A single drawing made by another method would add a second key or lower the count, so
        // this covers each of the 400.
        QCOMPARE(methods, (QHash<int, int>{{int(Method::Rejection), 400}}));
        // Relies on a new Memory starting with roster 0, the sign that no roster has been
        // recorded.
        QCOMPARE(memory.roster, quint64(0));
    }

    // A roster found too wide to count is not counted again when it is drawn again: the memory names the
    // roster by its constraints' fingerprint, and a memory of another roster is not used.
    void countingRefusalIsRemembered() {
        // The same arguments give the same lists, so constraints built twice must have equal
        // fingerprints. The fingerprint depends on the content, not on the object.
        const DrawConstraints sparse = DrawConstraints::fromLists(DrawShapes::sparse(100, 1));
        QCOMPARE(sparse.fingerprint(), DrawConstraints::fromLists(DrawShapes::sparse(100, 1)).fingerprint());
        const DrawConstraints countable = DrawConstraints::fromLists(ring(40, 2));
        QVERIFY(countable.fingerprint() != sparse.fingerprint());
        // Giver 39 may give to 0 and 1, since the ring wraps round. Forbidding 1 as well changes a
        // single entry, and that alone must change the fingerprint.
        Lists oneMore = ring(40, 2);
        oneMore[39].append(1);
        QVERIFY(DrawConstraints::fromLists(oneMore).fingerprint() != countable.fingerprint());

        DrawingEngine::Memory memory;
        DrawRandom random(3);
        // The first drawing finds the roster too wide to count, falls back on the walk and writes
        // the refusal into memory. The last part of the test needs memory in this state.
        const DrawingEngine::Result first = DrawingEngine::draw(sparse, random, {}, memory);
        QVERIFY(valid(sparse, first.receiverOf));
        QCOMPARE(first.method, Method::MatchingWalk);
        QCOMPARE(memory.roster, sparse.fingerprint());
        QVERIFY(memory.countingFails);

        // A made-up refusal for a ring that can be counted. The engine must believe it and use the
        // walk without trying, which shows that the memory is really read.
        DrawingEngine::Memory saysNo{countable.fingerprint(), true};
        const DrawingEngine::Result notCounted = DrawingEngine::draw(countable, random, {}, saysNo);
        QVERIFY(valid(countable, notCounted.receiverOf));
        QCOMPARE(notCounted.method, Method::MatchingWalk);

        // The memory still holds the refusal of the sparse roster. Its fingerprint does not match,
        // so the ring is counted, and its own outcome replaces the old entry.
        const DrawingEngine::Result counted = DrawingEngine::draw(countable, random, {}, memory);
        QVERIFY(valid(countable, counted.receiverOf));
        QCOMPARE(counted.method, Method::Counting);
        QCOMPARE(memory.roster, countable.fingerprint());
        QVERIFY(!memory.countingFails);
    }

    // The roster's "#" cells and exclusion texts become the constraints: only plain decimal numbers of
    // participants count, in any order and repeated or not.
    void constraintsFromTheRoster_data() {
        QTest::addColumn<QString>("exclusions");
        QTest::addColumn<QList<int>>("forbidden"); // numbers, besides the participant's own (1)
        QTest::newRow("none") << "" << QList<int>{};
        QTest::newRow("in order") << "2,3" << QList<int>{2, 3};
        // Includes the participant's own number 1, which must not appear twice beside the implied
        // one.
        QTest::newRow("out of order, repeated") << "5,2,5,1,3" << QList<int>{2, 3, 5};
        QTest::newRow("empty tokens") << ",2,,4," << QList<int>{2, 4};
        // A number written with a leading zero is not read as 2; it is skipped like a word.
        QTest::newRow("leading zero") << "02,3" << QList<int>{3};
        QTest::newRow("zero") << "0,4" << QList<int>{4};
        // Blanks spoil a token too, so " 3" and "4 " are skipped along with the signed numbers,
        // and nothing remains.
        QTest::newRow("signs and spaces") << "+2, 3,4 ,-5" << QList<int>{};
        QTest::newRow("letters") << "2a,b3,4" << QList<int>{4};
        // 6 is just past the five participants, and 12345678901 does not fit in 32 bits. A number
        // that large must be skipped and not wrap round into the valid range.
        QTest::newRow("beyond the roster") << "6,99999,1234567890,12345678901" << QList<int>{};
        QTest::newRow("last number") << "5" << QList<int>{5};
    }
    void constraintsFromTheRoster() {
        QFETCH(QString, exclusions);
        QFETCH(QList<int>, forbidden);
        Roster roster;
        // Only participant 1 carries the text under test. The others exclude just participant 1,
        // so the loop at the end can tell whether that text has leaked into their lists.
        roster.addParticipant(exclusions, QStringLiteral("P1"), QStringLiteral("p1@x.org"), {}, false);
        for (int row = 2; row <= 5; ++row)
            roster.addParticipant(QStringLiteral("1"), QStringLiteral("P%1").arg(row),
                                  QStringLiteral("p@x.org"), {}, false);
        const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
        QCOMPARE(constraints.size(), 5);
        // The stored list is expected sorted, 0-based, without repeats and with the giver
        // included. It starts with 0 for participant 1 and is then brought into that order.
        QList<int> expected{0};
        for (int number : forbidden)
            expected.append(number - 1);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        QCOMPARE(QList<int>(constraints.forbiddenBegin(0), constraints.forbiddenEnd(0)), expected);
        for (int giver = 1; giver < 5; ++giver)
            QCOMPARE(QList<int>(constraints.forbiddenBegin(giver), constraints.forbiddenEnd(giver)),
                     (QList<int>{0, giver}));
    }

    // The roster keeps its exclusions parsed as it changes: after every kind of change the drawing reads
    // what the texts say, and its bound on how many exclude one participant holds.
    void constraintsFollowEveryChange() {
        Roster roster;
        // Rebuilds the expected lists from the roster's texts after each change and compares them
        // with the constraints. A failed check leaves only this lambda, so later steps still run,
        // and the step name tells which change went wrong.
        auto check = [&](const char* step) {
            const int n = roster.participantCount();
            const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
            QCOMPARE(constraints.size(), n);
            QList<int> excludedBy(n, 0);
            for (int row = 0; row < n; ++row) {
                QList<int> expected;
                for (int number :
                     ExclusionList::validNumbers(roster.textView(row, Roster::ExclusionColumn), n))
                    expected.append(number - 1);
                // The implied exclusion follows the number in the participant's number cell, not
                // the row. The two differ after the step that sets a number to 7. A number outside
                // 1 to n adds nothing.
                const int self = roster.number(row);
                if (self >= 1 && self <= n && !expected.contains(self - 1))
                    expected.append(self - 1);
                std::sort(expected.begin(), expected.end());
                QVERIFY2(QList<int>(constraints.forbiddenBegin(row), constraints.forbiddenEnd(row)) ==
                             expected,
                         step);
                for (int receiver : expected)
                    ++excludedBy[receiver];
            }
            // The bound may be higher than the real maximum but not lower. The test for an empty
            // list comes first because max_element has nothing to point to once the roster is
            // cleared.
            QVERIFY2(excludedBy.isEmpty() || constraints.mostExcludedBy() >=
                                                 *std::max_element(excludedBy.begin(), excludedBy.end()),
                     step);
        };
        // Rows 3, 6 and 9 exclude the two before them, for example "2,1" for row 3; the other rows
        // start empty.
        for (int row = 1; row <= 9; ++row)
            roster.addParticipant(row % 3 == 0 ? QStringLiteral("%1,%2").arg(row - 1).arg(row - 2)
                                               : QString(),
                                  QStringLiteral("P%1").arg(row), QStringLiteral("p@x.org"), {}, false);
        check("added");
        // Row index 1 is participant 2, who now excludes everyone else. The word, the 01 and the
        // second 8 must add nothing.
        roster.setText(1, Roster::ExclusionColumn, QStringLiteral("9,8,7,6,5,4,3,1,x,01,8"));
        check("a long list");
        // Going from a long list to one entry must leave nothing of the old numbers behind.
        roster.setText(1, Roster::ExclusionColumn, QStringLiteral("5"));
        check("the long list shortened");
        // Another long list is set just before an earlier row is removed, so the stored lists have
        // to move with their rows while the highest valid number drops.
        roster.setText(3, Roster::ExclusionColumn, QStringLiteral("1,2,3,5,6,7,8,9"));
        roster.removeParticipant(2);
        check("one removed");
        // The cell now holds a number that need not fit the row, so the implied exclusion must
        // change with it. Renumbering then changes it again.
        roster.setText(4, Roster::NumberColumn, QStringLiteral("7"));
        check("a number changed");
        roster.renumberParticipants();
        check("renumbered");
        roster.appendParticipants(
            {{QStringLiteral("1,2"), QStringLiteral("Q"), QStringLiteral("q@x.org"), {}}});
        check("appended");
        roster.removeParticipant(roster.rowCount() - 1);
        check("the last removed");
        roster.appendParticipants(
            {{QStringLiteral("3"), QStringLiteral("R"), {}, {}}, {{}, QStringLiteral("S"), {}, {}}});
        check("two more appended");
        // An empty roster must give constraints of size 0.
        roster.clearList();
        check("cleared");
    }

    // When the extra rules cannot be met, the engine says why in the participants' names, and says that
    // none exists only when it proved it.
    void optionsFeasibility_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<int>("rule");
        QTest::addColumn<DrawingEngine::Obstacle>("obstacle");
        QTest::addColumn<QString>("explanation");
        using O = DrawingEngine::Obstacle;
        // Five participants whose every drawing has a mutual pair, though nobody is tied to one other.
        const Lists alwaysMutual{{2, 3}, {0, 2}, {3, 4}, {0, 4}, {1, 3}};
        // The first three exclude the last three. Plain drawings exist, with each half giving
        // within itself, but a circle that enters the first group cannot leave it.
        Lists closedThree = Lists(6);
        for (int giver = 0; giver < 3; ++giver)
            closedThree[giver] = {3, 4, 5};
        // The reverse case: nobody outside may give to 0 or 1, so a circle that leaves the two
        // cannot come back.
        Lists unreachedTwo = Lists(6);
        for (int giver = 2; giver < 6; ++giver)
            unreachedTwo[giver] = {0, 1};
        QTest::newRow("two, no mutual pairs")
            << Lists(2) << int(NoMutual) << O::OnlyTwo
            << "With only P1 and P2, the only drawing has them give to each other.";
        // For two participants, giving to each other is already one circle, so this rule accepts
        // what the other one refuses.
        QTest::newRow("two, one circle") << Lists(2) << int(OneCircle) << O::None << QString();
        QTest::newRow("three, no mutual pairs") << Lists(3) << int(NoMutual) << O::None << QString();
        // The first two exclude 3 and 4 in numbers, which leaves each only the other, whatever the
        // rest do.
        QTest::newRow("a tied pair, no mutual pairs")
            << Lists{{2, 3}, {2, 3}, {}, {}} << int(NoMutual) << O::MutualPair
            << "P1 and P2 may give only to each other.";
        QTest::newRow("a tied pair, one circle") << Lists{{2, 3}, {2, 3}, {}, {}} << int(OneCircle)
                                                 << O::MutualPair << "P1 and P2 may give only to each other.";
        // Counting from 0, giver 0 has to take 4 and giver 1 has to take 3. Then either 2 gives to
        // 0, 3 to 1 and 4 to 2, which pairs 1 with 3, or 2 gives to 1, 3 to 2 and 4 to 0, which
        // pairs 0 with 4.
        QTest::newRow("always a mutual pair")
            << alwaysMutual << int(NoMutual) << O::MutualUnavoidable
            << "Every drawing these exclusions allow has two participants giving to each other.";
        // A mutual pair is a closed circle of two, so among five participants it rules out a
        // single circle as well.
        QTest::newRow("always a mutual pair, one circle")
            << alwaysMutual << int(OneCircle) << O::NoCircle
            << "No single circle through everyone respects these exclusions.";
        QTest::newRow("three give only among themselves")
            << closedThree << int(OneCircle) << O::ClosedGroup
            << "P1, P2 and P3 may give only to one another, so no single circle can take in everyone.";
        QTest::newRow("nobody else gives to two")
            << unreachedTwo << int(OneCircle) << O::UnreachedGroup
            << "Nobody but P1 and P2 may give to any of them, so no single circle can take in everyone.";
        // The roster has no drawing at all, so the shortage is reported and not the circle rule.
        QTest::newRow("household of 6 in 10, one circle")
            << households({6, 1, 1, 1, 1}) << int(OneCircle) << O::Shortage
            << "P1, P2, P3, P4, P5 and P6 may between them give only to P7, P8, P9 and P10: 6 givers for 4 "
               "receivers, so someone would be left without a receiver.";
        QTest::newRow("households of 4, one circle")
            << households({4, 4, 4, 4}) << int(OneCircle) << O::None << QString();
        QTest::newRow("households of 4, no mutual pairs")
            << households({4, 4, 4, 4}) << int(NoMutual) << O::None << QString();
    }
    void optionsFeasibility() {
        QFETCH(Lists, forbidden);
        QFETCH(int, rule);
        QFETCH(DrawingEngine::Obstacle, obstacle);
        QFETCH(QString, explanation);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        // The names count from 1 while the indices in the result count from 0, so index 0 is P1 in
        // the texts.
        QStringList names;
        for (int i = 1; i <= constraints.size(); ++i)
            names.append(QStringLiteral("P%1").arg(i));
        // Both the default choice and the forced walk must arrive at the same obstacle and the
        // same wording.
        for (int method : {AnyMethod, int(Method::MatchingWalk)}) {
            DrawingEngine::Options options = forced(method);
            options.noMutual = rule == NoMutual;
            options.oneCircle = rule == OneCircle;
            DrawRandom random(31);
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
            QCOMPARE(result.obstacle, obstacle);
            QCOMPARE(result.ok, obstacle == DrawingEngine::Obstacle::None);
            if (result.ok)
                QVERIFY(valid(constraints, result.receiverOf, Rule(rule)));
            // Successful rows expect an empty text, so explain() is also checked on a drawing
            // without an obstacle.
            QCOMPARE(DrawingFlow::explain(result, names), explanation);
        }
    }

    void searchThatRunsOutOfTimeSaysSo() {
        // The result is filled in by hand, so the wording is tested without waiting for a search
        // to time out. The 2000 ms appear in the text as 2 seconds.
        DrawingEngine::Result result;
        result.obstacle = DrawingEngine::Obstacle::NotFoundInTime;
        result.searchMs = 2000;
        QCOMPARE(
            DrawingFlow::explain(result, {}),
            QStringLiteral("No drawing that follows the chosen options was found within 2 seconds; one may "
                           "still exist."));
        // Reuses the same result; the search time still in it must not show up in this message.
        result.obstacle = DrawingEngine::Obstacle::FailedCheck;
        QCOMPARE(DrawingFlow::explain(result, {}),
                 QStringLiteral("The drawing that was found broke one of the rules in its final check, so it "
                                "was not used."));
    }

    void calculateAndViewRevealsNames() {
        PointerLog pointer;
        // Installed before the window is created, and taken away again before the first check. A
        // failing check returns from the test at once, which would leave the host pointing to a
        // destroyed local.
        BusyCursor::setHost(&pointer);
        WindowFixture f;
        f.addParticipants(5);
        f.roster.setText(0, Roster::ExclusionColumn, QStringLiteral("2"));
        f.controller.drawing().setSeed(99);
        // Created after the roster is filled, so it holds only what the action itself reports. The
        // checks follow the trigger directly, so the drawing must be finished when trigger()
        // returns.
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.window.findChild<QAction*>("mnuCalculateView")->trigger();
        BusyCursor::setHost(nullptr);

        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        // The order matters: the first Ready ends the calculation, and the roster update then
        // reports its own pair.
        QCOMPARE(texts, (QStringList{"Calculating...", "Calculating ...", "Ready",
                                     "Updating Secret Santa Info...", "Ready"}));
        // The first Normal is the starting entry of PointerLog; the drawing itself adds Busy and
        // then Normal.
        QCOMPARE(pointer.shown,
                 (QList<CursorHost::Pointer>{CursorHost::Normal, CursorHost::Busy, CursorHost::Normal}));
        QStringList receivers;
        for (int row = 0; row < 5; ++row) {
            QVERIFY(!f.roster.isHidden(row, Roster::SantaColumn));
            const QString receiver = f.roster.text(row, Roster::SantaColumn);
            QVERIFY(receiver != f.roster.text(row, Roster::NameColumn));
            receivers.append(receiver);
        }
        // Row 0 excludes number 2, which is P2.
        QVERIFY(receivers[0] != QStringLiteral("P2"));
        // Once sorted, the receivers must be the five names with each appearing once. Together
        // with the check in the loop this makes a complete drawing in which nobody gives to
        // themselves.
        receivers.sort();
        QCOMPARE(receivers, (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
    }

    // The two rules are checkable Tools items, off at first and kept in the settings; a drawing follows
    // them and the status says so.
    void calculateAndViewFollowsTheCheckedRules() {
        {
            // This window lives in its own block, so it is gone before the next one opens. The
            // second can then find the rules ticked only by reading the saved settings.
            WindowFixture f;
            for (const char* name : {"mnuDrawOneCircle", "mnuDrawNoMutual"}) {
                QAction* rule = f.window.findChild<QAction*>(QString::fromLatin1(name));
                QVERIFY(rule->isCheckable());
                QVERIFY(!rule->isChecked());
                rule->trigger();
                QVERIFY(rule->isChecked());
            }
        }
        WindowFixture f;
        QVERIFY(f.window.findChild<QAction*>("mnuDrawOneCircle")->isChecked());
        QVERIFY(f.window.findChild<QAction*>("mnuDrawNoMutual")->isChecked());
        f.addParticipants(6);
        f.roster.setText(0, Roster::ExclusionColumn, QStringLiteral("2"));
        for (quint64 seed = 1; seed <= 5; ++seed) {
            f.controller.drawing().setSeed(seed);
            // A new spy for each drawing, so that its last entry belongs to this seed.
            QSignalSpy status(&f.controller, &MainController::statusTextChanged);
            f.window.findChild<QAction*>("mnuCalculateView")->trigger();
            QCOMPARE(status.back().at(0).toString(),
                     QStringLiteral("Ready (Drawn as one circle, No mutual pairs)"));
            // Maps each name back to its row, so that the receivers shown can be followed from row
            // to row.
            QHash<QString, int> rowOf;
            for (int row = 0; row < 6; ++row)
                rowOf.insert(f.roster.text(row, Roster::NameColumn), row);
            int length = 0;
            int row = 0;
            // Follows the receivers from row 0 until they lead back. Two circles of three would
            // return after 3 steps, and a chain that does not return stops at 7, so only one
            // circle of six gives 6. Such a circle contains no mutual pair, which covers the
            // second rule too.
            do {
                row = rowOf.value(f.roster.text(row, Roster::SantaColumn), -1);
                ++length;
            } while (row != 0 && length <= 6);
            QCOMPARE(length, 6);
            QVERIFY(f.roster.text(0, Roster::SantaColumn) != QStringLiteral("P2"));
        }
        // Triggering the items again unticks them. This also resets the saved settings, which the
        // tests that follow need: they expect the plain status texts.
        for (const char* name : {"mnuDrawOneCircle", "mnuDrawNoMutual"})
            f.window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.window.findChild<QAction*>("mnuCalculateView")->trigger();
        QCOMPARE(status.back().at(0).toString(), QStringLiteral("Ready"));
    }

    void calculateAndViewExplainsAGiveUp() {
        WindowFixture f;
        f.addParticipants(4);
        // Row 2 is P3, who excludes the three others and so has nobody to give to.
        f.roster.setText(2, Roster::ExclusionColumn, QStringLiteral("1,2,4"));
        // Gives row 0 a receiver from before, so that the loop at the end can show that a failed
        // drawing clears old results.
        f.roster.setReceiverRow(0, 1);
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.window.findChild<QAction*>("mnuCalculateView")->trigger();

        QCOMPARE(f.prompt.messages.size(), 1);
        const PromptMessage& box = f.prompt.messages.front();
        QCOMPARE(box.text, QStringLiteral("Calculation Aborted: You may have too many Exclusions set."));
        QCOMPARE(box.title, QStringLiteral("Kringlet"));
        QCOMPARE(box.icon, PromptIcon::Critical);
        // The detail comes with the general message and names the participant whose list is the
        // cause.
        QCOMPARE(box.detail,
                 QStringLiteral("P3 may give to nobody: everyone else is on their exclusion list."));
        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        // An aborted drawing still goes on to update the roster and ends with Ready.
        QCOMPARE(texts, (QStringList{"Calculating...", "Calculating ...",
                                     "Calculation Aborted, Too many Exclusions set", "Calculation Aborted",
                                     "Updating Secret Santa Info...", "Ready"}));
        // Each receiver cell must be empty and hidden, including the one filled beforehand.
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(f.roster.text(row, Roster::SantaColumn), QString());
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn));
        }
    }

    void shortageIsExplainedInNames() {
        DrawingEngine::Result result;
        result.obstacle = DrawingEngine::Obstacle::Shortage;
        // Indices into the names passed to explain(): 0 to 2 are Ann, Bo and Cy, and 3 and 4 are
        // Dee and Eve. The counts in the text are the sizes of these two lists.
        result.givers = {0, 1, 2};
        result.receivers = {3, 4};
        QCOMPARE(DrawingFlow::explain(result, {"Ann", "Bo", "Cy", "Dee", "Eve"}),
                 QStringLiteral(
                     "Ann, Bo and Cy may between them give only to Dee and Eve: 3 givers for 2 receivers, "
                     "so someone would be left without a receiver."));
    }
};

// A QApplication is needed because some tests open the real window. The .moc include that follows
// is required since a class with Q_OBJECT is defined in this source file.
KRNG_TEST_MAIN(TestDrawing, QApplication)
#include "tst_drawing.moc"
