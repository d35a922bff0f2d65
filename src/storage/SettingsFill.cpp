/*
 * Decides how found server settings go into the dialog's fields. from() turns a search result into
 * field values, replacesTyped() compares such values with what is shown and what was filled in
 * last, and question() and signInNote() word the text that goes with them. Nothing is kept between
 * calls, so the caller has to pass in the previous fill.
 */
#include "SettingsFill.h"

#include "OAuthProfile.h"

namespace {
// Case matters, and only the shown text is trimmed. With "a:465" filled in before and "b:587"
// found, "a:465" or an empty field gives false, while "c:25" gives true.
bool typed(const QString& shown, const QString& filledBefore, const QString& found) {
    const QString text = shown.trimmed();
    return !text.isEmpty() && text != filledBefore && text != found;
}
} // namespace

SettingsFill::Fields SettingsFill::from(const FoundSettings& found, bool googleClientKnown) {
    Fields fields{found.server, found.loginName, SignInMethod::Password};
    if (found.signIn == MailProvider::SignIn::Microsoft)
        fields.signIn = SignInMethod::Microsoft;
    else if (found.signIn == MailProvider::SignIn::Google && googleClientKnown)
        fields.signIn = SignInMethod::Google;
    return fields;
}

bool SettingsFill::replacesTyped(const Fields& shown, const Fields& filledBefore, const Fields& found) {
    // A sign-in chosen by the organiser: not the password (the default), and neither as filled in
    // before nor as found.
    const bool typedSignIn = shown.signIn != SignInMethod::Password && shown.signIn != filledBefore.signIn &&
                             shown.signIn != found.signIn;
    return typed(shown.server, filledBefore.server, found.server) ||
           typed(shown.login, filledBefore.login, found.login) || typedSignIn;
}

QString SettingsFill::question(const FoundSettings& found, const Fields& fields) {
    const QString login = found.loginName.isEmpty() ? tr("(your email address)") : found.loginName;
    // The values go into one arg() call, so a percent sequence inside a server or login name is
    // not taken for a placeholder.
    const QString question =
        fields.signIn == SignInMethod::Password
            ? tr("Use the server %1 and the login name %2 instead of what you typed?")
                  .arg(found.server, login)
            : tr("Use the server %1, the login name %2 and signing in with %3 instead of what you typed?")
                  .arg(found.server, login, OAuthProfile::providerName(fields.signIn));
    return found.origin() + QStringLiteral("\n\n") + question;
}

QString SettingsFill::signInNote(const FoundSettings& found, const Fields& fields) {
    if (found.signIn != MailProvider::SignIn::Google || fields.signIn == SignInMethod::Google)
        return {};
    return tr("Log in with an app password from your Google account, or choose \"Sign in with Google\" and "
              "enter the client ID of your organisation's app.");
}
