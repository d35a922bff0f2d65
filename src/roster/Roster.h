#pragma once

#include "Drawing.h"
#include "ExclusionIndex.h"
#include "Participant.h"
#include "RosterSnapshot.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

// A participant to be added: the texts addParticipant takes.
struct NewParticipant {
    QString exclusions;
    QString name;
    QString email;
    QString notes;
};

// The participant table: one row per participant, from row 0. A participant's number, shown in "#" and
// named by exclusion lists, is normally its row + 1.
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
    // HiddenRole: the cell holds a drawing's result that is not to be read; no role gives its text.
    enum Role { HiddenRole = Qt::UserRole + 1 };

    static constexpr int MaxParticipants = 32767;
    static_assert(MaxParticipants <= ExclusionIndex::Largest);

    explicit Roster(QObject* parent = nullptr);

    int participantCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    QString text(int row, int column) const;
    // The "#" cell as a number, -1 while it is empty; no text is built.
    int number(int row) const { return isRow(row) ? m_index.number(row) : -1; }
    // Every row's number and exclusion numbers, parsed.
    const ExclusionIndex& exclusionIndex() const { return m_index; }
    // A cell's text without copying it, valid until the cell changes ("#" and the result column have none).
    QStringView textView(int row, int column) const;
    // Writes a cell of a text column or "#".
    void setText(int row, int column, const QString& text);
    bool isHidden(int row, int column) const;

    const Participant& participant(int row) const { return m_rows[row]; }
    // Every participant's id, in row order.
    QList<quint32> ids() const;
    // The row of the participant with this id, -1 when there is none.
    int rowOfId(quint32 id) const;

    // The drawing the "Secret Santa For" column shows. The roster does not own it: whoever holds the
    // list's drawing (CurrentDrawing) shows it here while it still follows the list, and nothing else.
    // Shows a drawing, its receivers hidden unless `revealed`; an empty one shows nothing.
    void showDrawing(const Drawing& drawing, bool revealed);
    // A drawing of the present participants: row k gives to receiverRows[k] (-1 or a missing entry: to
    // nobody). Shown with showDrawing, or held by CurrentDrawing.
    Drawing drawingOfRows(const QList<int>& receiverRows, const QStringList& notes = {}) const;
    // The row of the participant the shown drawing has `row`'s participant give to, -1 when there is
    // none (or they left).
    int receiverRow(int row) const;
    // Shortcuts to show a drawing of rows (hidden), to reveal the one shown and to show none.
    void setDrawing(const QList<int>& receiverRows) { showDrawing(drawingOfRows(receiverRows), false); }
    void revealDrawing() { showDrawing(m_shown, true); }
    void clearDrawing() { showDrawing({}, false); }
    // Shows the drawing with one pair changed (a test's tampering).
    void setReceiverRow(int row, int receiverRow);

    int nextParticipantNumber() const { return m_nextNumber; }

    // Selection marks, shown as the name cell's checked state.
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    // Marks or unmarks the given rows, announced to the views at once.
    void setMarks(const QList<int>& rows, bool marked);
    int markedCount() const { return m_markedCount; }
    QList<int> markedRows() const;

    // Whether participants or exclusions changed since the roster was last saved, opened or loaded.
    bool isModified() const { return m_modified; }
    // Setting it off (a save, an open) emits savedOrLoaded().
    void setModified(bool modified);

    // For undo: the whole roster as values, and putting one back. A drawing is not part of it: the
    // list's drawing follows the list (CurrentDrawing).
    RosterSnapshot snapshot() const;
    void restore(const RosterSnapshot& state);
    // Sets the exclusion lists of the given rows (one text per row) and announces them at once.
    void setExclusionTexts(const QList<int>& rows, const QStringList& texts);
    // Replaces one row's name, address, notes and mark as in `values`.
    void setParticipantTexts(int row, const Participant& values);

    // Appends a participant; false (and nothing changed) when the roster is full.
    bool addParticipant(const QString& exclusions, const QString& name, const QString& email,
                        const QString& notes, bool updateCommands);
    // Removes a participant; those after move up, with their numbers and every exclusion list.
    void removeParticipant(int row);
    // Appends participants by the rules of addParticipant (without recomputing the commands) in one
    // step: the view hears of one insertion, not one per participant. Returns how many were added; the
    // roster never grows past its limit, so the rest are left out.
    int appendParticipants(const QList<NewParticipant>& people);
    void renumberParticipants();
    // Empties the list for a new list, an open or a re-send load: the list counts as unchanged and
    // cleared() tells the undo stack to start again.
    void clearList();
    // Deletes every participant, as a change of the list.
    void removeEveryone();

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The command states depend on the roster; the window recomputes them when asked.
    void commandsNeedRefresh();
    // The list was emptied for a new list, an open or a re-send load (not by deleting participants).
    void cleared();
    // The list was saved or loaded: it holds no unsaved changes.
    void savedOrLoaded();
    // Who takes part or who excludes whom changed: a drawing may no longer follow the list.
    void drawnForChanged();

private:
    using Row = Participant;

    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    Row& rowAt(int row) { return m_rows[row]; }
    const Row& rowAt(int row) const { return m_rows[row]; }
    QString* textOf(Row& row, int column) const;
    void announce(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void fill(Row& row, const NewParticipant& person);
    void forgetRowsOfIds() { m_rowOfIdValid = false; }
    void recountMarks();
    void removeAllRows();

    QList<Row> m_rows;
    mutable QHash<quint32, int> m_rowOfId; // rebuilt after rows move
    mutable bool m_rowOfIdValid = false;
    quint32 m_nextId = 1;
    ExclusionIndex m_index; // kept in step with m_rows
    Drawing m_shown;
    bool m_revealed = false;
    QList<QString> m_captions;
    int m_nextNumber = 1;
    int m_markedCount = 0;
    bool m_modified = false;
};
