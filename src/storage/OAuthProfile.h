#pragma once

#include "SignInMethod.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

struct AppSettings;
class QAbstractOAuth2;
class QOAuth2AuthorizationCodeFlow;

// Where and how the organiser signs in at a mail provider: the provider's sign-in page and token
// address, the permissions asked for (sending mail over SMTP, a refresh token, who signed in), and the
// client ID of the app registered there. The program is a public client: it holds no secret and proves
// itself with PKCE instead.
struct OAuthProfile {
    Q_DECLARE_TR_FUNCTIONS(OAuthProfile)

public:
    SignInMethod method = SignInMethod::Password;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QString scope;
    QString clientId;

    // The profile the settings name, with the client ID set in Setup, else the one built in, and the
    // addresses the settings name, else the provider's.
    static OAuthProfile forSettings(const AppSettings& settings);
    // The client ID this build was made with for the method; empty when none.
    static QString builtInClientId(SignInMethod method);
    // The provider's name as the organiser knows it ("Microsoft", "Google").
    static QString providerName(SignInMethod method);

    // What keeps the profile from being used, in the organiser's words; empty when it can be. Tokens
    // travel only over HTTPS, or to this machine.
    QString problem() const;
    // Sets the flow's addresses, client ID and scope.
    void configure(QOAuth2AuthorizationCodeFlow& flow) const;
};
