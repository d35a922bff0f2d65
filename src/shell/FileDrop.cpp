/*
 * Decides what a drop onto the window would do, without opening the file or changing anything.
 * target() narrows the drop step by step: one address, an existing local file, a known suffix, an
 * enabled command. Each step that fails returns at once with a refusal text and the kind still
 * None, so a caller can go by the kind alone.
 */
#include "FileDrop.h"

#include "common/CommandStates.h"
#include "common/RunState.h"
#include "common/WorkProgress.h"

#include <QDir>
#include <QFileInfo>

FileDrop::Kind FileDrop::kindOf(const QString& path) {
    // Only the part after the last dot counts: "team.old.KRG" gives "krg" and is a list.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("krg"))
        return Kind::List;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return Kind::Contacts;
    for (const char* table : {"csv", "tsv", "txt", "ods", "xlsx"})
        if (suffix == QLatin1String(table))
            return Kind::Table;
    return Kind::None;
}

bool FileDrop::acceptsNow(const RunState& run, const WorkProgress& work) {
    return !run.sending() && !run.busy() && !work.isRunning();
}

FileDrop::Target FileDrop::target(const QList<QUrl>& urls, const CommandStates& states) {
    Target target;
    // An empty drop is refused here as well, which makes front() below valid.
    if (urls.size() != 1) {
        target.refusal = tr("Drop one file at a time: a participant list to open, or a vCard file or a table "
                            "whose people are to be added. Nothing was changed.");
        return target;
    }
    const QUrl& url = urls.front();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    // isFile() is false for a folder or a missing file, so a folder named "people.csv" is refused
    // despite its suffix.
    const Kind kind = path.isEmpty() || !QFileInfo(path).isFile() ? Kind::None : kindOf(path);
    // An address that is not a local file has no path, so the message shows the address itself.
    const QString shown = path.isEmpty() ? url.toDisplayString() : QDir::toNativeSeparators(path);
    if (kind == Kind::None) {
        target.refusal = tr("%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard "
                            "file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. "
                            "Nothing was changed.")
                             .arg(shown);
        return target;
    }
    // None has already returned, so the last case can only be a table.
    const CommandId command = kind == Kind::List       ? CommandId::OpenList
                              : kind == Kind::Contacts ? CommandId::AddFromAddressBook
                                                       : CommandId::ImportTable;
    if (!states.enabled(command)) {
        target.refusal = kind == Kind::List
                             ? tr("%1 cannot be opened now. Nothing was changed.").arg(shown)
                             : tr("No participants can be added while a drawing is loaded for re-sending: %1 "
                                  "was not read.")
                                   .arg(shown);
        return target;
    }
    // Set only after every check has passed; path stays empty in a refused target.
    target.kind = kind;
    target.path = path;
    return target;
}
