#pragma once

#include "common/FileChooser.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

// Offers the files of a request as a list with what each holds (the kept drawings by list, size and
// date), the first one chosen; Browse... leaves the choice to the platform's file dialog.
class FileListDialog : public QDialog {
    Q_OBJECT
public:
    FileListDialog(const FileRequest& request, QWidget* parent = nullptr);

    // The file chosen with Open; empty when cancelled or when the organiser asked to browse.
    QString chosenFile() const;
    bool browseRequested() const { return m_browse; }

private:
    QTreeWidget* m_list;
    QPushButton* m_openButton;
    QPushButton* m_browseButton;
    QPushButton* m_cancelButton;
    bool m_browse = false;
};
