#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Paces a window's updates while they come faster than anyone can read them (a send run changes the
// status text and the progress for every message): while paced, an update shows at once, and the ones
// that follow within IntervalMs are folded into one that shows at the end of that interval. Unpaced, and
// when pacing ends, every update shows at once.
class UpdatePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 100;

    UpdatePacer(std::function<void()> show, QObject* parent);

    // The state to show has changed.
    void request();
    void setPaced(bool paced);

private:
    void timedOut();

    std::function<void()> m_show;
    QTimer m_timer;
    bool m_paced = false;
    bool m_pending = false;
};
