#include "FileBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

bool FileBytes::read(const QString& path, QByteArray& bytes, QString* error, qint64 maxBytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (maxBytes > 0 && file.size() > maxBytes) {
            if (error) {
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

bool FileBytes::save(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
