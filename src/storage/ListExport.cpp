/*
 * Writes the roster as a CSV file for spreadsheets. exportCsv() asks for a path and hands it to
 * writeCsv(), which has csv() build the whole content in memory before saving it, and tells the
 * user when saving fails. Titles and cells alike go through appendField(), so the quoting rules
 * live in one place.
 */
#include "ListExport.h"

#include "DataFolder.h"
#include "common/FileBytes.h"
#include "common/FileChooser.h"
#include "common/UserPrompt.h"
#include "roster/ExclusionList.h"
#include "roster/Roster.h"
#include "roster/SpreadsheetCell.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ListExport", text);
}

void appendField(QString& out, const QString& text) {
    out += QLatin1Char('"');
    // Quotes are doubled after guarding, so any that guarding leaves in the text are escaped too:
    // 6" ruler is written as "6"" ruler".
    out += SpreadsheetCell::guarded(text).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    out += QLatin1Char('"');
}
} // namespace

ListExport::ListExport(const Roster& roster, UserPrompt& prompt, FileChooser& files)
    : m_roster(roster), m_prompt(prompt), m_files(files) {}

QByteArray ListExport::csv(const Roster& roster) {
    QString out;
    const QStringList titles = {tr("Participant Name"), tr("Email Address"), tr("Notes"), tr("Exclusions")};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        appendField(out, titles[i]);
    }
    out += QStringLiteral("\r\n");
    const int count = roster.participantCount();
    for (int row = 0; row < count; ++row) {
        const QString name = roster.text(row, Roster::NameColumn);
        QStringList excluded;
        // Exclusion numbers count from 1 and rows from 0, so number 3 gives the name in row 2.
        for (int number : ExclusionList::validNumbers(roster.textView(row, Roster::ExclusionColumn), count))
            excluded.append(roster.text(number - 1, Roster::NameColumn));
        appendField(out, name);
        out += QLatin1Char(',');
        appendField(out, roster.text(row, Roster::EmailColumn));
        out += QLatin1Char(',');
        appendField(out, roster.text(row, Roster::NotesColumn));
        out += QLatin1Char(',');
        // The line breaks between the names stand inside the quotes, so they do not end the
        // record.
        appendField(out, excluded.join(QLatin1Char('\n')));
        out += QStringLiteral("\r\n");
    }
    // Without the mark in front, a spreadsheet may take the bytes for a local code page and garble
    // accented letters.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

bool ListExport::writeCsv(const QString& path) {
    QString error;
    if (FileBytes::save(path, csv(m_roster), &error))
        return true;
    m_prompt.tell(tr("Error while attempting to save information to file [") +
                      QDir::toNativeSeparators(path) + QLatin1Char(']'),
                  PromptIcon::Critical, PromptButtons::Ok, error);
    return false;
}

bool ListExport::exportCsv() {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    // An export is the organiser's own file, made to be opened elsewhere: never in the data folder.
    request.folder = DataFolder::documentsFolder();
    request.proposedName = tr("Participants.csv");
    request.filters = {tr("CSV Files (*.csv)"), tr("All Files (*)")};
    const QString path = m_files.choose(request);
    // An empty path means no file was chosen, which returns false without a message.
    return !path.isEmpty() && writeCsv(path);
}
