#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The first sheet of an OpenDocument (.ods) or Office Open XML (.xlsx) spreadsheet, read from the zip
// file's XML: shared and inline strings, numbers and other values as the text they hold. A part of the
// file that unpacks to more than MaxPartBytes is refused unread, so a small file cannot fill the memory.
class SpreadsheetReader {
public:
    struct Sheet {
        QList<QStringList> records; // rows without any text are left out
        QString error;              // empty when the sheet was read whole
    };
    // Whether the bytes are a zip file (a spreadsheet, or some other zip).
    static bool isZip(const QByteArray& bytes);
    static Sheet read(const QByteArray& bytes);

    static constexpr qint64 MaxPartBytes = 64 * 1024 * 1024;
    // More rows and columns than any table of participants has are not read.
    static constexpr int MaxRows = 40000;
    static constexpr int MaxColumns = 256;
};
