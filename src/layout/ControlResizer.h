#pragma once

class QString;
class QWidget;
class UserPrompt;

// Moves and stretches a window's controls when the window changes size, each as the first four characters
// of its "Tag" property ask: one character each for left, top, width and height; "1" scales with the
// window, "2" shifts by the window's change, "3" shifts but never below 0, anything else leaves it.
class ControlResizer {
public:
    explicit ControlResizer(UserPrompt& prompt);

    void InitResizer(QWidget* frm);
    void FormResized(QWidget* frm);

private:
    void reportError(int number, const QString& description);

    UserPrompt& m_prompt;
    int m_width = 0;
    int m_height = 0;
    bool m_initialised = false;
    bool m_wasMinimised = false;
};
