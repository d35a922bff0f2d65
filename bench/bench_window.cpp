#include "BenchReport.h"
#include "roster/Roster.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"
#include "storage/ListFile.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <iterator>

// What the organiser waits for in the real main window, shown on the current (normally offscreen) platform:
// each case stops its clock only once the window has handled every event the command left behind, so the
// model, the view and the painting are all up to date.
namespace {
constexpr int Size = Roster::MaxParticipants;

// Participants in households of four whose members exclude one another.
void fillHouseholds(Roster& roster) {
    for (int row = 1; row <= Size; ++row) {
        const int first = (row - 1) / 4 * 4 + 1;
        QStringList others;
        for (int member = first; member < first + 4 && member <= Size; ++member)
            if (member != row)
                others.append(QString::number(member));
        roster.addParticipant(others.join(QLatin1Char(',')), QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row), QStringLiteral("Books, tea"),
                              false);
    }
    // Each gives to the first member of the next household, so the file carries a drawing's result.
    QList<int> receivers;
    for (int row = 0; row < Size; ++row)
        receivers.append((row / 4 * 4 + 4) % Size);
    roster.setDrawing(receivers);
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
        file.writeListFile(list, false);
        file.writeListFile(history, true);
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

const char* const WindowCases[] = {
    "window-open",     "window-draw-view",   "window-delete", "window-group-exclusion", "window-undo",
    "window-new-list", "window-resend-load", "window-save",   "window-filter",          "startup"};

// Runs every case when `only` is empty or names "window", otherwise the cases it names.
void runWindowBenchmarks(const QStringList& only) {
    const auto wanted = [&](const char* name) {
        return only.isEmpty() || only.contains(QStringLiteral("window")) ||
               only.contains(QLatin1String(name));
    };
    if (std::none_of(std::begin(WindowCases), std::end(WindowCases), wanted))
        return;
    const Files files;
    RecordingPrompt prompt;
    RecordingFileChooser chooser;
    MainWindow window(&prompt, &chooser);
    window.show();
    BenchReport::settle();
    MainController& main = window.controller();
    Roster& roster = main.roster();
    const auto open = [&] {
        roster.setModified(false);
        main.lists().openWithDefaults(files.list);
        BenchReport::settle();
    };
    // Five runs of a command after its untimed preparation, each through to an idle window.
    const auto measure = [&](const char* name, const std::function<void()>& prepare,
                             const std::function<void()>& work, const QStringList& extra = {}) {
        if (!wanted(name))
            return;
        const double median = BenchReport::medianMs(5, prepare, [&] {
            work();
            BenchReport::settle();
        });
        report(QLatin1String(name), median, extra);
    };
    // A command as the organiser runs it: through its one action, shared by the menu and the toolbar.
    const auto menu = [&](const char* name) {
        return [&window, name] { window.findChild<QAction*>(QLatin1String(name))->trigger(); };
    };

    measure(
        "window-open", [&] { roster.setModified(false); },
        [&] { main.lists().openWithDefaults(files.list); });
    measure("window-draw-view", open, menu("mnuCalculateView"));
    measure(
        "window-delete",
        [&] {
            open();
            main.editing().setSelectedRow(1);
            prompt.answers = {PromptAnswer::Yes};
        },
        menu("mnuDeleteParticipant"));
    measure("window-group-exclusion",
            [&] {
                open();
                for (int i = 0; i < 1000; ++i)
                    roster.setMarked(1 + i * (Size / 1000), true);
                main.updateCommandStates();
                BenchReport::settle();
            },
            menu("mnuSetGroupExclusion"), {"marked=1000"});
    // Undoing that group exclusion: the thousand lists and marks come back, the view is told once.
    measure(
        "window-undo",
        [&] {
            open();
            for (int i = 0; i < 1000; ++i)
                roster.setMarked(1 + i * (Size / 1000), true);
            window.findChild<QAction*>(QStringLiteral("mnuSetGroupExclusion"))->trigger();
            BenchReport::settle();
        },
        [&] { main.undoStack().undo(); }, {"marked=1000"});
    if (wanted("window-open")) {
        // The memory the program holds with a full roster loaded.
        open();
        QFile status(QStringLiteral("/proc/self/status"));
        QString rss;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    rss = QString::fromLatin1(line.mid(6).trimmed());
        BenchReport::print(QStringLiteral("window-rss"), QString::number(Size),
                           {"rss=" + rss.remove(QLatin1Char(' '))});
    }
    // Typing into the filter box over a full roster: "Participant 1234" one key at a time, each key
    // hiding or showing rows, then Escape, which shows them all again.
    if (wanted("window-filter")) {
        open();
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtFilter"));
        const QString typed = QStringLiteral("Participant 1234");
        measure(
            "window-filter",
            [&] {
                box->clear();
                BenchReport::settle();
            },
            [&] {
                for (qsizetype length = 1; length <= typed.size(); ++length)
                    box->setText(typed.left(length));
                BenchReport::settle();
                box->clear();
            },
            {"keys=" + QString::number(typed.size() + 1)});
        box->clear();
    }
    measure("window-new-list", open, menu("mnuNew"));
    measure(
        "window-resend-load",
        [&] {
            roster.setModified(false);
            main.newList();
            BenchReport::settle();
            chooser.answers = {files.history};
        },
        menu("mnuReSendList"));
    main.newList();
    if (wanted("window-save"))
        open();
    measure(
        "window-save", [&] { chooser.answers = {files.saved}; }, menu("mnuSave"));
    roster.setModified(false);
    main.newList();
    BenchReport::settle();

    if (wanted("startup"))
        benchStartup();
}
