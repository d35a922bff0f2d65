#pragma once

#include <QString>

// Names and numbers that identify the program everywhere it shows itself.
namespace AppInfo {
inline const QString productTitle() {
    return QStringLiteral("Kringlet");
}
inline const QString messageTitle() {
    return QStringLiteral("KRNG");
}
inline const QString organisation() {
    return QStringLiteral("Brindlework");
}
inline const QString version() {
    return QStringLiteral(KRNG_VERSION);
}
} // namespace AppInfo
