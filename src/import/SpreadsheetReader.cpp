/*
 * Unpacks a zip held in memory and turns the first sheet of an .xlsx or .ods workbook into rows of
 * text. read() opens the bytes as an Archive, tells the two formats apart by the parts present and
 * hands over to readXlsx() or readOds(). Both fetch their XML through Archive::part(), which keeps
 * the size cap, and store cells through putCell(), so a row stays empty until it gets text and
 * blank rows are not recorded. One error string is passed along: part() fills it when the cap is
 * exceeded, and the message for a missing part is set only while it is still empty.
 */
#include "SpreadsheetReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("SpreadsheetReader", text);
}

// One open zip archive over bytes the caller keeps.
class Archive {
public:
    // The archive reads straight from the caller's buffer: the 0 tells libzip not to free it, so
    // the bytes must outlive this object. After a failure m_zip stays null, which the other
    // methods test.
    explicit Archive(const QByteArray& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source =
            zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        if (source) {
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
            // zip_open_from_source() takes over the source only when it succeeds. After a failure
            // it is still ours to free; after a success freeing it here would release it twice.
            if (!m_zip)
                zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (m_zip)
            zip_discard(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool has(const char* name) const { return m_zip && zip_name_locate(m_zip, name, 0) >= 0; }
    // The unpacked part, or nothing when it is missing, broken or larger than the cap (read to the cap at
    // most, whatever size the archive claims).
    std::optional<QByteArray> part(const QByteArray& name, QString& error) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (!m_zip || zip_stat(m_zip, name.constData(), 0, &stat) != 0)
            return std::nullopt;
        // The stated size, when there is one, refuses a large part before anything is unpacked.
        // Exceeding the cap is the one failure that fills the error; a missing or broken part
        // leaves it alone, so the callers can tell the cases apart.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(SpreadsheetReader::MaxPartBytes)) {
            error =
                tr("The spreadsheet unpacks to more than %L1 MB.").arg(SpreadsheetReader::MaxPartBytes >> 20);
            return std::nullopt;
        }
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(m_zip, name.constData(), 0),
                                                                     zip_fclose);
        if (!file)
            return std::nullopt;
        QByteArray data;
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                break;
            // The stated size may be absent or too small, so the bytes really unpacked are counted
            // too. The test comes before the append, so data never grows past the cap.
            if (data.size() + got > SpreadsheetReader::MaxPartBytes) {
                error = tr("The spreadsheet unpacks to more than %L1 MB.")
                            .arg(SpreadsheetReader::MaxPartBytes >> 20);
                return std::nullopt;
            }
            data.append(buffer, qsizetype(got));
        }
        return data;
    }

private:
    zip_t* m_zip = nullptr;
};

// An attribute by its name without the namespace prefix ("table:number-rows-repeated").
QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1String name) {
    for (const QXmlStreamAttribute& item : attributes)
        if (item.name() == name)
            return item.value();
    return {};
}

// A cell's place: "B12" gives column 1.
int columnOf(QStringView reference) {
    // The letters are read as a base-26 number with digits from A = 1 to Z = 26, then shifted to
    // count from 0: "AB12" gives 1 * 26 + 2 - 1 = 27. Stopping after four letters keeps the int
    // from overflowing; a reference without a leading letter gives -1.
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter() && i < 4; ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

// A row grows only as far as its last cell with text: when it holds one cell, putting column 3
// adds two empty strings and then the text. Empty text returns before the padding, which keeps a
// row of blank cells empty for the callers' isEmpty() tests. A column given twice keeps the later
// text.
void putCell(QStringList& row, int column, const QString& text) {
    if (text.isEmpty() || column < 0 || column >= SpreadsheetReader::MaxColumns)
        return;
    while (row.size() < column)
        row.append(QString());
    if (row.size() == column)
        row.append(text);
    else
        row[column] = text;
}

// The text of an element with runs (<si>, <is>): every <t> inside it, phonetic guides left out.
QString runsText(QXmlStreamReader& xml) {
    QString text;
    // Copied, because xml.name() changes with each token. The function is entered on the
    // container's start tag and leaves on its end tag, so the caller's loop goes on with what
    // follows.
    const QString endName = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isStartElement() && xml.name() == QLatin1String("rPh"))
            xml.skipCurrentElement();
        else if (xml.isEndElement() && xml.name() == endName)
            break;
    }
    return text;
}

// An empty <si> adds an empty string too: cells refer to these texts by position, and skipping one
// would shift all the later ones.
QStringList sharedStrings(const QByteArray& data) {
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings.append(runsText(xml));
    }
    return strings;
}

// The path in the archive of the workbook's first sheet.
QByteArray firstSheetPath(const Archive& archive, QString& error) {
    // The first <sheet> of the workbook gives a relationship id, and the relations part maps that
    // id to a file. The order in the workbook decides, not the number in the file name, so the
    // first sheet may well be sheet3.xml.
    const auto workbook = archive.part("xl/workbook.xml", error);
    const auto relations = archive.part("xl/_rels/workbook.xml.rels", error);
    QString id;
    if (workbook) {
        QXmlStreamReader xml(*workbook);
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    if (attribute.name() == QLatin1String("id"))
                        id = attribute.value().toString();
    }
    if (relations && !id.isEmpty()) {
        QXmlStreamReader xml(*relations);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("Relationship") &&
                xml.attributes().value(QLatin1String("Id")) == id) {
                const QString target = xml.attributes().value(QLatin1String("Target")).toString();
                return (target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target)
                    .toUtf8();
            }
        }
    }
    return QByteArrayLiteral("xl/worksheets/sheet1.xml");
}

SpreadsheetReader::Sheet readXlsx(const Archive& archive) {
    SpreadsheetReader::Sheet sheet;
    const QByteArray path = firstSheetPath(archive, sheet.error);
    const auto strings = archive.part("xl/sharedStrings.xml", sheet.error);
    const QStringList shared = strings ? sharedStrings(*strings) : QStringList();
    const auto data = archive.part(path, sheet.error);
    if (!data) {
        if (sheet.error.isEmpty())
            sheet.error = tr("The workbook has no sheet.");
        return sheet;
    }
    QXmlStreamReader xml(*data);
    QStringList row;
    int nextColumn = 0;
    const auto endRow = [&] {
        if (!row.isEmpty() && sheet.records.size() < SpreadsheetReader::MaxRows)
            sheet.records.append(row);
        if (!row.isEmpty() && sheet.records.size() == SpreadsheetReader::MaxRows && sheet.error.isEmpty())
            sheet.error = tr("Only the first %L1 rows were read.").arg(SpreadsheetReader::MaxRows);
        row.clear();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("row"))
            endRow();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            row.clear();
            nextColumn = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.value(QLatin1String("t")).toString();
            // Blank cells may be absent from the XML, so the place comes from the cell's
            // reference. A cell without one, or with one that cannot be read, follows the cell
            // before it.
            const int given = attributes.hasAttribute(QLatin1String("r"))
                                  ? columnOf(attributes.value(QLatin1String("r")))
                                  : nextColumn;
            const int column = given < 0 ? nextColumn : given;
            nextColumn = column + 1;
            QString value;
            bool inlineText = false;
            // The loop ends at the cell's own end tag only if each child is consumed whole, by its
            // reader or by skipCurrentElement(). A formula is skipped this way, and the result
            // stored in <v> is taken.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                } else if (xml.name() == QLatin1String("is")) {
                    value = runsText(xml);
                    inlineText = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            // For type "s" the value is an index into the shared strings: "3" gives the fourth. An
            // index out of range or not a number gives empty text, which putCell() drops.
            if (type == QLatin1String("s") && !inlineText) {
                bool ok = false;
                const int index = value.toInt(&ok);
                value = ok ? shared.value(index) : QString();
            } else if (type == QLatin1String("b")) {
                value = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            }
            putCell(row, column, value);
        }
    }
    if (xml.hasError() && sheet.records.isEmpty())
        sheet.error = tr("The sheet could not be read: %1").arg(xml.errorString());
    return sheet;
}

// The text of an OpenDocument cell: its paragraphs, with spaces, tabs and line breaks.
QString odsCellText(QXmlStreamReader& xml) {
    QStringList paragraphs;
    // Counts the open elements, the cell itself included, so the loop ends on the cell's end tag
    // however deep its spans nest.
    int depth = 1;
    QString* current = nullptr;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h")) {
                paragraphs.append(QString());
                current = &paragraphs.last();
            } else if (current && xml.name() == QLatin1String("s")) {
                const int count = attribute(xml.attributes(), QLatin1String("c")).toInt();
                current->append(QString(qBound(1, count, 1000), QLatin1Char(' ')));
            } else if (current && xml.name() == QLatin1String("tab")) {
                current->append(QLatin1Char('\t'));
            } else if (current && xml.name() == QLatin1String("line-break")) {
                current->append(QLatin1Char('\n'));
            } else if (xml.name() == QLatin1String("annotation")) {
                xml.skipCurrentElement(); // a comment on the cell is not its text
                // skipCurrentElement() has consumed the end tag as well, so the level counted for
                // this element is taken back here.
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && current) {
            current->append(xml.text());
        }
    }
    return paragraphs.join(QLatin1Char('\n'));
}

SpreadsheetReader::Sheet readOds(const Archive& archive) {
    SpreadsheetReader::Sheet sheet;
    const auto data = archive.part("content.xml", sheet.error);
    if (!data) {
        if (sheet.error.isEmpty())
            sheet.error = tr("The spreadsheet has no content.");
        return sheet;
    }
    QXmlStreamReader xml(*data);
    int tables = 0;
    QStringList row;
    int column = 0;
    int rowRepeat = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("table") && ++tables == 1)
                break; // the first sheet alone
            if (xml.name() == QLatin1String("table-row") && !row.isEmpty()) {
                // A run of equal rows is stored once with a count. With 39998 records held and a
                // count of 5, room is 2: two copies are added and the message is set. A long run
                // of blank rows never gets here, because its row is empty.
                const qsizetype room = SpreadsheetReader::MaxRows - sheet.records.size();
                for (qsizetype i = 0; i < qMin<qsizetype>(rowRepeat, room); ++i)
                    sheet.records.append(row);
                if (rowRepeat > room && sheet.error.isEmpty())
                    sheet.error = tr("Only the first %L1 rows were read.").arg(SpreadsheetReader::MaxRows);
                row.clear();
            }
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("table-row")) {
            row.clear();
            column = 0;
            rowRepeat = qMax(1, attribute(xml.attributes(), QLatin1String("number-rows-repeated")).toInt());
        } else if (xml.name() == QLatin1String("table-cell") ||
                   xml.name() == QLatin1String("covered-table-cell")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const int repeat =
                qMax(1, attribute(attributes, QLatin1String("number-columns-repeated")).toInt());
            QString text = odsCellText(xml);
            if (text.isEmpty())
                text = attribute(attributes, QLatin1String("value")).toString();
            if (!text.isEmpty())
                for (int i = 0; i < repeat && column + i < SpreadsheetReader::MaxColumns; ++i)
                    putCell(row, column + i, text);
            // The count comes from the file, so the sum is made in 64 bits and capped: column 10
            // with a repeat of 2147483647 gives 256, and later cells of the row are then ignored.
            column = int(qMin<qint64>(qint64(column) + repeat, SpreadsheetReader::MaxColumns));
        }
    }
    if (xml.hasError() && sheet.records.isEmpty())
        sheet.error = tr("The sheet could not be read: %1").arg(xml.errorString());
    return sheet;
}
} // namespace

// This is the signature of a zip's first file entry, so an archive without entries does not match.
bool SpreadsheetReader::isZip(const QByteArray& bytes) {
    return bytes.startsWith("PK\x03\x04");
}

SpreadsheetReader::Sheet SpreadsheetReader::read(const QByteArray& bytes) {
    const Archive archive(bytes);
    if (!archive.isOpen())
        return {{}, tr("The zip file could not be opened.")};
    if (archive.has("xl/workbook.xml"))
        return readXlsx(archive);
    if (archive.has("content.xml"))
        return readOds(archive);
    return {{}, tr("The zip file holds no spreadsheet: save the sheet as CSV.")};
}
