#pragma once

#include <QString>

// Names and numbers that identify the program everywhere it shows itself.
namespace AppInfo {
inline const QString productTitle() {
    return QStringLiteral("Kringlet");
}
// Every message box is titled with the program's name.
inline const QString messageTitle() {
    return productTitle();
}
inline const QString organisation() {
    return QStringLiteral("Brindlework");
}
inline const QString version() {
    return QStringLiteral(KRNG_VERSION);
}
} // namespace AppInfo
