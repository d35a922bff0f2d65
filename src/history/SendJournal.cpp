#include "SendJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

SendJournal::SendJournal(const QString& path) : m_path(path), m_file(path) {}

QString SendJournal::pathFor(const QString& listFile) {
    const QFileInfo info(listFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".sent"));
}

bool SendJournal::create(QString* error) {
    if (m_file.isOpen() || m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}

bool SendJournal::record(int row) {
    // The journal only ever grows, line by line; each line is on disk before the next message leaves.
    if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = QByteArray::number(row) + '\t' +
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + "\r\n";
    if (m_file.write(line) != line.size() || !m_file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(m_file.handle()) == 0;
#else
    return true;
#endif
}

QSet<int> SendJournal::sentRows(const QString& path) {
    QSet<int> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(256);
        bool ok = false;
        const int row = line.left(line.indexOf('\t')).toInt(&ok);
        // A line cut off by the crash has no tab and time, and counts as not sent.
        if (ok && row > 0 && line.contains('\t') && line.endsWith('\n'))
            rows.insert(row);
    }
    return rows;
}
