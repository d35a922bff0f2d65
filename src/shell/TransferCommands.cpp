#include "TransferCommands.h"

#include "MainController.h"
#include "history/DrawnPairs.h"
#include "import/ImportTableDialog.h"
#include "notices/NoticePdf.h"
#include "notices/PaperNotices.h"
#include "storage/ListExport.h"

void TransferCommands::importTable(MainController& controller, UserPrompt& prompt, FileChooser& files,
                                   QWidget* window, const QString& file) {
    if (!controller.commandStates().enabled(CommandId::ImportTable))
        return;
    ImportTableDialog dialog(controller.roster(), controller.undoStack(), prompt, files, window);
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
    PaperNotices::Steps steps;
    steps.reSendMode = [&controller] { return controller.reSendMode(); };
    steps.draw = [&controller] { return controller.drawing().drawHidden(); };
    steps.saveHistory = [&controller] {
        DrawingHistory& history = controller.history();
        const bool saved = history.saveDrawingHistory(
            controller.reSendMode() ? QStringList() : controller.drawing().lastNotes());
        return saved ? QString() : history.failureText();
    };
    steps.checkWithHistory = [&controller](const QList<NoticePage>& pages) {
        DrawnPairs drawn;
        QString problem;
        if (!drawn.read(
                DrawnPairs::keptFile(controller.history(), controller.reSend(), controller.reSendMode()),
                &problem))
            return problem;
        if (controller.reSendMode())
            controller.reSend().followCorrections(drawn);
        for (const NoticePage& page : pages)
            if (problem = drawn.disagreement(page.row, page.giver, page.receiver); !problem.isEmpty())
                return problem;
        return QString();
    };
    steps.writePdf = &NoticePdf::write;
    PaperNotices(controller.roster(), controller.draft(), prompt, files, controller.dialogs(),
                 std::move(steps))
        .printNotices();
}
