/*
 * Asks for a file in up to two steps: the list of offered files, if there are any, then the
 * platform's dialog. An empty result means that nothing was chosen.
 */
#include "FileDialogChooser.h"

#include "FileListDialog.h"

#include <QDir>
#include <QFileDialog>

FileDialogChooser::FileDialogChooser(QWidget* parent) : m_parent(parent) {}

QString FileDialogChooser::choose(const FileRequest& request) {
    if (!request.listed.isEmpty()) {
        FileListDialog list(request, m_parent);
        // The result of exec() is not needed: after a cancel chosenFile() is empty, and only a
        // request to browse goes on to the dialog below.
        list.exec();
        if (!list.browseRequested())
            return list.chosenFile();
    }
    QFileDialog dialog(m_parent, request.title, request.folder);
    dialog.setNameFilters(request.filters);
    // An index out of range leaves the dialog's own choice of filter.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters[request.selectedFilter]);
    if (request.mode == FileRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("krg"));
        if (!request.proposedName.isEmpty())
            dialog.selectFile(QDir(request.folder).filePath(request.proposedName));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
