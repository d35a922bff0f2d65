#pragma once

#include "MailDelivery.h"
#include "common/UserPrompt.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

struct AppSettings;
class DrawnPairs;
struct MailDraft;
class Roster;
class RunState;
class SendJournal;
class UserPrompt;

// One run of messages to the participants, the same for every route: it chooses the rows (everyone, or
// in re-send mode the marked participants; everyone for a general message), builds each message, hands
// them one at a time to the delivery, counts what was accepted and refused, retries after transient
// failures with a growing pause, and tells the organiser how the run ended, naming whoever did not get
// their message and why.
class SendRun : public QObject {
    Q_OBJECT
public:
    enum class Kind { Notices, GeneralMessage };

    struct NotSent {
        int row = 0;
        QString reason;
    };
    struct Outcome {
        QList<int> sent;
        QList<NotSent> notSent; // refused by the way, or not sendable
        bool stopped = false;   // by the organiser
        bool failed = false;    // the run ended early on a failure
    };

    SendRun(const Roster& roster, const MailDraft& draft, const AppSettings& settings, UserPrompt& prompt,
            RunState& run, QObject* parent = nullptr);
    ~SendRun() override;

    // Starts sending through `delivery` (which must outlive the run); false when there is nothing to send.
    // The journal, when given, records every notice as it is handed over and as it is accepted; a journal
    // that cannot be written keeps the run from starting, or stops it. With the drawing as its history
    // keeps it (`drawn`, which must outlive the run), every notice is compared with it before it leaves:
    // one that disagrees is not sent and ends the run.
    bool start(MailDelivery& delivery, Kind kind, SendJournal* journal = nullptr,
               const DrawnPairs* drawn = nullptr);
    // Ends the run politely after the message under way; the summary names who was not sent.
    void stop();
    bool isRunning() const { return m_delivery != nullptr; }
    const Outcome& outcome() const { return m_outcome; }
    // How many times the way was opened again after a transient failure, in this run.
    int reconnects() const { return m_reconnects; }

    // The first pause before opening the way again; later pauses grow from it.
    void setRetryPause(int firstMs) { m_firstPauseMs = firstMs; }

    // The rows a run of `kind` would send to, for the roster and mode as they are.
    static QList<int> eligibleRows(const Roster& roster, Kind kind, bool reSendMode);
    // "Ann, Bob and Cid" in the locale's words for short lists; the first few and how many more for long
    // ones.
    static QString shortNameList(const QStringList& names);
    // Every name, joined in the locale's words.
    static QString nameList(const QStringList& names);

Q_SIGNALS:
    void progressChanged(int done, int total);
    // After the organiser was told how the run ended.
    void finished();

private:
    void onOpened();
    void onHandingOver();
    // Writes a journal line (when a notice run has a journal); a failure stops the run. False then.
    bool journal(bool (SendJournal::*write)(int), int row);
    void failJournal();
    void onAccepted();
    void onRefused(MailDelivery::Refusal refusal, const QString& reason);
    void onClosed();
    void submitNext();
    enum class Readiness { Ready, Unusable, Unwritable, Disagrees };
    // The message for `row`, or why there is none: an address that cannot be used safely, a text that
    // cannot be written, or a notice that disagrees with the drawing kept in the history (`reason`).
    Readiness prepare(int row, MimeMessage& message, QString& reason) const;
    // Names the next row's message to the delivery while this one is under way.
    void expectNextMessage();
    void pauseAndReopen(const QString& reason);
    void endWithFailure(const QString& reason);
    void endOnDisagreement(int row, const QString& reason);
    void endRun();
    void reportProgress();
    QString nameOf(int row) const;
    QString notSentDetail() const;
    bool reSend() const;

    const Roster& m_roster;
    const MailDraft& m_draft;
    const AppSettings& m_settings;
    UserPrompt& m_prompt;
    RunState& m_run;
    QPointer<MailDelivery> m_delivery;
    SendJournal* m_journal = nullptr;
    const DrawnPairs* m_drawn = nullptr;
    Kind m_kind = Kind::Notices;
    QList<int> m_rows;
    qsizetype m_next = 0;
    int m_current = -1;     // the row whose message is under way, -1 when none
    int m_expectedRow = -1; // the row whose message the delivery expects next, -1 when none
    MimeMessage m_expected;
    bool m_handed = false; // the message under way was handed over
    int m_number = 0;      // messages handed over, for the status text
    bool m_everOpened = false;
    bool m_stopRequested = false;
    bool m_closing = false;
    int m_attempts = 0;
    int m_reconnects = 0;
    int m_firstPauseMs = 10000;
    QTimer m_pause;
    Outcome m_outcome;
};
