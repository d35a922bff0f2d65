#pragma once

#include "common/LoadOptions.h"
#include "roster/Drawing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QUndoStack;
class Roster;
class UserPrompt;
class WorkProgress;

// Participant list files (".krg"): one line per participant, five quoted fields (exclusions, name,
// address, receiver's name in drawing history files, notes) separated by commas; older files have the
// first three fields only.
class ListFile {
public:
    // The suffix of list files.
    static constexpr QLatin1String Suffix{".krg"};
    // Asks how to load a file; `previousEnabled` says whether the file holds a drawing's results.
    using OptionsChooser = std::function<LoadOptions(bool previousEnabled)>;

    // Reading and writing report their progress to `progress` when one is given. A file added to the
    // list (not replacing it) is one step on `undo` when one is given.
    ListFile(Roster& roster, UserPrompt& prompt, WorkProgress* progress = nullptr,
             QUndoStack* undo = nullptr);

    // Writes the roster, with each participant's receiver by name when `withResults` is set. The file is
    // replaced only when the whole of it was written.
    bool write(const QString& path, bool withResults);
    // Why the last write failed.
    QString errorString() const { return m_error; }
    // Writes as write() does and tells the user when it failed.
    bool writeListFile(const QString& path, bool withResults);
    // Loads a file into the roster. In re-send mode the options are fixed and the previous drawing is read
    // (loadedDrawing); otherwise `choose` supplies them. A file that is refused leaves the roster, and
    // whether it counts as changed, exactly as they were. Participants added to a list keep whom they
    // exclude: the numbers of their exclusion lists move on by the participants already there.
    bool loadFile(const QString& path, bool reSendMode, const OptionsChooser& choose);
    // Loads the contents of a list file held in memory as loadFile loads the file; `path` only
    // names it in messages.
    bool loadBytes(const QByteArray& bytes, const QString& path, bool reSendMode,
                   const OptionsChooser& choose);

    // The largest list file that is read, far above a full roster's; a roster that would take more is
    // not written either. Each field holds texts up to FieldLimits.
    static constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

    // The drawing a history file loaded in re-send mode keeps: each giver in the file's order gives to the
    // participant of that receiver's name (of two of one name, each receives once).
    const Drawing& loadedDrawing() const { return m_loaded; }
    // The receiver's name each giver of that file has, in the file's order.
    const QStringList& loadedReceiverNames() const { return m_loadedReceivers; }

    // The text a roster is written as (for tests and benchmarks).
    static QString serialise(const Roster& roster, bool withResults, bool* ok,
                             WorkProgress* progress = nullptr);

private:
    // Reads the file's bytes; false when it cannot be read, with the reason.
    using Source = std::function<bool(QByteArray& bytes, QString& reason)>;
    bool load(const Source& read, const QString& path, bool reSendMode, const OptionsChooser& choose);
    bool loadRecords(const Source& read, const QString& path, bool reSendMode, const OptionsChooser& choose);
    // Tells the user where reading stopped; `reason`, when known, is shown beneath.
    bool readError(const QString& stage, const QString& path, int record, const QString& reason = {});

    Roster& m_roster;
    UserPrompt& m_prompt;
    QString m_error;
    WorkProgress* m_progress;
    QUndoStack* m_undo;
    Drawing m_loaded;
    QStringList m_loadedReceivers;
};
