#pragma once

#include <QString>

// The product's web addresses, kept in one place.
namespace WebAddresses {
inline QString product() {
    return QStringLiteral("https://kringlet.brindlework.com/");
}
inline QString faq() {
    return QStringLiteral("https://kringlet.brindlework.com/faq.html");
}
inline QString smtpServersFaq() {
    return QStringLiteral("https://kringlet.brindlework.com/faq.html#faq-03");
}
inline QString support() {
    return QStringLiteral("https://kringlet.brindlework.com/support.html");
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
