/*
 * Collects entries in memory and saves the complete text at each flush; open() saves an empty text
 * at once, and entries written while closed are dropped.
 */
#include "SessionLog.h"

#include "common/TextEncoding.h"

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
    return TextEncoding::save(m_path, m_text);
}

void SessionLog::close() {
    if (!m_open)
        return;
    flush();
    m_open = false;
}
