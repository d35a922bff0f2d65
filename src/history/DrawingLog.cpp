/*
 * Builds the record of a drawing as one HTML string and saves it. page() assembles the table
 * first, because the character set named in the head depends on the text that goes into the page,
 * and puts the head in front at the end. An empty string from page() means that the drawing cannot
 * be shown; write() turns that into an error text, and writeDrawingLog() adds a message to the
 * user.
 */
#include "DrawingLog.h"

#include "common/TextEncoding.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Names and notes are shown exactly as typed, never read as markup.
QString escaped(const QString& text) {
    // One pass over the characters keeps the ampersand of an inserted entity from being escaped a
    // second time, as could happen with replacements run one after another over the whole text.
    // Quotes are covered as well because page() also puts an escaped text inside an attribute
    // value.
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

// A text as a CSS string's contents.
QString cssString(const QString& text) {
    // The result goes between double quotes in a content rule. A bare quote would end that string
    // early, and a bare backslash would swallow the character after it, so both get a backslash in
    // front.
    QString result;
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\';
        result += c;
    }
    return result;
}

// In a window narrower than the table, long addresses and paths wrap anywhere rather than widen it; a
// narrow window shows each participant as a block of labelled lines (`labels`: the six column headers).
// Paper gets black text on white, ruled cells and an A4 page.
QString pageStyle(const QStringList& labels) {
    QString style = QStringLiteral("@media (max-width:60em){td{overflow-wrap:anywhere}}"
                                   "@media (max-width:40em){"
                                   "table,tbody,tr,td{display:block;width:auto!important}"
                                   "tr:nth-child(2){display:none}"
                                   "tr{margin-bottom:0.6em;border:1px solid #808080}"
                                   "tr:nth-child(n+3) td:before{font-weight:bold}");
    // CSS counts cells from 1 and the list from 0, so labels[2] belongs to the third cell. The
    // label is completed by the translated pattern before it is quoted, so quotes in either are
    // covered. Passing both values to a single arg() call keeps a percent sequence inside a label
    // from being taken for a placeholder.
    for (qsizetype i = 0; i < labels.size(); ++i)
        style += QStringLiteral("tr:nth-child(n+3) td:nth-child(%1):before{content:\"%2\"}")
                     .arg(QString::number(i + 1),
                          cssString(DrawingLog::tr("%1: ", "a label in front of a value").arg(labels[i])));
    // The first brace closes the narrow-window block that was left open above so that the loop
    // could add its rules inside it.
    return style + QStringLiteral("}"
                                  "@media print{"
                                  "@page{size:A4 portrait;margin:12mm}"
                                  "body{margin:0}"
                                  "table{width:100%;border-collapse:collapse;font-size:9pt}"
                                  "tr{break-inside:avoid}"
                                  "td{background:none!important;color:#000!important;border:1px solid "
                                  "#000;overflow-wrap:anywhere}"
                                  "font{color:#000!important}}");
}
} // namespace

// The notes are held as a list of their own, but the roster and the prompt are references and must
// outlive this object.
DrawingLog::DrawingLog(const Roster& roster, UserPrompt& prompt, const QStringList& notes)
    : m_roster(roster), m_prompt(prompt), m_notes(notes) {}

QString DrawingLog::page(const Roster& roster, const QString& path, const QStringList& notes) {
    // Escaped once here for both uses, the title and the first table row; neither may escape it
    // again.
    const QString p = escaped(QDir::toNativeSeparators(path));
    const QString crlf = QStringLiteral("\r\n");
    const QStringList headers{
        tr("#"),    tr("Exclusion #"), tr("Participant Name"), tr("Email Address"), tr("Secret Santa For"),
        tr("Notes")};
    // Finishes a cell whose opening tag the caller has begun with its width. It closes the cell
    // but not the row, so the caller adds the end of the row after column 5.
    const auto headerCell = [&headers](int column) {
        return QStringLiteral("bgcolor=\"#808080\"><font color=\"#FFFFFF\"><b>") + escaped(headers[column]) +
               QStringLiteral("</b></font></td>");
    };
    QString text;
    // The translated title is escaped while it still holds its placeholder, and the path, already
    // escaped, is put in afterwards. The other order would escape the path twice.
    text += QStringLiteral("<tr><td width=\"16%\" colspan=\"6\" bgcolor=\"#C0C0C0\"><b>") +
            escaped(tr("Kringlet History Log File %1")).replace(QStringLiteral("%1"), p) +
            QStringLiteral("</b></td></tr>") + crlf;
    for (const QString& note : notes)
        text +=
            QStringLiteral("<tr><td colspan=\"6\">") + escaped(note) + QStringLiteral("</td></tr>") + crlf;
    text += QStringLiteral("<tr><td width=\"16%\" ") + headerCell(0) + crlf;
    text += QStringLiteral("<td width=\"16%\" ") + headerCell(1) + crlf;
    text += QStringLiteral("<td width=\"17%\" ") + headerCell(2) + crlf;
    text += QStringLiteral("<td width=\"17%\" ") + headerCell(3) + crlf;
    text += QStringLiteral("<td width=\"17%\" ") + headerCell(4) + crlf;
    text += QStringLiteral("<td width=\"17%\" ") + headerCell(5) + QStringLiteral("</tr>") + crlf;
    for (int row = 0; row < roster.participantCount(); ++row) {
        // One row without a receiver gives up the whole page, so a log with gaps is not written.
        // The empty result cannot be mistaken for a page, since even a roster without participants
        // yields the fixed markup.
        const int receiver = roster.receiverRow(row);
        if (receiver < 0)
            return {};
        text += QStringLiteral("<tr><td width=\"16%\">") + escaped(roster.text(row, Roster::NumberColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"16%\">") + escaped(roster.text(row, Roster::ExclusionColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::NameColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::EmailColumn)) +
                QStringLiteral("</td>") + crlf;
        // This cell reads the receiver's row, while the other five read the giver's. Mixing up the
        // two indexes would still give a plausible table with wrong pairs.
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(receiver, Roster::NameColumn)) +
                QStringLiteral("</td>") + crlf;
        text += QStringLiteral("<td width=\"17%\">") + escaped(roster.text(row, Roster::NotesColumn)) +
                QStringLiteral("</td></tr>") + crlf;
    }
    // Closes the table and the body that the return statement below opens.
    text += QStringLiteral("</table></body></html>") + crlf;
    // Built before the character set is chosen, because the translated column labels inside the
    // style can hold characters that Windows-1252 lacks.
    const QString style = pageStyle(headers);
    // The language of the page's own words, as an HTML language code.
    const QString language = tr("en", "the language code of this translation");
    // The file is written in Windows-1252 when every character fits, else in UTF-8; the page says which.
    const QString charset = TextEncoding::fitsWindows1252(p + text + style + language)
                                ? QStringLiteral("windows-1252")
                                : QStringLiteral("utf-8");
    // What is added here beyond the parts tested above is plain ASCII. A new part that may hold
    // other characters has to join that test too, or the declared character set could be wrong: a
    // single Cyrillic name, for example, is enough to require utf-8.
    return QStringLiteral("<!DOCTYPE html><html lang=\"") + escaped(language) +
           QStringLiteral("\"><head><meta charset=\"") + charset +
           QStringLiteral(
               "\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>") +
           p + QStringLiteral("</title><style>") + style +
           QStringLiteral("</style></head><body><table cellpadding=\"4\">") + crlf + text;
}

bool DrawingLog::write(const QString& path) {
    const QString text = page(m_roster, path, m_notes);
    // Clears the reason of an earlier failure, so that errorString() speaks of this write.
    m_error.clear();
    if (text.isEmpty()) {
        m_error = tr("a receiver number does not name a participant");
        return false;
    }
    return TextEncoding::save(path, text, &m_error);
}

bool DrawingLog::writeDrawingLog(const QString& path) {
    const bool ok = write(path);
    if (!ok)
        m_prompt.tell(tr("Error while attempting to save information to log file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical, PromptButtons::Ok, m_error);
    return ok;
}
