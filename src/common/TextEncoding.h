#pragma once

#include <QByteArray>
#include <QString>

// The program's text files are written in Windows-1252 when every character fits, so older copies can
// read them, and otherwise in UTF-8 behind a byte-order mark, so no name is lost. Reading takes a
// byte-order mark as UTF-8, then text that is valid UTF-8 as UTF-8, and anything else as Windows-1252.
class TextEncoding {
public:
    static QByteArray encode(const QString& text);
    static QString decode(const QByteArray& bytes);
    static bool fitsWindows1252(const QString& text);
    // Writes the encoded text in place of the file at `path`. The file is replaced only when every byte
    // was written and committed; otherwise it stays as it was, and `error` says why.
    static bool save(const QString& path, const QString& text, QString* error = nullptr);
};
