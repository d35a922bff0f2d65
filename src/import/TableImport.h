#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QUndoStack;
class Roster;

// Participants taken from a table (a spreadsheet file or pasted text): the table as read, which column
// holds what, and for every row what would be added and why not. Rows are checked like manual entries;
// people already on the roster or earlier in the table are flagged and left out unless included again.
// Members of one household or group may not draw one another, as with a group exclusion; an exclusions
// column (names, one per line, as the export writes it) restores individual exclusions.
class TableImport {
public:
    enum class Field { Ignore, Name, Email, Notes, Group, Exclusions };
    enum class Status { Ok, Invalid, OnRoster, Repeated };
    enum class Outcome { Added, NothingToAdd, TooMany, GroupTooLarge };

    // A text read as a table, before anything is checked against the roster.
    struct Table {
        QString text;
        QChar delimiter = QLatin1Char(',');
        QList<QStringList> records;
        bool hasHeader = false;
        // Records of a mail-style address list whose name is the address's local part.
        QSet<int> namesFromAddresses;
    };
    // Far more than any real table of participants.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    struct Entry {
        QString name;
        QString email;
        QString notes;
        QString group;
        QStringList excludes;
        Status status = Status::Ok;
        QString reason;
        bool included = false;
        bool checkName = false; // the name was made from the address: the organiser should look at it
        int rosterRow = -1;     // the row on the roster this person already has, when flagged
        int firstEntry = -1;    // the earlier entry of the same person, when repeated
    };

    // An import is one step on `undo` when one is given.
    explicit TableImport(const Roster& roster, QUndoStack* undo = nullptr);

    // A file's contents as text: the first sheet of an .ods or .xlsx file and the contacts of a vCard file
    // as tab-separated values, any other file in `encoding` (the one detected when none is given).
    struct FileText {
        QString text;
        QByteArray encoding; // empty for spreadsheets and vCards
        QString error;       // why the file gives no text
    };
    static FileText fileText(const QByteArray& bytes, const QByteArray& encoding = {});
    // Reads a file's bytes as fileText() gives them.
    void setBytes(const QByteArray& bytes);
    // The encoding the last bytes were read in (empty for text given as text).
    const QByteArray& encoding() const { return m_encoding; }
    // Reads the text with the delimiter and header row it seems to have, and guesses the columns. A
    // mail-style address list ("Ann Berg <ann@example.org>, ...") gives a name and an address per person.
    void setText(const QString& text);
    // The reading part of setText, which needs no roster and may run on another thread; `progress`
    // hears of the position reached and may stop the reading (the table is then empty).
    static Table read(const QString& text, const std::function<bool(qsizetype position)>& progress = {});
    // Takes a table read by read() and guesses the columns.
    void setTable(Table table);
    const QString& text() const { return m_text; }
    QChar delimiter() const { return m_delimiter; }
    void setDelimiter(QChar delimiter);
    bool hasHeader() const { return m_hasHeader; }
    void setHasHeader(bool header);

    int columnCount() const { return m_columnCount; }
    // Whether names assembled from given, middle and family names put the family name first.
    void setFamilyNameFirst(bool first);
    // The first record's texts when it is a header, else "Column 1", "Column 2", ...
    QString columnTitle(int column) const;
    Field field(int column) const { return m_fields.value(column, Field::Ignore); }
    // Assigns a column; a field other than Ignore moves off any column that had it.
    void setField(int column, Field field);
    int columnOf(Field field) const;

    const QList<Entry>& entries() const { return m_entries; }
    // A correction typed into the preview: the text of the field's column in that entry's record.
    void setValue(int entry, Field field, const QString& value);
    // Includes a flagged entry after all, or leaves out a valid one; invalid entries stay out.
    void setIncluded(int entry, bool included);
    int includedCount() const;
    // How many included entries hold a character the encoding could not read (U+FFFD).
    int unreadableCount() const;

    // Adds the included entries in one change of the roster, with their exclusions. More than the roster
    // can hold is refused before anything changes, and so is a household or group of more than half the
    // participants (no drawing could keep its members from drawing one another).
    Outcome apply(Roster& roster) const;
    // After GroupTooLarge: the group's name, its members and the participants the roster would have.
    struct LargeGroup {
        QString name;
        int members = 0;
        int participants = 0;
    };
    const LargeGroup& largeGroup() const { return m_largeGroup; }
    // The message that tells why a group was refused.
    static QString largeGroupText(const LargeGroup& group);

private:
    void reparse();
    void guessFields();
    void check();
    QString cell(int record, Field field) const;
    QString cellAt(int record, int column) const;
    // The name column's text, else the given, middle and family names joined.
    QString nameOf(int record) const;
    // The address column's text, else the first address of the other address columns.
    QString emailOf(int record) const;

    const Roster& m_roster;
    QUndoStack* m_undo;
    QString m_text;
    QByteArray m_encoding;
    QChar m_delimiter = QLatin1Char(',');
    bool m_hasHeader = false;
    QList<QStringList> m_records;
    int m_columnCount = 0;
    QList<Field> m_fields;
    QSet<int> m_namesFromAddresses;
    QList<int> m_nameParts;      // given, middle and family name columns, -1 where there is none
    QList<int> m_otherAddresses; // further address columns, the likeliest first, while the guess holds
    bool m_familyFirst = false;
    QList<Entry> m_entries;
    QHash<int, bool> m_choices; // entry -> the user's own include choice
    mutable LargeGroup m_largeGroup;
};
