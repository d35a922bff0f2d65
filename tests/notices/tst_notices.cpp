/*
 * Checks that folded paper notices come out right, from the geometry of the folds to the finished
 * PDF or print job. The helpers at the top run the command line PDF tools (pdftotext, pdfinfo,
 * pdftoppm) and turn their output into words, page counts and shares of ink, while fold() works
 * out on paper coordinates where each quarter ends up. One group of tests calls the notice classes
 * directly; the other drives a window through its menu actions, with queued answers standing in
 * for the file choice and the prompts. Those tests share the folder named by KRINGLET_HOME and the
 * history folder, so the order of steps within a test matters: a print leaves history files behind
 * that later checks count.
 */
#include "notices/FoldLayout.h"
#include "notices/NoticePaper.h"
#include "notices/NoticePdf.h"
#include "notices/NoticeSheets.h"
#include "notices/PaperNotices.h"
#include "storage/DataFolder.h"
#include "support/RecordingDialogHost.h"
#include "support/SendHelpers.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// Runs a tool to its end and returns what it wrote to standard output. A failure comes back as
// text rather than as an error, so it shows up in the message of whichever check reads it:
// pageCount() finds no "Pages:" in it and gives -1, and pageWords() finds no page in it and gives
// an empty list.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait comes first because the exit code means something only once the process has ended.
    // A tool that is not installed fails the wait as well, so it takes the same path as one that
    // ran for more than a minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages count from 1, as the tool counts them. First and last page are the same number, which
// limits the output to that page, and the final "-" sends the text to standard output, where run()
// picks it up.
QString pageText(const QString& pdf, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The line looks like "Pages:           4". The label is six characters long, so mid(6) leaves
    // the padded number, which is trimmed to "4" before it is converted.
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The share of dark pixels in the upper and the lower half of a page rendered as a reader sees it.
QPair<double, double> inkByHalf(const QString& pdf, int page) {
    // The image goes beside the PDF. With -singlefile pdftoppm adds just ".png" to this name and
    // no page number, so the file to load is known in advance and the next page overwrites it.
    const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-r"), QStringLiteral("40"),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    // Minus one is below any real share of ink, so a failed rendering fails the caller's "greater
    // than" checks instead of passing as a blank page.
    if (image.isNull())
        return {-1, -1};
    // Counts pixels darker than 100 on the scale from 0 (black) to 255 (white). With an odd height
    // the middle row falls to the lower half: of 5 rows, 0 and 1 are upper and 2 to 4 lower.
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++(y < image.height() / 2 ? upper : lower);
    const double half = double(image.width()) * image.height() / 2;
    return {upper / half, lower / half};
}

// A word as pdftotext places it, in points from the page's top left corner.
struct Word {
    // Decoded text: pageWords() has already turned the XML entities back into characters.
    QString text;
    QRectF box;
};

// Every page's words.
QList<QList<Word>> pageWords(const QString& pdf) {
    // The -bbox output is markup with one "<page " element for each page and one "<word " element
    // for each word with its box, and without a page range it covers the whole document.
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QList<Word>> pages;
    // The piece before the first "<page " is the document's header, so the loop starts at 1 and
    // piece i belongs to page i. A page without words still adds an empty list, which keeps the
    // indexes in step with the pages.
    const QStringList parts = html.split(QStringLiteral("<page "));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QList<Word> words;
        for (const QRegularExpressionMatch& m : word.globalMatch(parts[i])) {
            QString text = m.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            // The ampersand has to be undone last. The text "&lt;" is written as "&amp;lt;";
            // undoing "&amp;" first would give "&lt;" and the next step would wrongly turn that
            // into "<".
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.append(words);
    }
    return pages;
}

// The letters of a text in a fixed order, whitespace left out and presentation forms undone, so texts
// can be compared whatever order an extractor puts right-to-left words in.
QString letters(const QString& text) {
    QString normal = text.normalized(QString::NormalizationForm_KC);
    normal.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(normal.begin(), normal.end());
    return normal;
}

// Tells whether each letter of the part occurs in the whole at least as often as in the part. Only
// the part is normalised here, so the caller has to pass a whole that has already been through
// letters().
bool containsLetters(QString all, const QString& part) {
    for (const QChar c : letters(part)) {
        const qsizetype at = all.indexOf(c);
        if (at < 0)
            return false;
        // A matched letter is used up, so repeats count: with "ab" as the whole, the part "aa"
        // takes the one "a" and then fails on the second. The whole is passed by value, so the
        // caller's text stays intact.
        all.remove(at, 1);
    }
    return true;
}

// The sheet folded by its printed lines, each fold a mountain fold that takes the part beyond the line
// behind the rest. Each layer is a quarter of the sheet: where it lies, which way its printed face looks,
// whether it is mirrored, and how deep in the stack it lies (0 in front).
struct Layer {
    // Names the quarter for good; folding changes the other fields and leaves this one alone, so a
    // layer can be traced back to what is printed on it.
    FoldLayout::Panel panel;
    // Begins as the quarter's place on the flat sheet and moves with each fold, always in the
    // coordinates of the unfolded page.
    QRectF rect;
    bool faceFront = true;
    bool flipX = false;
    bool flipY = false;
    int depth = 0;
};

// Applies the first folds of the layout in their given order and returns the four quarters as they
// then lie. The count must not exceed the number of folds the layout has; with 0 the flat sheet
// comes back, all layers at depth 0.
QList<Layer> fold(const FoldLayout& layout, int folds) {
    using P = FoldLayout::Panel;
    QList<Layer> layers;
    for (P panel : {P::Front, P::Back, P::InsideLeft, P::InsideRight})
        layers.append({panel, layout.quarter(panel)});
    for (int i = 0; i < folds; ++i) {
        const QLineF line = layout.folds()[i].line;
        const bool horizontal = qFuzzyCompare(line.y1(), line.y2());
        // Taken before the loop below changes depths, because all layers moved by one fold must be
        // measured against the stack as it was before that fold.
        const int deepest = std::max_element(layers.begin(), layers.end(), [](auto& a, auto& b) {
                                return a.depth < b.depth;
                            })->depth;
        for (Layer& layer : layers) {
            // The centre decides on which side of the line a layer lies, so an edge resting on the
            // line causes no doubt. Layers above or to the left of the line stay where they are.
            const QPointF c = layer.rect.center();
            if (horizontal ? c.y() <= line.y1() : c.x() <= line.x1())
                continue;
            // Mirrors the rectangle at the line, where its far edge becomes its near one. With the
            // line at y = 400, a quarter from 400 to 800 gets its top at 2 * 400 - 800 = 0 and
            // then covers 0 to 400.
            if (horizontal)
                layer.rect.moveTop(2 * line.y1() - layer.rect.bottom());
            else
                layer.rect.moveLeft(2 * line.x1() - layer.rect.right());
            (horizontal ? layer.flipY : layer.flipX) = !(horizontal ? layer.flipY : layer.flipX);
            // Turning a layer over shows its other side, so two folds bring the printed face to
            // the front again.
            layer.faceFront = !layer.faceFront;
            // The folded part goes behind the whole stack with its own order reversed. The first
            // fold puts layers at depth 0 + 1 + 0 = 1. At the second the deepest is 1, so a moved
            // layer from depth 0 lands at 1 + 1 + 1 = 3 and one from depth 1 at 1 + 1 + 0 = 2.
            layer.depth = deepest + 1 + (deepest - layer.depth);
        }
    }
    return layers;
}

// A word belongs where its centre lies, so one whose box pokes slightly over the edge is still
// found. The space after each word lets callers split the result back into whole words.
QString wordsIn(const QList<Word>& words, const QRectF& rect) {
    QString text;
    for (const Word& word : words)
        if (rect.contains(word.box.center()))
            text += word.text + QLatin1Char(' ');
    return text;
}

// How dark each quarter of a page is on average (0 white, 1 black), rendered at a low resolution.
QMap<FoldLayout::Panel, double> inkByQuarter(const QString& pdf, int page, const FoldLayout& layout) {
    const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/quarters");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-r"), QStringLiteral("36"),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    QMap<FoldLayout::Panel, double> ink;
    // An empty map makes value() return 0 for each panel, so the callers' lower limits on ink fail
    // when the page could not be rendered.
    if (image.isNull())
        return ink;
    // Pixels per point, measured from the image itself because the renderer rounds the page to
    // whole pixels. At 36 dots per inch it is about 0.5, a point being 1/72 inch.
    const double scale = image.width() / layout.page().width();
    using P = FoldLayout::Panel;
    for (P panel : {P::Front, P::Back, P::InsideLeft, P::InsideRight}) {
        const QRectF q = layout.quarter(panel);
        // A QRect built from two corners includes the second one, hence the minus one. If a
        // quarter ends at 297.5 points and the scale is 0.5, 148.75 is cut to 148 and the last
        // column is 147; the neighbour starts at 148, so no pixel is counted twice.
        const QRect pixels(QPoint(int(q.left() * scale), int(q.top() * scale)),
                           QPoint(int(q.right() * scale) - 1, int(q.bottom() * scale) - 1));
        double dark = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                dark += 1 - qGray(image.pixel(x, y)) / 255.0;
        ink[panel] = dark / (pixels.width() * pixels.height());
    }
    return ink;
}

// Numbers the lines so that a test can tell which of them arrived: noteLines("tea", 2) gives "L1
// tea", a line break and "L2 tea", with no break at the end.
QString noteLines(const QString& words, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("L%1 ").arg(i) + words);
    return lines.join(QStringLiteral("\r\n"));
}

// A page rendered in grey at a low resolution.
QImage rendered(const QString& pdf, int page) {
    // A name of its own keeps this image apart from those of the other two rendering helpers,
    // which may write beside the same PDF. An unreadable file gives a null image.
    const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/rendered");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
         QStringLiteral("-png"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}
} // namespace

// Each slot is a test that Qt Test calls by itself, and a slot ending in "_data" fills the table
// for the test of the same name, which then runs once per row.
class TestNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Folded by its printed lines, a notice shows its giver's name in front and a pattern behind, and
    // nothing of whom they give to; the notice lies inside under two layers of paper on either side.
    void theFoldHidesTheNotice_data() {
        // Names and types of the columns must match the QFETCH calls in the test. The paper
        // travels as a plain int and is cast back there.
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("giver");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("noteCount");
        // A very long name without a single space, so there is no word gap at which it could be
        // wrapped.
        const QString longAddress =
            QStringLiteral("this.guys.name.but.i.have.his.email.address.only.from.the."
                           "old.address.book.of.the.office.party@gmail.example.com");
        // Each of the eight cases runs on both papers, which makes 16 rows with names such as
        // "Greek A4" and "Greek Letter".
        for (const auto& [paper, paperName] :
             {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
            // newRow() returns a reference, which a lambda with a deduced return type would turn
            // into a copy; the pointer avoids that, and the callers dereference it. The last value
            // of each row has to equal the line count given to noteLines().
            const auto row = [&](const char* name) {
                return &QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(paperName))));
            };
            *row("short names") << int(paper) << QStringLiteral("Ann") << QStringLiteral("Bob")
                                << noteLines(QStringLiteral("books"), 1) << 1;
            *row("long names") << int(paper)
                               << QStringLiteral(
                                      "Maximiliane Friederike von Hohenzollern-Sigmaringen zu Wartenberg")
                               << QStringLiteral("Bartholomew Montgomery Featherstonehaugh-Cholmondeley")
                               << noteLines(QStringLiteral("a warm scarf"), 1) << 1;
            *row("sixty lines of notes")
                << int(paper) << QStringLiteral("Ann") << QStringLiteral("Bob")
                << noteLines(QStringLiteral("a warm scarf, please, or tea and biscuits"), 60) << 60;
            *row("Greek") << int(paper) << QStringLiteral("Αλέξανδρος Παπαδόπουλος")
                          << QStringLiteral("Ελένη Κωνσταντίνου")
                          << noteLines(QStringLiteral("βιβλία και τσάι"), 1) << 1;
            *row("Cyrillic") << int(paper) << QStringLiteral("Дмитрий Петров")
                             << QStringLiteral("Анастасия Иванова")
                             << noteLines(QStringLiteral("книги и чай"), 1) << 1;
            *row("Arabic") << int(paper) << QStringLiteral("محمد العلي") << QStringLiteral("فاطمة الزهراء")
                           << noteLines(QStringLiteral("كتب وشاي"), 1) << 1;
            *row("Chinese") << int(paper) << QStringLiteral("王小明") << QStringLiteral("李美丽")
                            << noteLines(QStringLiteral("书和茶"), 1) << 1;
            *row("an address as name")
                << int(paper) << longAddress << QStringLiteral("isguysnamebutihavehisemail@gmail.example.com")
                << noteLines(QStringLiteral("socks"), 1) << 1;
        }
    }

    // Lays out and writes one notice, then checks it in three steps: the fonts in the file, the
    // position of the quarters after folding, and which words and how much ink lie in which
    // quarter of each sheet.
    void theFoldHidesTheNotice() {
        QFETCH(int, paper);
        QFETCH(QString, giver);
        QFETCH(QString, receiver);
        QFETCH(QString, notes);
        QFETCH(int, noteCount);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("n.pdf"));
        const NoticePage page{giver,
                              QStringLiteral("Important Secret Santa Message!!"),
                              QStringLiteral("You are a Secret Santa for"),
                              receiver,
                              notes,
                              1};
        const NoticeSheets notices = NoticeSheets::lay({page}, QPageSize(QPageSize::PageSizeId(paper)));
        QString error;
        QVERIFY2(NoticePdf::write(pdf, notices, error), qPrintable(error));
        const FoldLayout& layout = notices.layout;
        // The fold geometry, the layout's rectangles and the word boxes of pdftotext are all in
        // points, so they can be compared without converting.
        QCOMPARE(layout.page(), QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point));
        QVERIFY(notices.clipped.isEmpty());
        QVERIFY2(notices.missing.isEmpty(), qPrintable(notices.missing.join(QLatin1Char(' '))));
        // Every font the text needed, the fallback fonts of other scripts too, is in the file.
        const QStringList fonts =
            run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
        for (const QString& font : fonts.mid(2))
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes"))),
                     qPrintable(font));

        // Folded along both lines, the four quarters lie on the front quarter, four layers deep.
        using P = FoldLayout::Panel;
        QList<Layer> layers = fold(layout, 2);
        // After two folds the depths are 0, 1, 2 and 3, each once, so the sorted index equals the
        // depth and the first and last entries are the outer faces.
        std::sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.depth < b.depth; });
        for (const Layer& layer : layers) {
            // Both corners have to meet the front quarter's within a hundredth of a point; the
            // tolerance absorbs the rounding of mirrored coordinates.
            const QRectF front = layout.quarter(P::Front);
            QVERIFY((layer.rect.topLeft() - front.topLeft()).manhattanLength() < 0.01);
            QVERIFY((layer.rect.bottomRight() - front.bottomRight()).manhattanLength() < 0.01);
        }
        const Layer& outFront = layers.front();
        const Layer& outBack = layers.back();
        QCOMPARE(outFront.panel, P::Front);
        QVERIFY(outFront.faceFront && !outFront.flipX && !outFront.flipY); // upright, seen from the front
        QCOMPARE(outBack.panel, P::Back);
        QVERIFY(!outBack.faceFront && outBack.flipX && !outBack.flipY); // upright, seen from behind
        // Just the two middle layers, which carry the notice, are looked at here.
        for (qsizetype i = 1; i < layers.size() - 1; ++i) {
            QVERIFY(FoldLayout::upsideDown(layers[i].panel));
            // Counts the sheets of paper between a printed face and the eye. A face turned away
            // also has its own sheet in front of it. Layer 1 looks backwards: 1 + 1 = 2 from the
            // front and 4 - 1 - 1 = 2 from the back. Layer 2 looks forwards: 2 from the front and
            // 1 + 1 = 2 from the back. The two printed faces thus look at each other.
            const int fromFront = int(i) + (layers[i].faceFront ? 0 : 1);
            const int fromBack = int(layers.size() - 1 - i) + (layers[i].faceFront ? 1 : 0);
            QVERIFY2(fromFront >= 2 && fromBack >= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(fromFront).arg(fromBack)));
        }
        // Opened back to the first fold and turned over, the inside pages read upright.
        for (const Layer& layer : fold(layout, 1))
            if (FoldLayout::upsideDown(layer.panel))
                QVERIFY(!layer.faceFront && layer.flipY && !layer.flipX);

        const QList<QList<Word>> pages = pageWords(pdf);
        QCOMPARE(pages.size(), notices.sheets.size());
        // Rows have either 1 or 60 lines of notes, so the 30 merely separates the two kinds:
        // one-line notices must fit on one sheet and the sixty-line one must not.
        QCOMPARE(pages.size() > 1, noteCount > 30);
        QCOMPARE(notices.continued, pages.size() > 1 ? QStringList{giver} : QStringList{});
        // Gathers the inside text of all sheets, because long notes are spread over several and
        // are complete only together.
        QString inside;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QString title =
                pages.size() == 1
                    ? QStringLiteral("Secret Santa")
                    : QStringLiteral("Secret Santa, sheet %1 of %2").arg(i + 1).arg(pages.size());
            const QString outside = wordsIn(pages[i], layout.quarter(outFront.panel)) +
                                    wordsIn(pages[i], layout.quarter(outBack.panel));
            // Demands equality, not mere containment: a single letter of the receiver or the notes
            // on an outer quarter would make the two sides differ. Comparing letters keeps the
            // check independent of line breaks and of the order of Arabic words.
            QCOMPARE(letters(outside), letters(title + giver));
            // A word that is on the front must also lie wholly inside the front's text area, with
            // one point of tolerance, so a long name can neither cross a fold nor run off the
            // paper.
            for (const Word& word : pages[i])
                if (layout.quarter(P::Front).contains(word.box.center()))
                    QVERIFY2(layout.textArea(P::Front).adjusted(-1, -1, 1, 1).contains(word.box),
                             qPrintable(word.text));
            inside += wordsIn(pages[i], layout.quarter(P::InsideLeft)) +
                      wordsIn(pages[i], layout.quarter(P::InsideRight));
            // The tools count pages from 1 while the list counts from 0.
            const auto ink = inkByQuarter(pdf, int(i) + 1, layout);
            // The back needs a dense pattern, more than half dark on average, whereas a short name
            // makes so little ink that the front's limit just rules out a blank quarter.
            QVERIFY2(ink.value(P::Back) > 0.5, qPrintable(QString::number(ink.value(P::Back))));
            QVERIFY2(ink.value(P::Front) > 0.002, qPrintable(QString::number(ink.value(P::Front))));
        }
        // Containment is enough here, since the inside also carries other text. The line breaks
        // within the notes do not matter because letters() drops whitespace.
        QVERIFY2(
            containsLetters(letters(inside), receiver + notes + QStringLiteral("You are a Secret Santa for")),
            qPrintable(inside));
        // Compares whole words, because a search in the running text would accept "L10" as proof
        // of "L1".
        const QStringList insideWords = inside.split(QLatin1Char(' '));
        for (int i = 1; i <= noteCount; ++i)
            QVERIFY2(insideWords.contains(QStringLiteral("L%1").arg(i)), qPrintable(QString::number(i)));
    }

    // Follows one drawing through its life: a cancelled print, a print, a reprint, viewing it, a
    // partial print in re-send mode, and loading it back from the history. Each stage relies on
    // the state the one before it left in the window and the history folder.
    void printsOneFoldedNoticePerParticipant() {
        RecordingDialogHost host; // Save as PDF on A4
        WindowFixture f(true, &host);
        const QStringList names = {QStringLiteral("Zoë Ångström"), QStringLiteral("Дмитрий Петров"),
                                   QStringLiteral("Αλέξης"), QStringLiteral("Ann Berg")};
        for (const QString& name : names)
            f.roster.addParticipant({}, name, QStringLiteral("guest@x.org"),
                                    QStringLiteral("Notes of ") + name, true);
        const QString pdf =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("notices.pdf"));

        // Cancelling the file choice keeps nothing: no history, no PDF.
        QCOMPARE(f.window.findChild<QAction*>("mnuPrintNotices")->text(),
                 QStringLiteral("Calculate && &Print Notices..."));
        // No file answer has been queued yet, so this first attempt ends at the file choice.
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY(historyFiles().isEmpty());

        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        QCOMPARE(historyFiles().size(), 2); // the pair, as before sending
        // The last history file is kept for later, when the list is loaded from it again.
        const QFileInfo krg(QDir(DataFolder::historyFolder()).filePath(historyFiles().back()));
        // The history must not be newer than the PDF, which shows that the drawing was stored
        // before the paper was written. Equal times pass, as both may fall into one tick of the
        // file system's clock.
        QVERIFY(krg.lastModified() <= QFileInfo(pdf).lastModified());
        QCOMPARE(f.files.requests.back().mode, FileRequest::Mode::Save);

        QCOMPARE(pageCount(pdf), 4);
        for (int page = 1; page <= 4; ++page) {
            // Pages follow the roster's order: page 1 belongs to row 0, and so on.
            const int row = page - 1;
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn)); // nothing shows on screen
            // While the column is hidden its text is the receiver's number counted from 1, so "3"
            // stands for names[2]. The next line demands a number within the list that is not the
            // giver's own.
            const int receiver = f.roster.text(row, Roster::SantaColumn).toInt();
            QVERIFY(receiver >= 1 && receiver <= 4 && receiver != page);
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(names[row]), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("You are a Secret Santa for")), qPrintable(text));
            QVERIFY2(text.contains(names[receiver - 1]), qPrintable(text));
            // The notes have to be the receiver's, not those of the person the sheet is for.
            QVERIFY2(text.contains(QStringLiteral("Notes of ") + names[receiver - 1]), qPrintable(text));
        }
        // One page is enough to show that both halves of the paper are printed on. A failed
        // rendering gives -1 and fails too.
        const auto [upper, lower] = inkByHalf(pdf, 2);
        QVERIFY2(upper > 0.001 && lower > 0.001, qPrintable(QStringLiteral("%1 %2").arg(upper).arg(lower)));

        // Printing again (a paper jam) prints the same drawing again and keeps no second one.
        const QString reprint =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("reprint.pdf"));
        f.files.answers = {reprint};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        QCOMPARE(historyFiles().size(), 2);
        // Equal text on the same page numbers means that each giver has kept the same receiver,
        // which a fresh drawing would not guarantee.
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(pageText(reprint, page), pageText(pdf, page));
        // Calculate & View shows that drawing too, and sending a new one asks first.
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        // Has to be read before the view command runs: until then the cell holds a number,
        // afterwards the receiver's name.
        const QString shown = f.roster.text(0, Roster::SantaColumn);
        f.window.findChild<QAction*>("mnuCalculateView")->trigger();
        QVERIFY(!f.roster.isHidden(0, Roster::SantaColumn));
        QCOMPARE(f.roster.text(0, Roster::SantaColumn), names[shown.toInt() - 1]);
        f.window.findChild<QAction*>("mnuCalculateSend")->trigger(); // answered Cancel
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("The notices of this list's drawing of ")),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(historyFiles().size(), 2);
        f.prompt.messages.clear();

        // Re-send mode prints the marked participants' notices of the same drawing again.
        const QString santa2 = QString::number(f.roster.receiverRow(1) + 1);
        // The mode is set directly and not through the menu, so updateCommandStates() is called
        // before the menu's new text is checked.
        f.controller.run().setReSendMode(true);
        f.controller.updateCommandStates();
        QCOMPARE(f.window.findChild<QAction*>("mnuPrintNotices")->text(),
                 QStringLiteral("&Print Notices..."));
        // Rows 1 and 3 are marked, so the file has two pages in roster order: names[1] first, then
        // names[3].
        f.roster.setMarked(1, true);
        f.roster.setMarked(3, true);
        const QString again =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("again.pdf"));
        f.files.answers = {again};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QCOMPARE(pageCount(again), 2);
        QCOMPARE(QString::number(f.roster.receiverRow(1) + 1), santa2);
        QVERIFY(pageText(again, 1).contains(names[1]));
        QVERIFY(pageText(again, 2).contains(names[3]));
        // This print adds a history pair of its own, unlike the reprint above, which left the
        // count at 2.
        QCOMPARE(historyFiles().size(), 4);

        // A notice that names someone other than the drawing loaded from the history is never printed.
        f.files.answers = {krg.absoluteFilePath()};
        f.prompt.answers = {PromptAnswer::Yes};                   // the marks may go
        f.window.findChild<QAction*>("mnuReSendList")->trigger(); // leaves re-send mode
        // The same command has two effects: the first trigger left re-send mode, and this one
        // loads the list from the history file and enters the mode again.
        f.files.answers = {krg.absoluteFilePath()};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(QString::number(f.roster.receiverRow(1) + 1), santa2);
        f.roster.setMarked(1, true);
        // Picks a number that is neither the true receiver nor participant 2, who would be giving
        // to themselves. If the true one is 1 it takes 3, and if it is 3 or 4 it takes 1, so the
        // disagreement with the stored drawing is the one thing wrong with the notice.
        const int wrong = santa2 == QLatin1String("1") ? 3 : 1;
        f.roster.setReceiverRow(1, wrong - 1);
        const QString tampered =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("tampered.pdf"));
        f.files.answers = {tampered};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(
            f.prompt.lastText().startsWith(QStringLiteral("Nothing was printed: The notice for ") + names[1]),
            qPrintable(f.prompt.lastText()));
        // A file name was queued, so a missing file shows that the print was refused and not that
        // no name was given.
        QVERIFY(!QFile::exists(tampered));
    }

    // Without the history pair nothing is printed, and the drawing commands stay as they were.
    void aHistoryThatCannotBeWrittenStopsThePrint() {
        RecordingDialogHost host; // Save as PDF on A4
        WindowFixture f(true, &host);
        for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")})
            f.roster.addParticipant({}, name, QStringLiteral("guest@x.org"), {}, true);
        // A plain file takes the folder's place, so nothing can be created beneath that path.
        // Unlike removed write permission, this stops an administrator account as well.
        const QString folder = DataFolder::historyFolder();
        QDir(folder).removeRecursively();
        QFile blocker(folder); // a file where the folder should be
        // Opening for writing is what creates the file; nothing needs to be written to it.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString pdf = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("none.pdf"));
        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("The drawing could not be kept in the history folder ")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(!QFile::exists(pdf));
        // The failed print must not leave the window as though a drawing had been kept: viewing
        // and sending are both still on offer.
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateSend")->isEnabled());
        // Takes the obstacle away again so that the history folder can be created after this test.
        QVERIFY(QFile::remove(folder));
    }

    // The paper carries the organiser's first line and trailer, and nothing that was meant for mail.
    void thePaperHasItsOwnWording() {
        RecordingDialogHost host; // Save as PDF on A4
        WindowFixture f(true, &host);
        f.roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"),
                                QStringLiteral("Likes tea"), true);
        f.roster.addParticipant({}, QStringLiteral("Bob"), QStringLiteral("b@x.org"),
                                QStringLiteral("Likes books"), true);
        // The body starts with an empty line, so its first line with text is the second one. The
        // line after that talks about e-mail and must not reach the paper.
        f.controller.draft().body =
            QStringLiteral("\r\nDear friends of the club\r\nWhom you give to is named at "
                           "the end of this email message\r\n");
        f.controller.draft().trailer = QStringLiteral("Your giftee is");
        const QString pdf = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("words.pdf"));
        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        // With two participants each gives to the other, so both pages carry the same opening and
        // trailer and one of the two "Likes" notes.
        for (int page = 1; page <= 2; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Dear friends of the club")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Your giftee is")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Likes ")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("email message")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("This message was sent to you")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("Get Your copy")), qPrintable(text));
            // The trailer was set without a colon; a line holding nothing but a colon would mean
            // that punctuation was printed apart from its text.
            for (const QString& line : text.split(QLatin1Char('\n')))
                QVERIFY2(line.trimmed() != QStringLiteral(":"), qPrintable(text));
        }
    }

    // Notes too long for one sheet go on to a second one for the same person, after the organiser is told.
    void notesThatDoNotFitGoOnToAnotherSheet() {
        RecordingDialogHost host; // Save as PDF on A4
        WindowFixture f(true, &host);
        // Ann's sixty lines overflow and the other two lists of notes are short, so whoever draws
        // Ann needs two sheets and the remaining givers one each.
        f.roster.addParticipant({}, QStringLiteral("Ann"), QStringLiteral("a@x.org"),
                                noteLines(QStringLiteral("tea"), 60), true);
        f.roster.addParticipant({}, QStringLiteral("Bob"), QStringLiteral("b@x.org"), QStringLiteral("books"),
                                true);
        f.roster.addParticipant({}, QStringLiteral("Cy"), QStringLiteral("c@x.org"), QStringLiteral("socks"),
                                true);
        const QString pdf = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("long.pdf"));
        // Later checks compare with this count, so they do not depend on the history being empty
        // at the start.
        const qsizetype kept = historyFiles().size();
        // Finds the row that gives to Ann, who is row 0. It is called only after a print command
        // has run, because there is no drawing to look into before that; capturing by reference
        // lets it see the roster as it is then.
        const auto giverOfAnn = [&f] {
            for (int row = 0; row < 3; ++row)
                if (f.roster.receiverRow(row) == 0)
                    return f.roster.text(row, Roster::NameColumn);
            return QString();
        };

        // Told before anything is chosen or kept; "No" prints nothing.
        f.files.answers = {pdf};
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.lastText().contains(QStringLiteral("do not fit on one sheet")),
                 qPrintable(f.prompt.lastText()));
        // The warning names the giver, since the sheets that run over are the giver's, although
        // the long notes are Ann's.
        QVERIFY2(f.prompt.lastText().contains(giverOfAnn()), qPrintable(f.prompt.lastText()));
        QVERIFY(f.files.requests.isEmpty());
        QCOMPARE(historyFiles().size(), kept);
        QVERIFY(!QFile::exists(pdf));

        // The file name queued above is still unused, as the earlier "No" came before any file was
        // asked for, so only the prompt needs a new answer.
        f.prompt.answers = {PromptAnswer::Yes};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        // The question is asked again on the second attempt, which brings the messages from 1 to
        // 2.
        QCOMPARE(f.prompt.messages.size(), 2);
        QCOMPARE(historyFiles().size(), kept + 2);
        QCOMPARE(pageCount(pdf), 4);
        // The draw decides which pages hold Ann's notes, so the text of all four is searched
        // together.
        QString all;
        for (int page = 1; page <= 4; ++page)
            all += pageText(pdf, page);
        // The word after the number keeps the matches apart: "L1 tea" does not occur in "L10 tea".
        for (int i = 1; i <= 60; ++i)
            QVERIFY2(all.contains(QStringLiteral("L%1 tea").arg(i)), qPrintable(QString::number(i)));
        QCOMPARE(all.count(QStringLiteral("Secret Santa, sheet 1 of 2")), 1);
        QCOMPARE(all.count(QStringLiteral("Secret Santa, sheet 2 of 2")), 1);
    }

    // A character no font can draw is named before anything is printed, instead of printing a box.
    void charactersWithoutAFontAreNamed() {
        RecordingDialogHost host; // Save as PDF on A4
        WindowFixture f(true, &host);
        // A private-use character: no font on a usual system draws it.
        const QString unknown = QString::fromUcs4(U"\U0010FFFD");
        f.roster.addParticipant({}, QStringLiteral("Ann ") + unknown, QStringLiteral("a@x.org"), {}, true);
        // This name needs a font of another script but can be drawn, so it must not be reported
        // along with the first one.
        f.roster.addParticipant({}, QStringLiteral("Bob 王"), QStringLiteral("b@x.org"), {}, true);
        const QString pdf = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("boxes.pdf"));
        f.files.answers = {pdf};
        f.prompt.answers = {PromptAnswer::No};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(
            f.prompt.lastText().startsWith(QStringLiteral("No font on this computer has these characters")),
            qPrintable(f.prompt.lastText()));
        // The colon before and the line break after the character show that it is the whole list,
        // so the Chinese character in the second name was not taken for a missing one.
        QVERIFY2(f.prompt.lastText().contains(QStringLiteral(": ") + unknown + QStringLiteral("\n")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(f.files.requests.isEmpty());
        QVERIFY(!QFile::exists(pdf));
        // The warning can be overridden: after "Yes" both notices are printed, using the file name
        // that is still queued.
        f.prompt.answers = {PromptAnswer::Yes};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QCOMPARE(pageCount(pdf), 2);
    }

    // Letter where it is the usual paper, A4 elsewhere.
    void thePaperFollowsTheLocale_data() {
        // The two Canadian rows differ in language and agree on the paper, so the territory has to
        // decide and not the language.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("United States") << QStringLiteral("en_US") << int(QPageSize::Letter);
        QTest::newRow("Canada, English") << QStringLiteral("en_CA") << int(QPageSize::Letter);
        QTest::newRow("Canada, French") << QStringLiteral("fr_CA") << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << QStringLiteral("en_GB") << int(QPageSize::A4);
        QTest::newRow("Germany") << QStringLiteral("de_DE") << int(QPageSize::A4);
        QTest::newRow("Mexico") << QStringLiteral("es_MX") << int(QPageSize::A4);
    }

    void thePaperFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(NoticePaper::forLocale(QLocale(locale))), paper);
    }

    // The dialog proposes the locale's paper; the paper chosen there is the PDF's.
    void theChosenPaperIsPrinted() {
        RecordingDialogHost host;
        WindowFixture f(true, &host);
        f.addParticipants(3);
        // A default constructed QLocale copies the current default, which is what has to be put
        // back later.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // The dialog's answer is set apart from what it is offered: proposedPaper records the
        // proposal, while this paper is the one the PDF must have.
        host.noticeOutput = {NoticeOutput::Kind::Pdf, QPageSize::Letter};
        const QString pdf =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("letter.pdf"));
        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        // Restored before the first check, because a failing QCOMPARE leaves the function at once
        // and later tests would run with the American locale.
        QLocale::setDefault(before);
        QCOMPARE(host.proposedPaper, QPageSize::Letter);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // Letter is 8.5 by 11 inches, which at 72 points per inch is 612 by 792.
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));

        // Cancelled, nothing is asked for, kept or written.
        host.noticeOutput = {};
        const qsizetype kept = historyFiles().size();
        // The print above left a file request behind, which would hide whether the cancelled one
        // asked for a file.
        f.files.requests.clear();
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY(f.files.requests.isEmpty());
        QCOMPARE(historyFiles().size(), kept);
    }

    // "Print..." through a real CUPS queue whose backend writes the job as a PDF file: the folded notices
    // arrive as pages, after the history pair was written.
    void printsThroughCups() {
        const QDir out(QStringLiteral(KRNG_CUPS_OUT));
        // A file of this name in the output folder says why there is no queue; its text becomes
        // the reason for skipping the test.
        if (QFile reason(out.filePath(QStringLiteral("unavailable"))); reason.open(QIODevice::ReadOnly))
            QSKIP(qPrintable(QStringLiteral("No CUPS queue to print to: ") +
                             QString::fromUtf8(reason.readAll())));
        // If lpstat is missing or fails, run() returns its failure text, which lacks "enabled", so
        // the test is skipped and not failed.
        if (!run(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral(KRNG_CUPS_QUEUE)})
                 .contains(QStringLiteral("enabled")))
            QSKIP("The CUPS queue was not set up: run the test through ctest, whose fixture cups_queue adds "
                  "it.");
        // Earlier runs may have left PDFs here, so a new job is recognised by the growing number
        // of files.
        const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);

        RecordingDialogHost host;
        host.noticeOutput = {NoticeOutput::Kind::Printer, QPageSize::A4};
        // Hands the window a real printer in place of the print dialog, set up for the paper that
        // was chosen in the step before.
        host.printer = [](const QPageSize& paper) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setPrinterName(QStringLiteral(KRNG_CUPS_QUEUE));
            printer->setPageSize(paper);
            // With full page the origin is the corner of the paper and not of the printable area,
            // so the drawing is not shifted or shrunk by the printer's margins and the folds stay
            // in place.
            printer->setFullPage(true);
            printer->setDocName(QStringLiteral("notices"));
            return std::unique_ptr<QPagedPaintDevice>(std::move(printer));
        };
        WindowFixture f(true, &host);
        const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Дмитрий"),
                                   QStringLiteral("王小明")};
        for (const QString& name : names)
            f.roster.addParticipant({}, name, QStringLiteral("guest@x.org"), QStringLiteral("Likes tea"),
                                    true);
        const qsizetype kept = historyFiles().size();
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        // The order matters: the kind of output and the paper are chosen first, and the printer is
        // asked for after that.
        QCOMPARE(host.calls, (QStringList{QStringLiteral("noticeOutput"), QStringLiteral("printer")}));
        QVERIFY(f.files.requests.isEmpty());
        QCOMPARE(historyFiles().size(), kept + 2);

        QStringList printed;
        // Printing goes on in the background, so the folder is read again on each try for up to a
        // minute. The assignment sits inside the condition to refresh the list each time, and
        // sorting by time puts the newest file, the one from this job, first.
        QTRY_VERIFY_WITH_TIMEOUT(
            (printed = out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)).size() >
                before.size(),
            60000);
        const QString pdf = out.filePath(printed.front());
        QTRY_COMPARE_WITH_TIMEOUT(pageCount(pdf), 3, 20000); // the backend may still be writing
        QVERIFY2(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")), qPrintable(pdf));
        // The printer's pages look as the same notices written as a PDF by the program itself.
        const NoticeSheets sheets = NoticeSheets::lay(
            PaperNotices::pages(f.roster, f.controller.draft(), false), QPageSize(QPageSize::A4));
        const QString direct =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("direct.pdf"));
        QString error;
        QVERIFY2(NoticePdf::write(direct, sheets, error), qPrintable(error));
        // The texts must match; the back's pattern is only dark (printers draw it in their own way).
        const FoldLayout layout(QPageSize(QPageSize::A4).size(QPageSize::Point));
        for (int page = 1; page <= 3; ++page) {
            const QImage printedPage = rendered(pdf, page);
            const QImage directPage = rendered(direct, page);
            // The loops below read both images at the same coordinates, which is valid only if
            // their sizes agree.
            QCOMPARE(printedPage.size(), directPage.size());
            // Converts points to pixels; at the 30 dots per inch used by rendered() it is about
            // 0.42.
            const double scale = directPage.width() / layout.page().width();
            const QRectF back = layout.quarter(FoldLayout::Panel::Back);
            const QRectF backPixels(back.topLeft() * scale, back.size() * scale);
            double difference = 0;
            double ink = 0;
            double backInk = 0;
            double count = 0;
            double backCount = 0;
            for (int y = 0; y < directPage.height(); ++y)
                for (int x = 0; x < directPage.width(); ++x) {
                    const double printedInk = 1 - qGray(printedPage.pixel(x, y)) / 255.0;
                    // Pixels of the back quarter, widened by two on each side to cover blurred
                    // edges, are just summed up for darkness and left out of the comparison.
                    if (backPixels.adjusted(-2, -2, 2, 2).contains(QPointF(x, y))) {
                        backInk += printedInk;
                        ++backCount;
                        continue;
                    }
                    // The difference in darkness at one pixel: a printed grey of 204 is 0.2, and
                    // against white in the direct file that adds 0.2.
                    difference += std::abs(printedInk - (1 - qGray(directPage.pixel(x, y)) / 255.0));
                    ink += printedInk;
                    ++count;
                }
            // The three limits work together: the average difference must be small, there must be
            // enough ink outside the back so that two blank pages cannot pass as equal, and the
            // back itself must be clearly dark.
            QVERIFY2(difference / count < 0.02 && ink / count > 0.005 && backInk / backCount > 0.4,
                     qPrintable(QStringLiteral("%1 %2 %3")
                                    .arg(difference / count)
                                    .arg(ink / count)
                                    .arg(backInk / backCount)));
        }
        const QFileInfo krg(QDir(DataFolder::historyFolder()).filePath(historyFiles().back()));
        QVERIFY(krg.lastModified() <= QFileInfo(pdf).lastModified());
    }

    // Writes to a folder that does not exist and expects both signs of failure: false as the
    // result and a filled error text, which callers show to the user.
    void unwritableFileIsReported() {
        QString error;
        const NoticePage page{
            QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), {}, 1};
        QVERIFY(!NoticePdf::write(QStringLiteral("/nonexistent/folder/n.pdf"),
                                  NoticeSheets::lay({page}, QPageSize(QPageSize::A4)), error));
        QVERIFY(!error.isEmpty());
    }
};

// The tests open windows and lay out text in real fonts, which needs a full QApplication. The
// include after this line brings in the moc output, required here because the Q_OBJECT class is
// declared in a source file and not in a header.
KRNG_TEST_MAIN(TestNotices, QApplication)
#include "tst_notices.moc"
