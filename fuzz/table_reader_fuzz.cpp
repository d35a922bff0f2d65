// Feeds arbitrary bytes to the table reader and the import built on it.
#include "import/TableImport.h"
#include "import/TableReader.h"
#include "roster/ExclusionList.h"
#include "roster/FieldLimits.h"
#include "roster/Roster.h"

#include <cstdint>

namespace {
// Every field quoted, quotes doubled: what any reader of RFC 4180 must read back unchanged.
QString written(const QList<QStringList>& records, QChar delimiter) {
    QString out;
    for (const QStringList& record : records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += delimiter;
            out += QLatin1Char('"') +
                   QString(record[i]).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                   QLatin1Char('"');
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Any file gives either its text or a reason, never both; what it gives reads as a table.
    const TableImport::FileText file = TableImport::fileText(bytes);
    if (file.text.isEmpty() == file.error.isEmpty() && !(file.text.isEmpty() && bytes.isEmpty()))
        __builtin_trap();
    const QString text = TableReader::decode(bytes);
    const QChar delimiter = TableReader::detectDelimiter(text);
    const QList<QStringList> records = TableReader::parse(text, delimiter);
    if (TableReader::parse(written(records, delimiter), delimiter) != records)
        __builtin_trap(); // quoting must survive a write and a read

    Roster roster;
    TableImport import(roster);
    import.setText(text);
    if (import.entries().size() > records.size())
        __builtin_trap();
    const int count = import.includedCount();
    const TableImport::Outcome outcome = import.apply(roster);
    if (outcome == TableImport::Outcome::GroupTooLarge) {
        // A household of more than half the participants is refused whole.
        const TableImport::LargeGroup& group = import.largeGroup();
        if (roster.participantCount() != 0 || group.members < 2 || group.members * 2 <= group.participants ||
            group.participants != count)
            __builtin_trap();
        return 0;
    }
    const bool added = outcome == TableImport::Outcome::Added;
    if (added != (count > 0) || roster.participantCount() != count)
        __builtin_trap();
    for (int row = 0; row < count; ++row) {
        const QString list = roster.text(row, Roster::ExclusionColumn);
        const QList<int> numbers = ExclusionList::validNumbers(list, count);
        if (ExclusionList::join(numbers) != list || numbers.contains(row + 1))
            __builtin_trap(); // every list is ascending, without repeats, naming only others on the roster
        if (roster.text(row, Roster::NameColumn).contains(QLatin1Char('"')))
            __builtin_trap();
        for (const int column : {Roster::NameColumn, Roster::EmailColumn})
            if (!FieldLimits::fits(FieldLimits::Field::Name, roster.textView(row, column)))
                __builtin_trap(); // every text added fits in a list file
        if (!FieldLimits::fits(FieldLimits::Field::Notes, roster.textView(row, Roster::NotesColumn)))
            __builtin_trap();
    }
    return 0;
}
