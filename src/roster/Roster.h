#pragma once

#include "CellColor.h"
#include "ExclusionIndex.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

struct RosterCell {
    QString text;
    CellColor fore = CellColor::Default;
    CellColor back = CellColor::Default;
};

// A participant to be added: the texts AddParticipant takes.
struct NewParticipant {
    QString exclusions;
    QString name;
    QString email;
    QString notes;
};

struct RosterRow {
    RosterCell cells[6]; // the "#" cell is kept as a number in the roster's ExclusionIndex
};

// Rows hold only relocatable members, so removing one from the middle is a single memory move.
Q_DECLARE_TYPEINFO(RosterCell, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(RosterRow, Q_RELOCATABLE_TYPE);

// The participant table. Grid rows are numbered as the organiser sees them: row 0 is the header, data rows
// are 1 to gridRowCount() - 1, and a participant's number is its row number. The model rows of Qt's view
// are the data rows (model row = grid row - 1).
class Roster : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn = 0,
        ExclusionColumn,
        NameColumn,
        EmailColumn,
        SantaColumn,
        NotesColumn,
        ColumnCount
    };
    static_assert(ColumnCount == sizeof(RosterRow::cells) / sizeof(RosterCell));
    enum Role { ForeColorRole = Qt::UserRole + 1, BackColorRole, HiddenRole };

    static constexpr int MaxParticipants = 32767;
    static_assert(MaxParticipants <= ExclusionIndex::Largest);

    explicit Roster(QObject* parent = nullptr);

    // Table shape. Setting the row count keeps the first rows and adds empty ones.
    int gridRowCount() const { return int(m_rows.size()) + 1; }
    void setGridRowCount(int rows);
    int participantCount() const;

    QString text(int row, int column) const;
    // The "#" cell as a number, -1 while it is empty; no text is built.
    int number(int row) const { return isDataRow(row) ? m_index.number(row) : -1; }
    // Every row's number and exclusion numbers, parsed.
    const ExclusionIndex& exclusionIndex() const { return m_index; }
    // A cell's text without copying it, valid until the cell changes.
    QStringView textView(int row, int column) const;
    void setText(int row, int column, const QString& text);
    CellColor foreColor(int row, int column) const;
    CellColor backColor(int row, int column) const;
    void setForeColor(int row, int column, CellColor color);
    void setBackColor(int row, int column, CellColor color);
    bool isHidden(int row, int column) const;

    // The grid's current cell, through which the operations read and write.
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    void setCurrentCell(int row, int column);

    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row) { m_selectedRow = row; }
    int nextParticipantNumber() const { return m_nextNumber; }

    // Selection marks: a row is marked exactly when its name cell has the red background.
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    int markedCount() const { return m_markedCount; }
    QList<int> markedRows() const;

    // Whether participants or exclusions changed since the roster was last saved, opened or loaded.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // While redraw is off, cell changes are announced once when it is switched back on.
    void setRedraw(bool on);

    // Appends a participant; false (and nothing changed) when the roster is full.
    bool AddParticipant(const QString& exclusions, const QString& name, const QString& email,
                        const QString& notes, bool updateCommands);
    void RemoveParticipant();
    // Appends participants by the rules of AddParticipant (without recomputing the commands) in one
    // step: the view hears of one insertion, not one per participant. Returns how many were added; the
    // roster never grows past its limit, so the rest are left out.
    int appendParticipants(const QList<NewParticipant>& people);
    // The row the next appended participant gets, which is also its number.
    int nextAppendRow() const;
    void ReOrderParticipants();
    void ClearList();

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The command states depend on the roster; the window recomputes them when asked.
    void updateButtonEnablesRequested();
    void currentCellChanged(int row, int column);

private:
    using Cell = RosterCell;
    using Row = RosterRow;

    bool isDataRow(int row) const { return row >= 1 && row < gridRowCount(); }
    Row& rowAt(int row) { return m_rows[row - 1]; }
    const Row& rowAt(int row) const { return m_rows[row - 1]; }
    void announce(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void setNumber(int row, int number);
    void countMarkChange(CellColor before, CellColor after);

    QList<Row> m_rows;
    ExclusionIndex m_index; // kept in step with m_rows
    QList<QString> m_captions;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    int m_selectedRow = 0;
    int m_nextNumber = 1;
    int m_markedCount = 0;
    int m_redrawOff = 0;
    bool m_modified = false;
};
