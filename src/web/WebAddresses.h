#pragma once

#include <QString>

// The product's web addresses, kept in one place.
namespace WebAddresses {
inline QString product() {
    return QStringLiteral("https://kringlet.brindlework.com/");
}
inline QString maker() {
    return QStringLiteral("https://www.brindlework.com/");
}
// The version check script; $KRINGLET_UPDATE_URL replaces it (tests point it at a local server).
inline QString versionCheck() {
    const QString overridden = qEnvironmentVariable("KRINGLET_UPDATE_URL");
    return overridden.isEmpty()
               ? QStringLiteral("https://kringlet.brindlework.com/cgi-local/KRNG_versioncheck.cgi")
               : overridden;
}
} // namespace WebAddresses
