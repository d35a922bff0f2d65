#pragma once

#include "common/CWaitCursor.h"

// Shows the busy pointer over the whole application.
class OverrideCursorHost : public CursorHost {
public:
    int currentPointer() const override;
    void setPointer(int pointer) override;

private:
    int m_pointer = CWaitCursor::Default;
};
