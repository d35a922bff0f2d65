#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Reads tables written by spreadsheets and chat or mail programs: comma, semicolon or tab separated
// values with RFC 4180 quoting (quoted fields may hold delimiters, doubled quotes and line breaks).
class TableReader {
public:
    // The text in the encoding EncodingDetector finds for it.
    static QString decode(const QByteArray& bytes);
    // Told the position reached now and then during a long read; returning false stops the read.
    using Progress = std::function<bool(qsizetype position)>;
    // Records of fields. Blank lines are skipped; a record ends at CR LF, LF or CR outside quotes.
    // `maxRecords` (when positive) stops early, for a quick look at the start of a long text. A read
    // that `progress` stops gives no records.
    static QList<QStringList> parse(QStringView text, QChar delimiter, int maxRecords = 0,
                                    const Progress& progress = {});
    // The records as text that parse() reads back the same: fields holding the delimiter, a quote or a
    // line break quoted, quotes doubled, CR LF after each record.
    static QString write(const QList<QStringList>& records, QChar delimiter);
    // The delimiter that splits the first records most consistently: tab, semicolon or comma.
    static QChar detectDelimiter(QStringView text);
    // Whether the first record names the columns rather than holding a person.
    static bool looksLikeHeader(const QList<QStringList>& records);
};
