/*
 * Keeps a drawing as a group of files that share one base path. A save first claims a free name,
 * then writes the list file, the HTML log and the receiver places in that order, and ends with the
 * optional label. If one of the first three fails, the files of this save are removed, so no
 * partial record stays behind. The base path and the reason for a failure stay in members that the
 * accessors and failureText() read afterwards.
 */
#include "DrawingHistory.h"

#include "DrawingLog.h"
#include "HistoryListing.h"
#include "ReceiverPlaces.h"
#include "roster/Roster.h"
#include "storage/DataFolder.h"
#include "storage/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DrawingHistory::DrawingHistory(Roster& roster, UserPrompt& prompt) : m_roster(roster), m_prompt(prompt) {}

QString DrawingHistory::folder() {
    const QString history = DataFolder::historyFolder();
    return history.isEmpty() ? QDir(DataFolder::path()).filePath(QStringLiteral("History")) : history;
}

QString DrawingHistory::claimBaseName(const QString& folder, const QDateTime& when, QString* error) {
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        if (error)
            *error = tr("the folder could not be created");
        return {};
    }
    for (int k = 1; k < 10000; ++k) {
        const QString base = dir.filePath(k == 1 ? stamp : stamp + QLatin1Char('-') + QString::number(k));
        // A log without its list file also blocks the name, so a later drawing does not overwrite
        // it. With 20250314-0905 taken, the next candidate is 20250314-0905-2.
        if (QFileInfo::exists(base + ListFile::Suffix) || QFileInfo::exists(base + DrawingLog::Suffix))
            continue;
        // NewOnly makes the test and the creation one step, which closes the gap after the
        // exists() check above. The empty file stays as the claim until the list is written to the
        // same path.
        QFile claim(base + ListFile::Suffix);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return base;
        if (QFileInfo::exists(claim.fileName()))
            continue; // another copy of the program took it a moment ago
        // The file does not exist, so the failure is not about a taken name; trying further
        // numbers would most likely fail the same way.
        if (error)
            *error = claim.errorString();
        return {};
    }
    if (error)
        *error = tr("no free file name is left for this minute");
    return {};
}

bool DrawingHistory::saveDrawingHistory(const QStringList& notes) {
    m_error.clear();
    m_lastBase = claimBaseName(folder(), QDateTime::currentDateTime(), &m_error);
    if (m_lastBase.isEmpty())
        return false;
    ListFile list(m_roster, m_prompt);
    if (!list.write(m_lastBase + ListFile::Suffix, true)) {
        m_error = list.errorString();
        // The claim itself has to go too, or an empty list file would appear among the kept
        // drawings.
        QFile::remove(m_lastBase + ListFile::Suffix);
        return false;
    }
    DrawingLog log(m_roster, m_prompt, notes);
    if (!log.write(m_lastBase + DrawingLog::Suffix)) {
        m_error = log.errorString();
        QFile::remove(m_lastBase + ListFile::Suffix);
        QFile::remove(m_lastBase + DrawingLog::Suffix);
        return false;
    }
    // Who gives to whom by place, for participants who share a name.
    if (!ReceiverPlaces::write(m_lastBase, m_roster, &m_error)) {
        QFile::remove(m_lastBase + ListFile::Suffix);
        QFile::remove(m_lastBase + DrawingLog::Suffix);
        QFile::remove(m_lastBase + ReceiverPlaces::Suffix);
        return false;
    }
    // The label only helps to find the drawing again: the pair is kept without it.
    if (m_listName)
        HistoryListing::writeLabel(m_lastBase, *m_listName, m_roster.participantCount());
    return true;
}

QString DrawingHistory::failureText() const {
    return tr("The drawing could not be kept in the history folder %1: %2\nNo notice was sent or printed: "
              "make "
              "room on the disk or check the folder's permissions, then try again.")
        .arg(QDir::toNativeSeparators(folder()), m_error);
}
