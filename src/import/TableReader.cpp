/*
 * Splits delimited text into records of fields, joins them back, and guesses how an unknown text
 * is laid out. The splitting is one pass over the characters, steered by two flags: whether the
 * position is inside quotes, and whether the current field opened with one. The delimiter guess
 * runs the same splitter on a short sample per candidate, so the guess and the full read follow
 * the same quoting rules. The header guess works on records already split, so a delimiter must be
 * chosen first.
 */
#include "TableReader.h"

#include "ColumnTitles.h"
#include "EncodingDetector.h"

#include <QHash>

#include <array>

QString TableReader::decode(const QByteArray& bytes) {
    return EncodingDetector::decode(bytes, EncodingDetector::detect(bytes));
}

QList<QStringList> TableReader::parse(QStringView text, QChar delimiter, int maxRecords,
                                      const Progress& progress) {
    constexpr qsizetype ProgressStep = 64 * 1024;
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool quoted = false; // the current field began with a quote
    const auto endField = [&] {
        fields.append(field);
        field.clear();
        quoted = false;
    };
    const auto endRecord = [&] {
        // Worked out before endField() resets the field and the quote flag. An empty line is
        // dropped, while a line holding just "" is a record with one empty field.
        const bool blank = fields.isEmpty() && field.isEmpty() && !quoted;
        endField();
        if (!blank)
            records.append(fields);
        fields.clear();
    };
    const qsizetype size = text.size();
    qsizetype nextReport = ProgressStep;
    for (qsizetype i = 0; i < size; ++i) {
        if (progress && i >= nextReport) {
            if (!progress(i))
                return {};
            // Whole runs are consumed in one turn, so the position can leap far past a mark;
            // counting on from where it landed avoids a burst of overdue reports.
            nextReport = i + ProgressStep;
        }
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < size && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // The run up to the next quote goes in at once.
                qsizetype end = text.indexOf(QLatin1Char('"'), i);
                // A quote that is never closed takes the rest of the text, line breaks included,
                // into this field.
                if (end < 0)
                    end = size;
                field += text.sliced(i, end - i);
                // The loop's own step then lands on the quote, which the branch above takes as
                // doubled or closing.
                i = end - 1;
            }
            continue;
        }
        if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRecord();
            if (maxRecords > 0 && records.size() >= maxRecords)
                return records;
        } else if (c == QLatin1Char('"') && !quoted && field.trimmed().isEmpty()) {
            // Blanks before an opening quote, as some programs write after a delimiter, are dropped.
            field.clear();
            inQuotes = true;
            quoted = true;
        } else {
            // The run of plain characters goes in at once; once the field holds more than blanks, a quote
            // is a plain character too.
            field += c;
            // In a, "b" the second field holds just a blank here, so the run stops at the quote
            // and quoting can still open. In 5" pipe the quote comes after text and stays part of
            // the field.
            const bool quotesPlain = quoted || !field.trimmed().isEmpty();
            qsizetype end = i + 1;
            while (end < size) {
                const QChar next = text[end];
                if (next == delimiter || next == QLatin1Char('\r') || next == QLatin1Char('\n') ||
                    (next == QLatin1Char('"') && !quotesPlain))
                    break;
                ++end;
            }
            field += text.sliced(i + 1, end - i - 1);
            i = end - 1;
        }
    }
    // The last record may lack a line break. A text ending in "a," still gives two fields, the
    // second empty; one ending in a line break has nothing pending.
    if (!fields.isEmpty() || !field.isEmpty() || quoted)
        endRecord();
    return records;
}

QString TableReader::write(const QList<QStringList>& records, QChar delimiter) {
    QString out;
    for (const QStringList& record : records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += delimiter;
            const QString& field = record[i];
            // A lone blank field is quoted too: written bare, an empty one would be a blank line,
            // which parse() skips.
            const bool quote = field.contains(delimiter) || field.contains(QLatin1Char('"')) ||
                               field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n')) ||
                               (record.size() == 1 && field.trimmed().isEmpty());
            if (quote)
                out += QLatin1Char('"') +
                       QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
            else
                out += field;
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QChar TableReader::detectDelimiter(QStringView text) {
    constexpr int Sample = 20;
    const std::array<QChar, 3> candidates = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    QChar best = QLatin1Char(',');
    qint64 bestScore = 0;
    for (QChar candidate : candidates) {
        const QList<QStringList> records = parse(text, candidate, Sample);
        QHash<qsizetype, int> counts;
        for (const QStringList& record : records)
            ++counts[record.size()];
        qsizetype width = 0;
        int agreeing = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            // The hash has no fixed order, so equal counts are settled by the larger width to keep
            // the result repeatable.
            if (it.key() > 1 && (it.value() > agreeing || (it.value() == agreeing && it.key() > width))) {
                width = it.key();
                agreeing = it.value();
            }
        }
        // Agreement outweighs width: 15 records of 2 fields score 15002, 12 records of 6 fields
        // 12006. On a tie the earlier candidate stays, and if none splits anything the comma does.
        const qint64 score = qint64(agreeing) * 1000 + width;
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

bool TableReader::looksLikeHeader(const QList<QStringList>& records) {
    if (records.isEmpty())
        return false;
    static const QStringList words = {
        QStringLiteral("name"),        QStringLiteral("mail"),   QStringLiteral("address"),
        QStringLiteral("note"),        QStringLiteral("gift"),   QStringLiteral("household"),
        QStringLiteral("group"),       QStringLiteral("family"), QStringLiteral("exclu"),
        QStringLiteral("participant"), QStringLiteral("wish"),   QStringLiteral("team"),
    };
    const QStringList& first = records.front();
    for (const QString& cell : first) {
        if (cell.contains(QLatin1Char('@')))
            return false;
    }
    if (ColumnTitles::knowsAny(first))
        return true;
    for (const QString& cell : first) {
        const QString lower = cell.toLower();
        for (const QString& word : words)
            if (lower.contains(word))
                return true;
    }
    // No address in the first record while a column below is mostly addresses: names of columns.
    for (qsizetype column = 0; column < first.size(); ++column) {
        int addresses = 0;
        for (qsizetype r = 1; r < records.size(); ++r)
            if (records[r].value(column).contains(QLatin1Char('@')))
                ++addresses;
        // At least half of the records below must hold an address in this column: with 4 records,
        // 2 of the 3 below the first.
        if (records.size() > 1 && addresses * 2 >= records.size() - 1 && addresses > 0)
            return true;
    }
    return false;
}
