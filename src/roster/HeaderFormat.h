#pragma once

#include <QList>
#include <QString>

// The grid's header is set from one format text: segments between "|" are the columns, a leading "<"
// left-aligns a column, and each column is as wide as its segment's text, trailing spaces included.
class HeaderFormat {
public:
    struct Column {
        QString segment; // the text whose width sets the column's width
        QString caption; // the segment without its padding, as shown in the header
        bool leftAligned = false;
    };

    static QString rosterFormat();
    static QList<Column> parse(const QString& format);
};
