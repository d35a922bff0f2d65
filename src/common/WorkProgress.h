#pragma once

#include <QObject>

// Progress of a long piece of work done on the user-interface thread, such as reading or writing a large
// list, for the window to show in its status bar. The window keeps painting whenever progress is reported.
class WorkProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts work of `total` steps; a start inside running work only changes the total.
    void start(int total);
    void advance(int done);
    void finish();
    bool isRunning() const { return m_depth > 0; }

Q_SIGNALS:
    void runningChanged(bool running);
    void progressChanged(int done, int total);

private:
    int m_depth = 0;
    int m_total = 0;
};
