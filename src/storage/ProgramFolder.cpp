/*
 * Finds the folder of shipped pages by testing each candidate for "Demos", first beside the
 * program and then in the system's data folders.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString demosFolder = QStringLiteral("Demos");
}

QString ProgramFolder::locate(const QString& applicationDir) {
    // From /usr/bin this gives /usr/share/kringlet.
    const QString besideProgram = QDir::cleanPath(applicationDir + QStringLiteral("/../share/kringlet"));
    if (QFileInfo(QDir(besideProgram).filePath(demosFolder)).isDir())
        return besideProgram;
    const QString shared =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("kringlet/") + demosFolder,
                               QStandardPaths::LocateDirectory);
    // The search returns the "Demos" folder itself, so its parent is the folder wanted.
    if (!shared.isEmpty())
        return QFileInfo(shared).path();
    return besideProgram;
}

QString ProgramFolder::path() {
    return locate(QCoreApplication::applicationDirPath());
}
