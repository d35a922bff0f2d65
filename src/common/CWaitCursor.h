#pragma once

// Whatever shows the mouse pointer: the window layer installs one; without it the pointer calls do nothing.
class CursorHost {
public:
    virtual ~CursorHost() = default;
    virtual int currentPointer() const = 0;
    virtual void setPointer(int pointer) = 0;
};

// A scoped busy pointer: it remembers the pointer in effect when created and puts it back when it ends.
class CWaitCursor {
public:
    static constexpr int Default = 0;
    static constexpr int HourGlass = 11;

    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    void SetCursor(int nPointer = Default);
    void Restore();

    static void setHost(CursorHost* host);
    static CursorHost* host();

private:
    int m_saved = Default;
};
