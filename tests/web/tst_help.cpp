/*
 * Runs the commands of the Help menu on a real main window and checks which addresses the desktop
 * is asked to open and which messages appear. The guide tests lay out a temporary copy of the
 * program, let ProgramFolder::locate find its pages, hand that folder to the window's controller
 * and then trigger the menu items, while a handler collects the addresses instead of a browser.
 * Other tests read the built guides, the manual page and the software centre's description from
 * disk, or go through the About and licence dialogs. The address handlers, the default locale and
 * the user's data folder belong to the whole process, so a test that changes one puts it back.
 */
#include "storage/AppSettings.h"
#include "storage/ProgramFolder.h"
#include "storage/SettingsDialog.h"
#include "support/OpenedUrls.h"
#include "support/RecordingDialogHost.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "support/WindowFixture.h"
#include "web/AboutDialog.h"
#include "web/LicenseDialog.h"
#include "web/LinkLabel.h"
#include "web/WebAddresses.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// The Help menu's items that open a shipped guide, and their pages.
const QStringList demoItems = {"mnuDemoSetup",     "mnuDemoGettingStarted",
                               "mnuDemoReSending", "mnuDemoViewHistory",
                               "mnuKRNGFAQ",       "mnuKRNGSupport"};
// Entry i is the page of demoItems[i], for example mnuDemoReSending and resend-prev-drawing.htm at
// index 2. The tests compare addresses by this index, and illustratedPages takes the first four,
// so a new guide without pictures belongs after those.
const QStringList demoPages = {"email-setup.htm",      "the-basics.htm", "resend-prev-drawing.htm",
                               "view-history-log.htm", "faq.htm",        "support.htm"};
// The guides that walk through the program's windows, with pictures of them.
const QStringList illustratedPages = demoPages.first(4);

// Makes an installed copy's shape below root: bin/ for the program and share/kringlet/Demos with the
// pages (when withPages); returns the bin folder.
QString installedCopy(const QString& root, bool withPages) {
    const QString bin = root + QStringLiteral("/bin");
    const QString demos = root + QStringLiteral("/share/kringlet/Demos");
    // mkpath also creates the missing parents, so root may be a folder that does not exist yet,
    // such as "Program Files/Kringlet 3" in a fresh temporary folder.
    QDir().mkpath(bin);
    // Without pages not even the share folder is made, so that a search beside the program finds
    // nothing.
    if (withPages) {
        QDir().mkpath(demos);
        for (const QString& page : demoPages)
            QFile::copy(QStringLiteral(KRNG_BUILD_DIR "/share/kringlet/Demos/") + page, demos + u'/' + page);
    }
    return bin;
}

// Triggers each demo item and returns the addresses the window asked the desktop to open.
QList<QUrl> openDemos(WindowFixture& f) {
    // Receives the addresses through its slot "open", which Qt calls by name; it has to live for
    // as long as it is registered.
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    // trigger() runs the command before it returns, so the addresses arrive in the order of
    // demoItems. Items are found by object name; renaming one in the window means renaming it
    // here.
    for (const QString& item : demoItems)
        f.window.findChild<QAction*>(item)->trigger();
    // The handler counts for the whole process: left in place, it would go on catching file
    // addresses outside this function.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return opened.urls;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot named before that ending. QVERIFY and QCOMPARE return from
// the function they stand in when they fail, so anything that must be put back has to be put back
// before them.
class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void websiteItemOpensTheProductPage() {
        OpenedUrls opened;
        // Only https addresses reach this handler. The whole list is compared below, so opening
        // the page twice would fail as well.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
        WindowFixture f;
        f.window.findChild<QAction*>(QStringLiteral("mnuWebSite"))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(WebAddresses::product())});
    }

    void demoItemsOpenTheShippedPages_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("spaces") << QStringLiteral("Program Files/Kringlet 3");
        // Read as address text, "#" would start a fragment and end the path after "Kringlet ", "?"
        // would start a query and "%" an escape. They survive only if the address is built from a
        // file path.
        QTest::newRow("characters with a meaning in addresses") << QStringLiteral("Kringlet #1 100% ?a=b");
    }
    void demoItemsOpenTheShippedPages() {
        QFETCH(QString, folderName);
        QTemporaryDir root;
        const QString prefix = root.filePath(folderName);
        // locate gets the folder of the program, not the root: from <prefix>/bin it goes to
        // <prefix>/share/kringlet.
        const QString programFolder = ProgramFolder::locate(installedCopy(prefix, true));
        QCOMPARE(programFolder, prefix + QStringLiteral("/share/kringlet"));

        WindowFixture f;
        f.controller.setProgramFolder(programFolder);
        const QList<QUrl> urls = openDemos(f);
        // The sizes are compared first, so that demoPages[i] below stays in range.
        QCOMPARE(urls.size(), demoPages.size());
        for (int i = 0; i < urls.size(); ++i) {
            const QString page = programFolder + QStringLiteral("/Demos/") + demoPages[i];
            // "file:" and the folder's path as it is, then the page: no character of the path is lost,
            // added or read as part of the address's syntax.
            QCOMPARE(urls[i].scheme(), QStringLiteral("file"));
            // In the encoded address a "#" of the folder stands as %23; full decoding turns it
            // back, so the path can be compared with the plain one.
            QCOMPARE(urls[i].path(QUrl::FullyDecoded), page);
            QVERIFY(urls[i].query().isEmpty() && urls[i].fragment().isEmpty());
            QCOMPARE(urls[i].toLocalFile(), page);
            QVERIFY2(QFile::exists(urls[i].toLocalFile()), qPrintable(page));
        }
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // Help opens each guide in the program's language where the program folder has that page in that
    // language, else the English page; so does the settings' link to the list of mail servers.
    void guidesOpenInTheProgramsLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("folder"); // below Demos, where the pages open
        // A regional locale: the folder carries the language alone, so Austrian German has to end
        // up in "de".
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << QStringLiteral("de/");
        QTest::newRow("French, one page not yet translated")
            << QLocale(QLocale::French) << QStringLiteral("fr/");
        // No "it" folder is made below, so the empty folder stands for Demos itself, where the
        // English pages lie.
        QTest::newRow("Italian, no guides of its own") << QLocale(QLocale::Italian) << QString();
        QTest::newRow("English") << QLocale(QLocale::English) << QString();
    }
    void guidesOpenInTheProgramsLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, folder);
        QTemporaryDir root;
        const QString programFolder = ProgramFolder::locate(installedCopy(root.path(), true));
        const QString demos = programFolder + QStringLiteral("/Demos/");
        const QString untranslated = QStringLiteral("faq.htm"); // French lacks it
        // The translations here are copies of the English pages: the test looks at which file is
        // opened, not at what it says.
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
            QVERIFY(QDir().mkpath(demos + language));
            // installedCopy leaves out smtp-servers.htm, so it exists only in these two folders.
            // In the Italian and English rows the link names a file that is not there, and just
            // its address is compared.
            for (const QString& page : demoPages + QStringList{QStringLiteral("smtp-servers.htm")})
                if (language != QLatin1String("fr") || page != untranslated)
                    QVERIFY(QFile::copy(QStringLiteral(KRNG_BUILD_DIR "/share/kringlet/Demos/") + page,
                                        demos + language + u'/' + page));
        }

        // A default-constructed QLocale is the current default, kept here to be restored.
        const QLocale before;
        // The default has to change before the window and the dialog exist, because a QLocale made
        // earlier keeps its old language.
        QLocale::setDefault(locale);
        WindowFixture f;
        f.controller.setProgramFolder(programFolder);
        const QList<QUrl> urls = openDemos(f);
        AppSettings settings;
        RecordingPrompt prompt;
        QString serverList;
        {
            SettingsDialog dialog(settings, prompt, programFolder, nullptr);
            serverList = QUrl(child<LinkLabel>(dialog, "URLLink1")->url()).toLocalFile();
        }
        // Restored ahead of the comparisons: a failing one leaves the function at once, and the
        // tests after it would run in the wrong language.
        QLocale::setDefault(before);

        QCOMPARE(urls.size(), demoPages.size());
        for (int i = 0; i < urls.size(); ++i) {
            // For "fr/" and faq.htm this is false, so Demos/faq.htm is expected, while "fr/" and
            // support.htm give Demos/fr/support.htm.
            const bool translated =
                !folder.isEmpty() && !(folder == QLatin1String("fr/") && demoPages[i] == untranslated);
            QCOMPARE(urls[i].toLocalFile(), demos + (translated ? folder : QString()) + demoPages[i]);
        }
        QCOMPARE(serverList, demos + folder + QStringLiteral("smtp-servers.htm"));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void missingDemoPageIsReported() {
        QTemporaryDir root;
        WindowFixture f;
        // With no pages anywhere, locate still returns the path beside the program, so the window
        // has a folder to look in and reports each page by itself.
        f.controller.setProgramFolder(ProgramFolder::locate(installedCopy(root.path(), false)));
        const QList<QUrl> urls = openDemos(f);
        QVERIFY(urls.isEmpty());
        // One message for each item, and none of them reached the desktop.
        QCOMPARE(f.prompt.messages.size(), demoItems.size());
        QVERIFY(f.prompt.lastText().endsWith(QStringLiteral(" could not be found.")));
    }

    // Where no browser could be opened, Help says so and names the guide's file, to be opened by hand;
    // the Website item names the home page.
    void noBrowserIsReported() {
        // Declared before the window, which is given its address, so that it is destroyed after
        // it.
        RecordingDialogHost dialogs;
        dialogs.opens = false;
        WindowFixture f(true, &dialogs);
        // The built pages serve here, since the guide has to exist: a missing one would bring the
        // other message.
        const QString programFolder = QStringLiteral(KRNG_BUILD_DIR "/share/kringlet");
        f.controller.setProgramFolder(programFolder);
        f.window.findChild<QAction*>(QStringLiteral("mnuDemoGettingStarted"))->trigger();
        QCOMPARE(dialogs.opened.size(), 1);
        QCOMPARE(f.prompt.messages.size(), 1);
        const QString page =
            QDir::toNativeSeparators(QDir::cleanPath(programFolder + "/Demos/the-basics.htm"));
        QVERIFY(QFile::exists(page));
        QVERIFY2(f.prompt.lastText().startsWith(QStringLiteral("No web browser could be opened")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY2(f.prompt.lastText().contains(page), qPrintable(f.prompt.lastText()));
        QCOMPARE(f.prompt.messages[0].icon, PromptIcon::Exclamation);

        f.window.findChild<QAction*>(QStringLiteral("mnuWebSite"))->trigger();
        QCOMPARE(f.prompt.messages.size(), 2);
        QVERIFY(f.prompt.lastText().contains(WebAddresses::product()));

        // Opened, a guide says nothing.
        dialogs.opens = true;
        f.window.findChild<QAction*>(QStringLiteral("mnuDemoSetup"))->trigger();
        // Attempts are recorded whether or not they succeed: the two failed ones and this one make
        // three, while the messages stay at two.
        QCOMPARE(dialogs.opened.size(), 3);
        QCOMPARE(f.prompt.messages.size(), 2);
    }

    // The About box, the manual page and the software centre's description name one home page.
    void oneHomePageEverywhere() {
        const QString home = WebAddresses::product();
        AboutDialog about(nullptr);
        QCOMPARE(child<LinkLabel>(about, "URLLink1")->text(), home);
        QCOMPARE(child<LinkLabel>(about, "URLLink1")->url(), home);

        // An address ends at white space, "<" or a quotation mark, so a closing tag or the end of
        // an attribute is not taken as part of it.
        const QRegularExpression address(QStringLiteral("https?://[^\\s<\"]+"));
        QFile manual(QStringLiteral(KRNG_SOURCE_DIR "/data/man/kringlet.1"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QStringList manualAddresses;
        for (const QRegularExpressionMatch& match : address.globalMatch(QString::fromUtf8(manual.readAll())))
            manualAddresses.append(match.captured(0));
        // At least one address must be exactly the home page; this also keeps the loop below from
        // passing on an empty list.
        QVERIFY(manualAddresses.contains(home));
        for (const QString& found : manualAddresses)
            QVERIFY2(found.startsWith(home), qPrintable(found));

        const QStringList descriptions = QDir(QStringLiteral(KRNG_SOURCE_DIR "/data/desktop"))
                                             .entryList({QStringLiteral("*.metainfo.xml")}, QDir::Files);
        // Exactly one description is expected, which also makes descriptions[0] valid.
        QCOMPARE(descriptions.size(), 1);
        QFile metainfo(QStringLiteral(KRNG_SOURCE_DIR "/data/desktop/") + descriptions[0]);
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        const QRegularExpression homepage(QStringLiteral("<url type=\"homepage\">([^<]*)</url>"));
        QCOMPARE(homepage.match(xml).captured(1), home);
        // Its other pages are on the same site.
        for (const QRegularExpressionMatch& match : address.globalMatch(xml))
            QVERIFY2(match.captured(0).startsWith(home), qPrintable(match.captured(0)));
    }

    void programFolderIsFound() {
        // A freshly built program finds its pages in the build tree.
        QCOMPARE(ProgramFolder::locate(QStringLiteral(KRNG_BUILD_DIR "/src")),
                 QDir::cleanPath(QStringLiteral(KRNG_BUILD_DIR "/share/kringlet")));
        // Pages installed among the system's data folders serve a program that has none beside it.
        QTemporaryDir root;
        const QString bin = installedCopy(root.filePath(QStringLiteral("elsewhere")), false);
        const QString beside = root.filePath(QStringLiteral("elsewhere/share/kringlet"));
        // Neither place has pages yet, so the answer is the folder beside the program, although it
        // does not exist.
        QCOMPARE(ProgramFolder::locate(bin), beside);
        // Needs XDG_DATA_HOME to be set for the test process; with an empty value this would be
        // /kringlet at the root of the file system.
        const QString shared = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kringlet");
        QVERIFY(QDir().mkpath(shared + QStringLiteral("/Demos")));
        // The same program folder now gives another answer: an empty Demos folder is enough for
        // locate to prefer the shared place.
        QCOMPARE(ProgramFolder::locate(bin), shared);
        // Left behind, this folder would be found for any later copy without pages, such as the
        // one in missingDemoPageIsReported.
        QVERIFY(QDir(shared).removeRecursively());
    }

    // Every guide is built with its pictures, and no link or picture of a guide leads nowhere.
    void shippedGuidesAreComplete() {
        const QDir demos(QStringLiteral(KRNG_BUILD_DIR "/share/kringlet/Demos"));
        // Only the pages directly in Demos are listed; the folders of other languages are not
        // entered.
        const QStringList pages = demos.entryList({QStringLiteral("*.htm")}, QDir::Files);
        for (const QString& page : demoPages + QStringList{QStringLiteral("smtp-servers.htm")})
            QVERIFY2(pages.contains(page), qPrintable(page));
        // The first group is the file, the second the part after "#": href="faq.htm#mail" gives
        // "faq.htm" and "mail". A colon is excluded, so addresses with a scheme do not match, nor
        // do links such as "#mail" within the same page, as the first group needs a character.
        const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#([^\"]*))?\""));
        for (const QString& page : pages) {
            QFile file(demos.filePath(page));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY(html.startsWith(
                QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">")));
            QVERIFY(html.contains(QStringLiteral("<title>Kringlet: ")));
            int pictures = 0;
            for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
                const QString target = demos.filePath(match.captured(1));
                QVERIFY2(QFile::exists(target), qPrintable(page + QStringLiteral(" -> ") + target));
                // A link to a part of a guide finds that part.
                if (!match.captured(2).isEmpty()) {
                    QFile linked(target);
                    QVERIFY(linked.open(QIODevice::ReadOnly));
                    QVERIFY2(linked.readAll().contains("id=\"" + match.captured(2).toUtf8() + '"'),
                             qPrintable(page + QStringLiteral(" -> ") + match.captured(0)));
                }
                if (target.endsWith(QStringLiteral(".png"))) {
                    // A file that cannot be read as a picture gives a null image of width 0 and
                    // fails the size check.
                    const QImage picture(target);
                    QVERIFY2(picture.width() > 100 && picture.height() > 50, qPrintable(target));
                    ++pictures;
                }
            }
            // Only the pages in illustratedPages must have pictures; the others may do without.
            QVERIFY2(pictures > 0 || !illustratedPages.contains(page), qPrintable(page));
        }
    }

    void aboutBoxAndLicence() {
        WindowFixture f;
        bool shown = false;
        // The dialog is modal, so trigger() below does not return until it closes. The checks are
        // therefore queued first and run inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            shown = true;
            QCOMPARE(about->windowTitle(), QStringLiteral("About Kringlet"));
            QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Kringlet"));
            QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("3.1.12"));
            QCOMPARE(child<LinkLabel>(about, "URLLink1")->text(), WebAddresses::product());
            QCOMPARE(child<LinkLabel>(about, "URLLink1")->url(), WebAddresses::product());
            QVERIFY(child<QLabel>(about, "lblDisclaimer")
                        ->text()
                        .contains(QStringLiteral("GNU General Public License")));
            // The same again one level deeper: the click on cmdLicense waits for the licence
            // dialog, so its checks must be queued before the click.
            QTimer::singleShot(0, [] {
                auto* license = qobject_cast<LicenseDialog*>(QApplication::activeModalWidget());
                QVERIFY(license);
                QCOMPARE(license->windowTitle(), QStringLiteral("Kringlet User License"));
                QVERIFY(license->findChild<QPlainTextEdit*>(QStringLiteral("txtLicense"))
                            ->toPlainText()
                            .contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
                // Closes the licence dialog, which lets the click return and the About box be
                // closed by cmdOK.
                license->accept();
            });
            child<QPushButton>(about, "cmdLicense")->click();
            child<QPushButton>(about, "cmdOK")->click();
        });
        f.window.findChild<QAction*>("mnuAbout")->trigger();
        // A failed check inside the queued function leaves only that function. This one makes sure
        // that it ran and found the About box before trigger() returned.
        QVERIFY(shown);
    }
};

// QApplication rather than QGuiApplication, because the tests create widgets. The include after it
// brings in the code moc makes for a Q_OBJECT class defined in a .cpp file.
KRNG_TEST_MAIN(TestHelp, QApplication)
#include "tst_help.moc"
