#pragma once

#include "MailProgram.h"

#include <QObject>
#include <QStringList>

class MainController;

// Hands the drawing notices or a general message to the system's mail program, one message per
// participant and without any dialog, then reports and asks the user to check the outbox.
class MapiDelivery : public QObject {
    Q_OBJECT
public:
    explicit MapiDelivery(MainController& main);

    void SendDrawingByMapi();
    void SendMessageByMapi();
    bool isRunning() const { return m_running; }
    void setTimeout(int ms) { m_program.setTimeout(ms); }

Q_SIGNALS:
    void runningChanged(bool running);
    void progressChanged(int done, int total);

private:
    void start(bool general);
    void next();
    void delivered(bool ok, const QString& error);
    void fail(const QString& detail);
    void finish();
    void setRunning(bool running);

    MainController& m_main;
    MailProgram m_program;
    QString m_path;
    bool m_general = false;
    bool m_running = false;
    int m_row = 0;
    int m_count = 0;
    int m_total = 0;
    QString m_names;
    QStringList m_unsafe;
    QString m_currentName;
};
