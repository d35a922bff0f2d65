/*
 * Runs the table import, the CSV export and the printing of notices, each only while its command
 * is enabled in the controller's command states. The functions keep nothing between calls: they
 * pass the controller's roster and other parts to a short-lived object that does the work before
 * they return.
 */
#include "TransferCommands.h"

#include "MainController.h"
#include "import/ImportTableDialog.h"
#include "notices/NoticePdf.h"
#include "notices/PaperNotices.h"
#include "storage/ListExport.h"

void TransferCommands::importTable(MainController& controller, UserPrompt& prompt, FileChooser& files,
                                   QWidget* window, const QString& file) {
    if (!controller.commandStates().enabled(CommandId::ImportTable))
        return;
    ImportTableDialog dialog(controller.roster(), controller.undoStack(), prompt, files, window);
    // A file already chosen is loaded before exec() blocks, so the dialog opens with it; an empty
    // path skips this.
    if (!file.isEmpty())
        dialog.loadFile(file);
    dialog.exec();
}

void TransferCommands::exportCsv(MainController& controller, UserPrompt& prompt, FileChooser& files) {
    if (controller.commandStates().enabled(CommandId::ExportCsv))
        ListExport(controller.roster(), prompt, files).exportCsv();
}

void TransferCommands::printNotices(MainController& controller, UserPrompt& prompt, FileChooser& files) {
    if (!controller.commandStates().enabled(CommandId::PrintNotices))
        return;
    Handout& handout = controller.handout();
    // The steps hold references to the controller and its handout, which stay valid because
    // printNotices() finishes within this call.
    PaperNotices::Steps steps;
    steps.reSendMode = [&controller] { return controller.reSendMode(); };
    steps.draw = [&handout] { return handout.takeDrawing(Handout::Route::Paper); };
    steps.saveHistory = [&handout] { return handout.keep(); };
    // An empty string means agreement. The history is read back first, then each page's row, giver
    // and receiver are compared with the drawing, and the first problem ends the check.
    steps.checkWithHistory = [&handout](const QList<NoticePage>& pages) {
        if (QString problem = handout.readBack(Handout::Route::Paper); !problem.isEmpty())
            return problem;
        for (const NoticePage& page : pages)
            if (QString problem = handout.drawn().disagreement(page.row, page.giver, page.receiver);
                !problem.isEmpty())
                return problem;
        return QString();
    };
    steps.writePdf = &NoticePdf::write;
    PaperNotices(controller.roster(), controller.draft(), prompt, files, controller.dialogs(),
                 std::move(steps))
        .printNotices();
}
