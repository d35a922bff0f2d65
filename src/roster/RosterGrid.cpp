#include "RosterGrid.h"

#include "HeaderFormat.h"
#include "Roster.h"
#include "RosterCursor.h"
#include "RosterDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

RosterGrid::RosterGrid(Roster& roster, RosterCursor& cursor, QWidget* parent) : QTableView(parent) {
    setModel(&roster);
    selectionModel()->deleteLater(); // the view's own, replaced by the shared cursor
    setSelectionModel(&cursor);
    setItemDelegate(new RosterDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    applyHeaderFormat();
}

void RosterGrid::applyHeaderFormat() {
    const QList<HeaderFormat::Column> columns = HeaderFormat::parse(HeaderFormat::rosterFormat());
    const QFontMetrics metrics(font());
    for (int column = 0; column < columns.size(); ++column)
        setColumnWidth(column, metrics.horizontalAdvance(columns[column].segment));
    setColumnWidth(Roster::NumberColumn, qMax(columnWidth(Roster::NumberColumn), numberColumnWidth()));
}

int RosterGrid::numberColumnWidth() const {
    // The widest participant number, with the margins the style keeps on either side of a cell's text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(QString::number(Roster::MaxParticipants)) + 2 * margin + 2;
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
