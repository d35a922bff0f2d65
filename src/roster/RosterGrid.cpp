#include "RosterGrid.h"

#include "HeaderFormat.h"
#include "Roster.h"
#include "RosterCursor.h"
#include "RosterDelegate.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>

#include <utility>

RosterGrid::RosterGrid(Roster& roster, RosterCursor& cursor, QWidget* parent)
    : QTableView(parent), m_roster(roster) {
    setModel(&roster);
    selectionModel()->deleteLater(); // the view's own, replaced by the shared cursor
    setSelectionModel(&cursor);
    setItemDelegate(new RosterDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setDragEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    applyHeaderFormat();

    // The view takes each change of the roster first (it connected when the model was set); the filter
    // then hides what it does not find among the rows that changed.
    connect(&roster, &Roster::modelReset, this, [this] { applyFilter(0, m_roster.rowCount() - 1); });
    connect(&roster, &Roster::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { applyFilter(first, last); });
    connect(&roster, &Roster::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                applyFilter(topLeft.row(), bottomRight.row());
            });
    // The last column takes the width the others leave in the window; one the organiser widened keeps
    // its width, with a scroll bar.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (m_filling)
            return;
        if (column == lastColumn())
            m_lastColumnWidth = width;
        else
            fillWidth();
    });
}

int RosterGrid::lastColumn() const {
    return Roster::ColumnCount - 1;
}

void RosterGrid::applyHeaderFormat() {
    const QList<HeaderFormat::Column> columns = HeaderFormat::parse(HeaderFormat::rosterFormat());
    const QFontMetrics metrics(font());
    for (int column = 0; column < columns.size(); ++column)
        setColumnWidth(column, metrics.horizontalAdvance(columns[column].segment));
    setColumnWidth(Roster::NumberColumn, qMax(columnWidth(Roster::NumberColumn), numberColumnWidth()));
    columnsRestored();
}

void RosterGrid::columnsRestored() {
    // A caption in a longer language than the format's widens its column rather than being cut.
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        setColumnWidth(column, qMax(columnWidth(column), header->sectionSizeHint(column)));
    m_lastColumnWidth = columnWidth(lastColumn());
    fillWidth();
}

void RosterGrid::fillWidth() {
    const int others = horizontalHeader()->length() - columnWidth(lastColumn());
    const int width = qMax(m_lastColumnWidth, viewport()->width() - others);
    if (width == columnWidth(lastColumn()))
        return;
    const QScopedValueRollback filling(m_filling, true);
    setColumnWidth(lastColumn(), width);
}

void RosterGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fillWidth();
}

int RosterGrid::numberColumnWidth() const {
    // The widest participant number, with the margins the style keeps on either side of a cell's text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(QString::number(Roster::MaxParticipants)) + 2 * margin + 2;
}

void RosterGrid::setFilter(const RosterFilter& filter) {
    if (filter.text() == m_filter.text())
        return;
    m_filter = filter;
    applyFilter(0, m_roster.rowCount() - 1);
}

void RosterGrid::applyFilter(int firstRow, int lastRow) {
    // Without a filter, rows are hidden only by an earlier one.
    if (firstRow > lastRow || (m_filter.isEmpty() && !m_rowsHidden))
        return;
    // Hidden rows are rows of no height: without updates the header leaves out the work of placing the
    // rows below each one it hides, so hiding thousands of rows takes milliseconds, not seconds.
    QHeaderView* rows = verticalHeader();
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    bool changed = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        const bool hide = !m_filter.accepts(m_roster, row);
        if (hide != isRowHidden(row)) {
            setRowHidden(row, hide);
            changed = true;
        }
    }
    if (!m_filter.isEmpty())
        m_rowsHidden = true;
    else if (firstRow == 0 && lastRow == m_roster.rowCount() - 1)
        m_rowsHidden = false;
    rows->setUpdatesEnabled(updates);
    if (changed) {
        updateGeometries();
        viewport()->update();
    }
    keepCursorShown();
}

void RosterGrid::keepCursorShown() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !isRowHidden(current.row()))
        return;
    for (int row = 0; row < m_roster.rowCount(); ++row)
        if (!isRowHidden(row)) {
            selectionModel()->setCurrentIndex(m_roster.index(row, current.column()),
                                              QItemSelectionModel::NoUpdate);
            return;
        }
    // Nobody is shown: no command acts on a participant out of sight.
    selectionModel()->clearCurrentIndex();
}

void RosterGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (pressed.isValid())
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
    Q_EMIT mouseDown();
}

void RosterGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    Q_EMIT cellDoubleClicked();
}

void RosterGrid::keyPressEvent(QKeyEvent* event) {
    m_menuKeyHandled = false;
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        m_menuKeyHandled = event->key() == Qt::Key_Menu;
        event->accept();
        requestMenuAtCursor();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Q_EMIT mouseDown();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            Q_EMIT editRequested();
            event->accept();
            return;
        case Qt::Key_Delete:
            Q_EMIT deleteRequested();
            event->accept();
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

void RosterGrid::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        // Some platforms follow the Menu key with a request of their own; the key has been answered.
        if (!std::exchange(m_menuKeyHandled, false))
            requestMenuAtCursor();
        return;
    }
    const QModelIndex pressed = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!pressed.isValid())
        return;
    if (pressed.row() != currentIndex().row())
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
    Q_EMIT rowMenuRequested(event->globalPos());
}

void RosterGrid::requestMenuAtCursor() {
    QModelIndex current = currentIndex();
    if (!current.isValid() || isRowHidden(current.row()))
        for (int row = 0; row < m_roster.rowCount(); ++row)
            if (!isRowHidden(row)) {
                selectionModel()->setCurrentIndex(m_roster.index(row, Roster::NameColumn),
                                                  QItemSelectionModel::NoUpdate);
                current = currentIndex();
                break;
            }
    QPoint place = viewport()->rect().topLeft();
    if (current.isValid()) {
        scrollTo(current);
        place = visualRect(current).bottomLeft();
    }
    Q_EMIT rowMenuRequested(viewport()->mapToGlobal(place));
}
