#include "BenchReport.h"
#include "mail/SmtpEngine.h"
#include "shell/FileChooser.h"
#include "shell/MainController.h"
#include "shell/UserPrompt.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {
class SilentPrompt : public UserPrompt {
public:
    PromptAnswer ask(const PromptMessage&) override { return PromptAnswer::Ok; }
};
class NoFiles : public FileChooser {
public:
    QString choose(const FileRequest&) override { return {}; }
};

// The loopback test server of the tests, started for the benchmark.
struct Server {
    QTemporaryDir folder;
    QProcess process;
    int port = 0;
    Server() {
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(KRNG_SOURCE_DIR "/tests/support/smtp_server.py"),
                       QStringLiteral("--record"), folder.filePath(QStringLiteral("received.jsonl"))});
        while (process.waitForReadyRead(15000)) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("READY ")) {
                port = line.mid(6).toInt();
                break;
            }
        }
    }
    ~Server() {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
    }
};
} // namespace

void runSmtpBenchmarks() {
    constexpr int Count = 1000;
    QTemporaryDir home;
    qputenv("KRINGLET_HOME", home.path().toUtf8());
    QList<double> ours;
    QList<double> baseline;
    for (int run = 0; run < 3; ++run) {
        Server server;
        if (server.port == 0)
            return;
        SilentPrompt prompt;
        NoFiles files;
        MainController controller(prompt, files);
        controller.roster().setGridRowCount(2);
        for (int row = 1; row <= Count; ++row)
            controller.roster().AddParticipant({}, QStringLiteral("Participant %1").arg(row),
                                               QStringLiteral("p%1@example.org").arg(row),
                                               QStringLiteral("Books"), false);
        for (int row = 1; row <= Count; ++row)
            controller.roster().setText(row, Roster::SantaColumn, QString::number(row % Count + 1));
        AppSettings& settings = controller.settings();
        settings.SMTPServer = QStringLiteral("127.0.0.1:%1").arg(server.port);
        settings.SMTPAccountName = QStringLiteral("santa@example.org");
        settings.SMTPUserName = QStringLiteral("Santa Claus");
        controller.draft().Body = QStringLiteral("Hello!");
        controller.draft().Subject = QStringLiteral("Your Secret Santa");
        controller.draft().Trailer = QStringLiteral("You give to");

        QEventLoop loop;
        QObject::connect(&controller.smtp(), &SmtpEngine::runningChanged, &loop, [&](bool running) {
            if (!running)
                loop.quit();
        });
        QElapsedTimer timer;
        timer.start();
        controller.smtp().ConnectForDrawing();
        if (controller.smtp().isRunning())
            loop.exec();
        ours.append(double(timer.nsecsElapsed()) / 1e6);

        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(KRNG_SOURCE_DIR "/bench/smtp_baseline.py"), QString::number(server.port),
                      QString::number(Count)});
        python.waitForFinished(600000);
        baseline.append(python.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(ours.begin(), ours.end());
    std::sort(baseline.begin(), baseline.end());
    const double median = ours[ours.size() / 2];
    const double base = baseline[baseline.size() / 2];
    BenchReport::print(QStringLiteral("smtp-1000"), QString::number(Count),
                       {"median_ms=" + BenchReport::ms(median), "baseline_median_ms=" + BenchReport::ms(base),
                        "ratio=" + QString::number(base > 0 ? median / base : 0, 'f', 3)});
}
