#include "Roster.h"

#include "ExclusionList.h"
#include "HeaderFormat.h"

#include <QCoreApplication>

namespace {
// The column captions of the header format, for the translations: the grid shows them in the user's language.
[[maybe_unused]] const char* const columnCaptions[] = {
    QT_TRANSLATE_NOOP("Roster", "Exclusion #"),   QT_TRANSLATE_NOOP("Roster", "Participant Name"),
    QT_TRANSLATE_NOOP("Roster", "Email Address"), QT_TRANSLATE_NOOP("Roster", "Secret Santa For"),
    QT_TRANSLATE_NOOP("Roster", "Notes"),
};
} // namespace

Roster::Roster(QObject* parent) : QAbstractTableModel(parent) {
    for (const HeaderFormat::Column& column : HeaderFormat::parse(HeaderFormat::rosterFormat()))
        m_captions.append(QCoreApplication::translate("Roster", column.caption.toUtf8().constData()));
}

void Roster::setGridRowCount(int rows) {
    rows = qBound(1, rows, MaxParticipants + 1);
    const int current = gridRowCount();
    if (rows < current) {
        for (int row = rows; row < current; ++row)
            countMarkChange(rowAt(row).cells[NameColumn].back, CellColor::Default);
        beginRemoveRows({}, rows - 1, current - 2);
        m_rows.resize(rows - 1);
        m_index.resize(rows - 1);
        endRemoveRows();
    } else if (rows > current) {
        beginInsertRows({}, current - 1, rows - 2);
        m_rows.resize(rows - 1);
        m_index.resize(rows - 1);
        endInsertRows();
    }
    if (m_currentRow >= gridRowCount())
        m_currentRow = gridRowCount() - 1;
}

int Roster::participantCount() const {
    if (m_rows.size() == 1 && m_rows.front().cells[NameColumn].text.isEmpty())
        return 0;
    return int(m_rows.size());
}

QString Roster::text(int row, int column) const {
    if (!isDataRow(row) || column < 0 || column >= ColumnCount)
        return {};
    if (column == NumberColumn) {
        const int number = m_index.number(row);
        return number < 0 ? QString() : QString::number(number);
    }
    return rowAt(row).cells[column].text;
}

QStringView Roster::textView(int row, int column) const {
    if (!isDataRow(row) || column <= NumberColumn || column >= ColumnCount)
        return {};
    return rowAt(row).cells[column].text;
}

void Roster::setText(int row, int column, const QString& text) {
    if (!isDataRow(row) || column < 0 || column >= ColumnCount)
        return;
    if (column == NumberColumn) {
        setNumber(row, ExclusionList::canonicalValue(text));
    } else {
        QString& cell = rowAt(row).cells[column].text;
        if (column != SantaColumn && cell != text)
            m_modified = true;
        cell = text;
        if (column == ExclusionColumn)
            m_index.setList(row, cell);
    }
    announce(row, row, column, column);
}

CellColor Roster::foreColor(int row, int column) const {
    return isDataRow(row) && column >= 0 && column < ColumnCount ? rowAt(row).cells[column].fore
                                                                 : CellColor::Default;
}

CellColor Roster::backColor(int row, int column) const {
    return isDataRow(row) && column >= 0 && column < ColumnCount ? rowAt(row).cells[column].back
                                                                 : CellColor::Default;
}

void Roster::setForeColor(int row, int column, CellColor color) {
    if (!isDataRow(row) || column < 0 || column >= ColumnCount)
        return;
    rowAt(row).cells[column].fore = color;
    announce(row, row, column, column);
}

void Roster::setBackColor(int row, int column, CellColor color) {
    if (!isDataRow(row) || column < 0 || column >= ColumnCount)
        return;
    Cell& cell = rowAt(row).cells[column];
    if (column == NameColumn)
        countMarkChange(cell.back, color);
    cell.back = color;
    announce(row, row, column, column);
}

bool Roster::isHidden(int row, int column) const {
    if (!isDataRow(row) || column < 0 || column >= ColumnCount)
        return false;
    const Cell& cell = rowAt(row).cells[column];
    return cell.fore == cell.back && cell.fore != CellColor::Default;
}

void Roster::setCurrentCell(int row, int column) {
    if (row < 0 || row >= gridRowCount() || column < 0 || column >= ColumnCount)
        return;
    if (row == m_currentRow && column == m_currentColumn)
        return;
    m_currentRow = row;
    m_currentColumn = column;
    Q_EMIT currentCellChanged(row, column);
}

bool Roster::isMarked(int row) const {
    return backColor(row, NameColumn) == CellColor::Red;
}

void Roster::setMarked(int row, bool marked) {
    if (!isDataRow(row))
        return;
    setBackColor(row, NameColumn, marked ? CellColor::Red : CellColor::Default);
    setForeColor(row, NameColumn, marked ? CellColor::White : CellColor::Blue);
}

QList<int> Roster::markedRows() const {
    QList<int> rows;
    rows.reserve(m_markedCount);
    for (int row = 1; row < gridRowCount() && rows.size() < m_markedCount; ++row)
        if (isMarked(row))
            rows.append(row);
    return rows;
}

void Roster::setRedraw(bool on) {
    if (on) {
        if (m_redrawOff > 0 && --m_redrawOff == 0 && !m_rows.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
    } else {
        ++m_redrawOff;
    }
}

bool Roster::AddParticipant(const QString& exclusions, const QString& name, const QString& email,
                            const QString& notes, bool updateCommands) {
    setCurrentCell(qMin(1, gridRowCount() - 1), NameColumn);
    const int target = nextAppendRow();
    if (target == gridRowCount()) {
        if (target > MaxParticipants)
            return false;
        setGridRowCount(target + 1);
    }
    Row& row = rowAt(target);
    m_index.setNumber(target, m_nextNumber);
    ++m_nextNumber;
    row.cells[ExclusionColumn].text = exclusions;
    m_index.setList(target, exclusions);
    row.cells[ExclusionColumn].fore = CellColor::Red;
    row.cells[NameColumn].text = name;
    row.cells[NameColumn].fore = CellColor::Blue;
    row.cells[EmailColumn].text = email;
    row.cells[EmailColumn].fore = CellColor::Blue;
    row.cells[SantaColumn].fore = CellColor::Hidden;
    row.cells[SantaColumn].back = CellColor::Hidden;
    row.cells[NotesColumn].text = notes;
    row.cells[NotesColumn].fore = CellColor::Default;
    m_modified = true;
    announce(target, target, 0, ColumnCount - 1);
    setCurrentCell(target, NameColumn);
    if (updateCommands)
        Q_EMIT updateButtonEnablesRequested();
    return true;
}

int Roster::nextAppendRow() const {
    return gridRowCount() == 2 && text(1, NameColumn).isEmpty() ? 1 : gridRowCount();
}

int Roster::appendParticipants(const QList<NewParticipant>& people) {
    setCurrentCell(qMin(1, gridRowCount() - 1), NameColumn);
    const int first = nextAppendRow(); // 1 over the empty placeholder row
    const int count = qMin(int(people.size()), MaxParticipants + 1 - first);
    setGridRowCount(first + count);
    if (count <= 0)
        return 0;
    for (int k = 0; k < count; ++k) {
        const NewParticipant& person = people[k];
        Row& row = rowAt(first + k);
        m_index.setNumber(first + k, m_nextNumber++);
        row.cells[ExclusionColumn].text = person.exclusions;
        m_index.setList(first + k, person.exclusions);
        row.cells[ExclusionColumn].fore = CellColor::Red;
        row.cells[NameColumn].text = person.name;
        row.cells[NameColumn].fore = CellColor::Blue;
        row.cells[EmailColumn].text = person.email;
        row.cells[EmailColumn].fore = CellColor::Blue;
        row.cells[SantaColumn].fore = CellColor::Hidden;
        row.cells[SantaColumn].back = CellColor::Hidden;
        row.cells[NotesColumn].text = person.notes;
        row.cells[NotesColumn].fore = CellColor::Default;
    }
    m_modified = true;
    announce(first, first + count - 1, 0, ColumnCount - 1);
    setCurrentCell(first + count - 1, NameColumn);
    return count;
}

void Roster::RemoveParticipant() {
    const int removed = m_selectedRow;
    if (!isDataRow(removed))
        return;
    // Numbers always equal row numbers, so every participant after the removed one moves up by one and
    // each exclusion list is rewritten once, token by token, instead of once per renumbered row.
    const QString key = text(removed, NumberColumn);
    countMarkChange(rowAt(removed).cells[NameColumn].back, CellColor::Default);
    beginRemoveRows({}, removed - 1, removed - 1);
    m_rows.removeAt(removed - 1);
    m_index.removeRow(removed);
    endRemoveRows();

    m_modified = true;
    const int lastOldNumber = gridRowCount();
    for (int row = 1; row < gridRowCount(); ++row) {
        if (m_index.number(row) >= 0)
            m_index.setNumber(row, row);
        QString& list = rowAt(row).cells[ExclusionColumn].text;
        ExclusionList::rewriteAfterRemoval(list, key, removed, lastOldNumber);
        m_index.setList(row, list);
    }
    if (gridRowCount() > 1) {
        announce(1, gridRowCount() - 1, NumberColumn, ExclusionColumn);
        setCurrentCell(gridRowCount() - 1, ExclusionColumn);
    } else {
        setCurrentCell(0, m_currentColumn);
    }
    m_nextNumber = gridRowCount();
}

void Roster::ReOrderParticipants() {
    // Gives every row the number of its position and follows each change in every exclusion list.
    // RemoveParticipant renumbers in a single pass of its own; this is the general form.
    for (int row = 1; row < gridRowCount(); ++row) {
        const int old = m_index.number(row);
        if (old < 0 || old == row)
            continue;
        m_index.setNumber(row, row);
        const QString from = QString::number(old);
        const QString to = QString::number(row);
        for (int other = 1; other < gridRowCount(); ++other) {
            QString& list = rowAt(other).cells[ExclusionColumn].text;
            list = ExclusionList::replaceFirst(list, from, to);
        }
    }
    for (int row = 1; row < gridRowCount(); ++row)
        m_index.setList(row, rowAt(row).cells[ExclusionColumn].text);
    if (gridRowCount() > 1)
        announce(1, gridRowCount() - 1, NumberColumn, ExclusionColumn);
}

void Roster::ClearList() {
    m_modified = false;
    m_nextNumber = 1;
    setGridRowCount(2);
    setNumber(1, 1);
    for (int column = ExclusionColumn; column < ColumnCount; ++column)
        rowAt(1).cells[column].text.clear();
    m_index.setList(1, {});
    announce(1, 1, 0, ColumnCount - 1);
    Q_EMIT updateButtonEnablesRequested();
}

int Roster::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int Roster::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant Roster::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case ForeColorRole:
        return int(foreColor(row, column));
    case BackColorRole:
        return int(backColor(row, column));
    case HiddenRole:
        return isHidden(row, column);
    case Qt::TextAlignmentRole:
        return column == NumberColumn ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        // A cell whose text and background share a colour is a secret: no role gives its text away.
        if (isHidden(row, column))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return text(row, column);
        return {};
    default:
        return {};
    }
}

QVariant Roster::headerData(int section, Qt::Orientation orientation, int role) const {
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
    if (isHidden(index.row() + 1, index.column()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void Roster::announce(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (m_redrawOff > 0)
        return;
    Q_EMIT dataChanged(index(firstRow - 1, firstColumn), index(lastRow - 1, lastColumn));
}

void Roster::setNumber(int row, int number) {
    m_index.setNumber(row, number);
}

void Roster::countMarkChange(CellColor before, CellColor after) {
    if (before == after)
        return;
    if (before == CellColor::Red)
        --m_markedCount;
    else if (after == CellColor::Red)
        ++m_markedCount;
}
