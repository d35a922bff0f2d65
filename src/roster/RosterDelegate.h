#pragma once

#include <QStyledItemDelegate>

// Paints roster cells in the colours the roster gives them (the theme's own); a mark shows as the name's
// highlight rather than a check box, and hidden cells show nothing but their colour, never a focus or
// selection mark.
class RosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // Marks change through the grid's own press, never through a check box of the delegate.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
