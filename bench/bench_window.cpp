#include "BenchReport.h"
#include "roster/Roster.h"
#include "shell/MainController.h"
#include "shell/frmMain.h"
#include "storage/ListFile.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

// What the organiser waits for in the real main window, shown on the current (normally offscreen) platform:
// each case stops its clock only once the window has handled every event the command left behind, so the
// model, the view and the painting are all up to date.
namespace {
constexpr int Size = Roster::MaxParticipants;

void settle() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Participants in households of four whose members exclude one another.
void fillHouseholds(Roster& roster) {
    roster.setGridRowCount(2);
    for (int row = 1; row <= Size; ++row) {
        const int first = (row - 1) / 4 * 4 + 1;
        QStringList others;
        for (int member = first; member < first + 4 && member <= Size; ++member)
            if (member != row)
                others.append(QString::number(member));
        roster.AddParticipant(others.join(QLatin1Char(',')), QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row), QStringLiteral("Books, tea"),
                              false);
        // Each gives to the first member of the next household, so the file carries a drawing's result.
        roster.setText(row, Roster::SantaColumn, QString::number((first + 3) % Size + 1));
    }
}

struct Files {
    QTemporaryDir folder;
    QString list = QDir(folder.path()).filePath(QStringLiteral("big.krg"));
    QString history = QDir(folder.path()).filePath(QStringLiteral("big-history.krg"));
    QString saved = QDir(folder.path()).filePath(QStringLiteral("saved.krg"));

    Files() {
        RecordingPrompt prompt;
        Roster roster;
        fillHouseholds(roster);
        ListFile file(roster, prompt);
        file.WriteListFile(list, false);
        file.WriteListFile(history, true);
    }
};

void report(const QString& name, double median, const QStringList& extra = {}) {
    BenchReport::print(name, QString::number(Size),
                       extra + QStringList{"median_ms=" + BenchReport::ms(median)});
}

// Runs the real program until its window is up and idle, several times; the median wall time of a whole run.
void benchStartup() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kringlet");
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KRINGLET_QUIT_WHEN_IDLE"), QStringLiteral("1"));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            BenchReport::print(QStringLiteral("startup"), QStringLiteral("1"), {"error=did-not-start"});
            return;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    BenchReport::print(QStringLiteral("startup"), QStringLiteral("1"),
                       {"runs=7", "median_ms=" + BenchReport::ms(times[times.size() / 2])});
}
} // namespace

void runWindowBenchmarks() {
    const Files files;
    RecordingPrompt prompt;
    RecordingFileChooser chooser;
    frmMain window(&prompt, &chooser);
    window.show();
    settle();
    MainController& main = window.controller();
    Roster& roster = main.roster();
    const auto open = [&] {
        main.lists().openWithDefaults(files.list);
        settle();
    };
    const auto timed = [&](int runs, const std::function<void()>& prepare,
                           const std::function<void()>& work) {
        return BenchReport::medianMs(runs, prepare, [&] {
            work();
            settle();
        });
    };

    report(QStringLiteral("window-open"), timed(5, {}, [&] { main.lists().openWithDefaults(files.list); }));

    report(QStringLiteral("window-draw-view"),
           timed(
               5, [&] { open(); }, [&] { main.menuClick(QStringLiteral("mnuCalculateView")); }));

    report(QStringLiteral("window-delete"),
           timed(
               5,
               [&] {
                   open();
                   roster.setSelectedRow(2);
                   prompt.answers = {PromptAnswer::Yes};
               },
               [&] { main.menuClick(QStringLiteral("mnuDeleteParticipant")); }));

    report(QStringLiteral("window-group-exclusion"),
           timed(
               5,
               [&] {
                   open();
                   for (int i = 0; i < 1000; ++i)
                       roster.setMarked(1 + i * (Size / 1000), true);
                   settle();
               },
               [&] { main.menuClick(QStringLiteral("mnuSetGroupExclusion")); }),
           {"marked=1000"});

    report(QStringLiteral("window-new-list"),
           timed(
               5, [&] { open(); }, [&] { main.menuClick(QStringLiteral("mnuNew")); }));

    report(QStringLiteral("window-resend-load"),
           timed(
               5,
               [&] {
                   main.menuClick(QStringLiteral("mnuNew"));
                   settle();
                   chooser.answers = {files.history};
               },
               [&] { main.menuClick(QStringLiteral("mnuReSendList")); }));
    main.menuClick(QStringLiteral("mnuNew"));

    open();
    report(QStringLiteral("window-save"), timed(
                                              5, [&] { chooser.answers = {files.saved}; },
                                              [&] { main.menuClick(QStringLiteral("mnuSave")); }));
    main.menuClick(QStringLiteral("mnuNew"));
    settle();

    benchStartup();
}
