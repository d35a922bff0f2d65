#pragma once

#include <QTemporaryDir>

// Points the program's data folder and settings at a fresh temporary folder for as long as it lives, so
// nothing reads or writes a real user's files. Widgets draw on the offscreen platform unless another
// platform is asked for. Create it before the application object. A test's child process (KRNG_CHILD set)
// shares its parent's folders.
class Sandbox {
public:
    Sandbox() {
        if (qEnvironmentVariableIsSet("KRNG_CHILD"))
            return;
        qputenv("KRINGLET_HOME", m_folder.filePath(QStringLiteral("Kringlet")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_folder.filePath(QStringLiteral("data")).toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private:
    QTemporaryDir m_folder;
};
