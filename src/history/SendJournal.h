#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QString>
#include <QTimer>

#include <future>

// A record of the notices of one drawing, kept beside the drawing's history pair, so that a run cut off by
// a crash, a power cut or a full disk can be completed by re-sending to exactly those without a notice.
// Every line is written through to the system before the program goes on, so a crash of the program
// loses none; a line that cannot be written stops the run. The lines reach the disk itself in groups: the
// first line waits, and the last, for the disk at once; the others are forced there in the background at
// most SyncDelayMs later, without holding up the window, so after a power cut only the notices of that
// last fraction of a second can be sent again (never left out: a lost line only ever makes a notice count
// as not yet sent). It never names a receiver. The lines (CR LF ended,
// fields split by tabs):
//   begin <time> <count>   a run of `count` notices starts
//   handed <row> <time>    the row's notice is being finished (before the end of its data): from here on
//                          the participant may have it, even if no answer ever comes
//   <row> <time>           the server or the mail program accepted the row's notice (the only line that
//                          journals of earlier versions hold)
//   refused <row> <time>   the notice handed over was refused after all
//   end <time>             the run ended (complete, stopped by the organiser, or told as failed)
class SendJournal {
    Q_DECLARE_TR_FUNCTIONS(SendJournal)

public:
    // The longest a written line waits for the disk.
    static constexpr int SyncDelayMs = 200;

    explicit SendJournal(const QString& path);
    ~SendJournal();
    Q_DISABLE_COPY_MOVE(SendJournal)

    // Each returns false when the line could not be put on the disk; errorString() then says why.
    bool begin(int count);
    bool handedOver(int row);
    bool record(int row);
    bool refused(int row);
    bool finish();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    // How often the lines were forced to the disk, and whether written lines still wait for it.
    int syncCount() const { return m_syncs; }
    bool syncPending() const;
    // What the organiser is told when the journal could not be written and the run stopped.
    QString failureText() const;

    struct State {
        QSet<int> sent;        // accepted
        QSet<int> unconfirmed; // handed over without an answer: they may have their notice
        bool cutOff = false;   // the last run began and never ended
    };
    // What a journal says; nothing sent and nothing cut off when it does not exist.
    static State read(const QString& path);

    // The journal that belongs to a history list file ("…/20261216-1200.krg" -> "…/20261216-1200.sent").
    static QString pathFor(const QString& listFile);

private:
    enum class Sync { Now, Soon };
    bool append(const QByteArray& fields, Sync sync);
    // Forces the written lines to the disk, waiting for it; a failure is kept and stops the next line.
    bool syncToDisk();
    // Starts forcing the written lines to the disk in the background (after the one under way).
    void syncInBackground();
    // Takes the outcome of the background sync once it is over (or, with `wait`, waits for it).
    void collectBackgroundSync(bool wait);

    QString m_path;
    QFile m_file;
    QString m_error;
    QString m_syncError;
    QTimer m_syncTimer;
    std::future<int> m_backgroundSync; // the error number of the background sync, 0 when it succeeded
    int m_syncs = 0;
};
