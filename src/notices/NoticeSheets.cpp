/*
 * Turns notice texts into sheets of positioned lines. For each notice lay() runs a Flow, which
 * appends sheets to the result and fills their inside pages; the fronts come afterwards, because
 * their titles need the final number of sheets. fitName() picks the size of both names. All text
 * sizes come from Measure, which asks a PDF writer and answers in points. On the way the result
 * collects the givers and characters that the user should be warned about.
 */
#include "NoticeSheets.h"

#include "GlyphCoverage.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {
using Panel = FoldLayout::Panel;

constexpr double NameLargest = 28; // the giver's name on the front
constexpr double ReceiverLargest = 22;
constexpr double Readable = 12; // names shrink to this size, then wrap
constexpr double Smallest = 6;  // a name that still does not fit goes down to this
constexpr double Body = 11;

// Text is measured as the PDF writer measures it, so a line fits on every page the program makes.
class Measure {
public:
    Measure() : m_writer(&m_buffer) { m_writer.setResolution(Dpi); }

    QFont font(double points, bool bold) const {
        QFont font;
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    // The text broken into lines no wider than `width` points: the lines' texts and the line height.
    QStringList lines(const QString& text, const QFont& font, double width,
                      QTextOption::WrapMode wrap) const {
        QStringList lines;
        // The layout wants a non-const device, though it is used here for its metrics alone.
        QTextLayout layout(text, font, const_cast<QPdfWriter*>(&m_writer));
        QTextOption option;
        option.setWrapMode(wrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Points to device units: a Letter panel's 258 points become 258 * 1200 / 72 = 4300.
            line.setLineWidth(width * Dpi / 72);
            lines.append(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        // At least one line comes back, so an empty line in the notes still takes up its height on
        // the page.
        if (lines.isEmpty())
            lines.append(QString());
        return lines;
    }
    double width(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, const_cast<QPdfWriter*>(&m_writer)).horizontalAdvance(text) * 72 / Dpi;
    }
    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, const_cast<QPdfWriter*>(&m_writer)).lineSpacing() * 72 / Dpi;
    }
    QStringList missing(const QStringList& texts) const {
        return GlyphCoverage::missing(texts, font(Body, false), const_cast<QPdfWriter*>(&m_writer));
    }
    double ascent(const QFont& font) const {
        return QFontMetricsF(font, const_cast<QPdfWriter*>(&m_writer)).ascent() * 72 / Dpi;
    }

private:
    static constexpr int Dpi = 1200;
    // Declared before m_writer, which is constructed with its address and must be destroyed first.
    // No text is drawn into it.
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

// A name as large as it fits in `width` on one line, else at the readable size wrapped at any character,
// else smaller still; `fits` tells whether the lines fit `height`.
struct FittedName {
    QFont font;
    QStringList lines;
    bool fits = true;
};

// Tries one line first, in steps of 2 points: from 22 that is 22, 20 and so on down to 12. Then it
// wraps at 12, 10, 8 and 6 until the lines fit the height. At 6 it returns the lines either way
// and lets `fits` tell.
FittedName fitName(const Measure& measure, const QString& name, double largest, double width, double height) {
    for (double points = largest; points >= Readable; points -= 2) {
        const QFont font = measure.font(points, true);
        if (measure.width(name, font) <= width)
            return {font, {name}, true};
    }
    for (double points = Readable; points >= Smallest; points -= 2) {
        const QFont font = measure.font(points, true);
        const QStringList lines = measure.lines(name, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (lines.size() * measure.lineHeight(font) <= height || points <= Smallest)
            return {font, lines, lines.size() * measure.lineHeight(font) <= height};
    }
    // Not reached while steps of 2 lead from Readable exactly to Smallest. With a Smallest of 7
    // the loop would stop after 8 and an empty name would come back with `fits` true.
    return {};
}

// Lines flowing through the inside pages: the left and right page of one sheet, then of the next.
class Flow {
public:
    Flow(const Measure& measure, const FoldLayout& layout, QList<NoticeSheet>& sheets, const NoticePage& page)
        : m_measure(measure), m_layout(layout), m_sheets(sheets), m_page(page) {
        // Opens the first sheet at once, so place() can rely on m_sheets.back() belonging to this
        // giver.
        newSheet();
    }

    void paragraph(const QString& text, double points, bool bold) {
        // The text is broken for the current panel's width, yet place() may move on to another
        // panel midway. That works because both inside pages are equally wide.
        const QFont font = m_measure.font(points, bold);
        for (const QString& line :
             m_measure.lines(text, font, width(), QTextOption::WrapAtWordBoundaryOrAnywhere))
            place(line, font);
    }
    void lines(const QStringList& lines, const QFont& font) {
        for (const QString& line : lines)
            place(line, font);
    }
    // Makes no check against the foot of the panel; the next place() does that.
    void space(double points) { m_y += points; }
    // The notes begin on the right page.
    void toRightPage() {
        // Text that has already run over to the right page is left there, and the notes follow
        // below it.
        if (m_panel == Panel::InsideLeft)
            nextPanel();
    }
    double width() const { return m_layout.textArea(m_panel).width(); }
    int sheetCount() const { return m_count; }

private:
    void place(const QString& text, const QFont& font) {
        const double height = m_measure.lineHeight(font);
        if (m_y > 0 && m_y + height > m_layout.textArea(m_panel).height())
            nextPanel();
        // Right-to-left lines keep to the right edge.
        const double x = text.isRightToLeft() ? std::max(0.0, width() - m_measure.width(text, font)) : 0;
        NoticeLine line{text, QPointF(x, m_y + m_measure.ascent(font)), font.pointSizeF(), font.bold(),
                        false};
        m_sheets.back().lines(m_panel).append(line);
        m_y += height;
    }
    // Goes from the left page to the right one, and from the right one to a new sheet. The new
    // sheet's left page opens with a faint line saying that it continues.
    void nextPanel() {
        if (m_panel == Panel::InsideLeft) {
            m_panel = Panel::InsideRight;
            m_y = 0;
            return;
        }
        newSheet();
        const QFont font = m_measure.font(Body, false);
        NoticeLine line{NoticeSheets::tr("Continued from the sheet before."),
                        QPointF(0, m_measure.ascent(font)), Body, false, true};
        m_sheets.back().lines(m_panel).append(line);
        // One line for the remark and half a line of space under it.
        m_y = m_measure.lineHeight(font) * 1.5;
    }
    // Appends to the list shared by all givers, while m_count counts this giver's sheets alone.
    // Row and giver are copied to each sheet, so a continuation sheet also carries the name on its
    // front.
    void newSheet() {
        NoticeSheet sheet;
        sheet.row = m_page.row;
        sheet.giver = m_page.giver;
        m_sheets.append(sheet);
        m_panel = Panel::InsideLeft;
        m_y = 0;
        ++m_count;
    }

    const Measure& m_measure;
    const FoldLayout& m_layout;
    QList<NoticeSheet>& m_sheets;
    const NoticePage& m_page;
    Panel m_panel = Panel::InsideLeft;
    double m_y = 0;
    int m_count = 0;
};

// The title and the giver's name, centred on the front.
bool front(const Measure& measure, const FoldLayout& layout, NoticeSheet& sheet, const QString& title) {
    const QRectF area = layout.textArea(Panel::Front);
    const QFont titleFont = measure.font(Body, false);
    QList<NoticeLine>& lines = sheet.lines(Panel::Front);
    lines.append({title,
                  QPointF((area.width() - measure.width(title, titleFont)) / 2, measure.ascent(titleFont)),
                  Body, false, true});
    // The title's line and an empty one below it; the name is centred in what remains.
    const double top = measure.lineHeight(titleFont) * 2;
    const FittedName name = fitName(measure, sheet.giver, NameLargest, area.width(), area.height() - top);
    const double height = measure.lineHeight(name.font);
    // On Letter the area is 348 points high. With top at 26 and two lines of 30, the name starts
    // at 26 + (322 - 60) / 2 = 157. A name that is too tall starts right at top.
    double y = top + std::max(0.0, (area.height() - top - name.lines.size() * height) / 2);
    for (const QString& text : name.lines) {
        // Lines beyond the foot are left out. fitName() has then reported that they do not fit,
        // and the false returned below puts the giver on the clipped list.
        if (y + height > area.height())
            break;
        const double x = std::max(0.0, (area.width() - measure.width(text, name.font)) / 2);
        lines.append({text, QPointF(x, y + measure.ascent(name.font)), name.font.pointSizeF(), true, false});
        y += height;
    }
    return name.fits;
}
} // namespace

QStringList NoticeSheets::foldInstructions() {
    return {tr("1. Fold back along line 1, printed side out, so that this half goes behind the name."),
            tr("2. Fold back along line 2, so that only the name shows: the notice is inside.")};
}

NoticeSheets NoticeSheets::lay(const QList<NoticePage>& pages, const QPageSize& paper) {
    // Built on the first call and kept, so the PDF writer behind it is not set up again for each
    // layout.
    static const Measure measure;
    NoticeSheets result;
    result.layout = FoldLayout(paper.size(QPageSize::Point));
    // The fold instructions are printed too, so their characters are checked along with the
    // notices' own.
    QStringList texts = foldInstructions();
    for (const NoticePage& page : pages) {
        // An index rather than a reference, because the flow appends to the list and may move its
        // elements.
        const qsizetype first = result.sheets.size();
        Flow flow(measure, result.layout, result.sheets, page);
        flow.paragraph(page.opening, 13, true);
        flow.space(Body);
        flow.paragraph(page.trailer, 13, false);
        const QRectF area = result.layout.textArea(Panel::InsideLeft);
        // The name may take half the page's height, 154 points on Letter. `fits` is not looked at
        // here: lines that run over go on to the next panel, so nothing of this name is cut.
        const FittedName receiver =
            fitName(measure, page.receiver, ReceiverLargest, area.width(), area.height() / 2);
        flow.lines(receiver.lines, receiver.font);
        flow.toRightPage();
        flow.paragraph(tr("Notes, Gift Suggestions, or Special Instructions for %1:").arg(page.receiver),
                       Body, true);
        // "\r\n" stands first so that it counts as one break; otherwise each such line end would
        // add a blank line.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
        for (const QString& note : page.notes.split(lineBreak))
            flow.paragraph(note, Body, false);
        const int count = flow.sheetCount();
        if (count > 1)
            result.continued.append(page.giver);
        bool whole = true;
        for (int i = 0; i < count; ++i) {
            const QString title =
                count == 1 ? tr("Secret Santa") : tr("Secret Santa, sheet %1 of %2").arg(i + 1).arg(count);
            // front() stands before the && so that it still runs, and fills the remaining fronts,
            // once `whole` is false.
            whole = front(measure, result.layout, result.sheets[first + i], title) && whole;
        }
        if (!whole)
            result.clipped.append(page.giver);
        texts << page.giver << page.opening << page.trailer << page.receiver << page.notes;
    }
    result.missing = measure.missing(texts);
    return result;
}
