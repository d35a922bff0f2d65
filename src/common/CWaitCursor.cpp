/*
 * Saves the host's pointer on creation without changing it; SetCursor shows another, and Restore
 * puts the saved one back, early if called, and again on destruction.
 */
#include "CWaitCursor.h"

#include <QtGlobal>

namespace {
CursorHost* g_host = nullptr;
}

CWaitCursor::CWaitCursor() : m_saved(g_host ? g_host->currentPointer() : Default) {}

CWaitCursor::~CWaitCursor() {
    Restore();
}

void CWaitCursor::SetCursor(int nPointer) {
    if (g_host)
        g_host->setPointer(qint16(nPointer));
}

void CWaitCursor::Restore() {
    if (g_host)
        g_host->setPointer(m_saved);
}

void CWaitCursor::setHost(CursorHost* host) {
    g_host = host;
}

CursorHost* CWaitCursor::host() {
    return g_host;
}
