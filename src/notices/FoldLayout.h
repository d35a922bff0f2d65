#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

// Where things go on a printed notice, in points (1/72 inch) from the page's top left corner.
//
// The sheet is folded twice, printed side out: back along the middle line (line 1), so that the lower
// half goes behind the upper half, then back along the upright middle line (line 2), so that the right
// quarter goes behind the left one. Four layers of paper result: the front is the upper left quarter
// (the giver's name), the back is the upper right quarter (a dense pattern), and the two lower quarters
// lie between them, printed faces turned towards each other. The notice is printed on those lower
// quarters, upside down, so it reads upright once the sheet is opened; two layers of paper cover it on
// either side.
class FoldLayout {
public:
    enum class Panel {
        Front,      // upper left: the title and the giver's name
        Back,       // upper right: the pattern
        InsideLeft, // lower right, drawn upside down: the left page of the opened notice
        InsideRight // lower left, drawn upside down: the right page
    };
    struct Fold {
        QLineF line;
        QPointF label;      // where the line's number is printed
        QRectF instruction; // where it is told how to fold it: under line 1, so it ends up inside
    };

    explicit FoldLayout(const QSizeF& page);

    QSizeF page() const { return m_page; }
    // The whole quarter of the sheet a panel covers.
    QRectF quarter(Panel panel) const;
    // The part of a panel that holds text, inside its margins.
    QRectF textArea(Panel panel) const;
    // Whether a panel's contents are drawn turned by half a turn.
    static bool upsideDown(Panel panel);
    // The two folds, in the order they are made.
    QList<Fold> folds() const;

private:
    QSizeF m_page;
};
