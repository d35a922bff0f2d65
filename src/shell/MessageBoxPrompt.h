#pragma once

#include "common/UserPrompt.h"

class QWidget;

// Answers the program's questions with modal message boxes over a window.
class MessageBoxPrompt : public UserPrompt {
public:
    explicit MessageBoxPrompt(QWidget* parent);
    PromptAnswer ask(const PromptMessage& message) override;
    // Whether a message's detail is long enough to go behind the box's "Show Details..." button.
    static bool isLong(const QString& detail);

private:
    static constexpr qsizetype LongDetailChars = 400;
    static constexpr qsizetype LongDetailLines = 8;

    QWidget* m_parent;
};
