// Feeds arbitrary bytes to the spreadsheet reader: as a whole file, and as the sheet XML of an .ods or
// .xlsx file built around them (the first byte chooses), so the XML readers see more than broken zips.
#include "import/SpreadsheetReader.h"
#include "import/TableReader.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>

namespace {
// A zip file in memory holding the given parts.
QByteArray zipped(const QList<QPair<const char*, QByteArray>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    zip_source_keep(buffer);
    for (const auto& [name, data] : parts)
        zip_file_add(archive, name,
                     zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0),
                     ZIP_FL_OVERWRITE);
    QByteArray bytes;
    if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
        char chunk[4096];
        for (zip_int64_t got; (got = zip_source_read(buffer, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, qsizetype(got));
        zip_source_close(buffer);
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray xml(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QByteArray file;
    switch (data[0] % 3) {
    case 0:
        file = xml;
        break;
    case 1:
        file = zipped({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", xml}});
        break;
    default:
        file = zipped({{"xl/workbook.xml", "<workbook><sheets><sheet r:id=\"rId1\"/></sheets></workbook>"},
                       {"xl/sharedStrings.xml", xml},
                       {"xl/worksheets/sheet1.xml", xml}});
        break;
    }
    const SpreadsheetReader::Sheet sheet = SpreadsheetReader::read(file);
    if (sheet.records.size() > SpreadsheetReader::MaxRows)
        __builtin_trap();
    for (const QStringList& record : sheet.records) {
        if (record.isEmpty() || record.size() > SpreadsheetReader::MaxColumns)
            __builtin_trap(); // rows without text are left out; columns are capped
        if (std::all_of(record.begin(), record.end(), [](const QString& cell) { return cell.isEmpty(); }))
            __builtin_trap();
    }
    // The sheet goes on as tab-separated text, which must read back the same.
    if (TableReader::parse(TableReader::write(sheet.records, QLatin1Char('\t')), QLatin1Char('\t')) !=
        sheet.records)
        __builtin_trap();
    return 0;
}
