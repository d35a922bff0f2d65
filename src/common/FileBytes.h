#pragma once

#include <QByteArray>
#include <QString>

// Whole files in and out: read completely or not at all, and written through QSaveFile so that a file
// is replaced only once every byte is on the disk. On failure `error` (when given) says why.
class FileBytes {
public:
    // A file larger than `maxBytes` (when positive) is refused before anything is read, and `error`
    // names both sizes.
    static bool read(const QString& path, QByteArray& bytes, QString* error = nullptr, qint64 maxBytes = 0);
    static bool save(const QString& path, const QByteArray& bytes, QString* error = nullptr);
};
