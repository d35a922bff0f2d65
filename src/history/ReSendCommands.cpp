#include "ReSendCommands.h"

#include "shell/DialogHost.h"
#include "shell/FileChooser.h"
#include "shell/MainController.h"
#include "storage/DataFolder.h"
#include "storage/ListFile.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ReSendCommands", text);
}
} // namespace

ReSendCommands::ReSendCommands(MainController& main) : m_main(main) {}

QString ReSendCommands::chooseFromHistory(const QString& filter) {
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.folder = DataFolder::historyFolder();
    request.filters = {tr("All Files (*)"), filter};
    request.selectedFilter = 1;
    return m_main.files().choose(request);
}

void ReSendCommands::mnuReSendList_Click() {
    if (m_main.reSendMode()) {
        m_main.mnuNew_Click();
        return;
    }
    if (!m_main.confirmDiscard())
        return;
    m_main.roster().ClearList();
    m_main.setStatusText(tr("Select Previous Drawing File from Saved History..."));
    const QString path = chooseFromHistory(tr("SecretSanta Files (*.krg)"));
    const auto fixedOptions = [](bool) { return LoadOptions{}; };
    if (path.isEmpty() ||
        !ListFile(m_main.roster(), m_main.prompt(), &m_main.work()).LoadListFile(path, true, fixedOptions)) {
        // What a refused file brought in is not the organiser's work: it goes without a question.
        m_main.roster().setModified(false);
        m_main.mnuNew_Click();
        return;
    }
    m_main.roster().setModified(false);
    m_main.UpdateButtonEnables(true);
    m_main.draft().Confirmed = false;
    m_main.setReSendMode(true);
    m_main.UpdateButtonEnables(false);
    m_main.setStatusText(tr("Re-Send Mode: Single click Participant Name to set for Re-Send"));
}

void ReSendCommands::mnuViewDrawingLog_Click() {
    m_main.setStatusText(tr("Select Previous Drawing Log File from Saved History..."));
    const QString path = chooseFromHistory(tr("SecretSanta Log Files (*.htm)"));
    if (path.isEmpty())
        return;
    if (m_main.dialogs())
        m_main.dialogs()->openUrl(QUrl::fromLocalFile(path));
    m_main.setStatusText(QString());
}
