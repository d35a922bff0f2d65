#include "SettingsFill.h"

namespace {
bool typed(const QString& shown, const QString& filledBefore, const QString& found) {
    const QString text = shown.trimmed();
    return !text.isEmpty() && text != filledBefore && text != found;
}
} // namespace

bool SettingsFill::replacesTyped(const Fields& shown, const Fields& filledBefore, const Fields& found) {
    return typed(shown.server, filledBefore.server, found.server) ||
           (typed(shown.login, filledBefore.login, found.login));
}

QString SettingsFill::question(const FoundSettings& found) {
    return found.origin() + QStringLiteral("\n\n") +
           tr("Use the server %1 and the login name %2 instead of what you typed?")
               .arg(found.server, found.loginName.isEmpty() ? tr("(your email address)") : found.loginName);
}
