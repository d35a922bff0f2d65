/*
 * Adjusts the style option after the base class has filled it from the model, so the changes here
 * have the last word before painting.
 */
#include "RosterDelegate.h"

#include "Roster.h"

void RosterDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // Styles draw selected text with HighlightedText, so the cell's own colour must be set there
    // to survive selection.
    const QVariant fore = index.data(Qt::ForegroundRole);
    if (fore.isValid())
        option->palette.setBrush(QPalette::HighlightedText, fore.value<QBrush>());
    if (index.data(Roster::HiddenRole).toBool()) {
        option->text.clear();
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    }
}

bool RosterDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                 const QModelIndex&) {
    return false;
}
