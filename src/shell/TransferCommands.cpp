#include "TransferCommands.h"

#include "MainController.h"
#include "roster/frmImportTable.h"
#include "storage/ListExport.h"

void TransferCommands::install(MainController& controller, UserPrompt& prompt, FileChooser& files,
                               QWidget* window) {
    controller.setMenuHandler(QStringLiteral("mnuImportTable"), [&controller, &prompt, &files, window] {
        if (controller.runActive())
            return;
        frmImportTable dialog(controller.roster(), prompt, files, window);
        dialog.exec();
    });
    controller.setMenuHandler(QStringLiteral("mnuExportCsv"), [&controller, &prompt, &files] {
        ListExport(controller.roster(), prompt, files).exportCsv();
    });
}
