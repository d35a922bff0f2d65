/*
 * Times a whole draw-and-send through the main window and compares it with a Python client on the
 * same machine. Each run builds a fresh server and window, fills in settings and roster, triggers
 * the menu action and waits in a local event loop until the sending ends. Only then does the
 * Python script start, against the server that is still running. Three such runs give two medians
 * and their ratio, and a pair of zeros stands for a failed run.
 */
#include "BenchReport.h"
#include "mail/MailDraft.h"
#include "mail/SendRun.h"
#include "roster/Roster.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"
#include "shell/SendCommands.h"
#include "storage/AppSettings.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/SmtpTestServer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

// Calculate & Send as the organiser waits for it: the real main window (offscreen) draws, keeps the
// history pair, and sends every notice over STARTTLS with AUTH to a loopback server, journal on, until the
// summary is shown. Beside it, Python's smtplib sends the same number of messages to the same server.
namespace {
constexpr int Count = 300;
const QString Password = QStringLiteral("s3cret");

// The organiser's participants, as the dialogs add them.
void addParticipants(Roster& roster) {
    for (int i = 1; i <= Count; ++i)
        roster.addParticipant({}, QStringLiteral("Participant %1").arg(i),
                              QStringLiteral("p%1@example.org").arg(i), QStringLiteral("Books"), true);
}

QPair<double, double> timeOneRun() {
    SmtpTestServer server({"--tls", "--auth", "santa@example.org:" + Password, "--pipelining"});
    if (server.port() == 0)
        return {0, 0};
    RecordingPrompt prompt;
    RecordingFileChooser chooser;
    RecordingDialogHost dialogs;
    dialogs.draft = MailDraft{QStringLiteral("Your Secret Santa"),
                              QStringLiteral("Hello!"),
                              QStringLiteral("You give to"),
                              false,
                              {},
                              true};
    // Declared after the prompt, chooser and dialogs it is given pointers to, so it is destroyed
    // before them.
    MainWindow window(&prompt, &chooser, &dialogs);
    window.show();
    MainController& main = window.controller();
    AppSettings& settings = main.settings();
    settings.mailRoute = MailRoute::Smtp;
    settings.smtpServer = QStringLiteral("127.0.0.1:%1").arg(server.port());
    settings.senderAddress = QStringLiteral("santa@example.org");
    settings.senderName = QStringLiteral("Santa Claus");
    settings.requiresAuthentication = true;
    // The setting holds the password as Base64 of its UTF-8 bytes, while the test server and the
    // Python script are given the plain text.
    settings.smtpPassword = QString::fromLatin1(Password.toUtf8().toBase64());
    settings.passwordKnown = true;
    settings.caFile = SmtpTestServer::certificate();
    addParticipants(main.roster());
    // The participants went straight into the roster, so the command states are refreshed here:
    // triggering a disabled action does nothing.
    main.updateCommandStates();
    BenchReport::settle();

    QEventLoop loop;
    // Connected before the trigger, so that a finish during the run cannot be missed.
    QObject::connect(&main.sending().sendRun(), &SendRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    window.findChild<QAction*>(QStringLiteral("mnuCalculateSend"))->trigger();
    // A run that ended inside the trigger has already sent its signal, and a quit before exec has
    // no effect, so waiting then would never end.
    if (main.runActive())
        loop.exec();
    BenchReport::settle();
    const double ours = double(timer.nsecsElapsed()) / 1e6;
    // A run counts only if the server holds exactly one message per participant; a partial send
    // would look too fast.
    if (server.received().size() != Count)
        return {0, 0};

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KRNG_SOURCE_DIR "/bench/smtp_baseline.py"), QString::number(server.port()),
                  QString::number(Count), SmtpTestServer::certificate(), QStringLiteral("santa@example.org"),
                  Password});
    python.waitForFinished(600000);
    // The baseline is the number the script prints, not a time taken here. Output that is not a
    // number converts to 0, which the caller treats as failure.
    return {ours, python.readAllStandardOutput().trimmed().toDouble()};
}
} // namespace

void runWindowSendBenchmark(const QStringList& only) {
    if (!only.isEmpty() && !only.contains(QStringLiteral("window")) &&
        !only.contains(QStringLiteral("window-send")))
        return;
    std::vector<double> ours;
    std::vector<double> baseline;
    for (int i = 0; i < 3; ++i) {
        const auto [mine, theirs] = timeOneRun();
        if (mine <= 0 || theirs <= 0) {
            BenchReport::print(QStringLiteral("window-send"), QString::number(Count), {"error=run-failed"});
            return;
        }
        ours.push_back(mine);
        baseline.push_back(theirs);
    }
    // Each list is sorted on its own, so the ratio compares two medians, not one paired run. Times
    // of 90, 100 and 130 against 125, 80 and 100 give 100 / 100, a ratio of 1.000; below 1 the
    // window is faster.
    std::sort(ours.begin(), ours.end());
    std::sort(baseline.begin(), baseline.end());
    const double median = ours[ours.size() / 2];
    const double base = baseline[baseline.size() / 2];
    BenchReport::print(QStringLiteral("window-send"), QString::number(Count),
                       {"tls=starttls", "auth=login", "journal=on", "server_pipelining=on",
                        "median_ms=" + BenchReport::ms(median), "baseline_median_ms=" + BenchReport::ms(base),
                        "ratio=" + QString::number(median / base, 'f', 3)});
}
