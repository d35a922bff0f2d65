/*
 * Sets up a high-resolution printer, lets the print dialog adjust that same object, and passes it
 * to the caller only once the dialog is accepted.
 */
#include "SystemPrinter.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

std::unique_ptr<QPagedPaintDevice> SystemPrinter::choose(const QPageSize& paper, QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(paper);
    printer->setFullPage(true); // the notices keep their own margins
    printer->setDocName(QCoreApplication::translate("NoticePdf", "Secret Santa Notices"));
    // Declared after the printer, so it is destroyed before the object it points to.
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}
