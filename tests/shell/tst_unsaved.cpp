/*
 * Takes a changed list through New, Open, closing the window and re-sending, and checks that each
 * asks before the list is lost. Each test scripts an answer, triggers the action, then has asked()
 * examine the last recorded message and compares the roster with what that answer allows. Cancel
 * must leave everything in place, No discards, and Yes discards only after a completed save.
 */
#include "storage/DataFolder.h"
#include "storage/LoadOptionsDialog.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// A changed list is never discarded without the question "Save changes to the participant list?".
class TestUnsaved : public QObject {
    Q_OBJECT

    static bool asked(const RecordingPrompt& prompt) {
        // The emptiness test comes first because back() must not be called on an empty list. Only
        // the latest message counts, so an earlier question can still satisfy this after an action
        // that asked nothing.
        return !prompt.messages.isEmpty() &&
               prompt.messages.back().text == QStringLiteral("Save changes to the participant list?") &&
               prompt.messages.back().buttons == PromptButtons::YesNoCancel &&
               prompt.messages.back().icon == PromptIcon::Question;
    }

private Q_SLOTS:
    void newListAsks() {
        WindowFixture f;
        f.addParticipants(3);
        f.prompt.answers = {PromptAnswer::Cancel};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        QVERIFY(asked(f.prompt));
        QCOMPARE(f.roster.participantCount(), 3);

        // Yes saves first; a cancelled save cancels the New List.
        f.prompt.answers = {PromptAnswer::Yes};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        // No file answer is scripted, so the save that Yes started is cancelled at the file
        // dialog, and the three rows stay.
        QCOMPARE(f.files.requests.back().mode, FileRequest::Mode::Save);
        QCOMPARE(f.roster.participantCount(), 3);
        const QString path = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("kept.krg"));
        f.prompt.answers = {PromptAnswer::Yes};
        f.files.answers = {path};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        // The file must exist by the time the roster is empty, which shows that the save took
        // place.
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.roster.participantCount(), 0);

        // An empty list, or one unchanged since it was saved or opened, asks nothing.
        const qsizetype questions = f.prompt.messages.size();
        f.window.findChild<QAction*>("mnuNew")->trigger();
        QVERIFY(f.controller.lists().openWithDefaults(path));
        f.window.findChild<QAction*>("mnuNew")->trigger();
        // The count is compared because asked() would still find the earlier question at the end
        // of the messages.
        QCOMPARE(f.prompt.messages.size(), questions);

        f.addParticipants(2);
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuNew")->trigger();
        QCOMPARE(f.roster.participantCount(), 0);
    }

    void openWithClearAsks() {
        WindowFixture f;
        f.addParticipants(2);
        const QString path = QDir(DataFolder::savedFolder()).filePath(QStringLiteral("other.krg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"\",\"Zed\",\"zed@x.org\",\"\",\"\"\r\n");
        // Closed so that the record is on disk before the window reads it.
        file.close();
        f.files.answers = {path};
        f.prompt.answers = {PromptAnswer::Cancel};
        // The load options dialog blocks trigger() below, so the click on Continue is queued first
        // and runs inside that dialog.
        QTimer::singleShot(
            0, [] { child<QPushButton>(QApplication::activeModalWidget(), "cmdContinue")->click(); });
        f.window.findChild<QAction*>("mnuOpen")->trigger();
        QVERIFY(asked(f.prompt));
        QCOMPARE(f.roster.participantCount(), 2);
        // P1 in the first row shows that the roster was neither emptied nor filled with Zed before
        // the question was answered.
        QCOMPARE(f.roster.text(0, Roster::NameColumn), QStringLiteral("P1"));
    }

    void closingAsks() {
        WindowFixture f;
        f.addParticipants(1);
        f.prompt.answers = {PromptAnswer::Cancel};
        f.window.close();
        QVERIFY(asked(f.prompt));
        // Cancel refuses the close, so the same window can be closed again below with No.
        QVERIFY(f.window.isVisible());
        f.prompt.answers = {PromptAnswer::No};
        f.window.close();
        QVERIFY(!f.window.isVisible());
        QCOMPARE(f.window.statusPanelText(1), QStringLiteral("Exiting..."));
    }

    void reSendAsksBeforeEmptying() {
        WindowFixture f;
        f.addParticipants(4);
        f.prompt.answers = {PromptAnswer::Cancel};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(asked(f.prompt));
        QCOMPARE(f.roster.participantCount(), 4);
        // The question comes before the choice of a drawing: after Cancel no file has been asked
        // for.
        QVERIFY(f.files.requests.isEmpty());
    }
};

KRNG_TEST_MAIN(TestUnsaved, QApplication)
#include "tst_unsaved.moc"
