#pragma once

#include <QString>

class FileChooser;
class MainController;
class QWidget;
class UserPrompt;

// The commands that bring participants in from a table and take the list and the notices out:
// "From a Table or Pasted Text...", "Export List as CSV..." and "Calculate && Print Notices...".
class TransferCommands {
public:
    // With a file (one dropped onto the window), the dialog opens with that file read.
    static void importTable(MainController& controller, UserPrompt& prompt, FileChooser& files,
                            QWidget* window, const QString& file = {});
    static void exportCsv(MainController& controller, UserPrompt& prompt, FileChooser& files);
    static void printNotices(MainController& controller, UserPrompt& prompt, FileChooser& files);
};
