/*
 * Walks a text front to back, holding its own QString and a position that each next() call moves
 * past one record. There is no way back, so a record wanted again needs a new reader.
 */
#include "ListRecordReader.h"

ListRecordReader::ListRecordReader(const QString& text) : m_text(text) {}

bool ListRecordReader::atEnd() const {
    return m_position >= m_text.size();
}

bool ListRecordReader::next(QStringList& fields) {
    fields.clear();
    if (atEnd())
        return false;
    const QChar* data = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype i = m_position;
    while (true) {
        while (i < size && data[i] == QLatin1Char(' '))
            ++i;
        QString field;
        if (i < size && data[i] == QLatin1Char('"')) {
            const qsizetype close = m_text.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? size : close;
            // A missing closing quote lets the field run to the end of the text, line ends
            // included. A doubled quote is no escape: "a""b" gives just a.
            field = m_text.mid(i + 1, end - i - 1);
            i = close < 0 ? size : close + 1;
            // Whatever stands between the closing quote and the next comma or line end is dropped.
            while (i < size && data[i] != QLatin1Char(',') && data[i] != QLatin1Char('\r') &&
                   data[i] != QLatin1Char('\n'))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < size && data[i] != QLatin1Char(',') && data[i] != QLatin1Char('\r') &&
                   data[i] != QLatin1Char('\n'))
                ++i;
            field = m_text.mid(start, i - start).trimmed();
        }
        // Each comma promises another field: a, gives two fields, the second empty, and a blank
        // line gives one empty field.
        fields.append(field);
        if (i < size && data[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        break;
    }
    // CR LF counts as one line end, yet a second LF starts a blank record.
    if (i < size && data[i] == QLatin1Char('\r'))
        ++i;
    if (i < size && data[i] == QLatin1Char('\n'))
        ++i;
    m_position = i;
    return true;
}
