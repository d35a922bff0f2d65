#pragma once

#include "FoundSettings.h"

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
    };

    // The fields that `found` gives an address (its login name: empty for the address itself).
    static Fields from(const FoundSettings& found) { return {found.server, found.loginName}; }
    // Whether filling `found` in would replace something the organiser typed: a field neither empty, nor
    // as filled in before, nor already as found.
    static bool replacesTyped(const Fields& shown, const Fields& filledBefore, const Fields& found);
    // The question put to the organiser before that happens.
    static QString question(const FoundSettings& found);
};
