/*
 * Turns a file's bytes or pasted text into records, assigns their columns to fields, checks each
 * record against the roster and adds the chosen people. fileText() reduces a spreadsheet, vCards
 * or encoded text to one string; read() splits it into a Table without using the members, which
 * suits a worker thread; setTable() takes the result and guesses the columns. Changes to the
 * table, its columns or its cells end in check(), which rebuilds m_entries, while the organiser's
 * ticks survive in m_choices. apply() works from the entries as last checked, so their roster rows
 * must still be right when it is called.
 */
#include "TableImport.h"

#include "AddressList.h"
#include "ColumnTitles.h"
#include "EncodingDetector.h"
#include "SpreadsheetReader.h"
#include "TableReader.h"
#include "VCardReader.h"
#include "roster/ExclusionList.h"
#include "roster/FieldLimits.h"
#include "roster/Roster.h"
#include "roster/RosterSnapshotCommand.h"
#include "roster/SpreadsheetCell.h"
#include "roster/TextChecks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("TableImport", text);
}

const QString Quote = QStringLiteral("\"");

// One line of text without double quotes, which a list file cannot hold.
QString oneLine(const QString& text) {
    QString line = TextChecks::removeAll(text, Quote);
    for (QChar& c : line)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return line.trimmed();
}

// Only the address is compared without regard to case: the same address in capitals is the same
// person, but "Ann" and "ann" are two. The line break keeps the parts apart, as oneLine() leaves
// none in a name from the table.
QString personKey(const QString& name, const QString& email) {
    return name + QLatin1Char('\n') + email.toLower();
}

// Languages that write the family name before the given name.
bool familyNameFirst(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Hungarian:
    case QLocale::Vietnamese:
        return true;
    default:
        return false;
    }
}

// Google writes several addresses of one kind into one cell, separated by " ::: ".
QString firstOfSeveral(const QString& cell) {
    const qsizetype at = cell.indexOf(QLatin1String(" ::: "));
    return at < 0 ? cell : cell.left(at);
}
} // namespace

TableImport::TableImport(const Roster& roster, QUndoStack* undo)
    : m_roster(roster), m_undo(undo), m_familyFirst(familyNameFirst(QLocale())) {}

void TableImport::setFamilyNameFirst(bool first) {
    m_familyFirst = first;
    check();
}

TableImport::FileText TableImport::fileText(const QByteArray& bytes, const QByteArray& encoding) {
    FileText file;
    if (SpreadsheetReader::isZip(bytes)) {
        // The records are written back as tab-separated text, so a spreadsheet goes through read()
        // just as pasted text does. The encoding stays empty, because the bytes of a zip file have
        // no text encoding to choose.
        const SpreadsheetReader::Sheet sheet = SpreadsheetReader::read(bytes);
        if (sheet.records.isEmpty())
            file.error = sheet.error.isEmpty() ? tr("The sheet is empty.") : sheet.error;
        else
            file.text = TableReader::write(sheet.records, QLatin1Char('\t'));
        return file;
    }
    file.encoding = encoding.isEmpty() ? EncodingDetector::detect(bytes) : encoding;
    file.text = EncodingDetector::decode(bytes, file.encoding);
    // Without the multiline option ^ matches only at the start of the text, so the same words
    // further down in a table do not turn it into cards.
    static const QRegularExpression vcard(QStringLiteral(R"(^\s*BEGIN:VCARD)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (vcard.match(file.text).hasMatch()) {
        // The cards' own encodings count, not the file's.
        QList<QStringList> records = {{tr("Name"), tr("E-mail")}};
        for (const VCardReader::Contact& contact : VCardReader::read(bytes, &file.error))
            records.append({contact.name, contact.email});
        file.encoding.clear();
        // The title row counts as one record, so a size of 1 means that no contact came back. The
        // text then stays empty and the error says why.
        file.text = records.size() > 1 ? TableReader::write(records, QLatin1Char('\t')) : QString();
        if (records.size() == 1 && file.error.isEmpty())
            file.error = tr("None of the cards has an e-mail address.");
    }
    return file;
}

void TableImport::setBytes(const QByteArray& bytes) {
    FileText file = fileText(bytes);
    // setText() clears m_encoding, so the file's encoding is stored after it; the other way round
    // it would be lost.
    setText(file.text);
    m_encoding = file.encoding;
}

void TableImport::setText(const QString& text) {
    m_encoding.clear();
    setTable(read(text));
}

TableImport::Table TableImport::read(const QString& text, const std::function<bool(qsizetype)>& progress) {
    Table table;
    table.text = text;
    // A plain list of addresses is tried first and becomes records of name and address, with no
    // title row added. A name made from its address is noted by the record's index, taken before
    // the append, so that check() can ask the organiser to look at it.
    if (const auto addresses = AddressList::parse(text)) {
        table.records.reserve(addresses->size());
        for (const AddressList::Address& address : *addresses) {
            if (address.nameFromAddress)
                table.namesFromAddresses.insert(int(table.records.size()));
            table.records.append({address.name, address.email});
        }
        return table;
    }
    table.delimiter = TableReader::detectDelimiter(text);
    table.records = TableReader::parse(text, table.delimiter, 0, progress);
    table.hasHeader = TableReader::looksLikeHeader(table.records);
    return table;
}

void TableImport::setTable(Table table) {
    m_text = std::move(table.text);
    m_delimiter = table.delimiter;
    m_records = std::move(table.records);
    m_hasHeader = table.hasHeader;
    m_namesFromAddresses = std::move(table.namesFromAddresses);
    reparse();
}

void TableImport::setDelimiter(QChar delimiter) {
    if (delimiter == m_delimiter)
        return;
    m_delimiter = delimiter;
    // The original text is split again. Cells edited through setValue() live only in m_records and
    // go with the old split, and the marks in m_namesFromAddresses are record numbers of that
    // split, so they are cleared as well.
    m_records = TableReader::parse(m_text, m_delimiter);
    m_namesFromAddresses.clear();
    reparse();
}

void TableImport::setHasHeader(bool header) {
    if (header == m_hasHeader)
        return;
    m_hasHeader = header;
    reparse();
}

void TableImport::reparse() {
    m_columnCount = 0;
    for (const QStringList& record : m_records)
        m_columnCount = qMax(m_columnCount, int(record.size()));
    // Choices are kept by entry number. A new split, or a title row gained or lost, can give those
    // numbers to other people, so the choices must go before check() applies them.
    m_choices.clear();
    guessFields();
    check();
}

QString TableImport::columnTitle(int column) const {
    if (m_hasHeader && !m_records.isEmpty() && column < m_records.front().size())
        return m_records.front()[column].trimmed();
    return tr("Column %1").arg(column + 1);
}

void TableImport::guessFields() {
    using Kind = ColumnTitles::Kind;
    m_fields = QList<Field>(m_columnCount, Field::Ignore);
    m_nameParts = {-1, -1, -1};
    m_otherAddresses.clear();
    QList<ColumnTitles::Meaning> meanings(m_columnCount);
    if (m_hasHeader)
        for (int column = 0; column < m_columnCount; ++column)
            meanings[column] = ColumnTitles::meaning(columnTitle(column));
    const auto has = [&](Kind kind) {
        return std::any_of(meanings.begin(), meanings.end(), [&](const auto& m) { return m.kind == kind; });
    };
    // "Nombre" beside "Apellidos" is a first name, "Nom" beside "Prénom" a surname; alone, either is the
    // name.
    const bool hasFamily = has(Kind::FamilyName) || has(Kind::FamilyOrName);
    const bool hasGiven = has(Kind::GivenName) || has(Kind::GivenOrName);
    for (ColumnTitles::Meaning& meaning : meanings) {
        if (meaning.kind == Kind::GivenOrName)
            meaning =
                hasFamily ? ColumnTitles::Meaning{Kind::GivenName, 0} : ColumnTitles::Meaning{Kind::Name, 2};
        else if (meaning.kind == Kind::FamilyOrName)
            meaning =
                hasGiven ? ColumnTitles::Meaning{Kind::FamilyName, 0} : ColumnTitles::Meaning{Kind::Name, 2};
    }
    // The highest-ranked column of a kind, the first among equals; -1 when there is none.
    const auto best = [&](Kind kind, const QList<int>& passed = {}) {
        int chosen = -1;
        for (int column = 0; column < m_columnCount; ++column)
            if (meanings[column].kind == kind && !passed.contains(column) &&
                (chosen < 0 || meanings[column].rank > meanings[chosen].rank))
                chosen = column;
        return chosen;
    };
    const QList<QPair<Kind, Field>> fields = {{Kind::Name, Field::Name},
                                              {Kind::Email, Field::Email},
                                              {Kind::Notes, Field::Notes},
                                              {Kind::Group, Field::Group},
                                              {Kind::Exclusions, Field::Exclusions}};
    for (const auto& [kind, field] : fields)
        if (const int column = best(kind); column >= 0)
            m_fields[column] = field;
    // The order given, middle, family matters: nameOf() joins the parts in this order and relies
    // on the family name being the last. A part without a column is -1, for which cellAt() gives
    // empty text.
    m_nameParts = {best(Kind::GivenName), best(Kind::MiddleName), best(Kind::FamilyName)};
    if (const int email = columnOf(Field::Email); email >= 0) {
        // best() is asked again with the columns already taken passed over, so the spare address
        // columns line up by falling rank. emailOf() tries them in this order when the main
        // address cell is empty.
        QList<int> passed = {email};
        for (int next = best(Kind::Email, passed); next >= 0; next = best(Kind::Email, passed)) {
            m_otherAddresses.append(next);
            passed.append(next);
        }
    }
    const auto free = [&](int column) {
        return m_fields[column] == Field::Ignore && !m_nameParts.contains(column) &&
               meanings[column].kind != Kind::Ignore;
    };
    if (columnOf(Field::Email) < 0) {
        // The column with the most addresses.
        int bestColumn = -1;
        // Starting at 0 means that a column without a single @ is not taken, and since only a
        // higher count replaces the best one, the leftmost column wins a tie.
        int bestCount = 0;
        for (int column = 0; column < m_columnCount; ++column) {
            if (!free(column))
                continue;
            int count = 0;
            for (qsizetype r = m_hasHeader ? 1 : 0; r < m_records.size(); ++r)
                if (m_records[r].value(column).contains(QLatin1Char('@')))
                    ++count;
            if (count > bestCount) {
                bestColumn = column;
                bestCount = count;
            }
        }
        if (bestColumn >= 0)
            m_fields[bestColumn] = Field::Email;
    }
    const bool hasParts = std::any_of(m_nameParts.begin(), m_nameParts.end(), [](int c) { return c >= 0; });
    // This comes after the guess of the address column, which is then no longer free. In a table
    // without titles that has addresses in column 0 and names in column 1, the name therefore goes
    // to column 1.
    if (columnOf(Field::Name) < 0 && !hasParts) {
        for (int column = 0; column < m_columnCount; ++column) {
            if (free(column)) {
                m_fields[column] = Field::Name;
                break;
            }
        }
    }
}

int TableImport::columnOf(Field field) const {
    const qsizetype at = m_fields.indexOf(field);
    return at < 0 ? -1 : int(at);
}

void TableImport::setField(int column, Field field) {
    if (column < 0 || column >= m_columnCount)
        return;
    if (field == Field::Email || m_fields[column] == Field::Email)
        m_otherAddresses.clear(); // the organiser's choice of address column stands alone
    // A field belongs to one column at most, since columnOf() returns the first match only. The
    // old holder is released before the new column is set; in the other order this loop would wipe
    // the new assignment too. Moving Email from column 1 to column 3 leaves column 1 ignored.
    if (field != Field::Ignore)
        for (Field& other : m_fields)
            if (other == field)
                other = Field::Ignore;
    m_fields[column] = field;
    check();
}

QString TableImport::cell(int record, Field field) const {
    return cellAt(record, columnOf(field));
}

QString TableImport::cellAt(int record, int column) const {
    // A cell that the export kept from being read as a formula is read as it was written.
    return column < 0 ? QString() : SpreadsheetCell::unguarded(m_records[record].value(column));
}

QString TableImport::nameOf(int record) const {
    // A filled name cell wins over the parts, which serve only the records where it is empty or no
    // column holds the whole name.
    const QString name = oneLine(cell(record, Field::Name));
    if (!name.isEmpty())
        return name;
    QStringList parts;
    for (const int column : m_nameParts)
        if (const QString part = oneLine(cellAt(record, column)); !part.isEmpty())
            parts.append(part);
    // The family name is the last part only when its cell has text, so that is tested before it is
    // moved. Anna, Maria and Nagy become "Nagy Anna Maria", while a record with just Anna and
    // Maria keeps its order.
    if (m_familyFirst && parts.size() > 1 && m_nameParts[2] >= 0 &&
        !oneLine(cellAt(record, m_nameParts[2])).isEmpty())
        parts.prepend(parts.takeLast());
    return parts.join(QLatin1Char(' '));
}

QString TableImport::emailOf(int record) const {
    QString email = oneLine(firstOfSeveral(cell(record, Field::Email)));
    for (qsizetype i = 0; email.isEmpty() && i < m_otherAddresses.size(); ++i)
        email = oneLine(firstOfSeveral(cellAt(record, m_otherAddresses[i])));
    return email;
}

void TableImport::check() {
    m_entries.clear();
    const int firstRecord = m_hasHeader ? 1 : 0;
    if (m_records.size() > firstRecord)
        m_entries.reserve(m_records.size() - firstRecord);
    // The roster is indexed anew at each call, so later changes to it are seen, and each record
    // then needs one lookup instead of a walk through all participants.
    QHash<QString, int> onRoster;
    for (int row = 0; row < m_roster.participantCount(); ++row) {
        const QString name = m_roster.text(row, Roster::NameColumn);
        if (!name.isEmpty())
            onRoster.insert(personKey(name, m_roster.text(row, Roster::EmailColumn)), row);
    }
    QHash<QString, int> seen;
    for (int record = firstRecord; record < m_records.size(); ++record) {
        Entry entry;
        entry.name = nameOf(record);
        entry.email = emailOf(record);
        entry.notes = TextChecks::removeAll(cell(record, Field::Notes), Quote).trimmed();
        entry.group = oneLine(cell(record, Field::Group));
        for (const QString& name : cell(record, Field::Exclusions).split(QLatin1Char('\n'))) {
            const QString excluded = oneLine(name);
            if (!excluded.isEmpty())
                entry.excludes.append(excluded);
        }
        // Each test runs only while no reason has been found, so an entry shows its first problem:
        // an empty name hides a bad address. The test for two addresses stands before the general
        // address test, so its more exact message is the one shown.
        entry.reason =
            entry.name.isEmpty() ? tr("The name is empty") : TextChecks::userNameProblem(entry.name);
        if (entry.reason.isEmpty())
            entry.reason = FieldLimits::problem(FieldLimits::Field::Name, entry.name);
        if (entry.reason.isEmpty() && entry.email.isEmpty())
            entry.reason = tr("no e-mail address");
        if (entry.reason.isEmpty() && entry.email.count(QLatin1Char('@')) > 1)
            entry.reason = tr("Two e-mail addresses in one cell");
        if (entry.reason.isEmpty())
            entry.reason = TextChecks::emailAddressProblem(entry.email);
        if (entry.reason.isEmpty())
            entry.reason = FieldLimits::problem(FieldLimits::Field::Email, entry.email);
        if (entry.reason.isEmpty())
            entry.reason = FieldLimits::problem(FieldLimits::Field::Notes, entry.notes);
        if (!entry.reason.isEmpty()) {
            entry.status = Status::Invalid;
        } else {
            const QString key = personKey(entry.name, entry.email);
            if (const auto it = onRoster.constFind(key); it != onRoster.constEnd()) {
                entry.status = Status::OnRoster;
                entry.rosterRow = *it;
                entry.reason = tr("Already on the participant list");
            } else if (const auto earlier = seen.constFind(key); earlier != seen.constEnd()) {
                entry.status = Status::Repeated;
                entry.firstEntry = *earlier;
                entry.reason = tr("Already earlier in the table");
            } else {
                // Only valid people who are new to the roster and the table are remembered, so
                // firstEntry never points to another repeat: of three equal records 0, 1 and 2,
                // both 1 and 2 point to 0. apply() relies on that entry coming earlier.
                seen.insert(key, int(m_entries.size()));
            }
        }
        // An address list has its names in column 0. Once the organiser takes the name from
        // another column, it no longer stems from the address and the hint goes away.
        entry.checkName = m_namesFromAddresses.contains(record) && columnOf(Field::Name) == 0;
        if (entry.checkName && entry.status == Status::Ok)
            entry.reason = tr("Name made from the address: please check it");
        // New people are ticked at first, and a choice made earlier overrides this, so someone
        // already on the roster can be added again on purpose. An invalid entry stays unticked
        // even if it was ticked while valid. The choice is looked up by the size of m_entries,
        // which is the number this entry gets when it is appended below.
        entry.included = entry.status == Status::Ok;
        if (entry.status != Status::Invalid)
            entry.included = m_choices.value(int(m_entries.size()), entry.included);
        m_entries.append(entry);
    }
}

void TableImport::setValue(int entry, Field field, const QString& value) {
    const int column = columnOf(field);
    // Entries leave the title row out and records include it, so with a header entry 0 is record
    // 1. An edit moves no record, so the ticks in m_choices still belong to the same people.
    const int record = entry + (m_hasHeader ? 1 : 0);
    if (column < 0 || entry < 0 || record >= m_records.size())
        return;
    if (field == Field::Name)
        m_namesFromAddresses.remove(record);
    QStringList& cells = m_records[record];
    // A record can be shorter than the table is wide, so it is padded up to the edited column
    // first.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = value;
    check();
}

void TableImport::setIncluded(int entry, bool included) {
    if (entry < 0 || entry >= m_entries.size() || m_entries[entry].status == Status::Invalid)
        return;
    // The tick is stored twice: m_choices carries it over the next check(), which builds the
    // entries anew, and the entry itself makes includedCount() right at once.
    m_choices.insert(entry, included);
    m_entries[entry].included = included;
}

int TableImport::includedCount() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.included; }));
}

// Unticked entries do not count, so leaving out a damaged record lowers the number.
int TableImport::unreadableCount() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        return e.included &&
               (EncodingDetector::hasReplacement(e.name) || EncodingDetector::hasReplacement(e.email) ||
                EncodingDetector::hasReplacement(e.notes) || EncodingDetector::hasReplacement(e.group) ||
                std::any_of(e.excludes.begin(), e.excludes.end(), EncodingDetector::hasReplacement));
    }));
}

TableImport::Outcome TableImport::apply(Roster& roster) const {
    // Each refusal below returns before the roster is touched, so a call that does not end in
    // Added has added nobody.
    const int count = includedCount();
    if (count == 0)
        return Outcome::NothingToAdd;
    if (roster.participantCount() + count > Roster::MaxParticipants)
        return Outcome::TooMany;

    // Every entry's participant number once added: a new one, or the one the same person already has.
    const int first = roster.participantCount() + 1;
    // Participant numbers start at 1, so roster row r has number r + 1. With 10 people on the
    // roster and 3 entries ticked, first is 11 and lastNumber is 13. An entry that gets no number
    // keeps -1 and is passed over below.
    const int lastNumber = first + count - 1;
    QList<int> numbers(m_entries.size(), -1);
    int next = first;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        // A tick is tested first, because a ticked entry is added as a new participant even when
        // it is on the roster or repeated. An unticked repeat takes the number of its earlier
        // entry, already settled by this loop, or -1 if that one was left out.
        if (entry.included)
            numbers[i] = next++;
        else if (entry.status == Status::OnRoster)
            numbers[i] = entry.rosterRow + 1;
        else if (entry.status == Status::Repeated)
            numbers[i] = numbers[entry.firstEntry];
    }

    QHash<QString, QList<int>> groups;
    QHash<QString, int> byName;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (numbers[i] < 1)
            continue;
        // Groups are matched without regard to case, so "Smith" and "SMITH" are one household. A
        // repeated person can add the same number twice, which the sort and unique below take out.
        if (!m_entries[i].group.isEmpty())
            groups[m_entries[i].group.toCaseFolded()].append(numbers[i]);
        if (m_entries[i].included)
            byName.insert(m_entries[i].name, qMin(byName.value(m_entries[i].name, numbers[i]), numbers[i]));
    }
    // A group (two or more) of more than half the participants is refused before any list is built: no
    // drawing could succeed, and its lists alone would grow with the square of its size.
    const int participants = roster.participantCount() + count;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QList<int>& members = it.value();
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        // Doubling the size avoids rounding: 5 members of 10 participants pass, as 10 is not more
        // than 10, while 6 of 11 are refused, as 12 is. A group of one excludes nobody and is let
        // through.
        if (members.size() > 1 && members.size() * 2 > participants) {
            // The key is case-folded, so the first entry of the group supplies its name as the
            // table writes it.
            const auto named = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
                return e.group.toCaseFolded() == it.key();
            });
            m_largeGroup = {named->group, int(members.size()), participants};
            return Outcome::GroupTooLarge;
        }
    }
    QHash<QStringView, int> rosterNumbers; // the first number of each name already on the roster
    // Going from the last row to the first makes the earliest row with a name the one that stays.
    // The keys are views of the roster's own texts, so this table must not be used once the roster
    // has been changed.
    for (int row = roster.participantCount() - 1; row >= 0; --row)
        rosterNumbers.insert(roster.textView(row, Roster::NameColumn), row + 1);

    QList<NewParticipant> people;
    people.reserve(count);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (!entry.included)
            continue;
        const QList<int> household =
            entry.group.isEmpty() ? QList<int>() : groups.value(entry.group.toCaseFolded());
        if (entry.excludes.isEmpty()) {
            // The household's sorted list is written as it is: linear in the list written.
            people.append({ExclusionList::join(household, numbers[i]), entry.name, entry.email, entry.notes});
            continue;
        }
        QList<int> excluded = household;
        for (const QString& name : entry.excludes) {
            // A ticked person in the table comes before someone of the same name on the roster,
            // and among several in the table the lowest number counts. A name found in neither
            // place gives -1 and is left out.
            const int number = byName.contains(name) ? byName.value(name) : rosterNumbers.value(name, -1);
            if (number >= 1)
                excluded.append(number);
        }
        std::sort(excluded.begin(), excluded.end());
        excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());
        people.append({ExclusionList::join(excluded, numbers[i]), entry.name, entry.email, entry.notes});
    }
    // People already on the roster join their household's exclusions, as marked rows of a group would.
    QList<int> existingRows;
    QStringList existingLists;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const int number = numbers[i];
        // Numbers below first belong to people already on the roster, whose row is number - 1.
        // Ticked entries are skipped because their lists are already in people.
        if (entry.included || entry.group.isEmpty() || number < 1 || number >= first)
            continue;
        const QList<int>& members = groups.value(entry.group.toCaseFolded());
        if (members.size() > 1) {
            existingRows.append(number - 1);
            existingLists.append(ExclusionList::merge(roster.text(number - 1, Roster::ExclusionColumn),
                                                      members, number, lastNumber));
        }
    }

    m_largeGroup = {};
    // The new participants go in first, so the numbers that the existing rows' lists name have
    // rows to refer to. The lambda holds references to locals of this call and may run only before
    // apply() returns.
    const auto change = [&] {
        roster.appendParticipants(people);
        roster.setExclusionTexts(existingRows, existingLists);
    };
    if (m_undo)
        RosterSnapshotCommand::record(*m_undo, roster, tr("Import Participants"), change);
    else
        change();
    Q_EMIT roster.commandsNeedRefresh();
    return Outcome::Added;
}

// check() sets no limit on the length of a group's name, so it is cut to 60 characters here to
// keep the message short.
QString TableImport::largeGroupText(const LargeGroup& group) {
    return tr("The household or group \"%1\" has %L2 members, more than half of the %L3 participants, so "
              "no drawing could keep them from drawing one another. Nothing was added.")
        .arg(group.name.left(60))
        .arg(group.members)
        .arg(group.participants);
}
