/*
 * Qt stacks override cursors, so m_pointer is compared first: setting Busy twice pushes one
 * cursor, and a single restore removes it.
 */
#include "OverrideCursorHost.h"

#include <QCursor>
#include <QGuiApplication>

CursorHost::Pointer OverrideCursorHost::currentPointer() const {
    return m_pointer;
}

void OverrideCursorHost::setPointer(Pointer pointer) {
    if (pointer == m_pointer)
        return;
    if (m_pointer != Normal)
        QGuiApplication::restoreOverrideCursor();
    m_pointer = pointer;
    if (pointer == Busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
