/*
 * Serves the participants to the grid as a table model and keeps what hangs on them in step.
 * Texts, ids and marks live in m_rows; numbers and parsed exclusion lists live in m_index under
 * the same row positions, so a change to one must be followed in the other. The drawing on show
 * names people by id, and a map built on demand leads from id to row. Each change updates this
 * state first and then tells the views, with drawnForChanged added where participants, numbers or
 * exclusions have changed.
 */
#include "Roster.h"

#include "ExclusionList.h"
#include "HeaderFormat.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace {
// The column captions of the header format, for the translations: the grid shows them in the user's language.
[[maybe_unused]] const char* const columnCaptions[] = {
    QT_TRANSLATE_NOOP("Roster", "Exclusion #"),   QT_TRANSLATE_NOOP("Roster", "Participant Name"),
    QT_TRANSLATE_NOOP("Roster", "Email Address"), QT_TRANSLATE_NOOP("Roster", "Secret Santa For"),
    QT_TRANSLATE_NOOP("Roster", "Notes"),
};

// The colours of the desktop's theme; without a GUI (tools, tests of the core) there are none.
bool havePalette() {
    // Without an application object the cast gets null and gives null, so this is false then too.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

// The trimmed captions are the translation keys and must match columnCaptions above. "#" is not
// listed there, and translate() returns a text it has no translation for unchanged.
Roster::Roster(QObject* parent) : QAbstractTableModel(parent) {
    for (const HeaderFormat::Column& column : HeaderFormat::parse(HeaderFormat::rosterFormat()))
        m_captions.append(QCoreApplication::translate("Roster", column.caption.toUtf8().constData()));
}

// Null for the number and result columns, which have no stored text: text() works them out.
QString* Roster::textOf(Row& row, int column) const {
    switch (column) {
    case ExclusionColumn:
        return &row.exclusions;
    case NameColumn:
        return &row.name;
    case EmailColumn:
        return &row.email;
    case NotesColumn:
        return &row.notes;
    default:
        return nullptr;
    }
}

QString Roster::text(int row, int column) const {
    if (!isRow(row) || column < 0 || column >= ColumnCount)
        return {};
    if (column == NumberColumn) {
        const int number = m_index.number(row);
        // A negative number means the row has none, and it shows as empty.
        return number < 0 ? QString() : QString::number(number);
    }
    if (column == SantaColumn) {
        const int receiver = receiverRow(row);
        if (receiver < 0)
            return {};
        // Until the results are revealed this gives the receiver's number instead of the name;
        // data() withholds even that from the views.
        return m_revealed ? rowAt(receiver).name : text(receiver, NumberColumn);
    }
    return textView(row, column).toString();
}

// The view points into the row's own string, so it must not be kept across a change to that text
// or to the rows.
QStringView Roster::textView(int row, int column) const {
    if (!isRow(row))
        return {};
    // The cast only lets reading share textOf with setText; nothing is written through it.
    const QString* cell = textOf(const_cast<Row&>(rowAt(row)), column);
    return cell ? QStringView(*cell) : QStringView();
}

// The result column is refused, because its text comes from the drawing on show.
void Roster::setText(int row, int column, const QString& text) {
    if (!isRow(row) || column < 0 || column >= ColumnCount || column == SantaColumn)
        return;
    if (column == NumberColumn) {
        m_index.setNumber(row, ExclusionList::canonicalValue(text));
    } else {
        QString& cell = *textOf(rowAt(row), column);
        // Writing the same text again does not count as a modification.
        if (cell != text)
            m_modified = true;
        cell = text;
        // The index has its own reading of the list, which would go stale without this.
        if (column == ExclusionColumn)
            m_index.setList(row, cell);
    }
    announce(row, row, column, column);
    if (column == NumberColumn || column == ExclusionColumn)
        Q_EMIT drawnForChanged();
}

QList<quint32> Roster::ids() const {
    QList<quint32> ids;
    ids.reserve(m_rows.size());
    for (const Row& row : m_rows)
        ids.append(row.id);
    return ids;
}

int Roster::rowOfId(quint32 id) const {
    // 0 stands for nobody in a drawing, so it never leads to a row.
    if (id == 0)
        return -1;
    // Built on the first lookup after the rows have changed, so a run of lookups pays for one pass
    // over the roster.
    if (!m_rowOfIdValid) {
        m_rowOfId.clear();
        m_rowOfId.reserve(m_rows.size());
        for (int k = 0; k < m_rows.size(); ++k)
            m_rowOfId.insert(m_rows[k].id, k);
        m_rowOfIdValid = true;
    }
    return m_rowOfId.value(id, -1);
}

int Roster::receiverRow(int row) const {
    if (!isRow(row) || m_shown.isEmpty())
        return -1;
    // A receiver who has left the roster is not in the map, which gives -1, the same as no
    // receiver.
    return rowOfId(m_shown.receiverOf(rowAt(row).id));
}

void Roster::showDrawing(const Drawing& drawing, bool revealed) {
    m_shown = drawing;
    // An empty drawing has nothing to reveal, so it never counts as revealed.
    m_revealed = revealed && !drawing.isEmpty();
    // With no rows the last row would be -1, which is no valid range.
    if (!m_rows.isEmpty())
        announce(0, int(m_rows.size()) - 1, SantaColumn, SantaColumn);
}

Drawing Roster::drawingOfRows(const QList<int>& receiverRows, const QStringList& notes) const {
    QList<quint32> receivers;
    receivers.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        // Rows beyond the end of receiverRows count as having no receiver: {2, 0} for three rows
        // gives the third giver id 0.
        const int receiver = receiverRows.value(row, -1);
        receivers.append(isRow(receiver) ? m_rows[receiver].id : 0);
    }
    return Drawing(ids(), receivers, notes);
}

void Roster::setReceiverRow(int row, int receiverRow) {
    if (!isRow(row))
        return;
    const quint32 giver = rowAt(row).id;
    // Without a drawing on show, the pair goes into a new one in which nobody has a receiver yet.
    Drawing drawing = m_shown.isEmpty() ? drawingOfRows({}) : m_shown;
    // Passing false hides the whole result column again, even if it was revealed before.
    showDrawing(drawing.withPair(giver, isRow(receiverRow) ? rowAt(receiverRow).id : 0), false);
}

bool Roster::isHidden(int row, int column) const {
    return column == SantaColumn && isRow(row) && !m_revealed;
}

bool Roster::isMarked(int row) const {
    return isRow(row) && rowAt(row).marked;
}

void Roster::setMarked(int row, bool marked) {
    // Leaving early when nothing changes keeps m_markedCount exact, since it moves by one for each
    // real change.
    if (!isRow(row) || rowAt(row).marked == marked)
        return;
    rowAt(row).marked = marked;
    m_markedCount += marked ? 1 : -1;
    announce(row, row, NameColumn, NameColumn);
}

void Roster::setMarks(const QList<int>& rows, bool marked) {
    // These starting values mean that nothing has changed yet; last stays below first if every row
    // is skipped.
    int first = int(m_rows.size());
    int last = -1;
    for (int row : rows) {
        if (!isRow(row) || rowAt(row).marked == marked)
            continue;
        rowAt(row).marked = marked;
        m_markedCount += marked ? 1 : -1;
        first = qMin(first, row);
        last = qMax(last, row);
    }
    // One signal covers the span from the lowest to the highest changed row: changing rows 2 and 9
    // announces 2 to 9.
    if (last >= first)
        announce(first, last, NameColumn, NameColumn);
}

QList<int> Roster::markedRows() const {
    QList<int> rows;
    rows.reserve(m_markedCount);
    // The scan stops once every mark is found, so a count that is too low would cut the list
    // short.
    for (int row = 0; row < m_rows.size() && rows.size() < m_markedCount; ++row)
        if (rowAt(row).marked)
            rows.append(row);
    return rows;
}

void Roster::recountMarks() {
    m_markedCount =
        int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.marked; }));
}

void Roster::setModified(bool modified) {
    m_modified = modified;
    // Only clearing the flag is announced; setting it emits nothing.
    if (!modified)
        Q_EMIT savedOrLoaded();
}

RosterSnapshot Roster::snapshot() const {
    RosterSnapshot state;
    state.participants = m_rows;
    state.numbers.reserve(m_rows.size());
    // Numbers are kept in the index and not in the rows, so they are copied separately.
    for (int row = 0; row < m_rows.size(); ++row)
        state.numbers.append(m_index.number(row));
    // m_nextId is left out on purpose of the state: after an undo, ids go on from where they were
    // and none is given twice.
    state.nextNumber = m_nextNumber;
    return state;
}

void Roster::restore(const RosterSnapshot& state) {
    beginResetModel();
    m_rows = state.participants;
    // The index is rebuilt from nothing, and must be sized before numbers and lists are put in.
    m_index = ExclusionIndex();
    m_index.resize(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        // A row without a stored number gets -1, which means none.
        m_index.setNumber(row, state.numbers.value(row, -1));
        m_index.setList(row, rowAt(row).exclusions);
    }
    m_nextNumber = state.nextNumber;
    forgetRowsOfIds();
    // The marks came in with the rows, past setMarked, so the running count has to be taken
    // afresh.
    recountMarks();
    endResetModel();
    Q_EMIT drawnForChanged();
}

void Roster::setExclusionTexts(const QList<int>& rows, const QStringList& texts) {
    int first = int(m_rows.size());
    int last = -1;
    // The shorter of the two lists sets the end; rows outside the roster are skipped.
    for (qsizetype k = 0; k < rows.size() && k < texts.size(); ++k) {
        const int row = rows[k];
        if (!isRow(row))
            continue;
        rowAt(row).exclusions = texts[k];
        m_index.setList(row, texts[k]);
        first = qMin(first, row);
        last = qMax(last, row);
    }
    // The flag for unsaved changes is not touched here, so that is left to the caller.
    if (last >= first) {
        announce(first, last, ExclusionColumn, ExclusionColumn);
        Q_EMIT drawnForChanged();
    }
}

void Roster::setParticipantTexts(int row, const Participant& values) {
    if (!isRow(row))
        return;
    Row& target = rowAt(row);
    target.name = values.name;
    target.email = values.email;
    target.notes = values.notes;
    // Goes through setMarked so that the count of marks follows; the id and exclusions in `values`
    // are ignored.
    setMarked(row, values.marked);
    announce(row, row, NameColumn, NotesColumn);
}

void Roster::fill(Row& row, const NewParticipant& person) {
    row.exclusions = person.exclusions;
    row.name = person.name;
    row.email = person.email;
    row.notes = person.notes;
}

bool Roster::addParticipant(const QString& exclusions, const QString& name, const QString& email,
                            const QString& notes, bool updateCommands) {
    if (appendParticipants({{exclusions, name, email, notes}}) == 0)
        return false;
    if (updateCommands)
        Q_EMIT commandsNeedRefresh();
    return true;
}

int Roster::appendParticipants(const QList<NewParticipant>& people) {
    const int first = int(m_rows.size());
    // Takes as many as still fit: with room for 3, the first 3 of 5 people are added and 3 is
    // returned.
    const int count = qMin(int(people.size()), MaxParticipants - first);
    if (count <= 0)
        return 0;
    // Qt wants the inclusive range before the rows change: 3 people after 10 rows are rows 10 to
    // 12.
    beginInsertRows({}, first, first + count - 1);
    m_rows.resize(first + count);
    m_index.resize(first + count);
    for (int k = 0; k < count; ++k) {
        const NewParticipant& person = people[k];
        Row& row = rowAt(first + k);
        row.id = m_nextId++;
        fill(row, person);
        m_index.setNumber(first + k, m_nextNumber++);
        m_index.setList(first + k, person.exclusions);
    }
    // The id map does not know the new rows; views may read them as soon as endInsertRows is
    // called, so everything is in place before it.
    forgetRowsOfIds();
    m_modified = true;
    endInsertRows();
    Q_EMIT drawnForChanged();
    return count;
}

void Roster::removeParticipant(int removed) {
    if (!isRow(removed))
        return;
    // Numbers always equal row numbers, so every participant after the removed one moves up by one and
    // each exclusion list is rewritten once, token by token, instead of once per renumbered row.
    const QString key = text(removed, NumberColumn);
    // Read before the removal, like the key, because the rewrite needs the last number as it was.
    const int lastOldNumber = int(m_rows.size());
    if (rowAt(removed).marked)
        --m_markedCount;
    beginRemoveRows({}, removed, removed);
    m_rows.removeAt(removed);
    m_index.removeRow(removed);
    forgetRowsOfIds();
    endRemoveRows();

    m_modified = true;
    // Removing row 1 of 5 passes the key "2" and the bounds 2 and 5 to the rewrite; the rows that
    // had 3, 4 and 5 become 2, 3 and 4.
    for (int row = 0; row < m_rows.size(); ++row) {
        // A row without a number stays without one.
        if (m_index.number(row) >= 0)
            m_index.setNumber(row, row + 1);
        QString& list = rowAt(row).exclusions;
        ExclusionList::rewriteAfterRemoval(list, key, removed + 1, lastOldNumber);
        m_index.setList(row, list);
    }
    if (!m_rows.isEmpty())
        announce(0, int(m_rows.size()) - 1, NumberColumn, ExclusionColumn);
    m_nextNumber = int(m_rows.size()) + 1;
    Q_EMIT drawnForChanged();
}

void Roster::renumberParticipants() {
    // Gives every row the number of its position and follows each change in every exclusion list.
    // removeParticipant renumbers in a single pass of its own; this is the general form.
    for (int row = 0; row < m_rows.size(); ++row) {
        const int old = m_index.number(row);
        if (old < 0 || old == row + 1)
            continue;
        // Rows numbered 1, 3, 4 become 1, 2, 3. Working downwards, 3 has already become 2 in the
        // lists when 4 becomes 3, so the two do not run together.
        m_index.setNumber(row, row + 1);
        const QString from = QString::number(old);
        const QString to = QString::number(row + 1);
        for (Row& other : m_rows)
            other.exclusions = ExclusionList::replaceFirst(other.exclusions, from, to);
    }
    // The lists may change several times above, so each is put into the index once, in its final
    // form.
    for (int row = 0; row < m_rows.size(); ++row)
        m_index.setList(row, rowAt(row).exclusions);
    if (!m_rows.isEmpty())
        announce(0, int(m_rows.size()) - 1, NumberColumn, ExclusionColumn);
    Q_EMIT drawnForChanged();
}

void Roster::clearList() {
    // Another list begins: whoever holds a drawing hears cleared(), not of a change of this one.
    removeAllRows();
    // Has to follow removeAllRows, which sets the flag.
    m_modified = false;
    Q_EMIT cleared();
    Q_EMIT commandsNeedRefresh();
}

// Unlike clearList, this is a change to the current list, which stays modified.
void Roster::removeEveryone() {
    removeAllRows();
    Q_EMIT drawnForChanged();
}

// Leaves the signals beyond the model reset to its callers. m_nextId is not reset, so later
// participants get ids that were not used before.
void Roster::removeAllRows() {
    beginResetModel();
    m_rows.clear();
    m_index = ExclusionIndex();
    forgetRowsOfIds();
    m_markedCount = 0;
    m_nextNumber = 1;
    m_modified = true;
    endResetModel();
}

int Roster::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int Roster::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant Roster::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool hidden = isHidden(row, column);
    switch (role) {
    case HiddenRole:
        return hidden;
    case Qt::CheckStateRole:
        // A mark is the name's checked state, which screen readers announce.
        if (column == NameColumn)
            return isMarked(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        // The theme's own colours, so the roster reads as well on a dark desktop as on a light one.
        if (!havePalette())
            return {};
        const QPalette palette = QGuiApplication::palette();
        const bool back = role == Qt::BackgroundRole;
        // The same shade serves as text and background colour, here 115 percent darker than the
        // window.
        if (hidden) // text and background alike: nothing shows but the colour
            return palette.color(QPalette::Inactive, QPalette::Window).darker(115);
        if (column == NameColumn && isMarked(row))
            return palette.brush(back ? QPalette::Highlight : QPalette::HighlightedText);
        if (column == NumberColumn)
            return palette.brush(back ? QPalette::Button : QPalette::ButtonText);
        return palette.brush(back ? QPalette::Base : QPalette::Text);
    }
    case Qt::TextAlignmentRole:
        return column == NumberColumn ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A result that is hidden is a secret: no role gives its text away.
        return hidden ? QVariant() : QVariant(text(row, column));
    default:
        return {};
    }
}

QVariant Roster::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections without a caption and other roles fall through to Qt's own header data.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_captions.size())
        return m_captions[section];
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return section == NumberColumn ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags Roster::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A hidden result cannot be selected.
    if (isHidden(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    if (index.column() == NameColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void Roster::announce(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    // Both corners are inclusive. Naming no roles means that all may have changed, so a new mark
    // refreshes check state and colours together.
    Q_EMIT dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}
