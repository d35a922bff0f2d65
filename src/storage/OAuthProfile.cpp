/*
 * Turns the mail settings into the addresses, scope and client ID a provider sign-in needs.
 * forSettings() starts from a built-in row per provider and lets non-blank settings override its
 * addresses and the client ID. problem() judges the result, and configure() copies it into Qt's
 * flow object without checking anything, so problem() has to be asked first.
 */
#include "OAuthProfile.h"

#include "AppSettings.h"

#include <QHostAddress>
#include <QOAuth2AuthorizationCodeFlow>

namespace {
// Password has no row, so a profile for it keeps empty addresses and scope unless the settings
// supply the addresses.
struct ProviderAddresses {
    SignInMethod method;
    const char* authorization;
    const char* token;
    const char* scope;
};
// Microsoft's "common" tenant takes personal and work accounts alike.
constexpr ProviderAddresses providers[] = {
    {SignInMethod::Microsoft, "https://login.microsoftonline.com/common/oauth2/v2.0/authorize",
     "https://login.microsoftonline.com/common/oauth2/v2.0/token",
     "https://outlook.office.com/SMTP.Send offline_access openid email"},
    {SignInMethod::Google, "https://accounts.google.com/o/oauth2/v2/auth",
     "https://oauth2.googleapis.com/token", "https://mail.google.com/ openid email"},
};

bool isSafe(const QUrl& url) {
    if (url.scheme() == QLatin1String("https"))
        return true;
    // A host name that is not an IP address gives a null QHostAddress, which is not loopback,
    // hence the separate comparison with "localhost".
    const QHostAddress host(url.host());
    return url.scheme() == QLatin1String("http") &&
           (host.isLoopback() || url.host() == QLatin1String("localhost"));
}
} // namespace

QString OAuthProfile::builtInClientId(SignInMethod method) {
    switch (method) {
    case SignInMethod::Microsoft:
        return QStringLiteral(KRNG_MICROSOFT_CLIENT_ID);
    case SignInMethod::Google:
        return QStringLiteral(KRNG_GOOGLE_CLIENT_ID);
    case SignInMethod::Password:
        break;
    }
    return {};
}

QString OAuthProfile::providerName(SignInMethod method) {
    switch (method) {
    case SignInMethod::Microsoft:
        return QStringLiteral("Microsoft");
    case SignInMethod::Google:
        return QStringLiteral("Google");
    case SignInMethod::Password:
        break;
    }
    return {};
}

OAuthProfile OAuthProfile::forSettings(const AppSettings& settings) {
    OAuthProfile profile;
    profile.method = settings.signInMethod;
    for (const ProviderAddresses& provider : providers) {
        if (provider.method != settings.signInMethod)
            continue;
        profile.authorizationUrl = QUrl(QString::fromLatin1(provider.authorization));
        profile.tokenUrl = QUrl(QString::fromLatin1(provider.token));
        profile.scope = QString::fromLatin1(provider.scope);
    }
    // Comes after the table so that an address from the settings wins; one made only of blanks
    // counts as unset. The two addresses are replaced independently of each other.
    if (!settings.oauthAuthorizationUrl.trimmed().isEmpty())
        profile.authorizationUrl = QUrl(settings.oauthAuthorizationUrl.trimmed());
    if (!settings.oauthTokenUrl.trimmed().isEmpty())
        profile.tokenUrl = QUrl(settings.oauthTokenUrl.trimmed());
    // Every method but Microsoft reads the Google field here, Password included; problem() turns
    // Password away before it looks at the client ID.
    const QString typed = settings.signInMethod == SignInMethod::Microsoft ? settings.microsoftClientId
                                                                           : settings.googleClientId;
    profile.clientId = typed.trimmed().isEmpty() ? builtInClientId(settings.signInMethod) : typed.trimmed();
    return profile;
}

// Tells the first obstacle only. The method is tested first because providerName() has no name for
// Password to put into the later messages.
QString OAuthProfile::problem() const {
    if (method == SignInMethod::Password)
        return tr("No provider to sign in with is chosen.");
    if (clientId.isEmpty())
        return tr("No client ID is set for signing in with %1. Enter the client ID of your organisation's "
                  "app "
                  "under Tools->Setup (the guide says how to register one).")
            .arg(providerName(method));
    // An empty QUrl is not valid, so a missing address ends in the same message as one over plain
    // http.
    if (!authorizationUrl.isValid() || !tokenUrl.isValid() || !isSafe(authorizationUrl) || !isSafe(tokenUrl))
        return tr("The sign-in address of %1 is not a secure (https) address.").arg(providerName(method));
    return {};
}

void OAuthProfile::configure(QOAuth2AuthorizationCodeFlow& flow) const {
    flow.setAuthorizationUrl(authorizationUrl);
    flow.setAccessTokenUrl(tokenUrl);
    flow.setClientIdentifier(clientId);
    flow.setScope(scope);
}
