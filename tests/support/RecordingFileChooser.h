#pragma once

#include "common/FileChooser.h"

#include <QList>

// Answers file dialogs with prepared paths (an empty one cancels) and keeps every request.
class RecordingFileChooser : public FileChooser {
public:
    QString choose(const FileRequest& request) override {
        requests.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<FileRequest> requests;
    QList<QString> answers;
};
