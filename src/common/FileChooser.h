#pragma once

#include <QString>
#include <QStringList>

// One file dialog: open or save, where it starts, what it proposes and which files it lists.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString folder;
    QString proposedName;
    QStringList filters; // e.g. "SecretSanta Files (*.krg)"
    int selectedFilter = 0;
};

// Everything in the program that needs a file chosen asks through this interface: the windows answer
// it with a real file dialog, the tests with prepared paths. An empty answer means the user cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString choose(const FileRequest& request) = 0;
};
