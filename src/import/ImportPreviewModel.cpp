/*
 * Shows the entries of a TableImport as a flat table and writes checks and corrections back to it.
 * The model keeps no copy of the rows: each call reads the import through a reference, so the
 * import must outlive the model, and refresh() is needed after it changes from outside. Both
 * refresh() and a successful edit end in changed(), from which the dialog brings its summary up to
 * date.
 */
#include "ImportPreviewModel.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {
// A refused row in red and a row left out in amber, each dark on a light theme and light on a dark one,
// so both keep their contrast with the table's background.
QColor statusColour(TableImport::Status status) {
    // The palette is asked only when a GUI application exists; without one the colours for a light
    // theme are used. Lightness runs from 0 to 255, so 128 is the middle.
    const bool darkTheme = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
                           QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    if (status == TableImport::Status::Invalid)
        return darkTheme ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20);
    return darkTheme ? QColor(0xff, 0xc1, 0x07) : QColor(0x8a, 0x4b, 0x00);
}
} // namespace

ImportPreviewModel::ImportPreviewModel(TableImport& import, QObject* parent)
    : QAbstractTableModel(parent), m_import(import) {}

// A full reset makes views drop their selection and indexes and read everything again. changed()
// comes after it, so its receivers see the new rows.
void ImportPreviewModel::refresh() {
    beginResetModel();
    endResetModel();
    Q_EMIT changed();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children: a table model answers 0 there, or
    // views would take it for a tree.
    return parent.isValid() ? 0 : int(m_import.entries().size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Ignore stands for the columns that cannot be edited: Add, Exclusions and Problem. setData() and
// flags() both rely on it.
TableImport::Field ImportPreviewModel::fieldOf(int column) {
    switch (column) {
    case NameColumn:
        return TableImport::Field::Name;
    case EmailColumn:
        return TableImport::Field::Email;
    case NotesColumn:
        return TableImport::Field::Notes;
    case GroupColumn:
        return TableImport::Field::Group;
    default:
        return TableImport::Field::Ignore;
    }
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_import.entries().size())
        return {};
    const TableImport::Entry& entry = m_import.entries()[index.row()];
    // Only this column answers the check role, so no other cell gets a check box.
    if (role == Qt::CheckStateRole && index.column() == AddColumn)
        return entry.included ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole) {
        if (entry.status == TableImport::Status::Ok)
            return {};
        return statusColour(entry.status);
    }
    // The tooltip repeats the cell's text, which helps where the column is too narrow to show it.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return entry.name;
    case EmailColumn:
        return entry.email;
    case NotesColumn:
        return entry.notes;
    case GroupColumn:
        return entry.group;
    case ExclusionsColumn:
        return entry.excludes.join(QStringLiteral(", "));
    case ProblemColumn:
        // A reason may have line breaks; as blanks they keep the text on one line of the row.
        return QString(entry.reason).replace(QLatin1Char('\n'), QLatin1Char(' '));
    default:
        return {};
    }
}

bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    if (index.column() == AddColumn && role == Qt::CheckStateRole) {
        m_import.setIncluded(index.row(), value.toInt() == Qt::Checked);
        // The whole row is announced, not just the check box cell, so that its other cells are
        // drawn again as well.
        Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
        Q_EMIT changed();
        return true;
    }
    const TableImport::Field field = fieldOf(index.column());
    // Without a source column for the field (columnOf() below 0) there is no cell of the table to
    // correct. flags() uses the same condition, and the two must stay in step.
    if (role != Qt::EditRole || field == TableImport::Field::Ignore || m_import.columnOf(field) < 0)
        return false;
    // A correction may change other rows too (a duplicate is one no more), so the whole preview follows.
    m_import.setValue(index.row(), field, value.toString());
    refresh();
    return true;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case AddColumn:
        return tr("Add");
    case NameColumn:
        return tr("Participant Name");
    case EmailColumn:
        return tr("Email Address");
    case NotesColumn:
        return tr("Notes");
    case GroupColumn:
        return tr("Household / Group");
    case ExclusionsColumn:
        return tr("Exclusions");
    case ProblemColumn:
        return tr("Problem");
    default:
        return {};
    }
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TableImport::Entry& entry = m_import.entries()[index.row()];
    // An invalid row gets no working check box until a correction changes its status.
    if (index.column() == AddColumn && entry.status != TableImport::Status::Invalid)
        flags |= Qt::ItemIsUserCheckable;
    const TableImport::Field field = fieldOf(index.column());
    if (field != TableImport::Field::Ignore && m_import.columnOf(field) >= 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}
