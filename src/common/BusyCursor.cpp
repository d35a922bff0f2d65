/*
 * Saves the host's pointer and shows the busy one until destruction, so nested guards unwind in
 * order.
 */
#include "BusyCursor.h"

namespace {
CursorHost* g_host = nullptr;
}

BusyCursor::BusyCursor() {
    if (!g_host)
        return;
    m_saved = g_host->currentPointer();
    g_host->setPointer(CursorHost::Busy);
}

BusyCursor::~BusyCursor() {
    if (g_host)
        g_host->setPointer(m_saved);
}

void BusyCursor::setHost(CursorHost* host) {
    g_host = host;
}
