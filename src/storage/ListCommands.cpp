/*
 * Opens and saves the participant list and remembers which file it belongs to. Opening goes
 * through ListFile, whose callback settles the load options and asks about unsaved changes before
 * the roster is touched; saving ends in write(). When the list has been saved or replaced by a
 * file, the modified flag is cleared before setCurrentFile() emits fileStateChanged(), so
 * listeners see the final state. A list read from the history folder is never saved back there by
 * a plain Save.
 */
#include "ListCommands.h"

#include "DataFolder.h"
#include "ListFile.h"
#include "RecentLists.h"
#include "common/DialogHost.h"
#include "common/FileChooser.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"

#include <QDir>
#include <QFileInfo>

ListCommands::ListCommands(Roster& roster, RunState& run, WorkProgress& work, UserPrompt& prompt,
                           FileChooser& files, DialogHost& dialogs, QUndoStack& undo)
    : m_roster(roster), m_run(run), m_work(work), m_prompt(prompt), m_files(files), m_dialogs(dialogs),
      m_undo(undo) {}

QString ListCommands::untitledName() {
    return tr("Untitled", "the name of a list never saved");
}

QString ListCommands::proposedSaveName() const {
    // completeBaseName() drops only the last suffix, so "office.party.krg" keeps the name
    // "office.party" before ListFile::Suffix is added.
    if (!m_currentFile.isEmpty() && !inHistoryFolder(m_currentFile))
        return QFileInfo(m_currentFile).completeBaseName() + ListFile::Suffix;
    return untitledName() + ListFile::Suffix;
}

QString ListCommands::listFolder() const {
    // The organiser's own lists live where they look for documents, never in the program's data folder.
    if (!m_currentFile.isEmpty() && !inHistoryFolder(m_currentFile))
        return QFileInfo(m_currentFile).absolutePath();
    return DataFolder::documentsFolder();
}

bool ListCommands::confirmDiscard() {
    if (m_run.reSendMode() || !m_roster.isModified() || m_roster.participantCount() == 0)
        return true;
    switch (m_prompt.tell(tr("Save changes to the participant list?"), PromptIcon::Question,
                          PromptButtons::YesNoCancel, PromptVerbs{tr("Save"), tr("Discard")})) {
    case PromptAnswer::Yes:
        // A failed write counts like a cancelled one: the caller gets false and must leave the
        // list as it is.
        return saveInPlace();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

bool ListCommands::openList() {
    m_run.setStatusText(tr("Adding participants from File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.folder = listFolder();
    request.filters = {tr("All Files (*)"), tr("SecretSanta Files (*.krg)")};
    request.selectedFilter = 1;
    const QString path = m_files.choose(request);
    if (path.isEmpty()) {
        m_run.setStatusText(tr("Ready"));
        return false;
    }
    return openList(path);
}

bool ListCommands::openList(const QString& path) {
    m_run.setStatusText(tr("Adding participants from File..."));
    // Set by the callback, which runs inside loadFile(); afterwards it tells whether the file
    // replaced the list or was merged into it.
    bool cleared = false;
    const bool loaded = ListFile(m_roster, m_prompt, &m_work, &m_undo)
                            .loadFile(path, false, [this, &cleared](bool previousEnabled) {
                                LoadOptions options = m_dialogs.chooseLoadOptions(previousEnabled);
                                // Clearing discards the current list: a changed one is offered for saving
                                // first.
                                if (!options.cancelled && options.clearList && !confirmDiscard())
                                    options.cancelled = true;
                                // Worked out after the question, because confirmDiscard() can
                                // still turn the load into a cancelled one.
                                cleared = !options.cancelled && options.clearList;
                                return options;
                            });
    if (loaded && cleared) {
        // The list is now the file's: Save writes back to it.
        m_roster.setModified(false);
        setCurrentFile(path);
    } else if (loaded) {
        // Another file's participants were merged in: the list has changes of its own.
        Q_EMIT fileStateChanged();
    }
    m_run.refreshCommands();
    m_run.setStatusText(tr("Ready"));
    return loaded;
}

bool ListCommands::write(const QString& path) {
    m_run.setStatusText(tr("Saving participants to File..."));
    // An empty path fails without a message, while writeListFile() reports its own failures.
    // Passing false leaves the receiver field of each record empty, so a saved list does not tell
    // who drew whom.
    const bool saved = !path.isEmpty() && ListFile(m_roster, m_prompt, &m_work).writeListFile(path, false);
    if (saved) {
        m_roster.setModified(false);
        setCurrentFile(path);
    }
    m_run.setStatusText(tr("Ready"));
    return saved;
}

bool ListCommands::saveAs() {
    m_run.setStatusText(tr("Saving participants to File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.folder = listFolder();
    request.proposedName = proposedSaveName();
    request.filters = {tr("SecretSanta Files (*.krg)")};
    const QString path = m_files.choose(request);
    if (path.isEmpty()) {
        m_run.setStatusText(tr("Ready"));
        return false;
    }
    return write(path);
}

bool ListCommands::saveInPlace() {
    if (m_currentFile.isEmpty() || inHistoryFolder(m_currentFile))
        return saveAs();
    return write(m_currentFile);
}

bool ListCommands::openWithDefaults(const QString& path) {
    m_run.setStatusText(tr("Adding participants from File..."));
    // No undo stack is handed over: the default options replace the list, and ListFile records an
    // undo step only when participants are added to the existing one.
    const bool ok = ListFile(m_roster, m_prompt, &m_work).loadFile(path, false, [this](bool) {
        LoadOptions options;
        options.cancelled = !confirmDiscard();
        return options;
    });
    if (ok) {
        m_roster.setModified(false);
        setCurrentFile(path);
    }
    m_run.refreshCommands();
    m_run.setStatusText(tr("Ready"));
    return ok;
}

bool ListCommands::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        m_prompt.tell(tr("The list %1 no longer exists; it has been removed from the recent lists.")
                          .arg(QDir::toNativeSeparators(path)),
                      PromptIcon::Exclamation);
        RecentLists::remove(path);
        // setCurrentFile() is not reached on this way out, so the change to the recent lists is
        // announced here.
        Q_EMIT fileStateChanged();
        return false;
    }
    return openWithDefaults(path);
}

void ListCommands::forgetFile() {
    m_currentFile.clear();
    Q_EMIT fileStateChanged();
}

QStringList ListCommands::recentFiles() const {
    return RecentLists::files();
}

void ListCommands::setCurrentFile(const QString& path) {
    // Kept as an absolute path, so a later Save reaches the same file even if the working
    // directory has changed.
    m_currentFile = QFileInfo(path).absoluteFilePath();
    RecentLists::add(m_currentFile);
    Q_EMIT fileStateChanged();
}

bool ListCommands::inHistoryFolder(const QString& path) {
    // Canonical paths are compared so that symbolic links or ".." do not hide a history file.
    // canonicalFilePath() is empty for a folder that does not exist, hence the isEmpty() check:
    // two unresolved folders would otherwise count as equal. Only files directly in the folder
    // match, not those in its sub-folders.
    const QString history = QFileInfo(DataFolder::historyFolder()).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !history.isEmpty() && folder == history;
}
