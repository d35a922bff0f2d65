#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits list-file text into records of comma-separated fields: a record ends at the line end (CR LF,
// LF or CR), spaces before a field are skipped, a field that starts with a double quote runs to the next
// double quote (text after the closing quote up to the next comma is skipped), and a field without
// quotes runs to the next comma and loses surrounding spaces.
class ListRecordReader {
public:
    explicit ListRecordReader(const QString& text);

    bool atEnd() const;
    // The next record's fields; false when the text has ended.
    bool next(QStringList& fields);

private:
    QString m_text;
    qsizetype m_position = 0;
};
