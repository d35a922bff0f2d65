#include "history/DrawingLog.h"
#include "roster/Roster.h"
#include "support/HeadlessBrowser.h"
#include "support/LinguistFile.h"
#include "support/RecordingPrompt.h"
#include "support/RingDrawing.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

// The pages Kringlet writes (the drawing's history log) and ships (the user guides), as a real browser
// shows them.
namespace {
struct Person {
    QString name;
    QString email;
    QString notes;
};

const QList<Person> westernNames = {{QStringLiteral("Zoë Ångström"), QStringLiteral("zoe@example.org"),
                                     QStringLiteral("Crème brûlée, größer ist besser")},
                                    {QStringLiteral("José Núñez"), QStringLiteral("jose@example.org"), {}},
                                    {QStringLiteral("Mårten Øberg"), QStringLiteral("marten@example.org"),
                                     QStringLiteral("€ 20 – “not more”")}};
const QList<Person> worldNames = {
    {QStringLiteral("Γιώργος Παπαδόπουλος"), QStringLiteral("giorgos@example.gr"), QStringLiteral("βιβλία")},
    {QStringLiteral("王小明"), QStringLiteral("xiaoming@example.cn"), QStringLiteral("茶")},
    {QStringLiteral("李娜"), QStringLiteral("lina@example.cn"), {}},
    {QStringLiteral("Zoë"), QStringLiteral("zoe@example.org"), {}}};
const QList<Person> markupNames = {
    {QStringLiteral("<b>Bob</b> & Co"), QStringLiteral("bob@example.org"), QStringLiteral("&amp; is not &")},
    {QStringLiteral("<img src=x onerror=\"document.title='x'\">"), QStringLiteral("img@example.org"),
     QStringLiteral("<script>document.title='hacked'</script>")},
    {QStringLiteral("Ann \"Nan\" <ann@example.org>"), QStringLiteral("ann@example.org"),
     QStringLiteral("</td></tr></table><h1>Big</h1>")}};
// Long unbroken addresses and notes that must neither widen a narrow window nor run off the paper.
QList<Person> longNames() {
    QList<Person> people;
    for (int i = 1; i <= 12; ++i)
        people.append(
            {QStringLiteral("Participant%1 Withaverylongfamilyname").arg(i),
             QStringLiteral("participant.number%1.withaverylongaddress@a-long-domain-name.example.org")
                 .arg(i),
             QStringLiteral("Wishes:SomethingVeryLongWithoutAnySpaceInItAtAllJustToSeeItWrapNicely")});
    return people;
}

} // namespace
Q_DECLARE_METATYPE(Person)

namespace {
// Writes the log of a drawing in which everyone gives to the next person and the last to the first.
bool writeLog(const QString& path, const QList<Person>& people) {
    Roster roster;
    for (const Person& person : people)
        if (!roster.addParticipant({}, person.name, person.email, person.notes, false))
            return false;
    if (roster.participantCount() != people.size())
        return false;
    roster.setDrawing(ringDrawing(int(people.size())));
    RecordingPrompt prompt;
    return DrawingLog(roster, prompt).writeDrawingLog(path) && prompt.messages.isEmpty();
}

// The cells a browser shows for a log of people: the banner, the header and one row per person.
QJsonArray expectedRows(const QString& path, const QList<Person>& people) {
    QJsonArray rows{
        QJsonArray{QStringLiteral("Kringlet History Log File ") + QDir::toNativeSeparators(path)},
        QJsonArray{"#", "Exclusion #", "Participant Name", "Email Address", "Secret Santa For", "Notes"}};
    for (int i = 0; i < people.size(); ++i)
        rows.append(QJsonArray{QString::number(i + 1), QString(), people[i].name, people[i].email,
                               people[(i + 1) % people.size()].name, people[i].notes});
    return rows;
}

// A page that shows each page in a frame of the given width and, once all have loaded, writes what it
// finds in them into its own DOM as JSON, with every character outside printable ASCII escaped.
const char harnessScript[] = R"(
window.addEventListener('load', () => {
  const found = {};
  for (const frame of document.querySelectorAll('iframe')) {
    const doc = frame.contentDocument;
    if (!doc) { found[frame.id] = {error: 'unreadable'}; continue; }
    const root = doc.documentElement;
    found[frame.id] = {
      charset: doc.characterSet,
      doctype: doc.doctype ? doc.doctype.name : '',
      lang: root.lang,
      title: doc.title,
      rows: [...doc.querySelectorAll('tr')].map(tr => [...tr.cells].map(td => td.textContent)),
      elementsInDataCells: doc.querySelectorAll('tr:nth-child(n+3) td *').length,
      images: [...doc.images].map(img => ({src: img.getAttribute('src'), width: img.naturalWidth,
                                           complete: img.complete})),
      overflow: root.scrollWidth - root.clientWidth,
    };
  }
  document.getElementById('result').textContent = JSON.stringify(found).replace(
      /[^\x20-\x7e]|[<>&]/g, c => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
});
)";

struct Frame {
    QString id;
    QString file;
    int width;
};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Counts the places where a 4 by 4 square is filled with exactly one colour: a field of that colour
// has many, while text and lines never make one.
int fieldsOf(const QImage& image, QRgb colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto is = [&](int x, int y) { return (rgb.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    int count = 0;
    for (int y = 0; y + 4 <= rgb.height(); ++y)
        for (int x = 0; x + 4 <= rgb.width(); ++x) {
            bool filled = true;
            for (int i = 0; i < 16 && filled; ++i)
                filled = is(x + i % 4, y + i / 4);
            count += filled;
        }
    return count;
}

const QString demosFolder = QStringLiteral(KRNG_BUILD_DIR "/share/kringlet/Demos");

// The language of a guide from its path below the Demos folder: "de/faq.htm" is German, a page directly in
// Demos (or in its images) English.
QString languageOf(const QString& guide) {
    const qsizetype slash = guide.indexOf(u'/');
    const QString folder = guide.left(slash);
    return slash < 0 || folder == QLatin1String("images") ? QStringLiteral("en") : folder;
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every match of pattern's first group in text, in order.
QStringList capturedAll(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(1));
    return found;
}

// A text of the program as it stands on screen: without its access key's "&" ("&&" is one "&"), with
// single spaces, and without a label's closing colon.
QString asShown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.simplified();
    if (text.endsWith(u':'))
        text = text.chopped(1).trimmed();
    return text;
}

// The texts the program shows in a language ("en": its own texts), as shown; the captions of its menus
// and commands also apart: the table's and those the window switches to while the program runs.
struct ProgramTexts {
    QSet<QString> all;
    QSet<QString> captions;
};

ProgramTexts programTexts(const QString& language, QString* error) {
    // Each translation holds every text of the program as a source; English reads the German file's.
    const bool english = language == QLatin1String("en");
    const QList<LinguistEntry> entries = readTs(QStringLiteral(KRNG_SOURCE_DIR "/translations/kringlet_%1.ts")
                                                    .arg(english ? QStringLiteral("de") : language),
                                                error);
    ProgramTexts texts;
    for (const LinguistEntry& entry : entries) {
        // A text no longer used counts in no language, an unfinished translation only in English.
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete") ||
            (!english && !entry.type.isEmpty()))
            continue;
        for (const QString& text : english ? QStringList{entry.source} : entry.translations) {
            texts.all.insert(asShown(text));
            if (entry.context == QLatin1String("CommandTable") ||
                entry.context == QLatin1String("MainController"))
                texts.captions.insert(asShown(text));
        }
    }
    return texts;
}
} // namespace

class TestPages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    HeadlessBrowser m_browser;
    QString m_unavailable;
    QJsonObject m_frames;    // what the browser found in each frame of the harness
    QStringList m_languages; // the languages the build has guides in, English ("en") first
    QStringList m_guides;    // the shipped guides, relative to the Demos folder

    QString file(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeLog(file(QStringLiteral("western.htm")), westernNames));
        QVERIFY(writeLog(file(QStringLiteral("world.htm")), worldNames));
        QVERIFY(writeLog(file(QStringLiteral("markup.htm")), markupNames));
        QVERIFY(writeLog(file(QStringLiteral("long.htm")), longNames()));
        // The English guides lie in the Demos folder, each other language's in a folder of its own.
        const QDir demos(demosFolder);
        m_languages = QStringList{QStringLiteral("en")} +
                      demos.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
                          .filter(QRegularExpression(QStringLiteral("^(?!images$)")));
        for (const QString& language : std::as_const(m_languages)) {
            const QString folder = language == QLatin1String("en") ? QString() : language + u'/';
            for (const QString& page :
                 QDir(demos.filePath(folder)).entryList({QStringLiteral("*.htm")}, QDir::Files))
                m_guides.append(folder + page);
            m_guides.append(folder + QStringLiteral("images/sample-history-log.htm"));
        }
        m_unavailable = m_browser.unavailableReason();
        if (!m_unavailable.isEmpty())
            return;

        // One browser run loads every page: each log, the long log in a narrow and a medium window, and
        // every guide.
        QList<Frame> frames = {{QStringLiteral("western"), file(QStringLiteral("western.htm")), 1000},
                               {QStringLiteral("world"), file(QStringLiteral("world.htm")), 1000},
                               {QStringLiteral("markup"), file(QStringLiteral("markup.htm")), 1000},
                               {QStringLiteral("narrow"), file(QStringLiteral("long.htm")), 360},
                               {QStringLiteral("medium"), file(QStringLiteral("long.htm")), 700}};
        for (const QString& guide : std::as_const(m_guides)) {
            frames.append({guide, demos.filePath(guide), 1000});
            frames.append({QStringLiteral("narrow ") + guide, demos.filePath(guide), 360});
        }
        QString html =
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>pages</title>"
                           "</head><body><pre id=\"result\"></pre>");
        for (const Frame& frame : std::as_const(frames))
            html += QStringLiteral("<iframe id=\"%1\" src=\"%2\" style=\"width:%3px;height:500px\"></iframe>")
                        .arg(frame.id, QUrl::fromLocalFile(frame.file).toString(QUrl::FullyEncoded))
                        .arg(frame.width);
        html += QStringLiteral("<script>") + QLatin1String(harnessScript) +
                QStringLiteral("</script></body></html>");
        const QString harness = file(QStringLiteral("harness.htm"));
        QVERIFY(writeFile(harness, html.toUtf8()));

        QString error;
        const QByteArray dom = m_browser.dumpDom(harness, &error);
        const QRegularExpressionMatch result =
            QRegularExpression(QStringLiteral("<pre id=\"result\">(.*)</pre>")).match(QString::fromUtf8(dom));
        QVERIFY2(result.hasMatch(), qPrintable(QStringLiteral("no result from the browser: ") + error));
        QJsonParseError parse;
        m_frames = QJsonDocument::fromJson(result.captured(1).toLatin1(), &parse).object();
        QVERIFY2(parse.error == QJsonParseError::NoError, qPrintable(parse.errorString()));
        for (const Frame& frame : std::as_const(frames))
            QVERIFY2(m_frames.value(frame.id).toObject().value(QStringLiteral("error")).isUndefined(),
                     qPrintable(frame.id));
    }

    // The browser reads each log in the encoding it is written in and shows every name exactly.
    void logShowsEveryNameExactly_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<Person>>("people");
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QByteArray>("bytes"); // how the first name is stored in the file
        QTest::newRow("Windows-1252")
            << QStringLiteral("western") << westernNames << QStringLiteral("windows-1252")
            << QByteArray("Zo\xEB \xC5ngstr\xF6m");
        QTest::newRow("UTF-8") << QStringLiteral("world") << worldNames << QStringLiteral("UTF-8")
                               << worldNames[0].name.toUtf8();
        QTest::newRow("markup") << QStringLiteral("markup") << markupNames << QStringLiteral("windows-1252")
                                << QByteArray("&lt;b&gt;Bob&lt;/b&gt; &amp; Co");
    }
    void logShowsEveryNameExactly() {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(m_unavailable));
        QFETCH(QString, id);
        QFETCH(QList<Person>, people);
        QFETCH(QString, charset);
        QFETCH(QByteArray, bytes);
        const QString path = file(id + QStringLiteral(".htm"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray content = log.readAll();
        QVERIFY(content.contains(bytes));
        QCOMPARE(content.startsWith("\xEF\xBB\xBF"), charset == QStringLiteral("UTF-8"));

        const QJsonObject page = m_frames.value(id).toObject();
        QCOMPARE(page.value(QStringLiteral("charset")).toString(), charset);
        QCOMPARE(page.value(QStringLiteral("doctype")).toString(), QStringLiteral("html"));
        QCOMPARE(page.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
        QCOMPARE(page.value(QStringLiteral("title")).toString(), QDir::toNativeSeparators(path));
        const QJsonArray rows = page.value(QStringLiteral("rows")).toArray();
        const QJsonArray expected = expectedRows(path, people);
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].toArray().toVariantList(), expected[i].toArray().toVariantList());
        // Names and notes are text: no markup of theirs became an element.
        QCOMPARE(page.value(QStringLiteral("elementsInDataCells")).toInt(), 0);
    }

    // A narrow window shows each participant as a block of lines; in a narrow or a medium window nothing
    // is wider than the window.
    void logFitsAnyWindow() {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(m_unavailable));
        const QJsonArray expected = expectedRows(file(QStringLiteral("long.htm")), longNames());
        for (const char* id : {"narrow", "medium"}) {
            const QJsonObject page = m_frames.value(QLatin1String(id)).toObject();
            QVERIFY2(page.value(QStringLiteral("overflow")).toInt(-1) == 0, id);
            QCOMPARE(page.value(QStringLiteral("rows")).toArray().last().toArray().toVariantList(),
                     expected.last().toArray().toVariantList());
        }

        // On screen: the grey banner and the dark grey header, as always.
        const QString png = file(QStringLiteral("long.png"));
        QString error;
        QVERIFY2(m_browser.screenshot(file(QStringLiteral("long.htm")), png, 1000, 700, &error),
                 qPrintable(error));
        const QImage screen(png);
        QVERIFY(fieldsOf(screen, qRgb(0xC0, 0xC0, 0xC0)) > 5000);
        QVERIFY(fieldsOf(screen, qRgb(0x80, 0x80, 0x80)) > 5000);
    }

    // On paper the log is black on white and every word lies inside an A4 portrait page.
    void logPrintsOnA4() {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(m_unavailable));
        const QString pdf = file(QStringLiteral("long.pdf"));
        QString error;
        QVERIFY2(m_browser.printToPdf(file(QStringLiteral("long.htm")), pdf, &error), qPrintable(error));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0,
                 "pdftotext (Debian package poppler-utils) cannot read the printed log");
        const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
        const QRegularExpression pageBox(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
        int pages = 0;
        for (const QRegularExpressionMatch& match : pageBox.globalMatch(boxes)) {
            QVERIFY(qAbs(match.captured(1).toDouble() - 595.3) < 1); // A4 in points
            QVERIFY(qAbs(match.captured(2).toDouble() - 841.9) < 1);
            ++pages;
        }
        QVERIFY(pages >= 1);
        const QRegularExpression wordBox(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QHash<QString, QRectF> firstBox; // in points, on the first page
        const qsizetype secondPage =
            boxes.indexOf(QStringLiteral("<page "), boxes.indexOf(QStringLiteral("<page ")) + 1);
        for (const QRegularExpressionMatch& match : wordBox.globalMatch(boxes)) {
            const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
            QVERIFY2(box.left() >= 0 && box.right() <= 595.3, qPrintable(match.captured(5)));
            if ((secondPage < 0 || match.capturedStart() < secondPage) &&
                !firstBox.contains(match.captured(5)))
                firstBox.insert(match.captured(5), box);
        }

        // The banner and the header are dark on light: each of their words has dark pixels.
        constexpr int dpi = 72;
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                      pdf, file(QStringLiteral("print"))});
        QVERIFY(raster.waitForFinished(30000) && raster.exitCode() == 0);
        const QStringList printed = QDir(m_dir.path()).entryList({QStringLiteral("print*.png")});
        QCOMPARE(printed.size(), 1);
        const QImage paper = QImage(file(printed.first())).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!paper.isNull());
        for (const char* word : {"Kringlet", "History", "Exclusion", "Participant", "Email", "Santa", "Notes",
                                 "Participant10"}) {
            QVERIFY2(firstBox.contains(QLatin1String(word)), word);
            const QRect box = firstBox.value(QLatin1String(word)).toAlignedRect();
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += paper.valid(x, y) && qGray(paper.pixel(x, y)) < 96;
            QVERIFY2(dark > 5, word);
        }
    }

    // Every guide, in every language, declares its encoding, language and title, shows every picture, and
    // fits a narrow window.
    void guidesShowEveryPicture() {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(m_unavailable));
        QVERIFY(m_guides.size() >= 8 * m_languages.size());
        QHash<QString, int> pictures; // by language
        for (const QString& guide : std::as_const(m_guides)) {
            const QJsonObject page = m_frames.value(guide).toObject();
            const bool log = guide.endsWith(QStringLiteral("images/sample-history-log.htm"));
            QCOMPARE(page.value(QStringLiteral("charset")).toString(),
                     log ? QStringLiteral("windows-1252") : QStringLiteral("UTF-8"));
            QCOMPARE(page.value(QStringLiteral("doctype")).toString(), QStringLiteral("html"));
            QVERIFY2(page.value(QStringLiteral("lang")).toString() == languageOf(guide), qPrintable(guide));
            QVERIFY2(
                log ||
                    page.value(QStringLiteral("title")).toString().startsWith(QStringLiteral("Kringlet: ")),
                qPrintable(guide));
            for (const QJsonValue& image : page.value(QStringLiteral("images")).toArray()) {
                const QJsonObject img = image.toObject();
                const QString name =
                    guide + QStringLiteral(" -> ") + img.value(QStringLiteral("src")).toString();
                QVERIFY2(img.value(QStringLiteral("complete")).toBool(), qPrintable(name));
                QVERIFY2(img.value(QStringLiteral("width")).toInt() > 100, qPrintable(name));
                ++pictures[languageOf(guide)];
            }
            QVERIFY2(m_frames.value(QStringLiteral("narrow ") + guide)
                             .toObject()
                             .value(QStringLiteral("overflow"))
                             .toInt(-1) == 0,
                     qPrintable(QStringLiteral("too wide for a narrow window: ") + guide));
        }
        for (const QString& language : std::as_const(m_languages))
            QVERIFY2(pictures.value(language) >= 10, qPrintable(language));
    }

    // A language's folder holds every English guide under the same name, laid out for that folder: its
    // language, the shared style one folder up, the same parts (so that links between guides find them)
    // and the same pictures, its own, drawn from the windows in that language. A folder that lacks a page
    // fails; a language without a folder is simply not there yet.
    void translatedGuidesAreComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : m_languages.mid(1))
            QTest::newRow(qPrintable(language)) << language;
    }
    void translatedGuidesAreComplete() {
        QFETCH(QString, language);
        QVERIFY2(QFile::exists(QStringLiteral(KRNG_SOURCE_DIR "/translations/kringlet_%1.ts").arg(language)),
                 "a folder of guides for a language the program does not speak");
        const QDir english(demosFolder);
        const QDir folder(english.filePath(language));
        const QStringList pages = english.entryList({QStringLiteral("*.htm")}, QDir::Files);
        QCOMPARE(folder.entryList({QStringLiteral("*.htm")}, QDir::Files), pages);

        const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#:]*)(?:#([^\"]*))?\""));
        const QRegularExpression part(QStringLiteral("\\sid=\"([^\"]+)\""));
        const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        for (const QString& page : pages) {
            const QString html = readText(folder.filePath(page));
            const QString original = readText(english.filePath(page));
            QVERIFY2(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                                                    "<meta charset=\"utf-8\">")
                                         .arg(language)),
                     qPrintable(page));
            QVERIFY2(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"../guide.css\">")),
                     qPrintable(page));
            QCOMPARE(capturedAll(part, html), capturedAll(part, original));
            QCOMPARE(capturedAll(picture, html), capturedAll(picture, original));
            for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
                const QString name = language + u'/' + page + QStringLiteral(" -> ") + match.captured(0);
                const QString path = match.captured(1);
                const QString target = path.isEmpty() ? folder.filePath(page) : folder.filePath(path);
                QVERIFY2(QFileInfo(target).isFile(), qPrintable(name));
                // Only the style is shared; pages and pictures are the language's own.
                QVERIFY2(path == QLatin1String("../guide.css") || !path.contains(QLatin1String("..")),
                         qPrintable(name));
                if (!match.captured(2).isEmpty())
                    QVERIFY2(capturedAll(part, readText(target)).contains(match.captured(2)),
                             qPrintable(name));
                if (path.endsWith(QLatin1String(".png"))) {
                    const QImage shown(target);
                    QVERIFY2(shown.width() > 100 && shown.height() > 50, qPrintable(name));
                    QVERIFY2(shown != QImage(english.filePath(path)),
                             qPrintable(name + QStringLiteral(" is English")));
                }
            }
        }
    }

    // The program's texts a guide quotes (menu items, buttons, boxes, dialog titles, as
    // <span class="ui">) are its own, word for word, in the guide's language; the parts of a menu path
    // ("Tools › Setup...") are menus' and commands' captions.
    void guidesQuoteTheProgramsOwnTexts_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : std::as_const(m_languages))
            QTest::newRow(qPrintable(language)) << language;
    }
    void guidesQuoteTheProgramsOwnTexts() {
        QFETCH(QString, language);
        QString error;
        const ProgramTexts texts = programTexts(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpression quoted(QStringLiteral("<span\\s+class=\"ui\">(.*?)</span>"),
                                        QRegularExpression::DotMatchesEverythingOption);
        QStringList faults;
        int menuPaths = 0;
        for (const QString& guide : std::as_const(m_guides)) {
            if (languageOf(guide) != language || guide.contains(QLatin1String("images/")))
                continue;
            for (const QString& html : capturedAll(quoted, readText(QDir(demosFolder).filePath(guide)))) {
                const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
                const QStringList parts = text.split(QStringLiteral(" \u203a "));
                menuPaths += parts.size() > 1;
                for (const QString& caption : parts)
                    if (!(parts.size() > 1 ? texts.captions : texts.all).contains(caption))
                        faults.append(guide + QStringLiteral(": ") + text);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(menuPaths >= 20);
    }
};

KRNG_TEST_MAIN(TestPages, QGuiApplication)
#include "tst_pages.moc"
