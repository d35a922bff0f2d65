/*
 * Compares the program's own mail sending with a Python script that sends the same number of
 * messages to the same local test server. Each run starts its own server, sends through SendRun
 * and SmtpDelivery inside an event loop, and then runs the script with matching arguments. Three
 * such runs give a median for each side and their ratio, once plain and once with TLS and a login.
 */
#include "BenchReport.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "mail/MailDraft.h"
#include "mail/SendRun.h"
#include "mail/SmtpDelivery.h"
#include "roster/Roster.h"
#include "storage/AppSettings.h"
#include "support/RingDrawing.h"
#include "support/SmtpTestServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {
class SilentPrompt : public UserPrompt {
public:
    // Answers at once, so a question during sending cannot stall the run.
    PromptAnswer ask(const PromptMessage&) override { return PromptAnswer::Ok; }
};

// One timed run of `count` notices through the send loop and the SMTP delivery, and the same messages
// sent by Python's smtplib to the same server, in milliseconds.
QPair<double, double> timeOneRun(int count, bool tls) {
    const QString password = QStringLiteral("s3cret");
    SmtpTestServer server(tls ? QStringList{"--tls", "--auth", "santa@example.org:" + password}
                              : QStringList{});
    // A port of 0 means there is no server to send to; the pair of zeros then goes into the
    // medians like any other run.
    if (server.port() == 0)
        return {0, 0};
    Roster roster;
    for (int row = 1; row <= count; ++row)
        roster.addParticipant({}, QStringLiteral("Participant %1").arg(row),
                              QStringLiteral("p%1@example.org").arg(row), QStringLiteral("Books"), false);
    roster.setDrawing(ringDrawing(count));
    AppSettings settings;
    settings.mailRoute = MailRoute::Smtp;
    settings.smtpServer = QStringLiteral("127.0.0.1:%1").arg(server.port());
    settings.senderAddress = QStringLiteral("santa@example.org");
    settings.senderName = QStringLiteral("Santa Claus");
    settings.requiresAuthentication = tls;
    // The settings take the password as Base64 of its UTF-8 bytes, while the server and the script
    // are given the plain text.
    settings.smtpPassword = QString::fromLatin1(password.toUtf8().toBase64());
    settings.passwordKnown = true;
    settings.caFile = SmtpTestServer::certificate();
    MailDraft draft{QStringLiteral("Your Secret Santa"),
                    QStringLiteral("Hello!"),
                    QStringLiteral("You give to"),
                    false,
                    {},
                    true};
    SilentPrompt prompt;
    RunState run;
    SendRun sendRun(roster, draft, settings, prompt, run);
    SmtpDelivery delivery(settings, QStringLiteral("Send_SMTP Connect to "));
    QEventLoop loop;
    // Connected before the start, so the signal that ends the loop already has its receiver when
    // sending begins.
    QObject::connect(&sendRun, &SendRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    // The loop is entered only if the run really started; otherwise nothing would be there to end
    // it.
    if (sendRun.start(delivery, SendRun::Kind::Notices))
        loop.exec();
    const double ours = double(timer.nsecsElapsed()) / 1e6;

    QStringList arguments{QStringLiteral(KRNG_SOURCE_DIR "/bench/smtp_baseline.py"),
                          QString::number(server.port()), QString::number(count)};
    // The script gets the certificate, user and password only for TLS, in this order after port
    // and count.
    if (tls)
        arguments << SmtpTestServer::certificate() << QStringLiteral("santa@example.org") << password;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Waits up to ten minutes, as the limit is in milliseconds.
    python.waitForFinished(600000);
    // The baseline is the number the script prints, not the life of its process. Output that is no
    // number, or none at all, becomes 0.
    return {ours, python.readAllStandardOutput().trimmed().toDouble()};
}

void report(const QString& name, int count, bool tls) {
    QList<double> ours;
    QList<double> baseline;
    for (int i = 0; i < 3; ++i) {
        const auto [mine, theirs] = timeOneRun(count, tls);
        ours.append(mine);
        baseline.append(theirs);
    }
    // Each side is sorted by itself, so the two medians, at index 1 of three, may come from
    // different runs.
    std::sort(ours.begin(), ours.end());
    std::sort(baseline.begin(), baseline.end());
    const double median = ours[ours.size() / 2];
    const double base = baseline[baseline.size() / 2];
    // A baseline of 0 would divide by zero, so the ratio is then printed as 0.
    BenchReport::print(name, QString::number(count),
                       {"median_ms=" + BenchReport::ms(median), "baseline_median_ms=" + BenchReport::ms(base),
                        "ratio=" + QString::number(base > 0 ? median / base : 0, 'f', 3)});
}
} // namespace

void runSmtpBenchmarks() {
    QTemporaryDir home;
    // Set before the first run; the temporary folder it names lasts until both reports are done.
    qputenv("KRINGLET_HOME", home.path().toUtf8());
    report(QStringLiteral("smtp-1000"), 1000, false);
    report(QStringLiteral("smtp-1000-tls"), 1000, true);
}
