/*
 * Counts nested starts, so only the outermost start and finish emit runningChanged; totals below 1
 * become 1, and progress is clamped to the total.
 */
#include "WorkProgress.h"

void WorkProgress::start(int total) {
    m_total = qMax(1, total);
    if (m_depth++ == 0)
        Q_EMIT runningChanged(true);
    Q_EMIT progressChanged(0, m_total);
}

void WorkProgress::advance(int done) {
    if (m_depth > 0)
        Q_EMIT progressChanged(qBound(0, done, m_total), m_total);
}

void WorkProgress::finish() {
    if (m_depth > 0 && --m_depth == 0)
        Q_EMIT runningChanged(false);
}
