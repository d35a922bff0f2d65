#include "FoldLayout.h"

namespace {
constexpr double Margin = 24;       // a third of an inch, inside every printer's margins
constexpr double Instructions = 40; // the strip under line 1
} // namespace

FoldLayout::FoldLayout(const QSizeF& page) : m_page(page) {}

QRectF FoldLayout::quarter(Panel panel) const {
    const double w = m_page.width() / 2;
    const double h = m_page.height() / 2;
    switch (panel) {
    case Panel::Front:
        return {0, 0, w, h};
    case Panel::Back:
        return {w, 0, w, h};
    case Panel::InsideLeft:
        return {w, h, w, h};
    case Panel::InsideRight:
        return {0, h, w, h};
    }
    return {};
}

QRectF FoldLayout::textArea(Panel panel) const {
    QRectF area = quarter(panel).adjusted(Margin, Margin, -Margin, -Margin);
    // The strip of instructions lies under line 1, at the foot of the opened notice's pages.
    if (!upsideDown(panel))
        return area;
    area.setTop(area.top() + Instructions);
    return area;
}

bool FoldLayout::upsideDown(Panel panel) {
    return panel == Panel::InsideLeft || panel == Panel::InsideRight;
}

QList<FoldLayout::Fold> FoldLayout::folds() const {
    const double w = m_page.width();
    const double h = m_page.height();
    const QRectF left(Margin, h / 2 + Margin / 2 + 4, w / 2 - 2 * Margin, Instructions - 4);
    return {{QLineF(0, h / 2, w, h / 2), QPointF(Margin / 3, h / 2 + Margin / 2 + 4), left},
            {QLineF(w / 2, 0, w / 2, h), QPointF(w / 2 + Margin / 3, h / 2 + Margin / 2 + 4),
             left.translated(w / 2, 0)}};
}
