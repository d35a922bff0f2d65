/*
 * Draws laid-out sheets on a paged device. paint() sets the page, starts the painter and has one
 * Pages object draw sheet after sheet, with newPage() between them. Positions and lengths are kept
 * in points and multiplied by the scale on the way to the painter; font sizes stay in points,
 * because the painter converts those by the device's resolution itself.
 */
#include "NoticePainter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {
using Panel = FoldLayout::Panel;

// Points to the device's units.
class Pages {
public:
    Pages(QPainter& painter, const FoldLayout& layout, double scale)
        : m_painter(painter), m_layout(layout), m_scale(scale) {}

    QPointF at(const QPointF& points) const { return points * m_scale; }
    QRectF at(const QRectF& points) const { return {points.topLeft() * m_scale, points.size() * m_scale}; }

    void sheet(const NoticeSheet& sheet) {
        folds();
        pattern();
        for (Panel panel : {Panel::Front, Panel::InsideLeft, Panel::InsideRight})
            lines(panel, sheet.lines(panel));
    }

private:
    void folds() {
        QPen pen(QColor(120, 120, 120), 0.8 * m_scale, Qt::DashLine);
        m_painter.setPen(pen);
        QFont font;
        font.setPointSizeF(9);
        font.setBold(true);
        QFont small;
        small.setPointSizeF(8);
        const QStringList instructions = NoticeSheets::foldInstructions();
        const QList<FoldLayout::Fold> folds = m_layout.folds();
        // The index ties the parts together: fold i is labelled i + 1 and gets instruction i, so
        // foldInstructions() must keep the order of FoldLayout::folds().
        for (qsizetype i = 0; i < folds.size(); ++i) {
            // Set again for each fold, because the texts below switch the painter to black.
            m_painter.setPen(pen);
            m_painter.drawLine(QLineF(at(folds[i].line.p1()), at(folds[i].line.p2())));
            m_painter.setPen(Qt::black);
            m_painter.setFont(font);
            m_painter.drawText(at(folds[i].label), QString::number(i + 1));
            m_painter.setFont(small);
            m_painter.drawText(at(folds[i].instruction), Qt::TextWordWrap, instructions.value(i));
        }
    }
    // A dense pattern on the back, so nothing shows through against a lamp from that side.
    void pattern() {
        // Built on first use and then shared by all sheets.
        static const QImage tile = [] {
            // Crossing diagonals on grey: about two thirds of the tile dark.
            QImage image(8, 8, QImage::Format_Grayscale8);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    image.setPixel(x, y, qRgb(0, 0, 0) | (x == y || x == 7 - y ? 0x202020 : 0x777777));
            return image;
        }();
        QBrush brush(tile);
        // Unscaled, a tile pixel would be one device unit. This makes it half a point, so the
        // 8-pixel tile repeats every 4 points whatever the resolution.
        brush.setTransform(QTransform::fromScale(m_scale / 2, m_scale / 2));
        m_painter.fillRect(at(m_layout.quarter(Panel::Back)), brush);
    }
    void lines(Panel panel, const QList<NoticeLine>& lines) {
        const QRectF area = m_layout.textArea(panel);
        m_painter.save();
        // A turned panel starts from its bottom right corner, so baselines stored as the panel is
        // read need no conversion. On Letter the left inside page has that corner at (588, 768): a
        // baseline at (0, 10) lands at (588, 758) and runs leftwards.
        if (FoldLayout::upsideDown(panel)) {
            m_painter.translate(at(area.bottomRight()));
            m_painter.rotate(180);
        } else {
            m_painter.translate(at(area.topLeft()));
        }
        for (const NoticeLine& line : lines) {
            QFont font;
            font.setPointSizeF(line.points);
            font.setBold(line.bold);
            m_painter.setFont(font);
            m_painter.setPen(line.faint ? QColor(90, 90, 90) : QColor(Qt::black));
            m_painter.drawText(at(line.baseline), line.text);
        }
        // Drops the shift and the turn; the next panel would otherwise be placed relative to this
        // one.
        m_painter.restore();
    }

    QPainter& m_painter;
    const FoldLayout& m_layout;
    double m_scale;
};
} // namespace

bool NoticePainter::paint(QPagedPaintDevice& device, const NoticeSheets& notices, QString& error) {
    // Set before begin(), which starts the first page. The margins are zero because FoldLayout
    // measures from the corner of the paper.
    device.setPageLayout(QPageLayout(QPageSize(notices.layout.page(), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device)) {
        error = tr("The pages could not be started.");
        return false;
    }
    Pages pages(painter, notices.layout, device.logicalDpiX() / 72.0);
    for (qsizetype i = 0; i < notices.sheets.size(); ++i) {
        // begin() has already opened the page for the first sheet.
        if (i > 0 && !device.newPage()) {
            error = tr("A new page could not be started.");
            return false;
        }
        pages.sheet(notices.sheets[i]);
    }
    // Ended by hand, since the destructor would end the painter without telling whether that
    // worked.
    if (!painter.end()) {
        error = tr("The pages could not be finished.");
        return false;
    }
    return true;
}
