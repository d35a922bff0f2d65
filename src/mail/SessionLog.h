#pragma once

#include <QString>

// "smtp_session.log" in the data folder: every line sent and received in one session. The file is
// replaced when a session starts and written out whole whenever the session ends or waits to reconnect,
// so it never holds a half-written entry. The password never appears in it.
class SessionLog {
public:
    ~SessionLog();

    void open(const QString& path);
    bool isOpen() const { return m_open; }
    // One entry, followed by CR LF.
    void write(const QString& entry);
    // Writes what was logged so far to the file.
    bool flush();
    void close();
    QString text() const { return m_text; }

private:
    QString m_path;
    QString m_text;
    bool m_open = false;
};
