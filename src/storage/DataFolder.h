#pragma once

#include <QString>

// The folder that holds the program's own files: "History", "Saved" and "smtp_session.log".
// $KRINGLET_HOME when set, else the user's application-data folder. The folder and its sub-folders are
// open to their owner alone (0700).
class DataFolder {
public:
    static QString path();
    // A sub-folder of the data folder, created when missing; empty when it cannot be created.
    static QString subFolder(const QString& name);
    static QString historyFolder() { return subFolder(QStringLiteral("History")); }
    static QString savedFolder() { return subFolder(QStringLiteral("Saved")); }
    static QString sessionLogPath();
    // Where the organiser's own files (lists, exports) go by default: their Documents folder, else home.
    static QString documentsFolder();
    // Closes the data folder and those of its folders that exist to other users, at start-up: what an
    // earlier version left open is the owner's alone from then on.
    static void closeToOthers();

private:
    // Creates the folder when missing and closes it to other users; false when it cannot be created.
    static bool makePrivate(const QString& folder);
};
