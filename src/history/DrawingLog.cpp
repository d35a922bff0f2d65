#include "DrawingLog.h"

#include "roster/ExclusionList.h"
#include "roster/Roster.h"
#include "shell/UserPrompt.h"
#include "storage/TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {
// Names and notes are shown exactly as typed, never read as markup.
QString escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QStringLiteral("&amp;");
            break;
        case '<':
            result += QStringLiteral("&lt;");
            break;
        case '>':
            result += QStringLiteral("&gt;");
            break;
        case '"':
            result += QStringLiteral("&quot;");
            break;
        default:
            result += c;
        }
    }
    return result;
}
} // namespace

DrawingLog::DrawingLog(const Roster& roster, UserPrompt& prompt, const QStringList& notes)
    : m_roster(roster), m_prompt(prompt), m_notes(notes) {}

QString DrawingLog::page(const Roster& roster, const QString& path, const QStringList& notes) {
    const QString p = escaped(QDir::toNativeSeparators(path));
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("<html><head><title>") + p +
            QStringLiteral("</title></head><body><table cellpadding=\"4\">") + crlf;
    text += QStringLiteral(
                "<tr><td width=\"16%\" colspan=\"6\" bgcolor=\"#C0C0C0\"><b>Kringlet History Log File ") +
            p + QStringLiteral("</b></td></tr>") + crlf;
    for (const QString& note : notes)
        text +=
            QStringLiteral("<tr><td colspan=\"6\">") + escaped(note) + QStringLiteral("</td></tr>") + crlf;
    text += QStringLiteral(
                "<tr><td width=\"16%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>#</b></font></td>") +
            crlf;
    text +=
        QStringLiteral(
            "<td width=\"16%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Exclusion #</b></font></td>") +
        crlf;
    text += QStringLiteral("<td width=\"17%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Participant "
                           "Name</b></font></td>") +
            crlf;
    text += QStringLiteral("<td width=\"17%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Email "
                           "Address</b></font></td>") +
            crlf;
    text += QStringLiteral("<td width=\"17%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Secret Santa "
                           "For</b></font></td>") +
            crlf;
    text +=
        QStringLiteral(
            "<td width=\"17%\" bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>Notes</b></font></td></tr>") +
        crlf;
    const int last = roster.gridRowCount() - 1;
    for (int row = 1; row <= last; ++row) {
        const int receiver = ExclusionList::canonicalValue(roster.textView(row, Roster::SantaColumn));
        if (receiver < 1 || receiver > last)
            return {};
        text += QStringLiteral("<tr><td width=\"16%\">") + escaped(roster.text(row, Roster::NumberColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"16%\">") + escaped(roster.text(row, Roster::ExclusionColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::NameColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::EmailColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(receiver, Roster::NameColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::NotesColumn)) +
                QStringLiteral("</td></tr>") + crlf;
    }
    text += QStringLiteral("</table></body></html>") + crlf;
    return text;
}

bool DrawingLog::WriteDrawingLog(const QString& path) {
    const QString text = page(m_roster, path, m_notes);
    bool ok = !text.isEmpty();
    if (ok) {
        QSaveFile file(path);
        ok = file.open(QIODevice::WriteOnly) && file.write(TextEncoding::encode(text)) >= 0 && file.commit();
    }
    if (!ok)
        m_prompt.tell(QCoreApplication::translate(
                          "DrawingLog", "Error while attempting to save information to log file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical);
    return ok;
}
