#include "common/CWaitCursor.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "drawing/DrawingFlow.h"
#include "support/DrawShapes.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QHash>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <numeric>

using Lists = QList<QList<int>>; // forbidden receivers per giver, 0-based, self implied
using Method = DrawingEngine::Method;
Q_DECLARE_METATYPE(Lists)
Q_DECLARE_METATYPE(DrawingEngine::Obstacle)

namespace {
using DrawShapes::households;
using DrawShapes::ring;

DrawingEngine::Options forced(Method method) {
    DrawingEngine::Options options;
    if (method != Method::Counting)
        options.countingLimit = 0;
    if (method == Method::MatchingWalk)
        options.rejectionTries = 0;
    if (method == Method::Rejection)
        options.rejectionWork = 1LL << 40;
    return options;
}

bool valid(const DrawConstraints& constraints, const QList<int>& receiverOf) {
    QList<bool> taken(constraints.size(), false);
    for (int giver = 0; giver < constraints.size(); ++giver) {
        const int receiver = receiverOf.value(giver, -1);
        if (receiver < 0 || receiver >= constraints.size() || taken[receiver] ||
            !constraints.allowed(giver, receiver))
            return false;
        taken[receiver] = true;
    }
    return true;
}

QList<QList<int>> everyValidAssignment(const DrawConstraints& constraints) {
    QList<int> permutation(constraints.size());
    std::iota(permutation.begin(), permutation.end(), 0);
    QList<QList<int>> all;
    do {
        if (valid(constraints, permutation))
            all.append(permutation);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return all;
}

// Records the pointer the drawing shows.
struct PointerLog : CursorHost {
    QList<int> shown{CWaitCursor::Default};
    int currentPointer() const override { return shown.back(); }
    void setPointer(int pointer) override { shown.append(pointer); }
};
} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<DrawingEngine::Obstacle>("obstacle");
        QTest::addColumn<int>("stuckGivers");
        QTest::addColumn<int>("theirReceivers");
        using O = DrawingEngine::Obstacle;
        Lists everyoneExcludesZero(7);
        for (int giver = 1; giver < 7; ++giver)
            everyoneExcludesZero[giver] = {0};
        QTest::newRow("one participant") << Lists(1) << O::GiverWithoutReceiver << 1 << 0;
        QTest::newRow("two, one excluding the other") << Lists{{1}, {}} << O::GiverWithoutReceiver << 1 << 0;
        QTest::newRow("household of 6 in 10") << households({6, 1, 1, 1, 1}) << O::Shortage << 6 << 4;
        QTest::newRow("one excludes everyone")
            << Lists{{1, 2, 3, 4}, {}, {}, {}, {}} << O::GiverWithoutReceiver << 1 << 0;
        QTest::newRow("everyone excludes one") << everyoneExcludesZero << O::ReceiverWithoutGiver << 1 << 0;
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
        for (Method method : {Method::Counting, Method::Rejection, Method::MatchingWalk}) {
            DrawRandom random(7);
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, forced(method));
            QCOMPARE(result.ok, obstacle == DrawingEngine::Obstacle::None);
            QCOMPARE(result.obstacle, obstacle);
            if (result.ok) {
                QVERIFY(valid(constraints, result.receiverOf));
                if (constraints.size() <= 20 || method != Method::Counting)
                    QVERIFY(result.method == method ||
                            (method == Method::Rejection && constraints.size() >= 40));
            } else {
                QCOMPARE(result.givers.size(), stuckGivers);
                QCOMPARE(result.receivers.size(), theirReceivers);
            }
        }
    }

    void onlyAssignmentComesOutEveryTime() {
        // 1 excludes 2 and 2 excludes 3: only 1 -> 3, 2 -> 1, 3 -> 2 is valid.
        const DrawConstraints constraints = DrawConstraints::fromLists({{1}, {2}, {}});
        for (Method method : {Method::Counting, Method::Rejection, Method::MatchingWalk})
            for (quint64 seed = 1; seed <= 30; ++seed) {
                DrawRandom random(seed);
                QCOMPARE(DrawingEngine::draw(constraints, random, forced(method)).receiverOf,
                         (QList<int>{2, 0, 1}));
            }
    }

    void validAtEverySize() {
        for (int n : {21, 300, 3000}) {
            DrawRandom shape(n);
            QList<int> sizes;
            for (int total = 0; total < n;) {
                const int size = qMin(n - total, 1 + int(shape.below(4)));
                sizes.append(size);
                total += size;
            }
            Lists lists = households(sizes);
            for (int giver = 0; giver < n; ++giver)
                if (shape.below(20) == 0)
                    lists[giver].append(int(shape.below(quint32(n))));
            const DrawConstraints constraints = DrawConstraints::fromLists(lists);
            for (quint64 seed = 1; seed <= 20; ++seed) {
                DrawRandom random(seed * 977 + n);
                const DrawingEngine::Result result = DrawingEngine::draw(constraints, random);
                QVERIFY2(result.ok, qPrintable(QString::number(n)));
                QVERIFY(valid(constraints, result.receiverOf));
            }
        }
    }

    // Every valid assignment of small rosters comes up equally often, whichever way the engine draws.
    // The chi-square statistic must stay within five standard deviations of its expectation.
    void fairness_data() {
        QTest::addColumn<Lists>("forbidden");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("perAssignment");
        struct Row {
            const char* name;
            Lists lists;
            int per;     // drawings per valid assignment
            int walkPer; // the same for the slower walk; 0 leaves the walk out
        };
        const QList<Row> rosters{
            {"derangements of 5", Lists(5), 60, 20},
            {"two households of 3", households({3, 3}), 60, 20},
            {"households of 2, 2, 3", households({2, 2, 3}), 30, 8},
            {"nine in three households", households({3, 3, 3}), 12, 0},
            {"ring of 6", ring(6), 60, 60},
        };
        for (const Row& row : rosters)
            for (Method method : {Method::Counting, Method::Rejection, Method::MatchingWalk}) {
                const int per = method == Method::MatchingWalk ? row.walkPer : row.per;
                if (per > 0)
                    QTest::addRow("%s, method %d", row.name, int(method)) << row.lists << int(method) << per;
            }
    }
    void fairness() {
        QFETCH(Lists, forbidden);
        QFETCH(int, method);
        QFETCH(int, perAssignment);
        const DrawConstraints constraints = DrawConstraints::fromLists(forbidden);
        const QList<QList<int>> all = everyValidAssignment(constraints);
        QVERIFY(!all.isEmpty());
        QHash<QList<int>, int> seen;
        const qint64 draws = qint64(all.size()) * perAssignment;
        DrawRandom random(4242 + method);
        DrawingEngine::Options options = forced(Method(method));
        if (method == int(Method::MatchingWalk) && all.size() > 2)
            options.walkSteps = 2000;
        for (qint64 i = 0; i < draws; ++i) {
            const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
            QCOMPARE(int(result.method), method);
            QVERIFY(valid(constraints, result.receiverOf));
            ++seen[result.receiverOf];
        }
        double chiSquare = 0;
        for (const QList<int>& assignment : all) {
            const double difference = seen.value(assignment) - perAssignment;
            chiSquare += difference * difference / perAssignment;
        }
        const double df = double(all.size() - 1);
        QVERIFY2(
            chiSquare < df + 5 * std::sqrt(2 * df) + 5,
            qPrintable(QStringLiteral("chi-square %1 for %2 assignments").arg(chiSquare).arg(all.size())));
    }

    void calculateAndViewRevealsNames() {
        PointerLog pointer;
        CWaitCursor::setHost(&pointer);
        WindowFixture f;
        f.addParticipants(5);
        f.roster.setText(1, Roster::ExclusionColumn, QStringLiteral("2"));
        f.controller.drawing().setSeed(99);
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.window.buttonAction("CALCVIEW")->trigger();
        CWaitCursor::setHost(nullptr);

        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        QCOMPARE(texts, (QStringList{"Calculating...", "Calculating ...", "Ready",
                                     "Updating Secret Santa Info...", "Ready"}));
        QCOMPARE(pointer.shown,
                 (QList<int>{CWaitCursor::Default, CWaitCursor::HourGlass, CWaitCursor::Default}));
        QStringList receivers;
        for (int row = 1; row <= 5; ++row) {
            QCOMPARE(f.roster.foreColor(row, Roster::SantaColumn), CellColor::Black);
            QCOMPARE(f.roster.backColor(row, Roster::SantaColumn), CellColor::Default);
            const QString receiver = f.roster.text(row, Roster::SantaColumn);
            QVERIFY(receiver != f.roster.text(row, Roster::NameColumn));
            receivers.append(receiver);
        }
        QVERIFY(receivers[0] != QStringLiteral("P2"));
        receivers.sort();
        QCOMPARE(receivers, (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(f.window.menuAction("mnuCalculateView")->isEnabled());
    }

    void calculateAndViewExplainsAGiveUp() {
        WindowFixture f;
        f.addParticipants(4);
        f.roster.setText(3, Roster::ExclusionColumn, QStringLiteral("1,2,4"));
        f.roster.setText(1, Roster::SantaColumn, QStringLiteral("2"));
        QSignalSpy status(&f.controller, &MainController::statusTextChanged);
        f.window.menuAction("mnuCalculateView")->trigger();

        QCOMPARE(f.prompt.messages.size(), 1);
        const PromptMessage& box = f.prompt.messages.front();
        QCOMPARE(box.text, QStringLiteral("Calculation Aborted: You may have too many Exclusions set."));
        QCOMPARE(box.title, QStringLiteral("KRNG"));
        QCOMPARE(box.icon, PromptIcon::Critical);
        QCOMPARE(box.detail,
                 QStringLiteral("P3 may give to nobody: everyone else is on their exclusion list."));
        QStringList texts;
        for (const QList<QVariant>& change : status)
            texts.append(change.at(0).toString());
        QCOMPARE(texts, (QStringList{"Calculating...", "Calculating ...",
                                     "Calculation Aborted, Too many Exclusions set", "Calculation Aborted",
                                     "Updating Secret Santa Info...", "Ready"}));
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(f.roster.text(row, Roster::SantaColumn), QString());
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn));
        }
    }

    void shortageIsExplainedInNames() {
        DrawingEngine::Result result;
        result.obstacle = DrawingEngine::Obstacle::Shortage;
        result.givers = {0, 1, 2};
        result.receivers = {3, 4};
        QCOMPARE(DrawingFlow::explain(result, {"Ann", "Bo", "Cy", "Dee", "Eve"}),
                 QStringLiteral(
                     "Ann, Bo and Cy may between them give only to Dee and Eve: 3 givers for 2 receivers, "
                     "so someone would be left without a receiver."));
    }
};

KRNG_TEST_MAIN(TestDrawing, QApplication)
#include "tst_drawing.moc"
