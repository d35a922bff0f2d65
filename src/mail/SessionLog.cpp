#include "SessionLog.h"

#include "storage/TextEncoding.h"

#include <QSaveFile>

SessionLog::~SessionLog() {
    close();
}

void SessionLog::open(const QString& path) {
    m_path = path;
    m_text.clear();
    m_open = true;
    flush();
}

void SessionLog::write(const QString& entry) {
    if (!m_open)
        return;
    m_text += entry;
    m_text += QStringLiteral("\r\n");
}

bool SessionLog::flush() {
    if (m_path.isEmpty())
        return false;
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(TextEncoding::encode(m_text)) >= 0 && file.commit();
}

void SessionLog::close() {
    if (!m_open)
        return;
    flush();
    m_open = false;
}
