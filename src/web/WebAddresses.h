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
} // namespace WebAddresses
