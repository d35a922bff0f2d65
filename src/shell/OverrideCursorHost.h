#pragma once

#include "common/CursorHost.h"

// Shows the busy pointer over the whole application.
class OverrideCursorHost : public CursorHost {
public:
    Pointer currentPointer() const override;
    void setPointer(Pointer pointer) override;

private:
    Pointer m_pointer = Normal;
};
