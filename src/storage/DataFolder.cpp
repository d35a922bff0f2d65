#include "DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString DataFolder::path() {
    const QString home = qEnvironmentVariable("KRINGLET_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataFolder::subFolder(const QString& name) {
    const QString folder = QDir(path()).filePath(name);
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

QString DataFolder::sessionLogPath() {
    QDir().mkpath(path());
    return QDir(path()).filePath(QStringLiteral("smtp_session.log"));
}
