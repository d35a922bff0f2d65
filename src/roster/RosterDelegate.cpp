#include "RosterDelegate.h"

#include "Roster.h"

#include <QPalette>

QColor RosterDelegate::colorOf(CellColor color, const QPalette& palette) {
    switch (color) {
    case CellColor::Red:
        return QColor(255, 0, 0);
    case CellColor::Blue:
        return QColor(0, 0, 255);
    case CellColor::White:
        return QColor(255, 255, 255);
    case CellColor::Black:
        return QColor(0, 0, 0);
    case CellColor::Hidden:
        return palette.color(QPalette::Inactive, QPalette::Window).darker(115);
    case CellColor::Default:
        break;
    }
    return {};
}

void RosterDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto fore = CellColor(index.data(Roster::ForeColorRole).toInt());
    const auto back = CellColor(index.data(Roster::BackColorRole).toInt());
    if (index.column() == Roster::NumberColumn)
        option->backgroundBrush = option->palette.button();
    if (back != CellColor::Default)
        option->backgroundBrush = colorOf(back, option->palette);
    if (fore != CellColor::Default) {
        option->palette.setColor(QPalette::Text, colorOf(fore, option->palette));
        option->palette.setColor(QPalette::HighlightedText, colorOf(fore, option->palette));
    }
    if (index.data(Roster::HiddenRole).toBool()) {
        option->text.clear();
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    }
}
