#pragma once

#include <QString>

// The folder that holds the program's own files: "History", "Saved" and "smtp_session.log".
// $KRINGLET_HOME when set, else the user's application-data folder.
class DataFolder {
public:
    static QString path();
    // A sub-folder of the data folder, created when missing; empty when it cannot be created.
    static QString subFolder(const QString& name);
    static QString historyFolder() { return subFolder(QStringLiteral("History")); }
    static QString savedFolder() { return subFolder(QStringLiteral("Saved")); }
    static QString sessionLogPath();
};
