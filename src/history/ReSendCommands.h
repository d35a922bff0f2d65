#pragma once

class MainController;

// Re-sending a stored drawing to chosen participants, and opening a stored drawing's log.
class ReSendCommands {
public:
    explicit ReSendCommands(MainController& main);

    void mnuReSendList_Click();
    void mnuViewDrawingLog_Click();

private:
    MainController& m_main;
};
