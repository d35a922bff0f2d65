#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Whole files in and out: read completely or not at all, and written through QSaveFile so that a file
// is replaced only once every byte is on the disk. On failure `error` (when given) says why. Everything
// the program writes names participants and often who gives to whom, so its files are readable and
// writable by their owner alone (0600), also when they replace a file that others could read.
class FileBytes {
public:
    static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Makes an open file (a QSaveFile's new file before its commit) its owner's alone, where the file
    // system keeps permissions (on FAT or Windows shares nothing changes and the file is still written).
    static void keepPrivate(QFileDevice& file);

    // A file larger than `maxBytes` (when positive) is refused before anything is read, and `error`
    // names both sizes.
    static bool read(const QString& path, QByteArray& bytes, QString* error = nullptr, qint64 maxBytes = 0);
    static bool save(const QString& path, const QByteArray& bytes, QString* error = nullptr);
};
