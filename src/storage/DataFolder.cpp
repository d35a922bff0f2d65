#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString DataFolder::path() {
    const QString home = qEnvironmentVariable("KRINGLET_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool DataFolder::makePrivate(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    // Who gives to whom is the owner's alone: the folders are closed to everyone else (0700), also when
    // an earlier version or the user made them wider. A file system without owners' permissions keeps
    // its own.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

void DataFolder::closeToOthers() {
    const QDir home(path());
    for (const QString& folder :
         {home.path(), home.filePath(QStringLiteral("History")), home.filePath(QStringLiteral("Saved"))})
        if (QFileInfo(folder).isDir())
            makePrivate(folder);
}

QString DataFolder::subFolder(const QString& name) {
    const QString folder = QDir(path()).filePath(name);
    if (!makePrivate(path()) || !makePrivate(folder))
        return {};
    return folder;
}

QString DataFolder::sessionLogPath() {
    makePrivate(path());
    return QDir(path()).filePath(QStringLiteral("smtp_session.log"));
}

QString DataFolder::documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}
