#include "ListCommands.h"

#include "DataFolder.h"
#include "ListFile.h"
#include "common/DialogHost.h"
#include "common/FileChooser.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"

#include <QDateTime>

ListCommands::ListCommands(Roster& roster, RunState& run, WorkProgress& work, UserPrompt& prompt, FileChooser& files,
                           DialogHost& dialogs)
    : m_roster(roster), m_run(run), m_work(work), m_prompt(prompt), m_files(files), m_dialogs(dialogs) {}

QString ListCommands::defaultSaveName() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")) + ListFile::Suffix;
}

bool ListCommands::confirmDiscard() {
    if (m_run.reSendMode() || !m_roster.isModified() || m_roster.participantCount() == 0)
        return true;
    switch (m_prompt.tell(tr("Save changes to the participant list?"), PromptIcon::Question,
                          PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return mnuSave_Click();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void ListCommands::mnuOpen_Click() {
    m_run.setStatusText(tr("Adding participants from File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.folder = DataFolder::savedFolder();
    request.filters = {tr("All Files (*)"), tr("SecretSanta Files (*.krg)")};
    request.selectedFilter = 1;
    const QString path = m_files.choose(request);
    if (!path.isEmpty()) {
        const bool loaded =
            ListFile(m_roster, m_prompt, &m_work).LoadListFile(path, false, [this](bool previousEnabled) {
                const LoadOptions options = m_dialogs.chooseLoadOptions(previousEnabled);
                // Clearing discards the current list: a changed one is offered for saving first.
                if (options.clearList && !confirmDiscard())
                    return LoadOptions{false, false, false, false};
                return options;
            });
        if (loaded)
            m_roster.setModified(false);
        m_run.refreshCommands();
    }
    m_run.setStatusText(tr("Ready"));
}

bool ListCommands::mnuSave_Click() {
    m_run.setStatusText(tr("Saving participants to File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.folder = DataFolder::savedFolder();
    request.proposedName = defaultSaveName();
    request.filters = {tr("SecretSanta Files (*.krg)")};
    const QString path = m_files.choose(request);
    const bool saved = !path.isEmpty() && ListFile(m_roster, m_prompt, &m_work).WriteListFile(path, false);
    if (saved)
        m_roster.setModified(false);
    m_run.setStatusText(tr("Ready"));
    return saved;
}

bool ListCommands::openWithDefaults(const QString& path) {
    m_run.setStatusText(tr("Adding participants from File..."));
    const bool ok = ListFile(m_roster, m_prompt, &m_work).LoadListFile(path, false, [this](bool) {
        return confirmDiscard() ? LoadOptions{} : LoadOptions{false, false, false, false};
    });
    if (ok)
        m_roster.setModified(false);
    m_run.refreshCommands();
    m_run.setStatusText(tr("Ready"));
    return ok;
}
