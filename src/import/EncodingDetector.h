#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The encoding of a text file from another program: a byte-order mark (UTF-8 or UTF-16) decides, then
// valid UTF-8 is UTF-8, and anything else is what uchardet finds (Windows-1252 when it cannot tell;
// ISO-8859-1 is read as Windows-1252, which Windows writes under that name).
class EncodingDetector {
public:
    static QByteArray detect(const QByteArray& bytes);
    // The text in `encoding` (a byte-order mark is dropped); unknown encodings read as Windows-1252.
    static QString decode(const QByteArray& bytes, const QByteArray& encoding);
    // The encodings offered for the organiser to choose from.
    static QList<QByteArray> choices();
    // Whether a decoded text holds U+FFFD, where bytes did not fit the encoding.
    static bool hasReplacement(const QString& text);
};
