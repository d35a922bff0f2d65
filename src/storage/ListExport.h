#pragma once

#include <QByteArray>

class FileChooser;
class Roster;
class UserPrompt;

// "Export List as CSV...": the participants as a spreadsheet opens them (UTF-8 with a byte-order mark,
// every field quoted, CR LF line ends): name, address, notes and the exclusions as names, one per line
// of the cell. The drawing's result is never written.
class ListExport {
public:
    ListExport(const Roster& roster, UserPrompt& prompt, FileChooser& files);

    // Asks for the file and writes it; false when cancelled or the file could not be written.
    bool exportCsv();
    bool writeCsv(const QString& path);
    static QByteArray csv(const Roster& roster);

private:
    const Roster& m_roster;
    UserPrompt& m_prompt;
    FileChooser& m_files;
};
