#pragma once

#include "common/UserPrompt.h"

#include <QList>

// Answers the program's messages from a queue and keeps every message it was shown.
class RecordingPrompt : public UserPrompt {
public:
    PromptAnswer ask(const PromptMessage& message) override {
        messages.append(message);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return message.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }

    QString lastText() const { return messages.isEmpty() ? QString() : messages.back().text; }

    QList<PromptMessage> messages;
    QList<PromptAnswer> answers;
};
