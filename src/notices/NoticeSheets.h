#pragma once

#include "FoldLayout.h"
#include "PaperNotices.h"

#include <QCoreApplication>
#include <QList>
#include <QPageSize>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

// One line of text on a printed sheet, placed within its panel's text area: the baseline's start in points
// from the area's top left corner, as the panel is read (upside-down panels are turned when drawn).
struct NoticeLine {
    QString text;
    QPointF baseline;
    double points = 11;
    bool bold = false;
    bool faint = false;
};

// One printed sheet: whose it is and the lines of each panel.
struct NoticeSheet {
    int row = 0;
    QString giver;
    std::array<QList<NoticeLine>, 4> panels; // by FoldLayout::Panel
    QList<NoticeLine>& lines(FoldLayout::Panel panel) { return panels[size_t(panel)]; }
    const QList<NoticeLine>& lines(FoldLayout::Panel panel) const { return panels[size_t(panel)]; }
};

// The notices laid out on sheets of one paper size: the giver's name on the front, shrunk to fit and
// wrapped at any character when it must; the notice on the inside pages, its notes flowing on to more
// sheets for the same person (each folded the same way) rather than being cut.
class NoticeSheets {
    Q_DECLARE_TR_FUNCTIONS(NoticeSheets)

public:
    static NoticeSheets lay(const QList<NoticePage>& pages, const QPageSize& paper);

    FoldLayout layout{QSizeF()};
    QList<NoticeSheet> sheets;
    // The givers whose notice takes more than one sheet, and those whose name could not be fitted whole.
    QStringList continued;
    QStringList clipped;
    // The characters no installed font can print.
    QStringList missing;
    // The texts printed on every sheet beside the notice: the fold instructions.
    static QStringList foldInstructions();
};
