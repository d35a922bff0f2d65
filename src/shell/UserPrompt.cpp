/*
 * Puts the text under the program's message title and asks it.
 */
#include "UserPrompt.h"

#include "AppInfo.h"

PromptAnswer UserPrompt::tell(const QString& text, PromptIcon icon, PromptButtons buttons) {
    return ask(PromptMessage{text, AppInfo::messageTitle(), icon, buttons, {}});
}
