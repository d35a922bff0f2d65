#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

class CommandStates;
class RunState;
class WorkProgress;

// Files dropped onto the main window: a list file opens as through Open List, a vCard file goes to the
// address-book picker and a table to the table import, each with that file. One file at a time, and only
// while its command could run; anything else is refused with a message and changes nothing.
class FileDrop {
    Q_DECLARE_TR_FUNCTIONS(FileDrop)

public:
    enum class Kind { None, List, Contacts, Table };
    struct Target {
        Kind kind = Kind::None;
        QString path;
        QString refusal; // why nothing happens, when kind is None
    };

    // What a file is taken for, by its name's suffix (in any case).
    static Kind kindOf(const QString& path);
    // Whether the window takes a drop now: not while notices go out, a drawing runs or a list is read.
    static bool acceptsNow(const RunState& run, const WorkProgress& work);
    // The one file the dropped addresses name and what it is taken for, with the commands' states.
    static Target target(const QList<QUrl>& urls, const CommandStates& states);
};
