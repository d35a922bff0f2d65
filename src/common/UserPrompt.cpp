/*
 * Both overloads pack their arguments into a PromptMessage and return what ask() answers; one
 * leaves the verbs empty, the other the detail.
 */
#include "UserPrompt.h"

#include "AppInfo.h"

PromptAnswer UserPrompt::tell(const QString& text, PromptIcon icon, PromptButtons buttons,
                              const QString& detail) {
    return ask(PromptMessage{text, AppInfo::messageTitle(), icon, buttons, detail, {}});
}

PromptAnswer UserPrompt::tell(const QString& text, PromptIcon icon, PromptButtons buttons,
                              const PromptVerbs& verbs) {
    return ask(PromptMessage{text, AppInfo::messageTitle(), icon, buttons, {}, verbs});
}
