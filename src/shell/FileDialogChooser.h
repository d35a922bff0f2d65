#pragma once

#include "common/FileChooser.h"

class QWidget;

// Answers file requests with the platform's file dialog; saving asks before it overwrites a file and
// only accepts an existing folder. Files offered with what they hold are first shown as a list.
class FileDialogChooser : public FileChooser {
public:
    explicit FileDialogChooser(QWidget* parent);
    QString choose(const FileRequest& request) override;

private:
    QWidget* m_parent;
};
