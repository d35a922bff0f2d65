/*
 * Builds the archive with libzip in a temporary folder and returns the bytes of the finished file,
 * or an empty array when a step fails.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <zip.h>

// A zip file holding the given parts, in that order, compressed as spreadsheet programs write them.
inline QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& parts) {
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("parts.zip")).toLocal8Bit();
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto& [name, data] : parts) {
        // The final 0 leaves the buffer with the caller; libzip reads it only in zip_close, so
        // parts must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE) < 0) {
            // A source that was not added still belongs to the caller.
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
