#pragma once

#include "common/FileChooser.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the history folder holds, described so that one group's drawing is told from another's: the
// name of the list each drawing came from, its number of participants and its date. The list's name is
// kept in a small label file beside the drawing's pair ("<stamp>.label"); the pair itself stays as it
// always was, and a drawing kept before labels existed is shown as from an unknown list, its size
// counted from its list file.
class HistoryListing {
    Q_DECLARE_TR_FUNCTIONS(HistoryListing)

public:
    static constexpr QLatin1String Suffix{".label"};

    struct Entry {
        QString base;                    // the pair's path without extension
        std::optional<QString> listName; // none: not known; empty: a list never saved
        int participants = -1;           // -1: not known
        QDateTime when;
    };

    // Writes the label of the drawing kept at `base` (a path without extension).
    static bool writeLabel(const QString& base, const QString& listName, int participants,
                           QString* error = nullptr);
    // The drawing kept at `base`, from its label, its list file and its name.
    static Entry read(const QString& base);
    // Every drawing in `folder` with a file of `suffix` (".krg" or ".htm"), newest first.
    static QList<Entry> entries(const QString& folder, const QString& suffix);

    // The list name as shown: the name, "Untitled" or "(unknown list)".
    static QString shownName(const Entry& entry);
    // The columns a chooser of kept drawings shows, and the rows for the files of `suffix` in `folder`.
    static QStringList columns();
    static QList<ListedFile> listed(const QString& folder, const QString& suffix);
};
