#include "OverrideCursorHost.h"

#include <QCursor>
#include <QGuiApplication>

int OverrideCursorHost::currentPointer() const {
    return m_pointer;
}

void OverrideCursorHost::setPointer(int pointer) {
    if (pointer == m_pointer)
        return;
    if (m_pointer != CWaitCursor::Default)
        QGuiApplication::restoreOverrideCursor();
    m_pointer = pointer;
    if (pointer == CWaitCursor::HourGlass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (pointer != CWaitCursor::Default)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}
