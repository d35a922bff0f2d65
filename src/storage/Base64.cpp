/*
 * Base64 text is plain ASCII, so fromLatin1() converts it without loss.
 */
#include "Base64.h"

#include <QByteArray>

QString Base64::Base64Encode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}
