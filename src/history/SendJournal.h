#pragma once

#include <QFile>
#include <QSet>
#include <QString>

// A record of the notices of one drawing that a server or the mail program accepted, kept beside the
// drawing's history pair: one line per accepted notice with its row and the time, appended and forced to
// disk as it happens, so that a run cut off by a crash or a power cut can be completed by re-sending to
// exactly those without an accepted notice. It never names a receiver.
class SendJournal {
public:
    explicit SendJournal(const QString& path);

    // Creates the journal when it does not exist yet, keeping what it holds; false, with the reason in
    // `error`, when it cannot be written.
    bool create(QString* error = nullptr);
    // Appends one accepted notice; false when the line could not be written to disk.
    bool record(int row);
    QString path() const { return m_path; }

    // The journal that belongs to a history list file ("…/20261216-1200.krg" -> "…/20261216-1200.sent").
    static QString pathFor(const QString& listFile);
    // The rows recorded in a journal; none when it does not exist.
    static QSet<int> sentRows(const QString& path);

private:
    QString m_path;
    QFile m_file;
};
