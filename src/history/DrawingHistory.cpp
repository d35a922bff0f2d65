#include "DrawingHistory.h"

#include "DrawingLog.h"
#include "shell/MainController.h"
#include "storage/DataFolder.h"
#include "storage/ListFile.h"

#include <QDir>
#include <QFileInfo>

DrawingHistory::DrawingHistory(MainController& main) : m_main(main) {}

QString DrawingHistory::freeBaseName(const QString& folder, const QDateTime& when) {
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    const QDir dir(folder);
    QString base = stamp;
    for (int k = 2; QFileInfo::exists(dir.filePath(base + QStringLiteral(".krg"))) ||
                    QFileInfo::exists(dir.filePath(base + QStringLiteral(".htm")));
         ++k)
        base = stamp + QLatin1Char('-') + QString::number(k);
    return dir.filePath(base);
}

void DrawingHistory::SaveDrawingHistory() {
    m_main.commands().setCommandEnabled(QStringLiteral("mnuCalculateView"), false);
    m_main.commands().setCommandEnabled(QStringLiteral("mnuCalculateSend"), false);
    QString folder = DataFolder::historyFolder();
    if (folder.isEmpty())
        folder = QDir(DataFolder::path()).filePath(QStringLiteral("History"));
    m_lastBase = freeBaseName(folder, QDateTime::currentDateTime());
    ListFile(m_main.roster(), m_main.prompt()).WriteListFile(m_lastBase + QStringLiteral(".krg"), true);
    DrawingLog(m_main.roster(), m_main.prompt(), m_notes)
        .WriteDrawingLog(m_lastBase + QStringLiteral(".htm"));
}
