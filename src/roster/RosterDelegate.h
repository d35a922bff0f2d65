#pragma once

#include "CellColor.h"

#include <QStyledItemDelegate>

// Paints roster cells in their own colours; the "#" column looks like the header, and hidden cells show
// nothing but their colour, never a focus or selection mark.
class RosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor colorOf(CellColor color, const QPalette& palette);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
