/*
 * Moves whole files between disk and byte arrays. Reading checks the size limit before loading;
 * saving restricts the permissions, writes in a loop and then commits, each step only if the one
 * before succeeded. Both return false on failure and fill the error text when the caller passes a
 * place for it.
 */
#include "FileBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

bool FileBytes::read(const QString& path, QByteArray& bytes, QString* error, qint64 maxBytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (maxBytes > 0 && file.size() > maxBytes) {
            if (error) {
                // The size rounds up and the limit down, so under a 10 MB limit a file one byte
                // over reads as 11 against 10.
                constexpr qint64 MegaByte = 1024 * 1024;
                *error = QCoreApplication::translate("FileBytes",
                                                     "The file has %L1 MB; at most %L2 MB can be read.")
                             .arg((file.size() + MegaByte - 1) / MegaByte)
                             .arg(maxBytes / MegaByte);
            }
            return false;
        }
        bytes.clear();
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

void FileBytes::keepPrivate(QFileDevice& file) {
    file.setPermissions(OwnerOnly);
}

bool FileBytes::save(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Unbuffered, and a write cut short is tried on: a full disk is then told as such, not as an unknown
    // error.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok)
        keepPrivate(file);
    // An empty array skips the loop and still commits an empty file.
    for (qint64 done = 0; ok && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        ok = written > 0;
        done += written;
    }
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
