#pragma once

#include "FoundSettings.h"
#include "SignInMethod.h"

#include <QCoreApplication>
#include <QString>

// How Setup takes found settings into its fields: a field that is empty, or still holds what was filled
// in before, is filled at once; one the organiser typed is replaced only when they agree.
class SettingsFill {
    Q_DECLARE_TR_FUNCTIONS(SettingsFill)

public:
    struct Fields {
        QString server;
        QString login;
        SignInMethod signIn = SignInMethod::Password;
    };

    // The fields that `found` gives an address (its login name: empty for the address itself). Microsoft
    // accounts sign in at Microsoft, since their servers are turning passwords away; Google accounts do
    // so only when a client ID to sign in through is known (`googleClientKnown`), and otherwise keep
    // logging in with an app password.
    static Fields from(const FoundSettings& found, bool googleClientKnown);
    // Whether filling `found` in would replace something the organiser typed: a field neither empty, nor
    // as filled in before, nor already as found.
    static bool replacesTyped(const Fields& shown, const Fields& filledBefore, const Fields& found);
    // The question put to the organiser before that happens.
    static QString question(const FoundSettings& found, const Fields& fields);
    // What Setup adds to where the settings came from when the provider's sign-in is not chosen.
    static QString signInNote(const FoundSettings& found, const Fields& fields);
};
