#pragma once

// Whatever shows the mouse pointer: the window layer installs one; without it BusyCursor does nothing.
class CursorHost {
public:
    enum Pointer { Normal = 0, Busy = 1 };

    virtual ~CursorHost() = default;
    virtual Pointer currentPointer() const = 0;
    virtual void setPointer(Pointer pointer) = 0;
};
