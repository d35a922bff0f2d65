#pragma once

#include <QString>

class MainController;

// The Open List and Save List commands, and opening a list given on the command line.
class ListCommands {
public:
    explicit ListCommands(MainController& main);

    void mnuOpen_Click();
    // True when the list was written.
    bool mnuSave_Click();
    // Loads a file with the usual options (clear, add, include exclusions) and no options dialog.
    bool openWithDefaults(const QString& path);
    static QString defaultSaveName();

private:
    void leaveReSendMode();

    MainController& m_main;
};
