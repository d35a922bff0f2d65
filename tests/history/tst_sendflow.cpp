#include "history/DrawnPairs.h"
#include "history/HistoryListing.h"
#include "history/ReSendCommands.h"
#include "history/SendJournal.h"
#include "mail/SendDialog.h"
#include "roster/EditParticipantDialog.h"
#include "roster/RosterGrid.h"
#include "storage/DataFolder.h"
#include "storage/SettingsStore.h"
#include "support/OpenedUrls.h"
#include "support/RecordingDialogHost.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool waitForRunEnd(MainController& controller) {
    for (int i = 0; i < 600 && controller.runActive(); ++i)
        QTest::qWait(50);
    return !controller.runActive();
}

// The history pairs' files (list files and logs).
void family(WindowFixture& f) {
    for (const char* name : {"Ada", "Ben", "Cy", "Dot", "Eli"})
        f.roster.addParticipant({}, QString::fromLatin1(name),
                                QString::fromLatin1(name).toLower() + QStringLiteral("@family.example.org"),
                                QStringLiteral("Wishes of ") + QString::fromLatin1(name), true);
    f.roster.setText(0, Roster::ExclusionColumn, QStringLiteral("2"));
    f.roster.setText(1, Roster::ExclusionColumn, QStringLiteral("1"));
}

// Answers the send dialog once it is up: Send (optionally in test mode) or Cancel.
void answerSendDialog(bool send, const QString& testAddress = {}) {
    // The drawing processes pending events once, so wait for the dialog itself rather than the next turn.
    auto* poll = new QTimer(qApp);
    poll->start(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, send, testAddress] {
        auto* dialog = qobject_cast<SendDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Send Email Notifications to Participants"));
        if (!testAddress.isEmpty()) {
            child<QCheckBox>(dialog, "chkSendOption")->setChecked(true);
            child<QLineEdit>(dialog, "txtTestEmailAddress")->setText(testAddress);
        }
        (send ? child<QPushButton>(dialog, "cmdSend") : child<QPushButton>(dialog, "cmdCancel"))->click();
    });
}

void useSmtp(WindowFixture& f, int port) {
    AppSettings& settings = f.controller.settings();
    settings.mailRoute = MailRoute::Smtp;
    settings.smtpServer = QStringLiteral("127.0.0.1:%1").arg(port);
    settings.senderAddress = QStringLiteral("santa@example.org");
    settings.senderName = QStringLiteral("Santa Claus");
    settings.requiresAuthentication = false;
    f.controller.sending().sendRun().setRetryPause(20);
}

// The family of five, ready to be sent their notices through a loopback server with the organiser's
// wording confirmed in the send dialog.
struct FamilySend {
    SmtpTestServer server;
    RecordingDialogHost dialogs;
    WindowFixture f{false, &dialogs};
    FamilySend() {
        dialogs.draft = noticeWording();
        family(f);
        useSmtp(f, server.port());
    }
};

// The permission bits of a file or folder, as stat gives them.
unsigned modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The one journal in the history folder.
QString journalPath() {
    const QDir history(DataFolder::historyFolder());
    return history.filePath(history.entryList({QStringLiteral("*.sent")}).value(0));
}

// How many notices the server got for each row (participant P<n> at p<n>@x.org).
QMap<int, int> receivedRows(const SmtpTestServer& server) {
    QMap<int, int> rows;
    for (const QJsonObject& message : server.received())
        ++rows
            [message["rcpt_tos"].toArray().first().toString().section(QLatin1Char('@'), 0, 0).mid(1).toInt()];
    return rows;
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
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        // The history pair exists before the first message leaves.
        QCOMPARE(historyFiles().size(), 2);
        QVERIFY(server.received().isEmpty());
        QVERIFY(!f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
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
        for (int row = 0; row < 5; ++row)
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn));
    }

    void cancelGiveUpAndTestMode() {
        SmtpTestServer server;
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(false);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(historyFiles().isEmpty());
        QVERIFY(!f.controller.runActive());
        QVERIFY(f.roster.isHidden(0, Roster::SantaColumn));
        QVERIFY(!f.roster.text(0, Roster::SantaColumn).isEmpty());

        answerSendDialog(true, QStringLiteral("organiser@example.org"));
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> received = server.received();
        QCOMPARE(received.size(), 5);
        for (const QJsonObject& message : received)
            QCOMPARE(message["rcpt_tos"].toArray().first().toString(),
                     QStringLiteral("organiser@example.org"));
        QCOMPARE(received[3]["subject"].toString(),
                 QStringLiteral("Dot Your Secret Santa Information Enclosed"));
        // Notices that went to the organiser reached no participant: the drawing keeps no record of them.
        QVERIFY(QDir(DataFolder::historyFolder()).entryList({QStringLiteral("*.sent")}).isEmpty());

        // A drawing that is given up opens no dialog and keeps nothing.
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        f.addParticipants(1);
        f.window.findChild<QAction*>("mnuManualAddition");
        f.roster.addParticipant(QStringLiteral("1"), QStringLiteral("Solo"), QStringLiteral("s@x.org"), {},
                                true);
        const int before = int(historyFiles().size());
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("Calculation Aborted: You may have too many Exclusions set."));
        QCOMPARE(int(historyFiles().size()), before);
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Calculation Aborted"));
    }

    // Without a mail program to hand the notices to, Calculate && Send says so before the drawing is kept.
    void calculateAndSendWithoutAMailProgram() {
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        family(f);
        f.controller.settings().mailRoute = MailRoute::MailProgram;
        f.controller.settings().sendmailProgram = QStringLiteral("/nonexistent/sendmail");
        f.window.findChild<QAction*>(QStringLiteral("mnuCalculateSend"))->trigger();
        QCOMPARE(f.prompt.lastText(), QStringLiteral("No mail program can send the messages, please install "
                                                     "one or change setting under the Tools->Settings menu"));
        QVERIFY(f.prompt.messages.back().detail.startsWith(QStringLiteral("No mail program was found")));
        QVERIFY(historyFiles().isEmpty());
        QVERIFY(!f.controller.runActive());
    }

    void calculateAndSendThroughTheMailProgram() {
        SmtpTestServer server;
        QVERIFY(server.relayMailProgram());
        WindowFixture f;
        family(f);
        f.controller.settings().mailRoute = MailRoute::MailProgram;
        f.controller.settings().senderAddress = QStringLiteral("santa@example.org");
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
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
        f.controller.settings().mailRoute = MailRoute::MailProgram;
        f.window.findChild<QAction*>("mnuDrawOneCircle")->trigger();
        f.window.findChild<QAction*>("mnuDrawNoMutual")->trigger();
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        f.window.findChild<QAction*>("mnuDrawOneCircle")->trigger();
        f.window.findChild<QAction*>("mnuDrawNoMutual")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        int length = 0;
        int row = 0;
        do {
            row = f.roster.receiverRow(row);
            ++length;
        } while (row > 0 && length <= 5);
        QCOMPARE(length, 5);
        QFile log(DataFolder::historyFolder() + QLatin1Char('/') + historyFiles().filter(".htm").value(0));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString page = QString::fromLatin1(log.readAll());
        QVERIFY(page.contains(QStringLiteral("<tr><td colspan=\"6\">Drawn as one circle</td></tr>\r\n"
                                             "<tr><td colspan=\"6\">No mutual pairs</td></tr>\r\n")));
        QCOMPARE(page.count(QStringLiteral("\r\n")), 8 + 2 + 5 * 6 + 1);
    }

    // A lost notice: the stored drawing is loaded again and only the marked participants are sent theirs.
    // A drawing whose notices went out stays the list's drawing: Calculate & View shows that one, and a
    // new drawing is sent only after a question that says what it means.
    void aSentDrawingIsFinal() {
        FamilySend send;
        WindowFixture& f = send.f;
        QAction* calculateSend = f.window.findChild<QAction*>("mnuCalculateSend");
        QAction* calculateView = f.window.findChild<QAction*>("mnuCalculateView");
        calculateSend->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QCOMPARE(send.server.received().size(), 5);
        DrawnPairs kept;
        QVERIFY(kept.read(QDir(DataFolder::historyFolder())
                              .filePath(historyFiles().filter(QStringLiteral(".krg")).first())));

        // Calculate & View shows the drawing the history keeps, and keeps nothing new.
        QVERIFY(calculateView->isEnabled());
        calculateView->trigger();
        for (int row = 0; row < 5; ++row) {
            QVERIFY(!f.roster.isHidden(row, Roster::SantaColumn));
            QCOMPARE(kept.disagreement(row, f.roster.text(row, Roster::NameColumn),
                                       f.roster.text(row, Roster::SantaColumn)),
                     QString());
        }
        QCOMPARE(historyFiles().size(), 2);

        // Cancel draws nothing, keeps nothing and sends nothing.
        QVERIFY(calculateSend->isEnabled());
        f.prompt.answers = {PromptAnswer::Cancel};
        calculateSend->trigger();
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("Everyone was already sent a notice for this list's drawing of ")),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(f.prompt.messages.back().verbs.yes, QStringLiteral("Draw Again"));
        QCOMPARE(historyFiles().size(), 2);
        QCOMPARE(send.server.received().size(), 5);
        QCOMPARE(
            kept.disagreement(0, f.roster.text(0, Roster::NameColumn), f.roster.text(0, Roster::SantaColumn)),
            QString());

        // Draw Again, then Cancel in the send dialog: nothing went out, so the drawing whose notices did is
        // still the list's drawing, and sending asks again.
        send.dialogs.draft.reset();
        f.prompt.answers = {PromptAnswer::Yes};
        calculateSend->trigger();
        QCOMPARE(historyFiles().size(), 2);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(kept.disagreement(row, f.roster.text(row, Roster::NameColumn),
                                       f.roster.text(f.roster.receiverRow(row), Roster::NameColumn)),
                     QString());
        send.dialogs.draft = noticeWording();
        f.prompt.answers = {PromptAnswer::Cancel};
        calculateSend->trigger();
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("Everyone was already sent a notice")));

        // Draw Again: a new drawing, kept in a pair of its own and sent to everyone.
        f.prompt.answers = {PromptAnswer::Yes};
        calculateSend->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QCOMPARE(historyFiles().size(), 4);
        QCOMPARE(send.server.received().size(), 10);
    }

    // A rule chosen after a drawing: a drawing only on screen that breaks it goes (and comes back with the
    // rule), while one whose notices went out stays the list's drawing, drawn by the rules of its day.
    void aRuleChosenLaterUndoesNoKeptDrawing() {
        SmtpTestServer server;
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        f.addParticipants(4);
        QAction* noMutual = f.window.findChild<QAction*>("mnuDrawNoMutual");
        QAction* calculateView = f.window.findChild<QAction*>("mnuCalculateView");
        QAction* calculateSend = f.window.findChild<QAction*>("mnuCalculateSend");
        QVERIFY(noMutual && !noMutual->isChecked());
        const auto ruleOff = qScopeGuard([noMutual] {
            if (noMutual->isChecked())
                noMutual->trigger();
        });
        const auto receivers = [&f] {
            QList<int> rows;
            for (int row = 0; row < 4; ++row)
                rows.append(f.roster.receiverRow(row));
            return rows;
        };
        // Of the nine drawings of four, three are two pairs giving to each other.
        const auto mutual = [&receivers] {
            const QList<int> rows = receivers();
            return rows[0] >= 0 && rows[rows[0]] == 0;
        };

        for (int i = 0; i < 200 && !mutual(); ++i)
            calculateView->trigger();
        QVERIFY(mutual());
        const QList<int> onScreen = receivers();
        noMutual->trigger();
        QCOMPARE(receivers(), (QList<int>{-1, -1, -1, -1}));
        QVERIFY2(f.window.statusPanelText(1).startsWith(QStringLiteral("The drawing no longer follows")),
                 qPrintable(f.window.statusPanelText(1)));
        noMutual->trigger();
        QCOMPARE(receivers(), onScreen);

        for (int i = 0; i < 100 && !(i > 0 && mutual()); ++i) {
            f.prompt.answers = {PromptAnswer::Yes}; // Draw Again, after the first
            calculateSend->trigger();
            QVERIFY(waitForRunEnd(f.controller));
            f.prompt.answers.clear();
        }
        QVERIFY(mutual());
        const QList<int> sent = receivers();
        const qsizetype pairs = historyFiles().size();
        noMutual->trigger();
        QCOMPARE(receivers(), sent);
        calculateView->trigger();
        QCOMPARE(receivers(), sent);
        QVERIFY2(f.window.statusPanelText(1).startsWith(QStringLiteral("This is the drawing of ")),
                 qPrintable(f.window.statusPanelText(1)));
        f.prompt.answers = {PromptAnswer::Cancel};
        calculateSend->trigger();
        QVERIFY(f.prompt.lastText().startsWith(QStringLiteral("Everyone was already sent a notice")));
        QCOMPARE(historyFiles().size(), pairs);
    }

    // Two participants of one name: a re-send tells each giver about the very person the first notice
    // named, with that person's own notes.
    void reSendKeepsTwoOfOneNameApart() {
        SmtpTestServer server;
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        const QStringList names{"Sam", "Ada", "Sam", "Ben", "Cy", "Sam"};
        for (int i = 0; i < names.size(); ++i)
            f.roster.addParticipant({}, names[i], QStringLiteral("g%1@x.org").arg(i),
                                    QStringLiteral("Wish%1").arg(i), true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        // Which wish each giver's notice carried, by the giver's address.
        const auto wishes = [](const QList<QJsonObject>& received) {
            QMap<QString, QString> wish;
            static const QRegularExpression pattern(QStringLiteral("Wish\\d"));
            for (const QJsonObject& message : received)
                wish.insert(message["rcpt_tos"].toArray().first().toString(),
                            pattern.match(message["body"].toString()).captured());
            return wish;
        };
        const QMap<QString, QString> first = wishes(server.received());
        QVERIFY2(first.size() == 6, qPrintable(f.prompt.lastText()));

        f.files.answers = {QDir(DataFolder::historyFolder())
                               .filePath(historyFiles().filter(QStringLiteral(".krg")).first())};
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        for (int row = 0; row < 6; ++row) {
            f.controller.cursor().setCurrentCell(row, Roster::NameColumn);
            f.controller.cellPressed();
        }
        QCOMPARE(f.roster.markedCount(), 6);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> all = server.received();
        QVERIFY2(all.size() == 12, qPrintable(f.prompt.lastText() + f.window.statusPanelText(1)));
        QCOMPARE(wishes(all.mid(6)), first);
    }

    void reSendToMarkedParticipants() {
        SmtpTestServer server;
        WindowFixture f;
        family(f);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QMap<QString, QString> first = notices(server.received());
        const QString stored =
            QDir(DataFolder::historyFolder()).filePath(historyFiles().filter(QStringLiteral(".krg")).first());

        f.files.answers = {stored};
        f.prompt.answers = {PromptAnswer::No}; // the typed-in list itself is not kept
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.files.requests.back().folder, DataFolder::historyFolder());
        QCOMPARE(f.window.statusPanelText(1),
                 QStringLiteral("Re-Send Mode: Single click Participant Name to set for Re-Send"));
        QCOMPARE(f.roster.participantCount(), 5);
        QCOMPARE(f.roster.markedCount(), 0);
        for (int row : {1, 3}) {
            f.controller.cursor().setCurrentCell(row, Roster::NameColumn);
            f.controller.cellPressed();
        }
        // Dot's name is corrected before the notices go: whoever gives to her is told the new name, and
        // the notices still agree with the history.
        QCOMPARE(f.controller.editing().save(
                     3, {QStringLiteral("Dorothy"), QStringLiteral("dot@family.example.org"), QString()}),
                 ParticipantEditing::Focus::None);
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QCOMPARE(historyFiles().size(), 4);
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> all = server.received();
        QCOMPARE(all.size(), 7);
        const QMap<QString, QString> again = notices(all.mid(5));
        QCOMPARE(again.keys(), (QStringList{"Ben", "Dorothy"}));
        const QString bensReceiver = first.value(QStringLiteral("Ben"));
        QCOMPARE(again.value(QStringLiteral("Ben")),
                 bensReceiver == QLatin1String("Dot") ? QStringLiteral("Dorothy") : bensReceiver);
        QCOMPARE(again.value(QStringLiteral("Dorothy")), first.value(QStringLiteral("Dot")));
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("2 Mail Messages Re-Sent to\n") +
                                                QLocale().createSeparatedList({"Ben", "Dorothy"}) +
                                                QLatin1Char('\n')),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(!f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 0);
        // The run's count stays in the status bar, which no longer speaks of re-send mode.
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("2 Mail Messages Re-Sent"));
    }

    // A loaded drawing is history: its participants can be corrected but not removed, and a roster that
    // changed anyway never makes a notice name someone other than the history says.
    void reSendNeverSendsANoticeTheHistoryDisagreesWith() {
        SmtpTestServer server;
        WindowFixture f;
        for (const char* name : {"Ada", "Ben", "Cy", "Dot", "Eli", "Fay", "Gus", "Hal"})
            f.roster.addParticipant(
                {}, QString::fromLatin1(name),
                QString::fromLatin1(name).toLower() + QStringLiteral("@family.example.org"), {}, true);
        useSmtp(f, server.port());
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QMap<QString, QString> first = notices(server.received());
        QCOMPARE(first.size(), 8);
        const QString stored =
            QDir(DataFolder::historyFolder()).filePath(historyFiles().filter(QStringLiteral(".krg")).first());

        f.files.answers = {stored};
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());

        // The edit dialog, opened by a double click on an address, offers no Delete for a loaded drawing.
        const QPoint cell = f.window.grid()->visualRect(f.roster.index(2, Roster::EmailColumn)).center();
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<EditParticipantDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(!child<QPushButton>(dialog, "cmdDeleteParticipant")->isEnabled());
            child<QPushButton>(dialog, "cmdDeleteParticipant")->click();
            edited = true;
            dialog->reject();
        });
        QTest::mouseDClick(f.window.grid()->viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(edited);
        f.controller.editing().deleteSelected();
        QCOMPARE(f.roster.participantCount(), 8);

        // Should the drawing on screen differ from the history all the same (two receivers swapped), the
        // notices no longer match the history.
        const int first0 = f.roster.receiverRow(0);
        const int first1 = f.roster.receiverRow(1);
        f.roster.setReceiverRow(0, first1);
        f.roster.setReceiverRow(1, first0);
        for (int row = 0; row < 8; ++row)
            f.roster.setMarked(row, true);
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        const QList<QJsonObject> all = server.received();
        const QMap<QString, QString> again = notices(all.mid(8));
        // Whatever left agrees with the first drawing; the first notice that did not stopped the run.
        for (auto it = again.begin(); it != again.end(); ++it)
            QCOMPARE(it.value(), first.value(it.key()));
        QVERIFY(again.size() < 8);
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
        f.controller.settings().timeoutSeconds = 2;
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY2(f.prompt.messages.back().detail.contains(
                     QStringLiteral("where everyone without a notice is marked for you")),
                 qPrintable(f.prompt.messages.back().detail));

        f.files.answers = {QDir(DataFolder::historyFolder())
                               .filePath(historyFiles().filter(QStringLiteral(".krg")).first())};
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.markedCount(), 5);
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("0 of the 5 notices")),
                 qPrintable(f.prompt.lastText()));
    }

    // The whole re-send by keyboard: the drawing comes up with its first participant current, Edit
    // corrects an address in one undo step without touching who gives to whom, Delete and the additions
    // stay off, Tools › Re-Send to Marked Participants (F6) waits for a mark, and Cancel Re-Send asks
    // before marks are lost; the status bar follows the mode.
    void reSendByKeyboardAlone() {
        WindowFixture f(false);
        family(f);
        f.roster.setDrawing({2, 3, 4, 0, 1});
        QVERIFY(f.controller.history().saveDrawingHistory());
        const QString kept = f.controller.history().lastBaseName() + QStringLiteral(".krg");
        f.files.answers = {kept};
        f.prompt.answers = {PromptAnswer::No}; // the typed-in list is not kept
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.files.requests.back().title, QStringLiteral("Re-Send Previous Drawing"));
        QCOMPARE(f.window.statusPanelText(1), ReSendCommands::modeText());
        QCOMPARE(f.controller.cursor().currentRow(), 0);
        QList<int> drawn;
        for (int row = 0; row < 5; ++row)
            drawn.append(f.roster.receiverRow(row));
        QCOMPARE(drawn, (QList<int>{2, 3, 4, 0, 1}));

        auto* send = f.window.findChild<QAction*>("mnuCalculateSend");
        QCOMPARE(send->text(), QStringLiteral("Re-Sen&d to Marked Participants"));
        QVERIFY(send->shortcuts().contains(QKeySequence(Qt::Key_F6)));
        QVERIFY(!send->isEnabled());
        for (const char* off :
             {"mnuDeleteParticipant", "mnuManualAddition", "mnuAddressBook", "mnuImportTable"})
            QVERIFY2(!f.window.findChild<QAction*>(off)->isEnabled(), off);
        auto* edit = f.window.findChild<QAction*>("mnuEditParticipant");
        QVERIFY(edit->isEnabled());

        // Cy's address was refused: the keyboard goes to Cy's row and Edit corrects it.
        f.controller.cursor().setCurrentCell(2, Roster::EmailColumn);
        const int steps = f.controller.undoStack().count();
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<EditParticipantDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(child<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("Cy"));
            child<QLineEdit>(dialog, "txtEmailAddress")->setText(QStringLiteral("cy@new.example.org"));
            child<QPushButton>(dialog, "cmdSave")->click();
            edited = true;
        });
        edit->trigger();
        QVERIFY(edited);
        QCOMPARE(f.roster.text(2, Roster::EmailColumn), QStringLiteral("cy@new.example.org"));
        QCOMPARE(f.controller.undoStack().count(), steps + 1);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(f.roster.receiverRow(row), drawn[row]);
        f.window.findChild<QAction*>("mnuUndo")->trigger();
        QCOMPARE(f.roster.text(2, Roster::EmailColumn), QStringLiteral("cy@family.example.org"));
        f.window.findChild<QAction*>("mnuRedo")->trigger();
        QCOMPARE(f.roster.text(2, Roster::EmailColumn), QStringLiteral("cy@new.example.org"));
        for (int row = 0; row < 5; ++row)
            QCOMPARE(f.roster.receiverRow(row), drawn[row]);
        QVERIFY(f.controller.reSendMode());

        f.controller.cursor().setCurrentCell(2, Roster::NameColumn);
        f.controller.cellPressed();
        QCOMPARE(f.roster.markedCount(), 1);
        QVERIFY(send->isEnabled());

        // Cancel Re-Send with a mark asks; Cancel keeps the drawing and the mark.
        f.prompt.messages.clear();
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("Leave re-send mode? 1 participant is marked; their notice will not ")),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(f.prompt.messages.back().verbs.yes, QStringLiteral("Leave Re-Send"));
        QCOMPARE(f.prompt.messages.back().verbs.no, QStringLiteral("Cancel"));
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.markedCount(), 1);
        QCOMPARE(f.window.statusPanelText(1), ReSendCommands::modeText());
        f.prompt.answers = {PromptAnswer::Yes};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(!f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 0);
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Ready"));
        QCOMPARE(f.window.findChild<QAction*>("mnuReSendList")->text(),
                 QStringLiteral("&Re-Send Previous Drawing..."));

        // Without marks nothing is lost: no question. New List leaves the mode too, and the status with it.
        for (const char* leave : {"mnuReSendList", "mnuNew"}) {
            f.files.answers = {kept};
            f.window.findChild<QAction*>("mnuReSendList")->trigger();
            QVERIFY(f.controller.reSendMode());
            f.prompt.messages.clear();
            f.window.findChild<QAction*>(leave)->trigger();
            QVERIFY2(!f.controller.reSendMode(), leave);
            QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
            QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Ready"));
        }
    }

    // The kept drawings are offered by list, size and date, newest first: a saved list's drawing under the
    // list's name, a new list's as "Untitled", one kept before labels existed as from an unknown list (its
    // size read from its list file). A re-send is kept under the name of the list it came from.
    void keptDrawingsAreOfferedByListSizeAndDate() {
        WindowFixture f(false);
        const QDir history(DataFolder::historyFolder());
        const auto keep = [&f](const QList<int>& drawing) {
            f.roster.setDrawing(drawing);
            QVERIFY(f.controller.history().saveDrawingHistory());
        };
        // Kept by an older version: a pair without a label.
        f.addParticipants(4);
        keep({1, 2, 3, 0});
        const QString old = history.filePath(QStringLiteral("20251201-1800"));
        for (const char* suffix : {".krg", ".htm"})
            QVERIFY(QFile::rename(f.controller.history().lastBaseName() + QLatin1String(suffix),
                                  old + QLatin1String(suffix)));
        QVERIFY(QFile::remove(f.controller.history().lastBaseName() + QStringLiteral(".label")));

        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        family(f);
        f.files.answers = {QDir(DataFolder::savedFolder()).filePath(QStringLiteral("Family 2026.krg"))};
        f.window.findChild<QAction*>("mnuSave")->trigger();
        keep({2, 3, 4, 0, 1});
        const QString family = f.controller.history().lastBaseName();
        f.window.findChild<QAction*>("mnuNew")->trigger();
        f.addParticipants(3);
        keep({1, 2, 0});

        const QLocale locale;
        const QString oldDate =
            locale.toString(QDateTime(QDate(2025, 12, 1), QTime(18, 0)), QLocale::ShortFormat);
        f.window.findChild<QAction*>("mnuViewDrawingLog")->trigger(); // cancelled
        FileRequest request = f.files.requests.back();
        QCOMPARE(request.columns, (QStringList{"List", "Participants", "Date"}));
        QCOMPARE(request.listed.size(), 3);
        QCOMPARE(request.listed[0].columns.mid(0, 2), (QStringList{"Untitled", "3"}));
        QCOMPARE(request.listed[1].columns.mid(0, 2), (QStringList{"Family 2026", "5"}));
        QCOMPARE(request.listed[1].path, family + QStringLiteral(".htm"));
        QCOMPARE(request.listed[2].columns, (QStringList{"(unknown list)", "4", oldDate}));
        QCOMPARE(request.listed[2].path, old + QStringLiteral(".htm"));
        // Kept this minute or the one before.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
        QVERIFY2(request.listed[0].columns[2] == locale.toString(minute, QLocale::ShortFormat) ||
                     request.listed[0].columns[2] ==
                         locale.toString(minute.addSecs(-60), QLocale::ShortFormat),
                 qPrintable(request.listed[0].columns[2]));

        // Re-sending offers the list files the same way; the re-send is kept under the list's name.
        f.prompt.answers = {PromptAnswer::No};
        f.files.answers = {family + QStringLiteral(".krg")};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        request = f.files.requests.back();
        QCOMPARE(request.listed.size(), 3);
        QCOMPARE(request.listed[1].path, family + QStringLiteral(".krg"));
        QCOMPARE(request.listed[2].columns.mid(0, 2), (QStringList{"(unknown list)", "4"}));
        QVERIFY(f.controller.history().saveDrawingHistory());
        HistoryListing::Entry again = HistoryListing::read(f.controller.history().lastBaseName());
        QCOMPARE(again.listName, std::optional<QString>(QStringLiteral("Family 2026")));
        QCOMPARE(again.participants, 5);
        // One from an unknown list stays unknown.
        f.files.answers = {old + QStringLiteral(".krg")};
        f.window.findChild<QAction*>("mnuReSendList")->trigger(); // Cancel Re-Send
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 4);
        QVERIFY(f.controller.history().saveDrawingHistory());
        again = HistoryListing::read(f.controller.history().lastBaseName());
        QVERIFY(!again.listName);
        QCOMPARE(HistoryListing::shownName(again), QStringLiteral("(unknown list)"));
        QCOMPARE(again.participants, 4);
        QVERIFY(f.prompt.messages.isEmpty() || f.prompt.messages.back().icon != PromptIcon::Critical);
    }

    void reSendRefusalsLeaveAnEmptyList() {
        WindowFixture f;
        family(f);
        const QString saved = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("plain.krg"));
        f.files.answers = {saved};
        f.window.findChild<QAction*>("mnuSave")->trigger();
        f.files.answers = {saved};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("Error file does not contain Secret Santa history information"));
        QVERIFY(!f.controller.reSendMode());
        QCOMPARE(f.roster.participantCount(), 0);

        family(f);
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuReSendList")->trigger(); // the file dialog is cancelled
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
        f.window.findChild<QAction*>("mnuViewDrawingLog")->trigger();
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
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        // Three messages in, the 421 led to a reconnect; everyone still got their notice exactly once.
        QCOMPARE(notices(server.received()).size(), 5);

        SmtpTestServer refusing({"--auth", "x:y"});
        useSmtp(f, refusing.port());
        f.controller.settings().requiresAuthentication = true;
        f.controller.settings().smtpPassword = QStringLiteral("d3Jvbmc=");
        f.controller.settings().passwordKnown = true;
        // The first drawing's notices went out: a new one is drawn only when the organiser says so.
        f.prompt.answers = {PromptAnswer::Yes};
        answerSendDialog(true);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger();
        QVERIFY(waitForRunEnd(f.controller));
        QVERIFY2(f.prompt.messages.back().text.contains(QStringLiteral("refused the login name or password")),
                 qPrintable(f.prompt.lastText()));
        // Once the run is over the password is no longer held; the next run reads the keyring again.
        QVERIFY(!f.controller.settings().passwordKnown);
        QVERIFY(f.controller.settings().smtpPassword.isEmpty());
        QVERIFY(f.prompt.messages.back().detail.startsWith(
            QStringLiteral("Not sent to: ") +
            QLocale().createSeparatedList({"Ada", "Ben", "Cy", "Dot", "Eli"}) + QStringLiteral(". ")));
    }

    // The organiser must always be able to re-send what was sent: when the history pair cannot be
    // written, not a single notice leaves.
    void aHistoryThatCannotBeWrittenStopsTheSend() {
        FamilySend send;
        WindowFixture& f = send.f;
        const SmtpTestServer& server = send.server;
        const QString folder = DataFolder::historyFolder();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.controller.calculateAndSend();
        QVERIFY(!f.controller.runActive());
        QTest::qWait(300);
        QVERIFY(server.received().isEmpty());
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("The drawing could not be kept in the history folder ")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(f.prompt.lastText().contains(QStringLiteral("No notice was sent")));
        QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Critical);
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateSend")->isEnabled());
        QVERIFY(QFile::remove(folder));
    }

    // Who gives to whom is its owner's alone: after a run the data folder and its folders are 0700 and
    // every file the program wrote is 0600, also where an earlier version left them open to everyone.
    void filesOfARunAreTheOwnersAlone() {
        const QString home = DataFolder::path();
        const QString history = DataFolder::historyFolder();
        const QString saved = DataFolder::savedFolder();
        SettingsStore::setValue(QStringLiteral("UseSMTP"), 1);
        const QString settings = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Brindlework"), QStringLiteral("Kringlet"))
                                     .fileName();
        QFile log(DataFolder::sessionLogPath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.close();
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther;
        const auto openFolder = open | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        for (const QString& folder : {home, history, saved})
            QVERIFY(QFile::setPermissions(folder, openFolder));
        for (const QString& file : {settings, log.fileName()})
            QVERIFY(QFile::setPermissions(file, open));

        FamilySend send;
        send.f.controller.calculateAndSend();
        QVERIFY(waitForRunEnd(send.f.controller));
        QCOMPARE(send.server.received().size(), 5);

        for (const QString& folder : {home, history, saved})
            QVERIFY2(modeOf(folder) == 0700,
                     qPrintable(folder + QStringLiteral(" %1").arg(modeOf(folder), 0, 8)));
        QStringList files = {settings, log.fileName()};
        const QDir historyDir(history);
        for (const QString& name : historyDir.entryList(QDir::Files))
            files.append(historyDir.filePath(name));
        // The settings, the session log, the list file, the log, its label, its receivers' places and the
        // journal.
        QCOMPARE(files.size(), 7);
        for (const QString& file : files)
            QVERIFY2(modeOf(file) == 0600, qPrintable(file + QStringLiteral(" %1").arg(modeOf(file), 0, 8)));
    }

    // The disk fills during a run of 100: the journal cannot take its next line, so the run stops there
    // with the reason, and the journal still names everyone the server got. Once there is room again,
    // re-sending it gives every participant exactly one notice.
    void aJournalOnAFullDiskStopsTheRun() {
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        const QString history = DataFolder::historyFolder();
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=128k"), QStringLiteral("tmpfs"), history}) != 0)
            QSKIP("mount refused a tmpfs here (no CAP_SYS_ADMIN)");
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {history}); });
        const QString fillerPath = QDir(history).filePath(QStringLiteral("filler"));
        SmtpTestServer server;
        {
            RecordingDialogHost dialogs;
            dialogs.draft = noticeWording();
            WindowFixture f(false, &dialogs);
            f.addParticipants(100);
            useSmtp(f, server.port());
            // Once the first notice is out, something else takes all the room that is left.
            connect(&f.controller.sending().sendRun(), &SendRun::progressChanged, &f.window,
                    [&fillerPath](int done) {
                        if (done != 1)
                            return;
                        QFile filler(fillerPath);
                        QVERIFY(filler.open(QIODevice::WriteOnly));
                        const QByteArray block(4096, 'x');
                        while (filler.write(block) == block.size() && filler.flush()) {
                        }
                    });
            f.controller.calculateAndSend();
            QVERIFY(waitForRunEnd(f.controller));
            QVERIFY2(
                f.prompt.lastText().startsWith(QStringLiteral("Sending stopped: the record of sent notices")),
                qPrintable(f.prompt.lastText()));
            QVERIFY2(f.prompt.lastText().contains(QStringLiteral("No space left on device")),
                     qPrintable(f.prompt.lastText()));
            QCOMPARE(f.prompt.messages.back().icon, PromptIcon::Critical);
        }
        const QMap<int, int> got = receivedRows(server);
        QVERIFY2(got.size() > 1 && got.size() < 100, qPrintable(QString::number(got.size())));
        const SendJournal::State journal = SendJournal::read(journalPath());
        QVERIFY(journal.cutOff);
        // The journal never lies: every notice it calls accepted arrived, and every one that arrived is in
        // it, accepted or handed over.
        for (int row : journal.sent)
            QVERIFY2(got.contains(row), qPrintable(QString::number(row)));
        for (auto it = got.begin(); it != got.end(); ++it)
            QVERIFY2(journal.sent.contains(it.key()) || journal.unconfirmed.contains(it.key()),
                     qPrintable(QString::number(it.key())));

        QVERIFY(QFile::remove(fillerPath));
        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        f.prompt.answers = {PromptAnswer::Yes, PromptAnswer::No}; // finish it; what was handed over arrived
        f.window.offerToFinishCutOffRun();
        QVERIFY(waitForRunEnd(f.controller));
        const QMap<int, int> all = receivedRows(server);
        QCOMPARE(all.size(), 100);
        for (auto it = all.begin(); it != all.end(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
        QVERIFY(ReSendCommands::cutOffRun().isEmpty());
    }

    // Kringlet ends while the server has stored the third notice and not yet said so. At the next start
    // the program offers to finish the run, says that the third participant may already have a notice and
    // asks; the answer decides whether that participant is sent one again.
    void aNoticeHandedOverButNotConfirmed_data() {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<bool>("sendAgain");
        QTest::newRow("finished, sent again") << true << true;
        QTest::newRow("finished, not sent again") << true << false;
        QTest::newRow("not finished") << false << false;
    }
    void aNoticeHandedOverButNotConfirmed() {
        QFETCH(bool, finish);
        QFETCH(bool, sendAgain);
        SmtpTestServer server({"--fault", "silent-after-3"});
        {
            RecordingDialogHost dialogs;
            dialogs.draft = noticeWording();
            auto f = std::make_unique<WindowFixture>(false, &dialogs);
            f->addParticipants(5);
            useSmtp(*f, server.port());
            f->controller.calculateAndSend();
            QTRY_COMPARE_WITH_TIMEOUT(server.received().size(), 3, 20000);
            QVERIFY(f->controller.runActive());
            f.reset(); // the program ends here, as in a crash: the run is never told its end
        }
        const SendJournal::State journal = SendJournal::read(journalPath());
        QCOMPARE(journal.sent, (QSet<int>{1, 2}));
        QCOMPARE(journal.unconfirmed, (QSet<int>{3}));
        QVERIFY(journal.cutOff);

        RecordingDialogHost dialogs;
        dialogs.draft = noticeWording();
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        f.prompt.answers = {finish ? PromptAnswer::Yes : PromptAnswer::No,
                            sendAgain ? PromptAnswer::Yes : PromptAnswer::No};
        f.window.offerToFinishCutOffRun();
        QVERIFY(
            f.prompt.messages.front().text.startsWith(QStringLiteral("Sending the notices of the drawing ")));
        QCOMPARE(f.prompt.messages.front().buttons, PromptButtons::YesNo);
        if (!finish) {
            // Declined: it is not offered again, and nothing more is sent.
            QVERIFY(ReSendCommands::cutOffRun().isEmpty());
            QCOMPARE(f.prompt.messages.size(), 1);
            QVERIFY(!f.controller.reSendMode());
            QCOMPARE(receivedRows(server).size(), 3);
            return;
        }
        QVERIFY(waitForRunEnd(f.controller));
        QCOMPARE(
            f.prompt.messages[1].text,
            QStringLiteral("P3 may already have a notice: it was handed to the server (or the mail program), "
                           "but the run was cut off before the answer came.\nSend these notices again? Ask "
                           "first whether it arrived, or the participant may get two."));
        QCOMPARE(f.prompt.messages[1].buttons, PromptButtons::YesNo);
        QVERIFY2(f.prompt.messages[2].text.startsWith(QStringLiteral("2 of the 5 notices")),
                 qPrintable(f.prompt.messages[2].text));
        const QMap<int, int> got = receivedRows(server);
        QCOMPARE(got, (QMap<int, int>{{1, 1}, {2, 1}, {3, sendAgain ? 2 : 1}, {4, 1}, {5, 1}}));
        QVERIFY(ReSendCommands::cutOffRun().isEmpty());
    }

    // Journals of earlier versions hold only the accepted rows, and read as before.
    void olderJournalsStillRead() {
        const QString path = QDir(DataFolder::historyFolder()).filePath(QStringLiteral("20251201-1200.sent"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\t2025-12-01T12:00:01Z\r\n3\t2025-12-01T12:00:02Z\r\n4\t2025-12");
        file.close();
        const SendJournal::State state = SendJournal::read(path);
        QCOMPARE(state.sent, (QSet<int>{1, 3}));
        QVERIFY(state.unconfirmed.isEmpty());
        QVERIFY(!state.cutOff);
        // Appending ends the cut-off line first, so that nothing is read together with it.
        SendJournal journal(path);
        QVERIFY(journal.record(2));
        QCOMPARE(SendJournal::read(path).sent, (QSet<int>{1, 2, 3}));
    }

    // Each line is in the file as soon as it is written (a crash of the program loses none); the disk
    // gets the first and the last line at once and the ones between in groups, within SyncDelayMs.
    void journalLinesReachTheDiskInGroups() {
        const QString path = QDir(DataFolder::historyFolder()).filePath(QStringLiteral("20261216-1200.sent"));
        SendJournal journal(path);
        QVERIFY(journal.begin(40));
        QCOMPARE(journal.syncCount(), 1);
        QSet<int> written;
        for (int row = 1; row <= 40; ++row) {
            QVERIFY(journal.handedOver(row));
            QVERIFY(journal.record(row));
            written.insert(row);
            QCOMPARE(SendJournal::read(path).sent, written);
        }
        QVERIFY(journal.refused(41));
        QCOMPARE(journal.syncCount(), 1);
        QVERIFY(journal.syncPending());
        QTRY_VERIFY_WITH_TIMEOUT(!journal.syncPending(), 5 * SendJournal::SyncDelayMs);
        QCOMPARE(journal.syncCount(), 2);
        QVERIFY(journal.record(41));
        QVERIFY(journal.finish());
        QCOMPARE(journal.syncCount(), 3);
        QVERIFY(!journal.syncPending());
        const SendJournal::State state = SendJournal::read(path);
        QCOMPARE(state.sent.size(), 41);
        QVERIFY(!state.cutOff);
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
        f.controller.calculateAndSend();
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
        const auto accepted = [&history] {
            const QStringList journals = history.entryList({QStringLiteral("*.sent")});
            return journals.isEmpty()
                       ? 0
                       : int(SendJournal::read(history.filePath(journals.first())).sent.size());
        };
        QTRY_VERIFY_WITH_TIMEOUT(accepted() >= 4, 60000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QTest::qWait(1000); // the server stores what it had received before the end came
        const QMap<int, int> stored = receivedRows(server);
        const int before = int(stored.size());
        QVERIFY(before >= 4 && before < 10);
        const SendJournal::State journal = SendJournal::read(journalPath());
        QVERIFY(journal.unconfirmed.size() <= 1);
        for (int row : journal.sent)
            QVERIFY(stored.contains(row));
        for (auto it = stored.begin(); it != stored.end(); ++it)
            QVERIFY(journal.sent.contains(it.key()) || journal.unconfirmed.contains(it.key()));

        RecordingDialogHost dialogs;
        WindowFixture f(false, &dialogs);
        useSmtp(f, server.port());
        f.files.answers = {history.filePath(history.entryList({QStringLiteral("*.krg")}).first())};
        // Asked about a notice handed over without an answer, the organiser asks the participant whether it
        // arrived, and sends it again only if it did not.
        for (int row : journal.unconfirmed)
            f.prompt.answers.append(stored.contains(row) ? PromptAnswer::No : PromptAnswer::Yes);
        f.controller.reSendPreviousDrawing();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.markedCount(), 10 - before);
        QVERIFY2(
            f.prompt.lastText().startsWith(QStringLiteral("%1 of the 10 notices").arg(journal.sent.size())),
            qPrintable(f.prompt.lastText()));
        dialogs.draft = noticeWording();
        f.controller.calculateAndSend();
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
