#pragma once

#include "CursorHost.h"

// A scoped busy pointer: shown while the guard lives, and the pointer in effect before it is put back when
// the guard ends.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    static void setHost(CursorHost* host);

private:
    CursorHost::Pointer m_saved = CursorHost::Normal;
};
