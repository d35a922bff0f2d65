#include "NoticePdf.h"

#include "common/FileBytes.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
// The largest of a few sizes at which the text fits the box, wrapped at word boundaries.
QFont fittingFont(QPainter& painter, const QRect& box, const QString& text, int largest) {
    QFont font = painter.font();
    for (int points = largest; points > 5; points -= 2) {
        font.setPointSize(points);
        const QFontMetrics metrics(font, painter.device());
        if (metrics.boundingRect(box, Qt::TextWordWrap, text).height() <= box.height())
            return font;
    }
    font.setPointSize(5);
    return font;
}
} // namespace

bool NoticePdf::write(const QString& path, const QList<NoticePage>& pages, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // The notices say who gives to whom.
    FileBytes::keepPrivate(file);
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(QCoreApplication::translate("NoticePdf", "Secret Santa Notices"));
        writer.setCreator(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QCoreApplication::translate("NoticePdf", "The PDF could not be started.");
            return false;
        }
        const QRect page = painter.viewport();
        const int margin = page.width() / 12;
        const int half = page.height() / 2;
        const QRect outside(margin, half + margin, page.width() - 2 * margin, half - 2 * margin);
        const QRect inside(0, 0, page.width() - 2 * margin, half - 2 * margin);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.setPen(QColor(160, 160, 160));
            painter.drawLine(0, half, page.width(), half); // the first fold
            painter.setPen(Qt::black);
            painter.setFont(fittingFont(painter, outside, pages[i].outside, 28));
            painter.drawText(outside, Qt::AlignCenter | Qt::TextWordWrap, pages[i].outside);
            painter.save();
            painter.translate(page.width() - margin, half - margin);
            painter.rotate(180);
            painter.setFont(fittingFont(painter, inside, pages[i].inside, 14));
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, pages[i].inside);
            painter.restore();
        }
        painter.end();
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
