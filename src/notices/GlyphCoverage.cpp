/*
 * Splits the texts into grapheme clusters and lays each new visible one out by itself, collecting
 * those that come out with glyph 0. One set spans all the texts, so a repeated cluster is tested
 * once.
 */
#include "GlyphCoverage.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {
bool drawable(const QString& cluster, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(cluster, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Font fallback can split a cluster into several runs; one glyph 0 in any of them condemns the
    // whole cluster.
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) // the font's "no such character" box
                return false;
    return true;
}

// Such clusters leave no mark on paper, so a line break in the notes is not reported as
// undrawable.
bool blank(const QString& cluster) {
    for (const QChar c : cluster)
        if (!c.isSpace() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            return false;
    return true;
}
} // namespace

QStringList GlyphCoverage::missing(const QStringList& texts, const QFont& font, QPaintDevice* device) {
    QSet<QString> seen;
    QStringList missing;
    for (const QString& text : texts) {
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        // toNextBoundary() gives -1 past the end of the text, which ends the loop.
        for (qsizetype start = 0, end = clusters.toNextBoundary(); end >= 0;
             start = end, end = clusters.toNextBoundary()) {
            const QString cluster = text.mid(start, end - start);
            if (blank(cluster) || seen.contains(cluster))
                continue;
            seen.insert(cluster);
            if (!drawable(cluster, font, device))
                missing.append(cluster);
        }
    }
    return missing;
}
