#pragma once

#include <QString>

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Yes, No, Retry, Cancel };

// The captions of a question's Yes and No buttons, named for what each does ("Delete", "Save",
// "Discard"); an empty one keeps the plain answer. Cancel stays Cancel.
struct PromptVerbs {
    QString yes;
    QString no;
};

// One modal message: what the user reads and which answers they may give.
struct PromptMessage {
    QString text;
    QString title;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    QString detail;
    PromptVerbs verbs = {};
};

// Everything in the program that must ask or tell the user something goes through this interface:
// the windows answer it with real message boxes, the tests with recorded answers.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    virtual PromptAnswer ask(const PromptMessage& message) = 0;

    // Shorthand for the common case of a box titled with the program's short name.
    PromptAnswer tell(const QString& text, PromptIcon icon, PromptButtons buttons = PromptButtons::Ok,
                      const QString& detail = {});
    // A question whose buttons say what they do.
    PromptAnswer tell(const QString& text, PromptIcon icon, PromptButtons buttons, const PromptVerbs& verbs);
};
