/*
 * Calls the show callback at once or, while paced, once per interval, with m_pending remembering
 * that a request came in while the single-shot timer ran.
 */
#include "UpdatePacer.h"

#include <utility>

UpdatePacer::UpdatePacer(std::function<void()> show, QObject* parent)
    : QObject(parent), m_show(std::move(show)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &UpdatePacer::timedOut);
}

void UpdatePacer::request() {
    if (m_paced && m_timer.isActive()) {
        m_pending = true;
        return;
    }
    m_show();
    if (m_paced)
        m_timer.start();
}

void UpdatePacer::setPaced(bool paced) {
    m_paced = paced;
    if (paced)
        return;
    m_timer.stop();
    if (std::exchange(m_pending, false))
        m_show();
}

void UpdatePacer::timedOut() {
    if (!std::exchange(m_pending, false))
        return;
    m_show();
    // The interval starts again after a folded update, so a steady stream of requests still shows
    // only once per interval.
    m_timer.start();
}
