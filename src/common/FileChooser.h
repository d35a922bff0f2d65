#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file offered by name with what it holds, one text per column of its request.
struct ListedFile {
    QString path;
    QStringList columns;
};

// One file dialog: open or save, where it starts, what it proposes and which files it lists.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString folder;
    QString proposedName;
    QStringList filters; // e.g. "SecretSanta Files (*.krg)"
    int selectedFilter = 0;
    // When `listed` is not empty, the files to choose from are offered as a list, first to last, with
    // these column headers (the kept drawings: list, participants, date); another file can still be
    // browsed for.
    QStringList columns;
    QList<ListedFile> listed;
};

// Everything in the program that needs a file chosen asks through this interface: the windows answer
// it with a real file dialog, the tests with prepared paths. An empty answer means the user cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString choose(const FileRequest& request) = 0;
};
