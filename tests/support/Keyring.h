#pragma once

#include "storage/PasswordVault.h"

#include <QPair>
#include <QSignalSpy>
#include <QString>

// Without a reachable keyring the keyring tests are skipped, unless the run demands one (the test command
// does).
#define REQUIRE_KEYRING(error)                                                                               \
    do {                                                                                                     \
        if (!(error).isEmpty()) {                                                                            \
            if (qEnvironmentVariableIsSet("KRNG_REQUIRE_KEYRING"))                                           \
                QFAIL(qPrintable(QStringLiteral("keyring unreachable: ") + (error)));                        \
            QSKIP(qPrintable(QStringLiteral("no keyring on this session bus: ") + (error)));                 \
        }                                                                                                    \
    } while (false)

namespace Keyring {

// Reads the password back from the keyring; an empty error means the keyring answered.
inline QPair<QString, QString> readPassword() {
    PasswordVault vault;
    QSignalSpy done(&vault, &PasswordVault::readFinished);
    vault.read();
    if (!done.wait(20000))
        return {QString(), QStringLiteral("no answer from the keyring")};
    return {done.at(0).at(0).toString(), done.at(0).at(1).toString()};
}

inline bool writePassword(const QString& base64, QString* error) {
    PasswordVault vault;
    QSignalSpy done(&vault, &PasswordVault::writeFinished);
    vault.write(base64);
    if (!done.wait(20000)) {
        *error = QStringLiteral("no answer from the keyring");
        return false;
    }
    *error = done.at(0).at(1).toString();
    return done.at(0).at(0).toBool();
}

} // namespace Keyring
