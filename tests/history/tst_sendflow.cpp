#include "mail/frmSend.h"
#include "roster/RosterGrid.h"
#include "roster/frmEdit.h"
#include "storage/DataFolder.h"
#include "storage/SettingsStore.h"
#include "support/OpenedUrls.h"
#include "support/RecordingDialogHost.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

namespace {
bool waitForRunEnd(MainController& controller) {
    for (int i = 0; i < 600 && controller.runActive(); ++i)
        QTest::qWait(50);
    return !controller.runActive();
}

// The history pairs' files (list files and logs).
void family(WindowFixture& f) {
    for (const char* name : {"Ada", "Ben", "Cy", "Dot", "Eli"})
        f.roster.AddParticipant({}, QString::fromLatin1(name),
                                QString::fromLatin1(name).toLower() + QStringLiteral("@family.example.org"),
                                QStringLiteral("Wishes of ") + QString::fromLatin1(name), true);
    f.roster.setText(1, Roster::ExclusionColumn, QStringLiteral("2"));
    f.roster.setText(2, Roster::ExclusionColumn, QStringLiteral("1"));
}

// Answers the send dialog once it is up: Send (optionally in test mode) or Cancel.
void answerSendDialog(bool send, const QString& testAddress = {}) {
    // The drawing processes pending events once, so wait for the dialog itself rather than the next turn.
    auto* poll = new QTimer(qApp);
    poll->start(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, send, testAddress] {
        auto* dialog = qobject_cast<frmSend*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Send Email Notifications to Participants"));
        if (!testAddress.isEmpty()) {
            dialog->chkSendOption->setChecked(true);
            dialog->txtTestEmailAddress->setText(testAddress);
        }
        (send ? dialog->cmdSend : dialog->cmdCancel)->click();
    });
}

void useSmtp(WindowFixture& f, int port) {
    AppSettings& settings = f.controller.settings();
    settings.UseSMTP = true;
    settings.SMTPServer = QStringLiteral("127.0.0.1:%1").arg(port);
    settings.SMTPAccountName = QStringLiteral("santa@example.org");
    settings.SMTPUserName = QStringLiteral("Santa Claus");
    settings.ServerRequiresAuthentication = false;
    f.controller.sending().sendRun().setRetryPause(20);
}

// Who each participant was told to give to, read from the received notices.
QMap<QString, QString> notices(const QList<QJsonObject>& received) {
    QMap<QString, QString> result;
    for (const QJsonObject& message : received) {
        const QString body = message["body"].toString();
        const qsizetype at = body.indexOf(QStringLiteral("You are a Secret Santa for "));
        result.insert(message["to"].toString().section(QLatin1Char(' '), 0, 0),
                      body.mid(at + 27).section(QLatin1Char('\r'), 0, 0));
    }
    return result;
}
} // namespace

class TestSendFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(DataFolder::historyFolder()).removeRecursively(); }

    void calculateAndSendBySmtp() {
        SmtpTestServer server;
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        // The history pair exists before the first message leaves.
        QCOMPARE(historyFiles().size(), 2);
        QVERIFY(server.received().isEmpty());
        QVERIFY(!f.window.menuAction("mnuCalculateView")->isEnabled());
        QVERIFY(waitForRunEnd(f.controller));

        const QMap<QString, QString> told = notices(server.received());
        QCOMPARE(told.size(), 5);
        QVERIFY(told.value(QStringLiteral("Ada")) != QStringLiteral("Ben"));
        QVERIFY(told.value(QStringLiteral("Ben")) != QStringLiteral("Ada"));
        QStringList receivers = told.values();
        receivers.sort();
        QCOMPARE(receivers, (QStringList{"Ada", "Ben", "Cy", "Dot", "Eli"}));
        // What was mailed is what the history file keeps.
        QFile history(QDir(DataFolder::historyFolder())
                          .filePath(historyFiles().filter(QStringLiteral(".krg")).first()));
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QString kept = QString::fromLatin1(history.readAll());
        for (auto it = told.begin(); it != told.end(); ++it)
            QVERIFY(kept.contains(QStringLiteral("\"") + it.key() + QStringLiteral("\",\"") +
                                  it.key().toLower() + QStringLiteral("@family.example.org\",\"") +
                                  it.value() + QStringLiteral("\"")));
        for (int row = 1; row <= 5; ++row)
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn));
    }

    void cancelGiveUpAndTestMode() {
        SmtpTestServer server;
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(false);
        f.window.menuAction("mnuCalculateSend")->trigger();
        QVERIFY(historyFiles().isEmpty());
        QVERIFY(!f.controller.runActive());
        QVERIFY(f.roster.isHidden(1, Roster::SantaColumn));
        QVERIFY(!f.roster.text(1, Roster::SantaColumn).isEmpty());

        answerSendDialog(true, QStringLiteral("organiser@example.org"));
        f.window.menuAction("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 5);
        for (const QJsonObject& message : received)
            QCOMPARE(message["rcpt_tos"].toArray().first().toString(),
                     QStringLiteral("organiser@example.org"));
        QCOMPARE(received[3]["subject"].toString(),
                 QStringLiteral("Dot Your Secret Santa Information Enclosed"));

        // A drawing that is given up opens no dialog and keeps nothing.
        f.prompt.answers = {PromptAnswer::No};
        f.window.menuAction("mnuNew")->trigger();
        f.addParticipants(1);
        f.window.menuAction("mnuManualAddition");
        f.roster.AddParticipant(QStringLiteral("1"), QStringLiteral("Solo"), QStringLiteral("s@x.org"), {},
                                true);
        const int before = int(historyFiles().size());
        f.window.menuAction("mnuCalculateSend")->trigger();
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("Calculation Aborted: You may have too many Exclusions set."));
        QCOMPARE(int(historyFiles().size()), before);
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Calculation Aborted"));
    }

    void calculateAndSendThroughTheMailProgram() {
        SmtpTestServer server;
        QVERIFY(server.relayMailProgram());
        WindowFixture f;
        family(f);
        f.controller.settings().UseSMTP = false;
        f.controller.settings().SMTPAccountName = QStringLiteral("santa@example.org");
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QCOMPARE(historyFiles().size(), 2);
        QVERIFY(waitForRunEnd(f.controller));
        QCOMPARE(notices(server.received()).size(), 5);
        QVERIFY(f.prompt.lastText().contains(
            QStringLiteral("Messages it cannot deliver are reported to santa@example.org.")));
    }

    // The drawing rules reach Calculate & Send and are named in the drawing's log.
    void calculateAndSendFollowsTheCheckedRules() {
        SmtpTestServer server;
        QVERIFY(server.relayMailProgram());
        WindowFixture f;
        family(f);
        f.controller.settings().UseSMTP = false;
        f.window.menuAction("mnuDrawOneCircle")->trigger();
        f.window.menuAction("mnuDrawNoMutual")->trigger();
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        f.window.menuAction("mnuDrawOneCircle")->trigger();
        f.window.menuAction("mnuDrawNoMutual")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        int length = 0;
        int row = 1;
        do {
            row = f.roster.text(row, Roster::SantaColumn).toInt();
            ++length;
        } while (row != 1 && length <= 5);
        QCOMPARE(length, 5);
        QFile log(DataFolder::historyFolder() + QLatin1Char('/') + historyFiles().filter(".htm").value(0));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString page = QString::fromLatin1(log.readAll());
        QVERIFY(page.contains(QStringLiteral("<tr><td colspan=\"6\">Drawn as one circle</td></tr>\r\n"
                                             "<tr><td colspan=\"6\">No mutual pairs</td></tr>\r\n")));
        QCOMPARE(page.count(QStringLiteral("\r\n")), 8 + 2 + 5 * 6 + 1);
    }

    // A lost notice: the stored drawing is loaded again and only the marked participants are sent theirs.
    void reSendToMarkedParticipants() {
        SmtpTestServer server;
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QMap<QString, QString> first = notices(server.received());
        const QString stored =
            QDir(DataFolder::historyFolder()).filePath(historyFiles().filter(QStringLiteral(".krg")).first());

        f.files.answers = {stored};
        f.prompt.answers = {PromptAnswer::No}; // the typed-in list itself is not kept
        f.window.menuAction("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.files.requests.back().folder, DataFolder::historyFolder());
        QCOMPARE(f.window.statusPanelText(1),
                 QStringLiteral("Re-Send Mode: Single click Participant Name to set for Re-Send"));
        QCOMPARE(f.roster.participantCount(), 5);
        QCOMPARE(f.roster.markedCount(), 0);
        for (int row : {2, 4}) {
            f.roster.setCurrentCell(row, Roster::NameColumn);
            f.controller.MSFlexGrid_MouseDown();
        }
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QCOMPARE(historyFiles().size(), 4);
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> all = server.received();
        QCOMPARE(all.size(), 7);
        const QMap<QString, QString> again = notices(all.mid(5));
        QCOMPARE(again.keys(), (QStringList{"Ben", "Dot"}));
        QCOMPARE(again.value(QStringLiteral("Ben")), first.value(QStringLiteral("Ben")));
        QCOMPARE(again.value(QStringLiteral("Dot")), first.value(QStringLiteral("Dot")));
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("2 Mail Messages Re-Sent to\nBen;Dot;")));
        QVERIFY(!f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 0);
    }

    // A loaded drawing is history: its participants can be corrected but not removed, and a roster that
    // changed anyway never makes a notice name someone other than the history says.
    void reSendNeverSendsANoticeTheHistoryDisagreesWith() {
        SmtpTestServer server;
        WindowFixture f;
        for (const char* name : {"Ada", "Ben", "Cy", "Dot", "Eli", "Fay", "Gus", "Hal"})
            f.roster.AddParticipant(
                {}, QString::fromLatin1(name),
                QString::fromLatin1(name).toLower() + QStringLiteral("@family.example.org"), {}, true);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QMap<QString, QString> first = notices(server.received());
        QCOMPARE(first.size(), 8);
        const QString stored =
            QDir(DataFolder::historyFolder()).filePath(historyFiles().filter(QStringLiteral(".krg")).first());

        f.files.answers = {stored};
        f.prompt.answers = {PromptAnswer::No};
        f.window.menuAction("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());

        // The edit dialog, opened by a double click on an address, offers no Delete for a loaded drawing.
        const QPoint cell = f.window.grid()->visualRect(f.roster.index(2, Roster::EmailColumn)).center();
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmEdit*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(!dialog->cmdDeleteParticipant->isEnabled());
            dialog->cmdDeleteParticipant->click();
            edited = true;
            dialog->reject();
        });
        QTest::mouseDClick(f.window.grid()->viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(edited);
        f.controller.editing().deleteSelected();
        QCOMPARE(f.roster.participantCount(), 8);

        // Should the roster lose a participant all the same, the notices no longer match the history. (The
        // one who gives to the last row goes, so that every receiver number still names a row.)
        for (int row = 1; row <= 8; ++row)
            if (f.roster.text(row, Roster::SantaColumn) == QLatin1String("8"))
                f.roster.setSelectedRow(row);
        f.roster.RemoveParticipant();
        QCOMPARE(f.roster.participantCount(), 7);
        for (int row = 1; row <= 7; ++row)
            f.roster.setMarked(row, true);
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> all = server.received();
        const QMap<QString, QString> again = notices(all.mid(8));
        // Whatever left agrees with the first drawing; the first notice that did not stopped the run.
        for (auto it = again.begin(); it != again.end(); ++it)
            QCOMPARE(it.value(), first.value(it.key()));
        QVERIFY(again.size() < 7);
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("Sending stopped: the notice for ")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(f.prompt.lastText().contains(
            QStringLiteral("does not agree with the drawing kept in the history")));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Critical);
        QVERIFY(!f.controller.runActive());
    }

    // A run that reached nobody leaves everyone to be sent: re-sending its drawing marks them all.
    void aRunThatReachedNobodyIsMarkedForReSend() {
        int closedPort = 0;
        {
            SmtpTestServer gone;
            closedPort = gone.port();
        }
        WindowFixture f;
        family(f);
        useSmtp(f, closedPort);
        f.controller.settings().SMTPTimeoutSeconds = 2;
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY2(f.prompt.messages.back().detail.contains(
                     QStringLiteral("where everyone without a notice is marked for you")),
                 qPrintable(f.prompt.messages.back().detail));

        f.files.answers = {QDir(DataFolder::historyFolder())
                               .filePath(historyFiles().filter(QStringLiteral(".krg")).first())};
        f.prompt.answers = {PromptAnswer::No};
        f.window.menuAction("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.markedCount(), 5);
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("0 of the 5 notices")),
                 qPrintable(f.prompt.lastText()));
    }

    void reSendRefusalsLeaveAnEmptyList() {
        WindowFixture f;
        family(f);
        const QString saved = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("plain.krg"));
        f.files.answers = {saved};
        f.window.menuAction("mnuSave")->trigger();
        f.files.answers = {saved};
        f.window.menuAction("mnuReSendList")->trigger();
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("Error file does not contain Secret Santa history information"));
        QVERIFY(!f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 0);

        family(f);
        f.prompt.answers = {PromptAnswer::No};
        f.window.menuAction("mnuReSendList")->trigger(); // the file dialog is cancelled
        QCOMPARE(f.roster.participantCount(), 0);
        QVERIFY(QDir(DataFolder::historyFolder()).exists());
    }

    void viewLogOpensTheChosenFile() {
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        WindowFixture f;
        const QString log = QDir(DataFolder::historyFolder()).filePath(QStringLiteral("20261216-0900.htm"));
        QFile page(log);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        f.files.answers = {log};
        f.window.menuAction("mnuViewDrawingLog")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(log)});
        QCOMPARE(f.files.requests.back().filters.last(), QStringLiteral("SecretSanta Log Files (*.htm)"));
        QCOMPARE(f.window.statusPanelText(1), QString());
    }

    void aCutOffRunNamesWhoWasNotSent() {
        SmtpTestServer server({"--fault", "421-on-3"});
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        // Three messages in, the 421 led to a reconnect; everyone still got their notice exactly once.
        QCOMPARE(notices(server.received()).size(), 5);

        SmtpTestServer refusing({"--auth", "x:y"});
        useSmtp(f, refusing.port());
        f.controller.settings().ServerRequiresAuthentication = true;
        f.controller.settings().SMTPAccountPassword = QStringLiteral("d3Jvbmc=");
        f.controller.settings().passwordKnown = true;
        answerSendDialog(true);
        f.window.buttonAction("CALCSEND")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY2(f.prompt.messages.back().text.contains(QStringLiteral("refused the login name or password")),
                 qPrintable(f.prompt.lastText()));
        // Once the run is over the password is no longer held; the next run reads the keyring again.
        QVERIFY(!f.controller.settings().passwordKnown);
        QVERIFY(f.controller.settings().SMTPAccountPassword.isEmpty());
        QVERIFY(f.prompt.messages.back().detail.startsWith(
            QStringLiteral("Not sent to: Ada; Ben; Cy; Dot; Eli. ")));
    }

    // The organiser must always be able to re-send what was sent: when the history pair cannot be
    // written, not a single notice leaves.
    void aHistoryThatCannotBeWrittenStopsTheSend() {
        SmtpTestServer server;
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        family(f);
        useSmtp(f, server.port());
        const QString folder = DataFolder::historyFolder();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.controller.menuClick(QStringLiteral("mnuCalculateSend"));
        QVERIFY(!f.controller.runActive());
        QTest::qWait(300);
        QVERIFY(server.received().isEmpty());
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("The drawing could not be kept in the history folder ")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(f.prompt.lastText().contains(QStringLiteral("No notice was sent")));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Critical);
        QVERIFY(f.window.menuAction("mnuCalculateSend")->isEnabled());
        QVERIFY(QFile::remove(folder));
    }

    // The child half of the next test: a Calculate & Send of ten that the parent kills half-way.
    void childSend() {
        if (!qEnvironmentVariableIsSet("KRNG_CHILD"))
            QSKIP("runs only as the child of aRunKilledHalfWayIsCompletedByReSend");
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        f.addParticipants(10);
        useSmtp(f, qEnvironmentVariableIntValue("KRNG_CHILD_PORT"));
        QSignalSpy finished(&f.controller.sending().sendRun(), &SendRun::finished);
        f.controller.menuClick(QStringLiteral("mnuCalculateSend"));
        QVERIFY(finished.wait(120000));
    }

    // Kringlet dies in the middle of Calculate & Send; re-sending that drawing marks exactly those
    // without an accepted notice, and in the end every participant got exactly one.
    void aRunKilledHalfWayIsCompletedByReSend() {
        SmtpTestServer server({"--fault", "slow-data"});
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KRNG_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("KRNG_CHILD_PORT"), QString::number(server.port()));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSend")});
        QVERIFY(child.waitForStarted());
        const QDir history(DataFolder::historyFolder());
        const auto journalLines = [&history] {
            const QStringList journals = history.entryList({QStringLiteral("*.sent")});
            QFile file(history.filePath(journals.value(0)));
            return journals.isEmpty() || !file.open(QIODevice::ReadOnly) ? 0
                                                                         : int(file.readAll().count('\n'));
        };
        QTRY_VERIFY_WITH_TIMEOUT(journalLines() >= 4, 60000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        const int before = int(server.received().size());
        QVERIFY(before >= 4 && before < 10);

        RecordingDialogHost dialogs;
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        f.files.answers = {history.filePath(history.entryList({QStringLiteral("*.krg")}).first())};
        f.controller.menuClick(QStringLiteral("mnuReSendList"));
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.markedCount(), 10 - before);
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("%1 of the 10 notices").arg(before)),
                 qPrintable(f.prompt.lastText()));
        dialogs.draft = noticeWording();
        f.controller.menuClick(QStringLiteral("mnuCalculateSend"));
        QVERIFY(waitForRunEnd(f.controller));
        QMap<QString, int> count;
        for (const QJsonObject& message : server.received())
            ++count[message["rcpt_tos"].toArray().first().toString()];
        QCOMPARE(count.size(), 10);
        for (auto it = count.begin(); it != count.end(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }
};

KRNG_TEST_MAIN(TestSendFlow, QApplication)
#include "tst_sendflow.moc"
