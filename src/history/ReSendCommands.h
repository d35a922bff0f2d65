#pragma once

#include <QString>

class MainController;

// Re-sending a stored drawing to chosen participants, and opening a stored drawing's log.
class ReSendCommands {
public:
    explicit ReSendCommands(MainController& main);

    void mnuReSendList_Click();
    void mnuViewDrawingLog_Click();

private:
    // An open dialog in the history folder listing all files or those of `filter`, preselected.
    QString chooseFromHistory(const QString& filter);

    MainController& m_main;
};
