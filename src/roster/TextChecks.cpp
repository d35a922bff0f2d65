#include "TextChecks.h"

#include "common/UserPrompt.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// NUL, line breaks and other control characters would reach every notice and file unseen.
bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}
} // namespace

QString TextChecks::userNameProblem(const QString& name) {
    if (hasControlCharacter(name))
        return QCoreApplication::translate("TextChecks", "Invalid User Name Entry:") + QLatin1Char('\n') +
               QCoreApplication::translate(
                   "TextChecks", "User Name can not contain control characters (such as NUL or tab).");
    if (!name.isEmpty() && !name.contains(QLatin1Char('"')))
        return {};
    return QCoreApplication::translate("TextChecks", "Invalid User Name Entry:") + QLatin1Char('\n') +
           QCoreApplication::translate("TextChecks", "User Name can not contain any of these characters [") +
           QLatin1Char('"') + QLatin1Char(']');
}

QString TextChecks::emailAddressProblem(const QString& address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (hasControlCharacter(address))
        return QCoreApplication::translate("TextChecks", "Invalid Email Address Entry") + QLatin1Char('\n') +
               QCoreApplication::translate(
                   "TextChecks",
                   "An e-mail address can not contain control characters (such as NUL or tab).");
    // One character before the "@" is a real address ("j@example.com").
    const bool valid = address.size() >= 6 && at >= 1 && address.indexOf(QLatin1Char('.'), at + 1) > at &&
                       !address.contains(QLatin1Char('"'));
    return valid ? QString() : QCoreApplication::translate("TextChecks", "Invalid Email Address Entry");
}

bool TextChecks::checkName(const QString& name, UserPrompt& prompt) {
    const QString problem = userNameProblem(name);
    if (!problem.isEmpty())
        prompt.tell(problem, PromptIcon::Critical);
    return problem.isEmpty();
}

bool TextChecks::checkEmailAddress(const QString& address, UserPrompt& prompt) {
    const QString problem = emailAddressProblem(address);
    if (!problem.isEmpty())
        prompt.tell(problem, PromptIcon::Critical);
    return problem.isEmpty();
}

QString TextChecks::removeAll(const QString& text, const QString& part) {
    if (part.isEmpty())
        return text;
    if (part.size() == 1)
        return QString(text).remove(part.front());
    // Each character is kept once; an occurrence completed at the end of what is kept is cut there, which
    // also catches the occurrences that a cut brings together. Linear in the text's length.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        kept += c;
        if (kept.endsWith(part))
            kept.chop(part.size());
    }
    return kept;
}
