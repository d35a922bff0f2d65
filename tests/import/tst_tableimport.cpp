/*
 * Feeds raw bytes or pasted text to TableImport, applies the entries to a Roster and compares the
 * outcome with short joined strings such as "Ann|(address)|2,4|". The data-driven tests cover
 * decoding, delimiters, column recognition, households, address lists and zipped spreadsheets, and
 * each test builds its own Roster and import. In nearly all of them the order is the same: set the
 * text or bytes, look at the entries, then apply. Two tests go the other way round, writing a
 * roster with ListExport and importing the result to show that nothing is lost. Participants are
 * numbered from 1 in exclusion lists, while rows and entries are indexed from 0.
 */
#include "import/AddressList.h"
#include "import/SpreadsheetReader.h"
#include "import/TableImport.h"
#include "import/TableReader.h"
#include "roster/Roster.h"
#include "storage/DataFolder.h"
#include "storage/ListExport.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/RosterRows.h"
#include "support/TestMain.h"
#include "support/ZipFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <QTest>

namespace {
// "name|email|exclusions|notes" for every participant.
QStringList rosterRows(const Roster& roster) {
    // Returns before the shared helper is called, so an empty roster compares equal to an empty
    // expected list whatever the helper does without rows.
    if (roster.participantCount() == 0)
        return {};
    // Two arguments pick the overload from the support header, so this is no recursion. The order
    // of the columns here is the order of the fields in every expected string below.
    return rosterRows(
        roster, {Roster::NameColumn, Roster::EmailColumn, Roster::ExclusionColumn, Roster::NotesColumn});
}

// The encoder is looked up by name because Shift-JIS has no value in Qt's own list of encodings.
// It therefore depends on the Qt build knowing that name.
QByteArray shiftJis(const QString& text) {
    QStringEncoder encoder("Shift_JIS");
    return encoder.encode(text);
}
// An .xlsx workbook whose first sheet (stored as sheet2.xml) holds shared strings, rich text, an inline
// string, a number and a gap; its second sheet is not read.
QByteArray xlsxFile() {
    // Default namespace shared by the workbook, the shared strings and both sheets. It is spliced
    // into each root element, so their child elements need no prefix.
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // The workbook lists rId7 first and the relationships map rId7 to sheet2.xml, so taking the
    // lowest file name would give "Wrong sheet". Cells of type "s" are indexes into the shared
    // strings: 3 is "Ann Berg", joined from two rich text runs, and the phonetic "X" must not join
    // it. Row 3 does not exist and row 4 has no C4, so "Team A" must be placed by its reference
    // D4; counted by position it would land in the notes.
    return zipOf(
        {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types "
                                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
         {"xl/workbook.xml",
          "<?xml version=\"1.0\"?><workbook " + main +
              " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
              "<sheet name=\"G\xC3\xA4ste\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Old\" sheetId=\"2\" "
              "r:id=\"rId8\"/></sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels",
          "<?xml version=\"1.0\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId8\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
          "<Relationship Id=\"rId7\" Type=\"worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
         {"xl/sharedStrings.xml",
          "<?xml version=\"1.0\"?><sst " + main +
              " count=\"5\" uniqueCount=\"5\"><si><t>Name</t></si><si><t>E-mail</t></si><si><t>Notes</t></si>"
              "<si><r><t xml:space=\"preserve\">Ann </t></r><r><rPr><b/></rPr><t>Berg</t></r>"
              "<rPh><t>X</t></rPh></si><si><t>Group</t></si></sst>"},
         {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet " + main +
                                          "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Wrong "
                                          "sheet</t></is></c></row></sheetData></worksheet>"},
         {"xl/worksheets/sheet2.xml",
          "<?xml version=\"1.0\"?><worksheet " + main +
              "><sheetData>"
              "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
              "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>4</v></c></row>"
              "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>ann@x.org</t>"
              "</is></c><c r=\"C2\"><v>42</v></c></row>"
              "<row r=\"4\"><c r=\"A4\" t=\"str\"><f>A2</f><v>Bo \xC3\x85s</v></c><c r=\"B4\" "
              "t=\"inlineStr\"><is><t>bo@x.org</t></is></c><c r=\"D4\" t=\"inlineStr\"><is><t>Team "
              "A</t></is></c></row></sheetData></worksheet>"}});
}

// An .ods file whose first table has repeated cells and rows, spaces and line breaks in its text.
QByteArray odsFile() {
    // The cell repeated twice fills both the household and the notes of Anna with "Nord", and the
    // three repeated rows of 1024 blank cells must add no entries. The text:s element with a count
    // of 2 stands for two spaces and text:line-break for a newline. Dora's row ends after two
    // cells, so its remaining columns have to read as empty.
    return zipOf(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"content.xml",
          "<?xml version=\"1.0\"?><office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
          "<table:table table:name=\"Liste\">"
          "<table:table-row><table:table-cell><text:p>Name</text:p></table:table-cell>"
          "<table:table-cell><text:p>E-Mail</text:p></table:table-cell><table:table-cell><text:p>Haushalt</"
          "text:p>"
          "</table:table-cell><table:table-cell><text:p>Wunschzettel</text:p></table:table-cell></"
          "table:table-row>"
          "<table:table-row><table:table-cell><text:p>Anna<text:s text:c=\"2\"/>M\xC3\xBCller</text:p>"
          "</table:table-cell><table:table-cell><text:p>anna@x.de</text:p></table:table-cell>"
          "<table:table-cell table:number-columns-repeated=\"2\"><text:p>Nord</text:p></table:table-cell>"
          "</table:table-row>"
          "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell "
          "table:number-columns-repeated=\"1024\"/></table:table-row>"
          "<table:table-row><table:table-cell><text:p>Ben</text:p></table:table-cell><table:table-cell "
          "office:value-type=\"string\"><text:p>ben@x.de</text:p></table:table-cell><table:table-cell>"
          "<text:p>Nord</text:p></table:table-cell><table:table-cell><text:p>Buch<text:line-break/>Tee</"
          "text:p>"
          "</table:table-cell></table:table-row>"
          "<table:table-row><table:table-cell><text:p>Cleo</text:p></table:table-cell><table:table-cell>"
          "<text:p>cleo@x.de</text:p></table:table-cell><table:table-cell/><table:table-cell "
          "office:value-type=\"float\" "
          "office:value=\"7\"><text:p>7</text:p></table:table-cell></table:table-row>"
          "<table:table-row><table:table-cell><text:p>Dora</text:p></table:table-cell><table:table-cell>"
          "<text:p>dora@x.de</text:p></table:table-cell></table:table-row>"
          "</table:table><table:table table:name=\"Zwei\"><table:table-row><table:table-cell><text:p>Not "
          "me</text:p></table:table-cell></table:table-row></table:table>"
          "</office:spreadsheet></office:body></office:document-content>"}});
}
} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data supplies the
// rows for the slot without it. Column names and types added there must match the QFETCH calls
// exactly, because they are looked up at run time.
class TestTableImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The leftOut column counts rows that are listed but not included. A header line is not one of
    // them, which is why it stays 0 for clean tables.
    void texts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("comma, header") << QByteArray("Name,Email\r\nAnn,ann@x.org\r\nBo,bo@x.org\r\n")
                                       << QStringList{"Ann|ann@x.org||", "Bo|bo@x.org||"} << 0;
        // The semicolon inside the quotes belongs to the name. With no header the first line must
        // become a participant instead of being taken as titles.
        QTest::newRow("semicolon, no header, quoted delimiter")
            << QByteArray("\"Berg; Ann\";ann@x.org\nBo;bo@x.org")
            << QStringList{"Berg; Ann|ann@x.org||", "Bo|bo@x.org||"} << 0;
        // The reader turns the doubled quotes into plain ones, as readerHandlesQuotesAcrossLines
        // shows; the import then drops them, so the notes end in tea without quotes. The line
        // break inside the cell stays.
        QTest::newRow("tab, notes with a line break and doubled quotes")
            << QByteArray("Name\tE-mail\tGift ideas\nAnn\tann@x.org\t\"Books,\nand \"\"tea\"\"\"\n")
            << QStringList{"Ann|ann@x.org||Books,\nand tea"} << 0;
        // The mark has to be removed before the titles are compared, or the first title would not
        // read as "Name".
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBFName,Email\r\nZo\xC3\xAB,zoe@x.org\r\n")
            << QStringList{QStringLiteral("Zoë|zoe@x.org||")} << 0;
        QTest::newRow("UTF-8 without mark") << QByteArray("\xC5\x81ukasz,lk@x.org\r\n")
                                            << QStringList{QStringLiteral("Łukasz|lk@x.org||")} << 0;
        // The byte E9 followed by an "e" is not valid UTF-8, so the text has to be read as
        // Windows-1252. The literal is split because a hex escape takes in every hex digit after
        // it, and "\xE9e" would be one escape.
        QTest::newRow("Windows-1252") << QByteArray("Name;Email\r\nRen\xE9"
                                                    "e;renee@x.org\r\n")
                                      << QStringList{QStringLiteral("Renée|renee@x.org||")} << 0;
        // The encoder puts the mark before the first text it encodes and keeps that state, so each
        // data function that needs a mark makes its own encoder.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte-order mark, tabs")
            << QByteArray(utf16.encode(QStringLiteral("Name\tEmail\r\n李雷\tli@x.org\r\n")))
            << QStringList{QStringLiteral("李雷|li@x.org||")} << 0;
        // Berg has members 1, 2 and 4, since "berg" differs just in case, and each gets the
        // numbers of the other two. Gus is alone in his household and gets none, and the blank
        // household of Cy is no group.
        QTest::newRow("household column")
            << QByteArray("Name,Email,Household\nAnn,ann@x.org,Berg\nBo,bo@x.org,Berg\nCy,cy@x.org,\nDi,di@x."
                          "org,berg\n"
                          "Ed,ed@x.org,Olsen\nFay,fay@x.org,Olsen\nGus,gus@x.org,Solo\n")
            << QStringList{"Ann|ann@x.org|2,4|", "Bo|bo@x.org|1,4|", "Cy|cy@x.org||",  "Di|di@x.org|1,2|",
                           "Ed|ed@x.org|6|",     "Fay|fay@x.org|5|", "Gus|gus@x.org||"}
            << 0;
        // Four rows are listed and three are left out: one without a name, one without an at sign
        // and one whose domain has no dot.
        QTest::newRow("invalid rows stay out")
            << QByteArray("Name,Email\nAnn,ann@x.org\n,no@x.org\nBo,bo-at-x.org\nCy,c@x\n")
            << QStringList{"Ann|ann@x.org||"} << 3;
        // A row repeats another when name and address both match. The second row matches the first
        // apart from case and is left out, while the same name with another address is kept.
        QTest::newRow("twice in the table, address case ignored")
            << QByteArray("Ann,ann@x.org\nAnn,ANN@x.org\nBo,bo@x.org\nAnn,ann@y.org\n")
            << QStringList{"Ann|ann@x.org||", "Bo|bo@x.org||", "Ann|ann@y.org||"} << 1;
        // Quotes in the middle of an unquoted cell do not open a quoted section here; they simply
        // vanish from the name. The double CR leaves a blank line, which must not become an entry
        // or count as left out.
        QTest::newRow("CR line ends, quotes removed, blanks trimmed")
            << QByteArray("Ann \"Nan\" Berg, ann@x.org \r\r  Bo  ,bo@x.org")
            << QStringList{"Ann Nan Berg|ann@x.org||", "Bo|bo@x.org||"} << 0;
        // "Wer" is not among the titles tested elsewhere as a name, yet the column beside the
        // addresses is used as the name. The first line still counts as a header, as one entry and
        // none left out shows.
        QTest::newRow("address first, unknown header")
            << QByteArray("Mail;Wer\nann@x.org;Ann\n") << QStringList{"Ann|ann@x.org||"} << 0;
        QTest::newRow("empty") << QByteArray("") << QStringList{} << 0;
    }
    void texts() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(int, leftOut);
        Roster roster;
        // The import is given the roster at construction, so rows can be compared with the people
        // already there before anything is applied.
        TableImport import(roster);
        import.setBytes(text);
        // The entries include the rows left out, so the difference is the number of rows that will
        // not be added.
        QCOMPARE(int(import.entries().size()) - import.includedCount(), leftOut);
        const TableImport::Outcome outcome = import.apply(roster);
        // Only the empty text expects no participants, and for it apply has to report that there
        // was nothing to add.
        QCOMPARE(outcome,
                 expected.isEmpty() ? TableImport::Outcome::NothingToAdd : TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster), expected);
        // An import that adds nothing must not mark the roster as changed.
        QCOMPARE(roster.isModified(), !expected.isEmpty());
        // Numbers start at 1 in an empty roster, so after two added rows the next number is 3.
        // Rows left out must not use up numbers.
        if (!expected.isEmpty())
            QCOMPARE(roster.nextParticipantNumber(), int(expected.size()) + 1);
    }

    // Files as contact programs and spreadsheets write them: every person with a full name and the right
    // address, households kept apart from surnames, without a column picked by hand.
    void layouts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // The full "Name" column is preferred to its parts. The type column holds "* Home", which
        // is no address, a cell with two addresses joined by ":::" gives the first, and Cy's empty
        // first address falls back to the second address column.
        QTest::newRow("Google, older layout")
            << QByteArray(
                   "Name,Given Name,Additional Name,Family Name,Yomi Name,Name Prefix,Nickname,Notes,"
                   "Group Membership,E-mail 1 - Type,E-mail 1 - Value,E-mail 2 - Type,E-mail 2 - Value\r\n"
                   "Ann Berg,Ann,,Berg,,,Annie,Likes tea,* myContacts,* Home,ann@x.org,Work,ann@work.org\r\n"
                   "Bo Berg,Bo,,Berg,,,,,* myContacts,* Other,bo@x.org ::: bo2@x.org,,\r\n"
                   "Cy Lund,Cy,,Lund,,,,,* myContacts,,,Work,cy@work.org\r\n")
            << QStringList{"Ann Berg|ann@x.org||Likes tea", "Bo Berg|bo@x.org||", "Cy Lund|cy@work.org||"};
        // No full name column exists, so Ann's name is joined from first, middle and last name,
        // without a double blank where the middle one is empty. Dee has just a first name among
        // the parts, and the fuller "File As" value is expected. The label "* myContacts", shared
        // by everyone, must not act as a group.
        QTest::newRow("Google, 2020 layout")
            << QByteArray(
                   "First Name,Middle Name,Last Name,Phonetic First Name,Name Prefix,Name Suffix,Nickname,"
                   "File As,Organization Name,Birthday,Notes,Labels,E-mail 1 - Label,E-mail 1 - Value,"
                   "Phone 1 - Label,Phone 1 - Value\r\n"
                   "Ann,Maria,Berg,,,,,,Acme,,,* myContacts,* Home,ann@x.org,Mobile,+46 70 000\r\n"
                   "Bo,,Berg,,,,,,,,Size M,* myContacts,Work,bo@x.org,,\r\n"
                   "Dee,,,,,,,Dee Doe,,,,* myContacts,,dee@x.org,,\r\n")
            << QStringList{"Ann Maria Berg|ann@x.org||", "Bo Berg|bo@x.org||Size M", "Dee Doe|dee@x.org||"};
        // Several titles contain "Address" or "E-mail" without holding an address for the import,
        // such as the PO box, the type and the display name. Jon's first address is empty, so the
        // second one is used.
        QTest::newRow("Outlook, Windows-1252")
            << QByteArray("\"Title\",\"First Name\",\"Middle Name\",\"Last Name\",\"Suffix\",\"Company\","
                          "\"Business Street\",\"Business Address PO Box\",\"Categories\",\"E-mail Address\","
                          "\"E-mail Type\",\"E-mail Display Name\",\"E-mail 2 Address\",\"E-mail 2 Type\","
                          "\"Notes\"\r\n"
                          "\"\",\"Ren\xE9"
                          "e\",\"\",\"M\xFCller\",\"\",\"Acme\",\"Main St 1\",\"PO 12\",\"Family\","
                          "\"renee@x.org\",\"SMTP\",\"Ren\xE9"
                          "e M\xFCller (renee@x.org)\",\"\",\"\",\"\"\r\n"
                          "\"\",\"Jon\",\"\",\"Smith\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"jon@y.org\","
                          "\"SMTP\",\"Books\"\r\n")
            << QStringList{QStringLiteral("Renée Müller|renee@x.org||"), "Jon Smith|jon@y.org||Books"};
        // Shared by the comma and the tab row below. Bo has no primary address, and his notes run
        // over a line end inside quotes.
        const QByteArray thunderbird =
            "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,"
            "Home Address,Work Address,Organization,Custom 1,Notes\n"
            "Ann,Berg,\"Berg, Ann (home)\",annie,ann@x.org,ann@work.org,,555,Road 1,Road 2,Acme,,\n"
            "Bo,Lund,Bo Lund,,,bo@work.org,,,,,,,\"Wants\nsocks\"\n";
        // The display name is taken as it stands, including its comma and "(home)", in preference
        // to the first and last name columns.
        QTest::newRow("Thunderbird, comma")
            << thunderbird
            << QStringList{"Berg, Ann (home)|ann@x.org||", "Bo Lund|bo@work.org||Wants\nsocks"};
        // The quoted name is replaced first because the second replacement changes every comma,
        // also those inside quotes. In the other order the name would contain a tab. The copy is
        // needed since replace changes the array it is called on.
        QTest::newRow("Thunderbird, tab")
            << QByteArray(thunderbird).replace("\"Berg, Ann (home)\"", "Berg Ann").replace(',', '\t')
            << QStringList{"Berg Ann|ann@x.org||", "Bo Lund|bo@work.org||Wants\nsocks"};
        // Ben gets 1 from the household and 3 from the exclusions cell, which names Cleo on a
        // later row, so names can be resolved only once the later rows are known. Cleo gets
        // nothing back: an exclusion goes one way, a household both ways. Dirk shares the surname
        // Berg but has no household, so he is in no group.
        QTest::newRow("LibreOffice, semicolon, German titles")
            << QByteArray("Vorname;Nachname;E-Mail-Adresse;Haushalt;Wunschzettel;Ausschl\xC3\xBC"
                          "sse\n"
                          "Anna;Berg;anna@x.de;Berg;Buch;\n"
                          "Ben;Berg;ben@x.de;Berg;;Cleo Wolf\n"
                          "Cleo;Wolf;cleo@x.de;;;\n"
                          "Dirk;Berg;dirk@x.de;;;\n")
            << QStringList{"Anna Berg|anna@x.de|2|Buch", "Ben Berg|ben@x.de|1,3|", "Cleo Wolf|cleo@x.de||",
                           "Dirk Berg|dirk@x.de||"};
        // "Nom" beside "Prénom" has to be read as the surname, not the full name. The household
        // "Roy" joins the first two rows only, although all four share that surname.
        QTest::newRow("French titles, Nom beside Prénom")
            << QByteArray("Pr\xC3\xA9nom;Nom;Courriel;Foyer;Id\xC3\xA9"
                          "es cadeaux\n"
                          "Luc;Roy;luc@x.fr;Roy;Vin\nEve;Roy;eve@x.fr;Roy;\nNoe;Roy;noe@x.fr;;\nIsa;Roy;isa@"
                          "x.fr;;\n")
            << QStringList{"Luc Roy|luc@x.fr|2|Vin", "Eve Roy|eve@x.fr|1|", "Noe Roy|noe@x.fr||",
                           "Isa Roy|isa@x.fr||"};
        // "Nombre" has no surname column beside it, so it holds the whole name. Leo and Mar bring
        // the list to four, because a household of two among two people would be refused as more
        // than half.
        QTest::newRow("Spanish titles")
            << QByteArray("Nombre;Correo electr\xC3\xB3nico;Hogar\nAna Ruiz;ana@x.es;Casa\n"
                          "Pia;pia@x.es;Casa\nLeo;leo@x.es;\nMar;mar@x.es;\n")
            << QStringList{"Ana Ruiz|ana@x.es|2|", "Pia|pia@x.es|1|", "Leo|leo@x.es||", "Mar|mar@x.es||"};
        // The particle "van" goes between first and last name, although its column is neither.
        QTest::newRow("Dutch") << QByteArray("Voornaam,Tussenvoegsel,Achternaam,E-mailadres,Verlanglijst\n"
                                             "Jan,van,Dijk,jan@x.nl,Fiets\n")
                               << QStringList{"Jan van Dijk|jan@x.nl||Fiets"};
        // "Nome" is the first name here because "Cognome" stands beside it. The household column
        // is recognised but empty, so the shared surname gives no exclusions; Ugo's 1 comes from
        // the exclusions cell alone.
        QTest::newRow("Italian") << QByteArray(
                                        "Nome;Cognome;Indirizzo posta elettronica;Famiglia;Esclusioni\n"
                                        "Lia;Neri;lia@x.it;;\nUgo;Neri;ugo@x.it;;Lia Neri\n")
                                 << QStringList{"Lia Neri|lia@x.it||", "Ugo Neri|ugo@x.it|1|"};
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("Excel Unicode Text")
            << QByteArray(utf16.encode(
                   QStringLiteral("Name\tE-mail\tHousehold\r\n李雷\tli@x.org\tLi\r\n"
                                  "韩梅梅\than@x.org\tLi\r\nAnn\tann@x.org\t\r\nBo\tbo@x.org\t\r\n")))
            << QStringList{QStringLiteral("李雷|li@x.org|2|"), QStringLiteral("韩梅梅|han@x.org|1|"),
                           "Ann|ann@x.org||", "Bo|bo@x.org||"};
        // The display name already has the family name first and is used unchanged, so the setting
        // for names made from parts, false in this test, does not reorder it.
        QTest::newRow("Thunderbird, Shift-JIS")
            << shiftJis(QStringLiteral("First Name,Last Name,Display Name,Nickname,Primary Email,Notes\r\n"
                                       "太郎,山田,山田 太郎,,taro@x.jp,本が好きです\r\n花子,佐藤,佐藤 "
                                       "花子,,hanako@x.jp,お茶とお菓子\r\n"
                                       "一郎,鈴木,鈴木 一郎,,ichiro@x.jp,\r\n"))
            << QStringList{QStringLiteral("山田 太郎|taro@x.jp||本が好きです"),
                           QStringLiteral("佐藤 花子|hanako@x.jp||お茶とお菓子"),
                           QStringLiteral("鈴木 一郎|ichiro@x.jp||")};
        // The number 42 arrives as text in the notes. "Team A" in the group column has a single
        // member and so gives no exclusions.
        QTest::newRow("Excel .xlsx") << xlsxFile()
                                     << QStringList{"Ann Berg|ann@x.org||42",
                                                    QStringLiteral("Bo Ås|bo@x.org||")};
        // Anna and Ben share "Nord" and exclude each other, two out of four participants. The two
        // spaces in Anna's name survive, as trimming affects the ends of a cell and not its
        // inside.
        QTest::newRow("LibreOffice .ods")
            << odsFile()
            << QStringList{QStringLiteral("Anna  Müller|anna@x.de|2|Nord"), "Ben|ben@x.de|1|Buch\nTee",
                           "Cleo|cleo@x.de||7", "Dora|dora@x.de||"};
        // The "item1." prefix before EMAIL must not hide the address. Ann's card has two addresses
        // but gives one participant, with the preferred address that is listed first.
        QTest::newRow("Apple Contacts vCard")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//macOS 13.0//EN\r\nN:Berg;Ann;;;\r\n"
                   "FN:Ann Berg\r\nitem1.EMAIL;type=INTERNET;type=HOME;type=pref:ann@x.org\r\n"
                   "item1.X-ABLabel:_$!<Home>!$_\r\nEMAIL;type=INTERNET;type=WORK:ann@work.org\r\nEND:"
                   "VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lund;Bo;;;\r\nFN:Bo Lund\r\n"
                   "EMAIL;type=INTERNET;type=WORK:bo@x.org\r\nEND:VCARD\r\n")
            << QStringList{"Ann Berg|ann@x.org||", "Bo Lund|bo@x.org||"};
        // Bytes that are neither a table nor a zip go through the address list, where the leading
        // "To:" is dropped instead of becoming part of the first name.
        QTest::newRow("To: line") << QByteArray(
                                         "To: Ann Berg <ann@example.org>, Giorgos P <giorgos@example.gr>")
                                  << QStringList{"Ann Berg|ann@example.org||",
                                                 "Giorgos P|giorgos@example.gr||"};
    }
    void layouts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        Roster roster;
        // The order of names is set before the bytes because expected names such as "Anna Berg"
        // are built from parts with the first name in front.
        TableImport import(roster);
        import.setFamilyNameFirst(false);
        import.setBytes(bytes);
        // Each layout must be accepted without any choice made by the test, so a household in a
        // new row has to stay within half of its participants.
        QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster), expected);
    }

    // Names from their parts follow the order the language writes them in.
    void familyNameFirst() {
        Roster roster;
        TableImport import(roster);
        import.setFamilyNameFirst(true);
        import.setText(
            QStringLiteral("First Name,Last Name,E-mail Address\n太郎,山田,taro@x.jp\nKen,,ken@x.jp\n"));
        QCOMPARE(import.entries()[0].name, QStringLiteral("山田 太郎"));
        // A missing family name must not leave a blank in front of the first name.
        QCOMPARE(import.entries()[1].name, QStringLiteral("Ken"));
        import.setFamilyNameFirst(false);
        // Changing the order rebuilds the names of entries already loaded; the text is not set a
        // second time.
        QCOMPARE(import.entries()[0].name, QStringLiteral("太郎 山田"));
    }

    // Pasted or read address lists: one participant per address, the local part standing in for a
    // missing name and flagged; anything else in the text makes it a table.
    void addressLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // "name|email|flagged"; empty when not an address list
        // Commas, semicolons and line ends all separate addresses, and the comma before a line end
        // gives no empty entry. Quoted names keep their comma and lose the backslashes before
        // inner quotes. The bare address has no name, so its local part "cy" is used and flagged
        // with 1.
        QTest::newRow("display names, quoted comma, bare, semicolons and lines")
            << QStringLiteral(
                   "\"Berg, Ann\" <ann@x.org>; Bo Lund<bo@x.org>\ncy@x.org,\r\n\"Di \\\"D\\\" O\" <di@x.org>")
            << QStringList{"Berg, Ann|ann@x.org|0", "Bo Lund|bo@x.org|0", "cy|cy@x.org|1",
                           "Di \"D\" O|di@x.org|0"};
        // "An:" and "Cc:" are dropped as header labels. The comment in brackets is not taken as a
        // name, so both names come from the local parts and are flagged.
        QTest::newRow("headers and comments") << QStringLiteral("An: ann@x.org (Ann at home)\nCc: <bo@x.org>")
                                              << QStringList{"ann|ann@x.org|1", "bo|bo@x.org|1"};
        // "Ann" between separators is not an address, and one such piece is enough to refuse the
        // whole text as an address list.
        QTest::newRow("a table is no address list") << QStringLiteral("Ann,ann@x.org") << QStringList{};
        // Without quotes the comma splits the name, and "Berg" is left as a piece without an
        // address.
        QTest::newRow("unquoted comma in a name") << QStringLiteral("Berg, Ann <ann@x.org>") << QStringList{};
        // Text made of separators alone gives no value at all, not an empty list.
        QTest::newRow("blank") << QStringLiteral(" \n;") << QStringList{};
    }
    void addressLists() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const auto addresses = AddressList::parse(text);
        QCOMPARE(addresses.has_value(), !expected.isEmpty());
        QStringList found;
        // value_or returns a list by value, and the range-for keeps that temporary alive for the
        // whole loop, so the reference to each address stays valid.
        for (const AddressList::Address& address : addresses.value_or(QList<AddressList::Address>{}))
            found.append(
                QStringLiteral("%1|%2|%3").arg(address.name, address.email).arg(address.nameFromAddress));
        QCOMPARE(found, expected);
    }

    void namesFromAddressesAreFlaggedUntilCorrected() {
        Roster roster;
        TableImport import(roster);
        import.setText(QStringLiteral("ann.berg@x.org, Bo <bo@x.org>"));
        QVERIFY(import.entries()[0].checkName);
        QCOMPARE(import.entries()[0].reason, QStringLiteral("Name made from the address: please check it"));
        // The flag is a request to check the name, not an error: the row is still included and
        // would be added as it is.
        QVERIFY(import.entries()[0].included);
        QVERIFY(!import.entries()[1].checkName);
        import.setValue(0, TableImport::Field::Name, QStringLiteral("Ann Berg"));
        // Setting the name by hand clears both the flag and its reason, since the name no longer
        // comes from the address.
        QVERIFY(!import.entries()[0].checkName);
        QVERIFY(import.entries()[0].reason.isEmpty());
    }

    // The encoding found is told, and rows with characters it could not read are counted.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<int>("unreadable");
        QTest::newRow("UTF-8") << QByteArray("Name,Email\nZo\xC3\xAB,zoe@x.org\n") << QByteArray("UTF-8")
                               << 0;
        // The byte EB followed by a comma cannot be UTF-8, and one such letter is enough here to
        // settle on Windows-1252.
        QTest::newRow("Windows-1252")
            << QByteArray("Name,Email\nZo\xEB,zoe@x.org\n") << QByteArray("windows-1252") << 0;
        QTest::newRow("Shift-JIS")
            << shiftJis(QStringLiteral(
                   "名前,メール\n山田 太郎,taro@x.jp\n佐藤 花子,hanako@x.jp\n鈴木 一郎,ichiro@x.jp\n"))
            << QByteArray("SHIFT_JIS") << 0;
        // The mark decides the encoding even though the byte FF never occurs in UTF-8. The row
        // with it counts as unreadable, while the file is not read again in another encoding.
        QTest::newRow("UTF-8 mark, a byte no UTF-8 has")
            << QByteArray("\xEF\xBB\xBFName,Email\nA\xFF,a@x.org\nBo,bo@x.org\n") << QByteArray("UTF-8") << 1;
        // These bytes are letters in Windows-1252 as well, so no decoding error tells the two
        // apart. Four full names supply enough text to make the choice.
        QTest::newRow("Windows-1251, enough to tell")
            << QByteArray("Name,Email\n\xC0\xED\xED\xE0 \xCF\xE5\xF2\xF0\xEE\xE2\xE0,anna@x.ru\n"
                          "\xC1\xEE\xF0\xE8\xF1 \xC8\xE2\xE0\xED\xEE\xE2,boris@x.ru\n"
                          "\xD1\xE2\xE5\xF2\xEB\xE0\xED\xE0 \xD1\xEC\xE8\xF0\xED\xEE\xE2\xE0,sveta@x.ru\n"
                          "\xC4\xEC\xE8\xF2\xF0\xE8\xE9 \xCA\xEE\xE7\xEB\xEE\xE2,dima@x.ru\n")
            << QByteArray("windows-1251") << 0;
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, encoding);
        QFETCH(int, unreadable);
        Roster roster;
        TableImport import(roster);
        import.setBytes(bytes);
        // Encoding names are compared without regard to case, so the spelling a converter reports
        // does not matter.
        QCOMPARE(import.encoding().toUpper(), encoding.toUpper());
        QCOMPARE(import.unreadableCount(), unreadable);
        QVERIFY(import.includedCount() > 0);
    }

    // Zip files that are no readable spreadsheet give a reason and no rows; a part that would unpack
    // beyond the cap is not unpacked.
    void spreadsheetsThatCannotBeRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // One byte above the cap is the smallest part that has to be refused. The expected message
        // names the cap, so the two must change together.
        QTest::newRow("zip bomb") << zipOf({{"content.xml",
                                             QByteArray(SpreadsheetReader::MaxPartBytes + 1, ' ')}})
                                  << QStringLiteral("The spreadsheet unpacks to more than 64 MB.");
        QTest::newRow("other zip") << zipOf({{"readme.txt", "hello"}})
                                   << QStringLiteral(
                                          "The zip file holds no spreadsheet: save the sheet as CSV.");
        // The first 300 bytes still begin like a zip file, but the directory at the end of the
        // archive is gone, so it cannot be opened.
        QTest::newRow("cut short") << xlsxFile().left(300)
                                   << QStringLiteral("The zip file could not be opened.");
        // The part a spreadsheet needs is present but has no table in it, which gives a different
        // message from a zip without such a part.
        QTest::newRow("empty sheet")
            << zipOf({{"content.xml", "<office:document-content "
                                      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>"}})
            << QStringLiteral("The sheet is empty.");
    }
    void spreadsheetsThatCannotBeRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // Shows that each sample is recognised as a zip first, so the error compared below comes
        // from reading the spreadsheet and not from treating the bytes as text.
        QVERIFY(SpreadsheetReader::isZip(bytes));
        const TableImport::FileText file = TableImport::fileText(bytes);
        QCOMPARE(file.error, error);
        // A failure must leave the text empty, so that no half-read sheet can be imported beside
        // the error.
        QVERIFY(file.text.isEmpty());
    }

    // Each row left out says what is wrong with it.
    void reasons_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty name") << QStringLiteral(",ann@x.org") << QStringLiteral("The name is empty");
        QTest::newRow("no address") << QStringLiteral("Ann,") << QStringLiteral("no e-mail address");
        // The quotes keep both addresses in one cell. They are reported as two, and neither is
        // picked.
        QTest::newRow("two addresses") << QStringLiteral("Ann,\"ann@x.org, ann@y.org\"")
                                       << QStringLiteral("Two e-mail addresses in one cell");
        QTest::newRow("mistyped address")
            << QStringLiteral("Ann,ann-x.org") << QStringLiteral("Invalid Email Address Entry");
    }
    void reasons() {
        QFETCH(QString, row);
        QFETCH(QString, reason);
        Roster roster;
        TableImport import(roster);
        import.setText(QStringLiteral("Name,Email\n") + row + QStringLiteral("\nBo,bo@x.org\n"));
        // The header is not an entry, and the faulty row stays in the list beside the good one so
        // that its reason can be shown.
        QCOMPARE(import.entries().size(), 2);
        QCOMPARE(import.entries()[0].status, TableImport::Status::Invalid);
        QCOMPARE(import.entries()[0].reason, reason);
        QVERIFY(!import.entries()[0].included);
    }

    void reasonsAndCorrections() {
        Roster roster;
        TableImport import(roster);
        import.setText(QStringLiteral("Name,Email\nAnn,ann-x.org\nAnn,ann@x.org\n"));
        // While the first address is faulty, the second row has nothing to repeat. Its status is
        // looked at after the correction.
        QCOMPARE(import.entries()[0].status, TableImport::Status::Invalid);
        QCOMPARE(import.entries()[0].reason, QStringLiteral("Invalid Email Address Entry"));
        import.setIncluded(0, true); // an invalid row cannot be taken as it is
        QVERIFY(!import.entries()[0].included);
        import.setValue(0, TableImport::Field::Email, QStringLiteral("ann@x.org"));
        QCOMPARE(import.entries()[0].status, TableImport::Status::Ok);
        // Correcting one row reassesses the others: row 1 was not touched, but now has the same
        // name and address as row 0 and becomes a repeat.
        QCOMPARE(import.entries()[1].status, TableImport::Status::Repeated);
        import.setIncluded(1, true); // the organiser wants both rows
        // Unlike an invalid row, a repeated one can be included by hand, and then both are added.
        QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
        QCOMPARE(rosterRows(roster), (QStringList{"Ann|ann@x.org||", "Ann|ann@x.org||"}));
    }

    void householdJoinsPeopleAlreadyOnTheList() {
        Roster roster;
        roster.addParticipant({}, QStringLiteral("P1"), QStringLiteral("p1@x.org"), {}, false);
        // P2 already excludes 1, so the result "1,4" shows that the household adds to existing
        // exclusions instead of replacing them.
        roster.addParticipant(QStringLiteral("1"), QStringLiteral("P2"), QStringLiteral("p2@x.org"), {},
                              false);
        roster.addParticipant({}, QStringLiteral("P3"), QStringLiteral("p3@x.org"), {}, false);
        TableImport import(roster);
        import.setText(
            QStringLiteral("Name,Email,Family\nP2,p2@x.org,Fam\nNew,new@x.org,Fam\nP3,p3@x.org,\n"));
        // P2 and P3 are matched with the roster and left out by default, so New is the one row
        // that will be added.
        QCOMPARE(import.entries()[0].status, TableImport::Status::OnRoster);
        QCOMPARE(import.entries()[0].reason, QStringLiteral("Already on the participant list"));
        QCOMPARE(import.includedCount(), 1);
        QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
        // New becomes number 4. P2's own row is not included, yet its household still counts: P2
        // gains 4 and New gets 2. P3 has no household and is unchanged.
        QCOMPARE(rosterRows(roster),
                 (QStringList{"P1|p1@x.org||", "P2|p2@x.org|1,4|", "P3|p3@x.org||", "New|new@x.org|2|"}));
    }

    void tooManyChangesNothing() {
        Roster roster;
        // Fills the roster to one place below its limit, so that two further rows are one too
        // many.
        QList<NewParticipant> people(Roster::MaxParticipants - 1,
                                     {QString(), QStringLiteral("P"), QStringLiteral("p@x.org"), {}});
        QCOMPARE(roster.appendParticipants(people), Roster::MaxParticipants - 1);
        // Clears the flag set by filling the roster, so that the check below tells about the
        // import alone.
        roster.setModified(false);
        TableImport import(roster);
        import.setText(QStringLiteral("A,aa@x.org,H\nB,bb@x.org,H\n"));
        // The import is all or nothing: one place is free, but neither of the two rows may be
        // added.
        QCOMPARE(import.apply(roster), TableImport::Outcome::TooMany);
        QCOMPARE(roster.participantCount(), Roster::MaxParticipants - 1);
        QVERIFY(!roster.isModified());
        QVERIFY(roster.text(0, Roster::ExclusionColumn).isEmpty());
    }

    // A household of more than half the participants the roster would have cannot be drawn: it is
    // refused with its size before any list is built, and the roster stays as it was.
    void householdAboveHalfTheRoster_data() {
        QTest::addColumn<int>("onRoster");  // participants already on the roster, none in the household
        QTest::addColumn<int>("household"); // table rows in household "Berg"
        QTest::addColumn<int>("others");    // table rows without a household
        QTest::addColumn<bool>("refused");
        // Twice the household is compared with the total: 2 × 3 = 6 is more than 5, so it is
        // refused, while 2 × 2 = 4 in the next row equals the total and is allowed.
        QTest::newRow("three of five") << 0 << 3 << 2 << true;
        QTest::newRow("two of four") << 0 << 2 << 2 << false;
        QTest::newRow("one table of one household") << 0 << 4 << 0 << true;
        // People already on the roster count towards the total: 3 of 3 + 3 is exactly half and
        // passes, while 4 of 3 + 4 does not.
        QTest::newRow("three of six with the roster") << 3 << 3 << 0 << false;
        QTest::newRow("four of seven with the roster") << 3 << 4 << 0 << true;
        // Building the exclusions for this household would mean 10000 lists of 9999 numbers, close
        // to a hundred million, so the refusal has to come before that work.
        QTest::newRow("ten thousand of ten thousand and one") << 0 << 10000 << 1 << true;
    }
    void householdAboveHalfTheRoster() {
        QFETCH(int, onRoster);
        QFETCH(int, household);
        QFETCH(int, others);
        QFETCH(bool, refused);
        Roster roster;
        // The "R" names and addresses differ from the "P" ones in the table, so no table row
        // counts as already on the roster.
        for (int i = 1; i <= onRoster; ++i)
            roster.addParticipant({}, QStringLiteral("R%1").arg(i), QStringLiteral("r%1@x.org").arg(i), {},
                                  false);
        roster.setModified(false);
        const QStringList before = rosterRows(roster);
        QString text = QStringLiteral("Name,Email,Household\n");
        // The first rows belong to the household and the rest get an empty cell. Both branches
        // have the same type, as the conditional needs.
        for (int i = 1; i <= household + others; ++i)
            text += QStringLiteral("P%1,p%1@x.org,%2\n")
                        .arg(i)
                        .arg(i <= household ? QLatin1String("Berg") : QLatin1String());
        TableImport import(roster);
        import.setText(text);
        QCOMPARE(import.includedCount(), household + others);
        const int participants = onRoster + household + others;
        if (!refused) {
            QCOMPARE(import.apply(roster), TableImport::Outcome::Added);
            QCOMPARE(roster.participantCount(), participants);
            // The first added person is at row onRoster with number onRoster + 1, so the other
            // members start at onRoster + 2. With 3 on the roster and a household of 3 the text is
            // "5,6". Accepted cases have a household of 2 or 3; a larger one would need a longer
            // expected list.
            QCOMPARE(roster.text(onRoster, Roster::ExclusionColumn),
                     household == 2 ? QString::number(onRoster + 2)
                                    : QStringLiteral("%1,%2").arg(onRoster + 2).arg(onRoster + 3));
            return;
        }
        QCOMPARE(import.apply(roster), TableImport::Outcome::GroupTooLarge);
        // A refusal leaves the roster as it was: same rows, and no mark of a change.
        QCOMPARE(rosterRows(roster), before);
        QVERIFY(!roster.isModified());
        QCOMPARE(import.largeGroup().name, QStringLiteral("Berg"));
        QCOMPARE(import.largeGroup().members, household);
        QCOMPARE(import.largeGroup().participants, participants);
        // %L1 and %L2 write the numbers with the separators of the default locale, so the expected
        // text is built the same way instead of spelling out 10000.
        QCOMPARE(TableImport::largeGroupText(import.largeGroup()),
                 QStringLiteral("The household or group \"Berg\" has %L1 members, more than half of the %L2 "
                                "participants, so no drawing could keep them from drawing one another. "
                                "Nothing was added.")
                     .arg(household)
                     .arg(participants));
    }

    void exportReimportsTheSameList() {
        Roster roster;
        roster.addParticipant({}, QStringLiteral("Zoë Ångström"), QStringLiteral("zoe@x.org"),
                              QStringLiteral("Tea, not coffee\nsize M"), false);
        // Name and exclusions are chosen to be hard to write: a semicolon in the name, and two
        // excluded people, one of them with non-Latin letters.
        roster.addParticipant(QStringLiteral("1,3"), QStringLiteral("Berg; Ann"), QStringLiteral("ann@x.org"),
                              {}, false);
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("李雷"), QStringLiteral("li@x.org"), {},
                              false);
        // Gives participant 1 a receiver, so that the check for "Secret Santa For" below shows the
        // export keeps the drawing to itself.
        roster.setReceiverRow(0, 1);
        const QByteArray csv = ListExport::csv(roster);
        // The byte-order mark comes first so that readers can tell the text is UTF-8, and each
        // cell, titles included, is quoted.
        QVERIFY(csv.startsWith(
            "\xEF\xBB\xBF\"Participant Name\",\"Email Address\",\"Notes\",\"Exclusions\"\r\n"));
        QVERIFY(!csv.contains("Secret Santa For"));
        QVERIFY(csv.contains("\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\",\"zoe@x.org\""));
        // Exclusions are written as names, one per line inside a single quoted cell: the numbers 1
        // and 3 become two names with a newline between them.
        QVERIFY(csv.contains("\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n\xE6\x9D\x8E\xE9\x9B\xB7\"\r\n"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("list.csv"));
        RecordingPrompt prompt;
        RecordingFileChooser files;
        // The path the chooser will answer with has to be set before the export asks for it.
        files.answers = {path};
        QVERIFY(ListExport(roster, prompt, files).exportCsv());
        QCOMPARE(files.requests.front().mode, FileRequest::Mode::Save);
        QCOMPARE(files.requests.front().folder, DataFolder::documentsFolder());
        // A successful export shows no message.
        QVERIFY(prompt.messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        Roster again;
        TableImport import(again);
        import.setBytes(file.readAll());
        QVERIFY(import.hasHeader());
        // Columns count from 0, so 3 is the fourth title, "Exclusions".
        QCOMPARE(import.columnOf(TableImport::Field::Exclusions), 3);
        QCOMPARE(import.apply(again), TableImport::Outcome::Added);
        // Equal rows show that the excluded names were turned back into the same numbers, and that
        // the semicolon, the comma and the line break survived.
        QCOMPARE(rosterRows(again), rosterRows(roster));
    }

    // Cells a spreadsheet would run as formulas are written as text, and read back as they were.
    void formulaCellsAreExportedAsTextAndReadBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QByteArray>("exported"); // the participant's line as written
        QTest::addColumn<QString>("notesBack");   // the import trims blanks around notes
        // The exporter puts an apostrophe before the leading sign and the import takes it off
        // again, so the name comes back as it was.
        QTest::newRow("link") << QStringLiteral("=HYPERLINK(http://x.example/,Click)")
                              << QStringLiteral("=1+2")
                              << QByteArray(
                                     "\"'=HYPERLINK(http://x.example/,Click)\",\"jo@x.org\",\"'=1+2\",\"Cy\"")
                              << QStringLiteral("=1+2");
        QTest::newRow("plus") << QStringLiteral("+Ann") << QStringLiteral("+44 20 7946 0000")
                              << QByteArray("\"'+Ann\",\"jo@x.org\",\"'+44 20 7946 0000\",\"Cy\"")
                              << QStringLiteral("+44 20 7946 0000");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("-")
                               << QByteArray("\"'-2+3\",\"jo@x.org\",\"'-\",\"Cy\"") << QStringLiteral("-");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("@home")
                            << QByteArray("\"'@SUM(A1)\",\"jo@x.org\",\"'@home\",\"Cy\"")
                            << QStringLiteral("@home");
        // The apostrophe goes before the tab. On import it is removed first and the tab is then
        // trimmed as a blank, which leaves "=cmd".
        QTest::newRow("tab") << QStringLiteral("Bo") << QStringLiteral("\t=cmd")
                             << QByteArray("\"Bo\",\"jo@x.org\",\"'\t=cmd\",\"Cy\"")
                             << QStringLiteral("=cmd");
        QTest::newRow("carriage return")
            << QStringLiteral("Bo") << QStringLiteral("\r=1")
            << QByteArray("\"Bo\",\"jo@x.org\",\"'\r=1\",\"Cy\"") << QStringLiteral("=1");
        // Text that already has apostrophes before a sign gets one more. The import removes a
        // single one, so "'=x" is written as "''=x" and comes back as "'=x"; without the extra one
        // it would return as "=x".
        QTest::newRow("apostrophe before a formula")
            << QStringLiteral("'=x") << QStringLiteral("''-y")
            << QByteArray("\"''=x\",\"jo@x.org\",\"'''-y\",\"Cy\"") << QStringLiteral("''-y");
        // No sign follows the apostrophes, so the export adds none and the import must not remove
        // any.
        QTest::newRow("apostrophes alone stay")
            << QStringLiteral("'Tis Ann") << QStringLiteral("'quoted'")
            << QByteArray("\"'Tis Ann\",\"jo@x.org\",\"'quoted'\",\"Cy\"") << QStringLiteral("'quoted'");
        // Only a sign at the start of a cell matters; one later in the text is left alone.
        QTest::newRow("formula sign later on")
            << QStringLiteral("Ann=Bo") << QStringLiteral("a-b")
            << QByteArray("\"Ann=Bo\",\"jo@x.org\",\"a-b\",\"Cy\"") << QStringLiteral("a-b");
    }
    void formulaCellsAreExportedAsTextAndReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, notes);
        QFETCH(QByteArray, exported);
        QFETCH(QString, notesBack);
        Roster roster;
        // Cy excludes number 2, the participant added next, so the name under test is also written
        // to an exclusions cell and has to be protected there too.
        roster.addParticipant(QStringLiteral("2"), QStringLiteral("Cy"), QStringLiteral("cy@x.org"), {},
                              false);
        roster.addParticipant(QStringLiteral("1"), name, QStringLiteral("jo@x.org"), notes, false);
        const QByteArray csv = ListExport::csv(roster);
        // The line ends on both sides make this match the complete line, not a part of one.
        QVERIFY2(csv.contains("\r\n" + exported + "\r\n"), csv.constData());
        // No cell of the file starts a formula, not even the exclusions naming that participant.
        for (const QStringList& record : TableReader::parse(TableReader::decode(csv), QLatin1Char(',')))
            for (const QString& cell : record)
                QVERIFY2(cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.front()),
                         qPrintable(cell));

        Roster again;
        TableImport import(again);
        import.setBytes(csv);
        QCOMPARE(import.apply(again), TableImport::Outcome::Added);
        // The import trims the notes, so the original is set to the trimmed form before the
        // rosters are compared. Row 1 is the second participant.
        roster.setText(1, Roster::NotesColumn, notesBack);
        QCOMPARE(rosterRows(again), rosterRows(roster));
    }

    void readerHandlesQuotesAcrossLines() {
        // Four quotes in a row are a quoted cell holding one quote. The line end inside quotes
        // stays exactly as CR LF, and the blank line between the records gives no record.
        const QList<QStringList> records =
            TableReader::parse(u"a,\"b\r\nc\",\"\"\"\"\r\n\r\n\"d\"\"e\",f", QLatin1Char(','));
        QCOMPARE(records, (QList<QStringList>{{"a", "b\r\nc", "\""}, {"d\"e", "f"}}));
        // Each line has one comma and one tab, so counting alone cannot decide; the tab has to
        // win, or the names would be split.
        QCOMPARE(TableReader::detectDelimiter(u"Smith, John\tjs@x.org\nDoe, Jane\tjd@x.org"),
                 QLatin1Char('\t'));
        // Semicolons occur twice on both lines, the comma once and on one line only.
        QCOMPARE(TableReader::detectDelimiter(u"a;b, c;d\ne;f;g"), QLatin1Char(';'));
    }
};

// A core application is enough because nothing here opens a window. The moc file is included after
// the class because Q_OBJECT is used in a .cpp file and the generated code needs the full class
// definition.
KRNG_TEST_MAIN(TestTableImport, QCoreApplication)
#include "tst_tableimport.moc"
