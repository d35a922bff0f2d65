/*
 * Appends short text lines about a run of notices to a file, forces them to the disk and later
 * replays them into a state. The begin and end lines wait for the disk; the lines between start a
 * timer, whose timeout runs the sync on another thread. The outcome of that sync is collected by a
 * later line, a later sync or the destructor. Once a sync has failed, its error is kept and no
 * further line is written. Reading is static and needs no open journal.
 */
#include "SendJournal.h"

#include "common/FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace {
QByteArray now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
}

// A line counts only with its whole time ("2026-12-16T12:00:00Z"): one cut off by a crash does not, even
// once a later line has ended it.
bool isTime(const QByteArray& field) {
    // The length is checked too, because ISO parsing also takes shorter forms:
    // "2026-12-16T12:00:00" without its Z has 19 characters and would otherwise pass.
    return field.size() == 20 && QDateTime::fromString(QString::fromLatin1(field), Qt::ISODate).isValid();
}
} // namespace

// The file is not opened here but by the first line written, so a journal that is merely
// constructed leaves nothing on the disk.
SendJournal::SendJournal(const QString& path) : m_path(path), m_file(path) {
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(SyncDelayMs);
    QObject::connect(&m_syncTimer, &QTimer::timeout, [this] { syncInBackground(); });
}

// The background sync works on the raw handle of m_file, so it has to end before the members are
// destroyed. A timer still running means that lines were written after the last sync began; they
// are forced out here.
SendJournal::~SendJournal() {
    collectBackgroundSync(true);
    if (m_syncTimer.isActive())
        syncToDisk();
}

bool SendJournal::syncPending() const {
    return m_syncTimer.isActive() ||
           (m_backgroundSync.valid() &&
            m_backgroundSync.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

// get() empties the future, so valid() is false afterwards and each outcome is taken once. The
// first error is the one kept.
void SendJournal::collectBackgroundSync(bool wait) {
    if (!m_backgroundSync.valid())
        return;
    // Waiting zero seconds merely asks whether the sync is over; without `wait` an unfinished one
    // is left for a later call.
    if (!wait && m_backgroundSync.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const int error = m_backgroundSync.get();
    if (error != 0 && m_syncError.isEmpty())
        m_syncError = QString::fromLocal8Bit(std::strerror(error));
}

void SendJournal::syncInBackground() {
    collectBackgroundSync(false);
    if (!m_syncError.isEmpty() || !m_file.isOpen())
        return;
    if (m_backgroundSync.valid()) {
        // The sync under way may have missed the latest lines: they go with the next one.
        m_syncTimer.start();
        return;
    }
    ++m_syncs;
#ifdef Q_OS_UNIX
    // The worker gets a copy of the handle and does not touch the QFile. errno belongs to the
    // thread that made the call, so it is returned as the future's value. An earlier future must
    // be collected by now: replacing an unfinished one from std::async would block until it ended.
    m_backgroundSync = std::async(std::launch::async,
                                  [handle = m_file.handle()] { return ::fsync(handle) == 0 ? 0 : errno; });
#endif
}

// Only the last extension is replaced: "a.b.krg" becomes "a.b.sent".
QString SendJournal::pathFor(const QString& listFile) {
    const QFileInfo info(listFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".sent"));
}

// A line of kind Now waits for the sync under way, while a line of kind Soon looks only whether it
// is over. A failure in the background is therefore reported by a later line, not by the one it
// concerned.
bool SendJournal::append(const QByteArray& fields, Sync sync) {
    collectBackgroundSync(sync == Sync::Now);
    if (!m_syncError.isEmpty()) {
        m_error = m_syncError;
        return false;
    }
    // Opened for reading as well, because the last byte of an existing journal is looked at;
    // append mode still puts each write at the end.
    if (!m_file.isOpen()) {
        // Unbuffered: a line that could not be written is not left behind to be written later.
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                         FileBytes::OwnerOnly)) {
            m_error = m_file.errorString();
            return false;
        }
        FileBytes::keepPrivate(m_file);
        // A line cut off by a crash is ended first, so that it is not read together with the next one.
        if (m_file.size() > 0 && m_file.seek(m_file.size() - 1) && m_file.read(1) != "\n")
            m_file.write("\r\n");
    }
    const QByteArray line = fields + "\r\n";
    // A write cut short (the disk filled part-way) is tried on, so that the system says why it stopped.
    for (qint64 done = 0; done < line.size();) {
        const qint64 written = m_file.write(line.constData() + done, line.size() - done);
        if (written <= 0) {
            m_error = m_file.errorString();
            return false;
        }
        done += written;
    }
    if (sync == Sync::Now)
        return syncToDisk();
    // A running timer is not restarted, or a steady flow of lines would keep putting the sync off.
    // Lines written at 0, 150 and 190 ms share the sync that starts at 200 ms.
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
    return true;
}

bool SendJournal::syncToDisk() {
    // This sync covers the lines the timer was waiting for.
    m_syncTimer.stop();
    collectBackgroundSync(true);
    if (!m_syncError.isEmpty() || !m_file.isOpen()) {
        m_error = m_syncError;
        // With no error and no open file nothing has been written, which counts as success.
        return m_syncError.isEmpty();
    }
    ++m_syncs;
#ifdef Q_OS_UNIX
    if (::fsync(m_file.handle()) != 0) {
        m_syncError = QString::fromLocal8Bit(std::strerror(errno));
        m_error = m_syncError;
        return false;
    }
#endif
    return true;
}

bool SendJournal::begin(int count) {
    return append("begin\t" + now() + '\t' + QByteArray::number(count), Sync::Now);
}

bool SendJournal::handedOver(int row) {
    return append("handed\t" + QByteArray::number(row) + '\t' + now(), Sync::Soon);
}

bool SendJournal::record(int row) {
    return append(QByteArray::number(row) + '\t' + now(), Sync::Soon);
}

bool SendJournal::refused(int row) {
    return append("refused\t" + QByteArray::number(row) + '\t' + now(), Sync::Soon);
}

bool SendJournal::finish() {
    return append("end\t" + now(), Sync::Now);
}

QString SendJournal::failureText() const {
    // Both texts go into one arg() call, so a "%2" inside the path is not mistaken for the place
    // of the error.
    return tr("Sending stopped: the record of sent notices %1 could not be written: %2\nNo further notice "
              "was "
              "sent. Make room on the disk, then use Tools->Re-Send Previous Drawing... to send the rest.")
        .arg(QDir::toNativeSeparators(m_path), m_error);
}

// Replays the lines in order, skipping those it cannot understand. "handed 3", "refused 3",
// "handed 3" leaves row 3 unconfirmed; a following accepted line moves it to sent.
SendJournal::State SendJournal::read(const QString& path) {
    State state;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(256);
        // A line cut off by the crash counts as not written.
        if (!line.endsWith('\n'))
            continue;
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() < 2)
            continue;
        const QByteArray& kind = fields[0];
        bool ok = false;
        if (kind == "begin" || kind == "end") {
            // The last begin or end line with a whole time decides: begin, end, begin means cut
            // off.
            if (isTime(fields[1]))
                state.cutOff = kind == "begin";
        } else if (kind == "handed" || kind == "refused") {
            const int row = fields[1].toInt(&ok);
            if (!ok || row <= 0 || fields.size() < 3 || !isTime(fields[2]))
                continue;
            // A refusal clears just the open question; a row once accepted stays in sent, and
            // handing it over again does not make it unconfirmed.
            if (kind == "refused")
                state.unconfirmed.remove(row);
            else if (!state.sent.contains(row))
                state.unconfirmed.insert(row);
        } else if (const int row = kind.toInt(&ok); ok && row > 0 && isTime(fields[1])) {
            // An accepted line has no keyword: its first field is the row number itself, counted
            // from 1.
            state.sent.insert(row);
            state.unconfirmed.remove(row);
        }
    }
    return state;
}
