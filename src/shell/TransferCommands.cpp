#include "TransferCommands.h"

#include "MainController.h"
#include "common/CommandIds.h"
#include "notices/NoticePdf.h"
#include "notices/PaperNotices.h"
#include "history/DrawnPairs.h"
#include "import/ImportTableDialog.h"
#include "storage/ListExport.h"

void TransferCommands::install(MainController& controller, UserPrompt& prompt, FileChooser& files,
                               QWidget* window) {
    controller.setMenuHandler(Cmd::ImportTable, [&controller, &prompt, &files, window] {
        if (controller.runActive())
            return;
        ImportTableDialog dialog(controller.roster(), controller.undoStack(), prompt, files, window);
        dialog.exec();
    });
    controller.setMenuHandler(Cmd::ExportCsv, [&controller, &prompt, &files] {
        ListExport(controller.roster(), prompt, files).exportCsv();
    });
    controller.setMenuHandler(Cmd::PrintNotices, [&controller, &prompt, &files] {
        if (controller.runActive())
            return;
        PaperNotices::Steps steps;
        steps.reSendMode = [&controller] { return controller.reSendMode(); };
        steps.draw = [&controller] { return controller.drawing().CalculateHidden(); };
        steps.saveHistory = [&controller] {
            DrawingHistory& history = controller.history();
            const bool saved = history.SaveDrawingHistory(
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
            for (const NoticePage& page : pages)
                if (problem = drawn.disagreement(page.row, page.outside, page.receiver); !problem.isEmpty())
                    return problem;
            return QString();
        };
        steps.writePdf = &NoticePdf::write;
        PaperNotices(controller.roster(), controller.draft(), prompt, files, std::move(steps)).PrintNotices();
    });
}
