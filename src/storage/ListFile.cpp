#include "ListFile.h"

#include "ListRecordReader.h"
#include "common/FileBytes.h"
#include "common/TextEncoding.h"
#include "common/UserPrompt.h"
#include "common/WorkProgress.h"
#include "roster/ExclusionList.h"
#include "roster/FieldLimits.h"
#include "roster/Roster.h"
#include "roster/RosterSnapshotCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <new>
#include <utility>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ListFile", text);
}

void appendField(QString& line, const QString& field, bool last) {
    line += QLatin1Char('"');
    line += field;
    line += QLatin1Char('"');
    line += last ? QStringLiteral("\r\n") : QStringLiteral(",");
}

// Why a field of a record is longer than its limit, or empty when every field fits; a longer one is
// refused rather than shown.
QString fieldProblem(const QStringList& fields) {
    using Field = FieldLimits::Field;
    static constexpr Field kinds[] = {Field::Exclusions, Field::Name, Field::Email, Field::Name,
                                      Field::Notes};
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (const Field kind = kinds[qMin<qsizetype>(i, 4)]; !FieldLimits::fits(kind, fields[i]))
            return FieldLimits::problem(kind, fields[i]);
    return {};
}

// Finds participants by name: the last row of each name, and how many rows carry it. The index refers to
// the roster's own name texts, which must not change while it is in use.
class NameIndex {
public:
    explicit NameIndex(const Roster& roster) : m_rows(roster.participantCount()) {
        m_index.reserve(m_rows);
        for (int row = 0; row < m_rows; ++row) {
            Entry& entry = m_index[roster.textView(row, Roster::NameColumn)];
            entry.lastRow = row;
            ++entry.count;
        }
    }

    // The giver's row and the recipient's row, when both are found (the giver's name takes precedence
    // on rows that carry both) and at least one further row carries neither name.
    bool find(QStringView giver, QStringView recipient, int& giverRow, int& recipientRow) const {
        const Entry g = m_index.value(giver);
        const Entry r = giver == recipient ? Entry{} : m_index.value(recipient);
        giverRow = g.lastRow;
        recipientRow = r.lastRow;
        return g.count > 0 && r.count > 0 && m_rows - g.count - r.count >= 1;
    }

private:
    struct Entry {
        int lastRow = -1;
        int count = 0;
    };
    QHash<QStringView, Entry> m_index;
    int m_rows;
};
constexpr qint64 MegaByte = 1024 * 1024;

// Progress is reported once per this many records.
constexpr int ProgressStep = 1024;

// Reports the start and the end of a piece of work, whichever way it ends.
class ProgressScope {
public:
    ProgressScope(WorkProgress* progress, int total) : m_progress(progress) {
        if (m_progress)
            m_progress->start(total);
    }
    ~ProgressScope() {
        if (m_progress)
            m_progress->finish();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void at(int done) {
        if (m_progress && done % ProgressStep == 0)
            m_progress->advance(done);
    }

private:
    WorkProgress* m_progress;
};
} // namespace

ListFile::ListFile(Roster& roster, UserPrompt& prompt, WorkProgress* progress, QUndoStack* undo)
    : m_roster(roster), m_prompt(prompt), m_progress(progress), m_undo(undo) {}

QString ListFile::serialise(const Roster& roster, bool withResults, bool* ok, WorkProgress* progress) {
    *ok = true;
    QString text;
    const int count = roster.participantCount();
    text.reserve(qsizetype(count + 1) * 64);
    ProgressScope steps(progress, count);
    // An empty list is written as one empty record, as it always has been.
    for (int row = 0; row < qMax(count, 1); ++row) {
        steps.at(row + 1);
        QString receiver;
        if (withResults) {
            const int receiverRow = roster.receiverRow(row);
            if (receiverRow < 0) {
                *ok = false;
                return {};
            }
            receiver = roster.text(receiverRow, Roster::NameColumn);
        }
        appendField(text, roster.text(row, Roster::ExclusionColumn), false);
        appendField(text, roster.text(row, Roster::NameColumn), false);
        appendField(text, roster.text(row, Roster::EmailColumn), false);
        appendField(text, receiver, false);
        appendField(text, roster.text(row, Roster::NotesColumn), true);
    }
    return text;
}

bool ListFile::write(const QString& path, bool withResults) {
    bool ok = false;
    const QString text = serialise(m_roster, withResults, &ok, m_progress);
    m_error.clear();
    if (!ok) {
        m_error = tr("a receiver number does not name a participant");
        return false;
    }
    const QByteArray bytes = TextEncoding::encode(text);
    if (bytes.size() > MaxFileBytes) {
        m_error = tr("the list takes %L1 MB, more than the %L2 MB a list file can hold")
                      .arg((bytes.size() + MegaByte - 1) / MegaByte)
                      .arg(MaxFileBytes / MegaByte);
        return false;
    }
    return FileBytes::save(path, bytes, &m_error);
}

bool ListFile::writeListFile(const QString& path, bool withResults) {
    const bool ok = write(path, withResults);
    if (!ok)
        m_prompt.tell(tr("Error while attempting to save information to file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical, PromptButtons::Ok, m_error);
    return ok;
}

bool ListFile::readError(const QString& stage, const QString& path, int record, const QString& reason) {
    m_prompt.tell(tr("Error while ") + stage + tr(" from file [") + QDir::toNativeSeparators(path) +
                      tr("] on line number ") + QString::number(record),
                  PromptIcon::Critical, PromptButtons::Ok, reason);
    return false;
}

bool ListFile::loadFile(const QString& path, bool reSendMode, const OptionsChooser& choose) {
    return load([&path](QByteArray& bytes,
                        QString& reason) { return FileBytes::read(path, bytes, &reason, MaxFileBytes); },
                path, reSendMode, choose);
}

bool ListFile::loadBytes(const QByteArray& bytes, const QString& path, bool reSendMode,
                         const OptionsChooser& choose) {
    return load(
        [&bytes](QByteArray& out, QString&) {
            out = bytes;
            return true;
        },
        path, reSendMode, choose);
}

bool ListFile::load(const Source& read, const QString& path, bool reSendMode, const OptionsChooser& choose) {
    // A file too large for the memory left is refused like any unreadable file; the program goes on.
    try {
        return loadRecords(read, path, reSendMode, choose);
    } catch (const std::bad_alloc&) {
        m_prompt.tell(tr("There is not enough memory to read the file [%1]. Close other programs and try "
                         "again.")
                          .arg(QDir::toNativeSeparators(path)),
                      PromptIcon::Critical);
        return false;
    }
}

bool ListFile::loadRecords(const Source& read, const QString& path, bool reSendMode,
                           const OptionsChooser& choose) {
    // Everything is read and checked before the roster changes: a file that is refused at any point
    // leaves the roster as it was. One copy of the text is held at a time.
    QString stage = tr("Checking File Version");
    QByteArray bytes;
    QString reason;
    if (!read(bytes, reason))
        return readError(stage, path, 0, reason);
    QString text = TextEncoding::decode(bytes);
    bytes.clear();
    bool fiveFields = true;
    bool hasResults = false;
    if (!text.isEmpty()) {
        // The format follows the first record as read, so a line break inside one of its quoted fields
        // does not hide the fields after it.
        ListRecordReader first(text);
        QStringList fields;
        first.next(fields);
        fiveFields = fields.size() > 3;
        if (fiveFields) {
            hasResults = !fields[3].isEmpty();
        } else if (reSendMode) {
            m_prompt.tell(tr("Error version of file must be 3.0 or greater"), PromptIcon::Critical);
            return false;
        }
    }
    text.clear();

    LoadOptions options;
    if (!reSendMode)
        options = choose(hasResults);
    else
        options = LoadOptions{true, true, true, false};
    if (options.cancelled)
        return false;

    // The options dialog may have stood open for a while: read the file again for the passes.
    const int fieldCount = fiveFields ? 5 : 3;
    QList<QStringList> records;
    if (options.addParticipants || options.addPreviousExclusions || reSendMode) {
        stage = tr("Loading Participant Information");
        if (!read(bytes, reason))
            return readError(stage, path, 0, reason);
        text = TextEncoding::decode(bytes);
        bytes.clear();
        // Lines may end in CR LF, LF or CR alone.
        const bool lastEnded = text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
        const qsizetype lines =
            qMax(text.count(QLatin1Char('\n')), text.count(QLatin1Char('\r'))) + (lastEnded ? 0 : 1);
        ListRecordReader reader(std::exchange(text, QString()));
        ProgressScope steps(m_progress, int(qMin<qsizetype>(lines, Roster::MaxParticipants + 1)));
        QStringList fields;
        while (reader.next(fields)) {
            if (records.size() >= Roster::MaxParticipants)
                return readError(stage, path, int(records.size()) + 1);
            if (const QString problem = fieldProblem(fields); !problem.isEmpty())
                return readError(stage, path, int(records.size()) + 1, problem);
            records.append(fields);
            steps.at(int(records.size()));
        }
    }

    // A file of one empty record is an empty list.
    const bool emptyList =
        records.size() == 1 && std::all_of(records.front().cbegin(), records.front().cend(),
                                           [](const QString& field) { return field.isEmpty(); });
    QList<NewParticipant> people;
    if (options.addParticipants && !records.isEmpty() && !emptyList) {
        // All records go in as one insertion; a short record, or one that no longer fits, is reported
        // with its line number.
        const int room = Roster::MaxParticipants - (options.clearList ? 0 : m_roster.participantCount());
        people.reserve(records.size());
        // The file numbers its participants from 1: added after those already on the list, each of its
        // exclusion numbers moves on by as many, so they still name the same people.
        const int offset = options.clearList ? 0 : m_roster.participantCount();
        const int lastInFile = int(records.size());
        for (const QStringList& fields : records) {
            if (fields.size() < fieldCount || people.size() >= room)
                return readError(stage, path, int(people.size()) + 1);
            people.append({options.includeExclusions ? ExclusionList::shifted(fields[0], offset, lastInFile)
                                                     : QString(),
                           fields[1], fields[2], fiveFields ? fields[4] : QString()});
        }
    }
    if (options.addPreviousExclusions) {
        for (int i = 0; i < records.size(); ++i)
            if (records[i].size() < 5)
                return readError(tr("Loading Exclusion Information"), path, i + 1);
    }
    if (reSendMode) {
        for (const QStringList& fields : records)
            if (fields.size() < 5 || fields[3].isEmpty()) {
                m_prompt.tell(tr("Error file does not contain Secret Santa history information"),
                              PromptIcon::Critical);
                return false;
            }
    }

    // The file is good: from here on nothing is refused. Participants added to the list are one undo
    // step; a list replaced or loaded for re-sending starts the undo history again.
    const auto change = [&] {
        if (options.clearList)
            m_roster.clearList();
        if (!people.isEmpty())
            m_roster.appendParticipants(people);
        people.clear();

        if (options.addPreviousExclusions) {
            // Each giver's receivers are gathered first and merged into the list once, however many
            // records name the same giver.
            const NameIndex names(m_roster);
            const int lastRow = m_roster.participantCount(); // the highest number that names someone
            QHash<int, QList<int>> received;
            for (const QStringList& fields : records) {
                int giverRow = -1;
                int recipientRow = -1;
                if (!names.find(fields[1], fields[3], giverRow, recipientRow))
                    continue;
                const int recipient = m_roster.number(recipientRow);
                const int self = m_roster.number(giverRow);
                if (recipient < 1 || self < 0)
                    continue;
                received[giverRow].append(recipient);
            }
            for (auto it = received.begin(); it != received.end(); ++it) {
                QList<int>& numbers = it.value();
                std::sort(numbers.begin(), numbers.end());
                numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
                const int giverRow = it.key();
                m_roster.setText(giverRow, Roster::ExclusionColumn,
                                 ExclusionList::merge(m_roster.text(giverRow, Roster::ExclusionColumn),
                                                      numbers, m_roster.number(giverRow), lastRow));
            }
        }

        if (reSendMode) {
            // The roster was loaded from these records in order, so each record's giver is the row of its
            // place in the file, also where two participants share a name. The receiver is named: of
            // several participants of that name, each receives once and nobody from themselves.
            QHash<QString, QList<int>> rowsOfName;
            rowsOfName.reserve(records.size());
            for (int row = 0; row < m_roster.participantCount(); ++row)
                rowsOfName[m_roster.text(row, Roster::NameColumn)].append(row);
            QList<int> receivers(m_roster.participantCount(), -1);
            QList<bool> taken(m_roster.participantCount(), false);
            for (int giverRow = 0; giverRow < records.size() && giverRow < receivers.size(); ++giverRow) {
                for (int candidate : std::as_const(rowsOfName[records[giverRow][3]])) {
                    if (candidate != giverRow && !taken[candidate]) {
                        receivers[giverRow] = candidate;
                        taken[candidate] = true;
                        break;
                    }
                }
            }
            m_loaded = m_roster.drawingOfRows(receivers);
            m_loadedReceivers.clear();
            for (const QStringList& fields : std::as_const(records))
                m_loadedReceivers.append(fields[3]);
        }
    };
    if (m_undo && !options.clearList && !reSendMode)
        RosterSnapshotCommand::record(*m_undo, m_roster, tr("Add Participants from File"), change);
    else
        change();
    return true;
}
