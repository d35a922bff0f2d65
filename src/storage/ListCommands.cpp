#include "ListCommands.h"

#include "DataFolder.h"
#include "ListFile.h"
#include "shell/DialogHost.h"
#include "shell/FileChooser.h"
#include "shell/MainController.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ListCommands", text);
}
} // namespace

ListCommands::ListCommands(MainController& main) : m_main(main) {}

QString ListCommands::defaultSaveName() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".krg");
}

void ListCommands::leaveReSendMode() {
    if (!m_main.reSendMode())
        return;
    m_main.setReSendMode(false);
    m_main.selection().ResetSelection(false);
    m_main.UpdateButtonEnables(false);
}

void ListCommands::mnuOpen_Click() {
    leaveReSendMode();
    m_main.setStatusText(tr("Adding participants from File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.folder = DataFolder::savedFolder();
    request.filters = {tr("All Files (*)"), tr("SecretSanta Files (*.krg)")};
    request.selectedFilter = 1;
    const QString path = m_main.files().choose(request);
    if (!path.isEmpty()) {
        const bool loaded = ListFile(m_main.roster(), m_main.prompt(), &m_main.work())
                                .LoadListFile(path, false, [this](bool previousEnabled) {
                                    const LoadOptions options =
                                        m_main.dialogs()
                                            ? m_main.dialogs()->chooseLoadOptions(previousEnabled)
                                            : LoadOptions{};
                                    // Clearing discards the current list: a changed one is offered for saving
                                    // first.
                                    if (options.clearList && !m_main.confirmDiscard())
                                        return LoadOptions{false, false, false, false};
                                    return options;
                                });
        if (loaded)
            m_main.roster().setModified(false);
        m_main.UpdateButtonEnables(false);
    }
    m_main.setStatusText(tr("Ready"));
}

bool ListCommands::mnuSave_Click() {
    m_main.setStatusText(tr("Saving participants to File..."));
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.folder = DataFolder::savedFolder();
    request.proposedName = defaultSaveName();
    request.filters = {tr("SecretSanta Files (*.krg)")};
    const QString path = m_main.files().choose(request);
    const bool saved = !path.isEmpty() &&
                       ListFile(m_main.roster(), m_main.prompt(), &m_main.work()).WriteListFile(path, false);
    if (saved)
        m_main.roster().setModified(false);
    m_main.setStatusText(tr("Ready"));
    return saved;
}

bool ListCommands::openWithDefaults(const QString& path) {
    leaveReSendMode();
    m_main.setStatusText(tr("Adding participants from File..."));
    const bool ok =
        ListFile(m_main.roster(), m_main.prompt(), &m_main.work()).LoadListFile(path, false, [this](bool) {
            return m_main.confirmDiscard() ? LoadOptions{} : LoadOptions{false, false, false, false};
        });
    if (ok)
        m_main.roster().setModified(false);
    m_main.UpdateButtonEnables(false);
    m_main.setStatusText(tr("Ready"));
    return ok;
}
