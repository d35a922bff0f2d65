#include "TextChecks.h"

#include "common/UserPrompt.h"

#include <QCoreApplication>

bool TextChecks::ValidateUserName(const QString& name, UserPrompt& prompt) {
    if (!name.isEmpty() && !name.contains(QLatin1Char('"')))
        return true;
    prompt.tell(
        QCoreApplication::translate("TextChecks", "Invalid User Name Entry:") + QLatin1Char('\n') +
            QCoreApplication::translate("TextChecks", "User Name can not contain any of these characters [") +
            QLatin1Char('"') + QLatin1Char(']'),
        PromptIcon::Critical);
    return false;
}

bool TextChecks::ValidateEmailAddress(const QString& address, UserPrompt& prompt) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    const bool valid = address.size() >= 6 && at >= 2 && address.indexOf(QLatin1Char('.'), at + 1) > at &&
                       !address.contains(QLatin1Char('"'));
    if (!valid)
        prompt.tell(QCoreApplication::translate("TextChecks", "Invalid Email Address Entry"),
                    PromptIcon::Critical);
    return valid;
}

QString TextChecks::RemoveSubstring(const QString& text, const QString& part) {
    if (part.isEmpty())
        return text;
    QString result = text;
    qsizetype at;
    while ((at = result.indexOf(part)) >= 0)
        result.remove(at, part.size());
    return result;
}
