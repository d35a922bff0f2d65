/*
 * Describes kept drawings by looking at the files in a folder. entries() finds them by suffix, and
 * read() fills in each one from its label, with the date taken from the file name and the list
 * file counted when the label gives no number. listed() then turns the sorted entries into the
 * rows of a chooser. Missing details stay marked as unknown, so a drawing without a label is still
 * shown.
 */
#include "HistoryListing.h"

#include "common/FileBytes.h"
#include "common/TextEncoding.h"
#include "storage/ListCommands.h"
#include "storage/ListFile.h"
#include "storage/ListRecordReader.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
constexpr QLatin1String ListKey{"list="};
constexpr QLatin1String ParticipantsKey{"participants="};

// The records of a kept list file: one per participant.
int countParticipants(const QString& listFile) {
    QByteArray bytes;
    // A file that cannot be read gives -1, which stays distinct from a readable file with no
    // participants, 0.
    if (!FileBytes::read(listFile, bytes, nullptr, ListFile::MaxFileBytes))
        return -1;
    ListRecordReader records(TextEncoding::decode(bytes));
    QStringList fields;
    int count = 0;
    while (records.next(fields))
        if (fields.size() > 1 && !fields[1].isEmpty())
            ++count;
    return count;
}

// A pair is named after the minute it was kept ("yyyyMMdd-HHmm", then "-2", "-3"... in the same minute).
QDateTime stampOf(const QString& base) {
    // The stamp takes 13 characters: eight for the date, a hyphen and four for the time.
    // 20250314-0905-2 is therefore read as 20250314-0905, without its number.
    const QString name = QFileInfo(base).fileName();
    const QDateTime stamp = QDateTime::fromString(name.left(13), QStringLiteral("yyyyMMdd-HHmm"));
    if (stamp.isValid())
        return stamp;
    // For a name that holds no stamp, the file's modification time stands in, the list file's
    // before the log's. With neither file there, the date stays invalid.
    for (const QLatin1String suffix : {ListFile::Suffix, QLatin1String(".htm")})
        if (QFileInfo::exists(base + suffix))
            return QFileInfo(base + suffix).lastModified();
    return {};
}

int sameMinuteNumber(const QString& base) {
    const QString name = QFileInfo(base).fileName();
    // The hyphen before the number is at position 13, so the digits start at 14: 20250314-0905-12
    // gives 12, and a name with no number counts as the first of its minute.
    return name.size() > 14 ? name.mid(14).toInt() : 1;
}
} // namespace

bool HistoryListing::writeLabel(const QString& base, const QString& listName, int participants,
                                QString* error) {
    // One line each, so that a name cannot add a line of its own.
    QString name = listName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString text = ListKey + name + QLatin1Char('\n') + ParticipantsKey +
                         QString::number(participants) + QLatin1Char('\n');
    return FileBytes::save(base + Suffix, text.toUtf8(), error);
}

HistoryListing::Entry HistoryListing::read(const QString& base) {
    Entry entry;
    entry.base = base;
    entry.when = stampOf(base);
    QByteArray bytes;
    // A missing label leaves listName without a value, which differs from the empty name that a
    // bare list line gives. The limit of 64 KiB keeps an oversized file from being loaded as a
    // label.
    if (QFileInfo::exists(base + Suffix) && FileBytes::read(base + Suffix, bytes, nullptr, 64 * 1024)) {
        for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
            if (line.startsWith(ListKey))
                entry.listName = line.mid(ListKey.size());
            else if (line.startsWith(ParticipantsKey))
                entry.participants = line.mid(ParticipantsKey.size()).toInt();
        }
    }
    // Counting means reading and decoding the whole list file, so it is left to entries whose
    // label did not supply the number.
    if (entry.participants < 0)
        entry.participants = countParticipants(base + ListFile::Suffix);
    return entry;
}

QList<HistoryListing::Entry> HistoryListing::entries(const QString& folder, const QString& suffix) {
    const QDir dir(folder);
    QList<Entry> found;
    for (const QString& file : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files))
        found.append(read(dir.filePath(file.left(file.size() - suffix.size()))));
    // Drawings of one minute have equal stamps, so their numbers decide. They are compared as
    // integers: 10 comes before 9 in this newest-first order, where a comparison as text would put
    // 9 first.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.when != b.when)
            return a.when > b.when;
        return sameMinuteNumber(a.base) > sameMinuteNumber(b.base);
    });
    return found;
}

QString HistoryListing::shownName(const Entry& entry) {
    if (!entry.listName)
        return tr("(unknown list)");
    return entry.listName->isEmpty() ? ListCommands::untitledName() : *entry.listName;
}

QStringList HistoryListing::columns() {
    return {tr("List"), tr("Participants"), tr("Date")};
}

QList<ListedFile> HistoryListing::listed(const QString& folder, const QString& suffix) {
    QList<ListedFile> files;
    const QLocale locale;
    // The cells must stay in the order of columns(), and adding the suffix again restores the path
    // that entries() cut it from.
    for (const Entry& entry : entries(folder, suffix))
        files.append({entry.base + suffix,
                      {shownName(entry),
                       entry.participants < 0 ? tr("?", "participants not known")
                                              : locale.toString(entry.participants),
                       locale.toString(entry.when, QLocale::ShortFormat)}});
    return files;
}
