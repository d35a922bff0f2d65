#include "ListFile.h"

#include "ListRecordReader.h"
#include "common/TextEncoding.h"
#include "common/UserPrompt.h"
#include "roster/ExclusionList.h"
#include "roster/Roster.h"
#include "common/UserPrompt.h"
#include "common/WorkProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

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

bool readWhole(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = TextEncoding::decode(file.readAll());
    return file.error() == QFileDevice::NoError;
}

// Finds participants by name: the last row of each name, and how many rows carry it. The index refers to
// the roster's own name texts, which must not change while it is in use.
class NameIndex {
public:
    explicit NameIndex(const Roster& roster) : m_rows(roster.gridRowCount() - 1) {
        m_index.reserve(m_rows);
        for (int row = 1; row < roster.gridRowCount(); ++row) {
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
        int lastRow = 0;
        int count = 0;
    };
    QHash<QStringView, Entry> m_index;
    int m_rows;
};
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

ListFile::ListFile(Roster& roster, UserPrompt& prompt, WorkProgress* progress)
    : m_roster(roster), m_prompt(prompt), m_progress(progress) {}

QString ListFile::serialise(const Roster& roster, bool withResults, bool* ok, WorkProgress* progress) {
    *ok = true;
    QString text;
    text.reserve(qsizetype(roster.gridRowCount()) * 64);
    const int last = roster.gridRowCount() - 1;
    ProgressScope steps(progress, last);
    for (int row = 1; row <= last; ++row) {
        steps.at(row);
        QString receiver;
        if (withResults) {
            const int number = ExclusionList::canonicalValue(roster.textView(row, Roster::SantaColumn));
            if (number < 1 || number > last) {
                *ok = false;
                return {};
            }
            receiver = roster.text(number, Roster::NameColumn);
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
    return TextEncoding::save(path, text, &m_error);
}

bool ListFile::WriteListFile(const QString& path, bool withResults) {
    const bool ok = write(path, withResults);
    if (!ok)
        m_prompt.tell(tr("Error while attempting to save information to file [") +
                          QDir::toNativeSeparators(path) + QLatin1Char(']'),
                      PromptIcon::Critical);
    return ok;
}

bool ListFile::readError(const QString& stage, const QString& path, int record) {
    m_prompt.tell(tr("Error while ") + stage + tr(" from file [") + QDir::toNativeSeparators(path) +
                      tr("] on line number ") + QString::number(record),
                  PromptIcon::Critical);
    m_roster.ClearList();
    return false;
}

bool ListFile::LoadListFile(const QString& path, bool reSendMode, const OptionsChooser& choose) {
    QString stage = tr("Checking File Version");
    QString text;
    if (!readWhole(path, text))
        return readError(stage, path, 0);
    bool fiveFields = true;
    bool hasResults = false;
    if (!text.isEmpty()) {
        fiveFields = ListRecordReader::separatorsInFirstLine(text) > 2;
        if (fiveFields) {
            ListRecordReader first(text);
            QStringList fields;
            first.next(fields);
            hasResults = fields.size() >= 4 && !fields[3].isEmpty();
        } else if (reSendMode) {
            m_prompt.tell(tr("Error version of file must be 3.0 or greater"), PromptIcon::Critical);
            return false;
        }
    }

    LoadOptions options;
    if (!reSendMode)
        options = choose(hasResults);
    else
        options = LoadOptions{true, true, true, false};
    if (options.cancelled)
        return false;
    if (options.clearList)
        m_roster.ClearList();

    // The options dialog may have stood open for a while: read the file again for the passes.
    const int fieldCount = fiveFields ? 5 : 3;
    QList<QStringList> records;
    if (options.addParticipants || options.addPreviousExclusions || reSendMode) {
        stage = tr("Loading Participant Information");
        if (!readWhole(path, text))
            return readError(stage, path, 0);
        ListRecordReader reader(text);
        const qsizetype lines = text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
        ProgressScope steps(m_progress, int(qMin<qsizetype>(lines, Roster::MaxParticipants + 1)));
        QStringList fields;
        while (reader.next(fields)) {
            if (records.size() >= Roster::MaxParticipants)
                return readError(stage, path, int(records.size()) + 1);
            records.append(fields);
            steps.at(int(records.size()));
        }
    }

    m_roster.setRedraw(false);
    const auto finish = [this](bool result) {
        m_roster.setRedraw(true);
        return result;
    };
    if (options.addParticipants && !records.isEmpty()) {
        stage = tr("Loading Participant Information");
        // All records go in as one insertion. Up to the first short record they are added as they come;
        // a short record, or one that no longer fits, is reported with its line number.
        QList<NewParticipant> people;
        people.reserve(records.size());
        for (const QStringList& fields : records) {
            if (fields.size() < fieldCount)
                break;
            people.append({options.includeExclusions ? fields[0] : QString(), fields[1], fields[2],
                           fiveFields ? fields[4] : QString()});
        }
        const int added = m_roster.appendParticipants(people);
        if (added < records.size())
            return finish(readError(stage, path, added + 1));
    }

    if (options.addPreviousExclusions) {
        stage = tr("Loading Exclusion Information");
        const NameIndex names(m_roster);
        const int lastRow = m_roster.gridRowCount() - 1;
        for (int i = 0; i < records.size(); ++i) {
            const QStringList& fields = records[i];
            if (fields.size() < 5)
                return finish(readError(stage, path, i + 1));
            int giverRow = 0;
            int recipientRow = 0;
            if (!names.find(fields[1], fields[3], giverRow, recipientRow))
                continue;
            const int recipient = m_roster.number(recipientRow);
            const int self = m_roster.number(giverRow);
            if (recipient < 1 || self < 0)
                continue;
            m_roster.setText(
                giverRow, Roster::ExclusionColumn,
                ExclusionList::merge(m_roster.text(giverRow, Roster::ExclusionColumn),
                                                  {recipient}, self, lastRow));
        }
    }

    if (reSendMode) {
        stage = tr("Loading Secret Santa ReSend Information");
        for (int i = 0; i < records.size(); ++i)
            if (records[i].size() < 5 || records[i][3].isEmpty()) {
                m_prompt.tell(tr("Error file does not contain Secret Santa history information"),
                              PromptIcon::Critical);
                return finish(false);
            }
        const NameIndex names(m_roster);
        for (const QStringList& fields : records) {
            int giverRow = 0;
            int recipientRow = 0;
            if (names.find(fields[1], fields[3], giverRow, recipientRow))
                m_roster.setText(giverRow, Roster::SantaColumn,
                                 m_roster.text(recipientRow, Roster::NumberColumn));
        }
    }
    return finish(true);
}
