#pragma once

class FileChooser;
class MainController;
class QWidget;
class UserPrompt;

// The commands that bring participants in from a table and take the list and the notices out:
// "From a Table or Pasted Text...", "Export List as CSV..." and "Calculate && Print Notices...".
class TransferCommands {
public:
    static void importTable(MainController& controller, UserPrompt& prompt, FileChooser& files,
                            QWidget* window);
    static void exportCsv(MainController& controller, UserPrompt& prompt, FileChooser& files);
    static void printNotices(MainController& controller, UserPrompt& prompt, FileChooser& files);
};
