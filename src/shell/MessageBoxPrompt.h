#pragma once

#include "common/UserPrompt.h"

class QWidget;

// Answers the program's questions with modal message boxes over a window.
class MessageBoxPrompt : public UserPrompt {
public:
    explicit MessageBoxPrompt(QWidget* parent);
    PromptAnswer ask(const PromptMessage& message) override;

private:
    QWidget* m_parent;
};
