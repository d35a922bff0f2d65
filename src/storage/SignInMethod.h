#pragma once

#include <QLatin1String>

// How the organiser logs in to the SMTP server: with a password, or by signing in at the provider
// (OAuth 2.0), whose token the server takes instead of a password. Stored under "SMTPSignIn" by name.
enum class SignInMethod {
    Password,
    Microsoft,
    Google,
};

struct SignInMethodName {
    SignInMethod method;
    QLatin1String name;
};
inline constexpr SignInMethodName signInMethodNames[] = {
    {SignInMethod::Password, QLatin1String("password")},
    {SignInMethod::Microsoft, QLatin1String("microsoft")},
    {SignInMethod::Google, QLatin1String("google")},
};
