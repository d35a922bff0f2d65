/*
 * Checks the translations at three levels: the .ts sources as data, the words that windows, mails,
 * notices and logs show under an installed language, and texts that bypass translation altogether.
 * The helpers reduce a text to what has to stay equal in every language, such as its placeholders,
 * access keys or tags, or collect what a widget shows. An installed translation and the default
 * locale belong to the whole process, so tests install a language before they build the widgets or
 * texts they examine, and cleanup resets the locale. What has to be the same in English is
 * produced before German is installed and compared afterwards.
 */
#include "drawing/DrawingFlow.h"
#include "history/DrawingLog.h"
#include "mail/GeneralMessageDialog.h"
#include "mail/MailDraft.h"
#include "mail/MailTexts.h"
#include "mail/SendDialog.h"
#include "mail/SmtpDelivery.h"
#include "notices/PaperNotices.h"
#include "roster/ManualAdditionDialog.h"
#include "shell/AppLanguage.h"
#include "storage/ListFile.h"
#include "storage/LoadOptionsDialog.h"
#include "storage/SettingsDialog.h"
#include "support/LinguistFile.h"
#include "support/RecordingPrompt.h"
#include "support/RosterRows.h"
#include "support/SendHelpers.h"
#include "support/SmtpTestServer.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "web/AboutDialog.h"
#include "web/LicenseDialog.h"
#include "web/WebAddresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {
// The translations in the build tree, not the .ts sources that translationFilesAreComplete reads,
// so they must have been built before these tests run.
const QString translationsFolder = QStringLiteral(KRNG_BUILD_DIR "/share/kringlet/translations");

// A translation that shows every text it is asked for between two marks: a text without them never went
// through the translation machinery.
class MarkingTranslator : public QTranslator {
public:
    // No file is loaded, so the base class would call itself empty, and installTranslator returns
    // false for an empty translator.
    bool isEmpty() const override { return false; }
    // "Ready" becomes "‹Ready›". Only the source text matters, so the casts just mark the other
    // parameters as unused. Placeholders stay inside the marks, and a later arg() still fills them
    // in.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        static_cast<void>(context);
        static_cast<void>(disambiguation);
        static_cast<void>(n);
        return QStringLiteral("\u2039") + QString::fromUtf8(source) + QStringLiteral("\u203a");
    }
};

// The placeholders (%1, %n, ...) of a text, sorted.
QStringList placeholders(const QString& text) {
    // Matches %1, %n and %L1, but not a percent sign that stands alone, as in "50 % done".
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n|L\\d+)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorting allows a translation another word order, and dropping duplicates allows it to repeat
    // a value: "%1 of %2" and "%2: %1" both give %1, %2.
    found.sort();
    found.removeDuplicates();
    return found;
}

// How many access-key marks a menu or button text has ("&&" shows a single "&" and marks nothing).
int accessKeys(QString text) {
    // "E&xtras" gives 1 and "Save && Close" gives 0. The pairs must go first, or each would count
    // as two marks. The text is a copy, so the caller's stays whole.
    text.remove(QStringLiteral("&&"));
    return int(text.count(u'&'));
}

// Every text a person can read on widget and below it.
QStringList shownTexts(QWidget* widget) {
    // Collects in a flat list, with duplicates, and drops empty texts in add. Nothing needs to be
    // on screen: hidden widgets are visited too, so menus and pages that were never opened are
    // covered.
    QStringList texts;
    auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    // findChildren searches all levels but leaves out the widget it starts from, so that one is
    // put in front by hand.
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        // Only a window displays its title, so a title set on an embedded widget is passed over.
        if (w->isWindow())
            add(w->windowTitle());
        add(w->toolTip());
        add(w->statusTip());
        add(w->whatsThis());
        // The status bar's date and time panels show the clock.
        if (auto* label = qobject_cast<QLabel*>(w); label &&
                                                    label->objectName() != QLatin1String("sbPanel2") &&
                                                    label->objectName() != QLatin1String("sbPanel3"))
            add(label->text());
        // These tests are separate ifs, not a chain: each adds the text peculiar to one kind of
        // widget on top of the common ones above.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(box->title());
        // Only the placeholder is taken; the content of a field is data and not a text of the
        // program.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(menu->title());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        // Only the column headings are read, because the cells hold the user's data. A table
        // without a model has no headings and is passed over.
        if (auto* table = qobject_cast<QTableView*>(w); table && table->model())
            for (int column = 0; column < table->model()->columnCount(); ++column)
                add(table->model()->headerData(column, Qt::Horizontal).toString());
        // An action attached to several widgets turns up once for each of them; unmarked removes
        // such repeats from its result.
        for (QAction* action : w->actions()) {
            add(action->text());
            add(action->toolTip());
            add(action->statusTip());
        }
    }
    return texts;
}

// The texts of shownTexts that did not come through a translation. Texts that are no words (numbers,
// dates, addresses) and the product's own name stay as they are in every language.
QStringList unmarked(const QStringList& texts) {
    // A text counts as words when two letters of any script stand side by side, so "5 x 3" is
    // passed over.
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2,}"));
    // The anchors demand that the whole text has one of these forms. "smtp.x.org:587" is accepted
    // as a host with a port and "Kringlet" as a name, but "Kringlet help" is not, and is reported
    // when it has no mark.
    static const QRegularExpression noWords(QStringLiteral(
        "^(https?://\\S+|[a-z0-9.-]+\\.[a-z]{2,}(:\\d+)?|Kringlet(\\[\\*\\])?|KRNG|[\\d.:/ ]+)$"));
    QStringList found;
    for (const QString& text : texts) {
        // One opening mark anywhere is enough, so a translated text joined with a name or a number
        // passes.
        if (text.contains(u'\u2039') || !text.contains(letters) || noWords.match(text).hasMatch())
            continue;
        found.append(text);
    }
    found.removeDuplicates();
    return found;
}
// A page's lines with the words between its tags taken out: what stays the same in every language.
QStringList skeleton(const QString& page) {
    // "<b>Giver</b>" becomes "<b></b>", while tags and attributes stay. The page is split into
    // lines first because [^<] also matches line breaks: on the whole page, lines would run
    // together and their number would be lost.
    static const QRegularExpression words(QStringLiteral(">[^<]*<"));
    QStringList lines = page.split(QStringLiteral("\r\n"));
    for (QString& line : lines)
        line.replace(words, QStringLiteral("><"));
    return lines;
}

// The roster's columns that a list file keeps, row by row.
QStringList listed(const Roster& roster) {
    return rosterRows(
        roster, {Roster::ExclusionColumn, Roster::NameColumn, Roster::EmailColumn, Roster::NotesColumn});
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. The default locale is shared
    // by the process, so one left behind by a test would reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void languageIsChosen_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        // Without an option or a variable the expected language is that of the machine, so the row
        // holds wherever the tests run.
        const QString system = QLocale::system().name();
        QTest::newRow("system") << QStringList{"a.krg"} << QString() << system << QStringList{"a.krg"};
        QTest::newRow("environment") << QStringList{"a.krg"} << "fr"
                                     << "fr_FR" << QStringList{"a.krg"};
        // Both sources name a language here, and the option has to win over the environment. A
        // bare "de" is expected to grow into "de_DE".
        QTest::newRow("option before the file") << QStringList{"--lang", "de", "a.krg"} << "fr"
                                                << "de_DE" << QStringList{"a.krg"};
        QTest::newRow("option after the file")
            << QStringList{"b c.krg", "--lang=nl"} << QString() << "nl_NL" << QStringList{"b c.krg"};
        // With nothing after it, --lang leaves the choice to the environment, but it still has to
        // vanish from the arguments, or it would be taken for a file.
        QTest::newRow("option without a value") << QStringList{"--lang"} << "it"
                                                << "it_IT" << QStringList{};
        // A region that is given is kept, and not replaced by the usual one of the language,
        // es_ES.
        QTest::newRow("region") << QStringList{"--lang", "es_AR"} << QString() << "es_AR" << QStringList{};
    }
    void languageIsChosen() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        // Both functions read the same arguments, one for the language and one for what is left
        // over. Each row checks the two together, so they cannot drift apart on what belongs to
        // the option.
        QCOMPARE(AppLanguage::choose(arguments, environment).name(), language);
        QCOMPARE(AppLanguage::withoutLanguage(arguments), files);
    }

    // Every text of every language is translated and current, and keeps the placeholders and access keys of
    // its English source. The English file holds the singular and plural of the texts with a count.
    void translationFilesAreComplete_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "nl", "it", "en"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void translationFilesAreComplete() {
        QFETCH(QString, language);
        QString error;
        const QList<LinguistEntry> entries =
            readTs(QStringLiteral(KRNG_SOURCE_DIR "/translations/kringlet_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A file without entries would produce no faults, and the loop below would let it pass.
        QVERIFY(!entries.isEmpty());
        // Faults are gathered rather than checked one at a time, so a single run lists whatever a
        // translator has to mend.
        QStringList faults;
        for (const LinguistEntry& entry : entries) {
            const QString where = entry.context + QStringLiteral(": \"") + entry.source + u'"';
            // In a .ts file the type marks an entry as unfinished, vanished or obsolete. A
            // finished one carries none, so whatever stands here is itself the fault and opens the
            // message.
            if (!entry.type.isEmpty())
                faults.append(entry.type + QStringLiteral(" ") + where);
            else if (entry.translations.isEmpty() || entry.translations.contains(QString()))
                faults.append(QStringLiteral("empty ") + where);
            // An entry with a count has one translation for each plural form. Each form is
            // compared with the source by itself, so the singular has to keep its %n too.
            for (const QString& translation : entry.translations) {
                if (placeholders(translation) != placeholders(entry.source))
                    faults.append(QStringLiteral("placeholders differ in ") + where);
                // The number of marks is compared, not the letter: "&File" and "&Datei" both give
                // 1.
                if (accessKeys(translation) != accessKeys(entry.source))
                    faults.append(QStringLiteral("access keys differ in ") + where);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The real main window under a German locale: German menus, and Qt's own German on a message box's
    // buttons.
    void mainWindowSpeaksGerman() {
        // Installed before the window is built, so that its texts are already German when they are
        // first set. Being declared first, it also outlives the window.
        AppLanguage language;
        QVERIFY(language.install(QLocale(QLocale::German, QLocale::Germany), translationsFolder));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList menus;
        for (const QAction* action : window.menuBar()->actions())
            menus.append(action->text());
        QCOMPARE(menus, (QStringList{"&Datei", "&Bearbeiten", "E&xtras", "&Hilfe"}));
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("mnuOpen"))->text(),
                 QStringLiteral("Liste &öffnen..."));

        // This participant is the unsaved change that the message box below asks about, and is
        // counted again at the end.
        window.controller().roster().addParticipant({}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"),
                                                    {}, true);
        QString text;
        QStringList buttons;
        // trigger() below does not return while the message box is open. The timer has to be set
        // beforehand; it fires inside the box's own event loop, reads the texts and closes the
        // box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a box nothing is recorded, and the comparison with the empty text fails
            // below.
            if (!box)
                return;
            text = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            // Cancel is the answer that must leave the roster alone, which the last line of this
            // test checks.
            box->button(QMessageBox::Cancel)->click();
        });
        window.findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
        QCOMPARE(text, QStringLiteral("Änderungen an der Teilnehmerliste speichern?"));
        // The order of the buttons follows the platform's style, so the names are sorted before
        // they are compared.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Abbrechen", "Speichern", "Verwerfen"})); // named for what they do
        QCOMPARE(window.controller().roster().participantCount(), 1);
    }

    // A count agrees with its noun, in the program's own English as in a translation: the summary and the
    // status of a re-send run over the loopback server, and why a drawing has too few receivers.
    void countsAgreeWithTheirNouns_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shortage");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // One sentence holds two counts here: the three givers stay in the plural while the single
        // receiver takes the singular, so each noun has to follow its own number.
        QTest::newRow("English, one") << english << 1 << "1 Mail Message Re-Sent to\nBob\n"
                                      << "1 Mail Message Re-Sent"
                                      << "Ann, Bob and Cid may between them give only to Dee: 3 givers for 1 "
                                         "receiver, so someone would "
                                         "be left without a receiver.";
        QTest::newRow("English, two")
            << english << 2 << "2 Mail Messages Re-Sent to\nBob and Cid\n"
            << "2 Mail Messages Re-Sent"
            << "Ann, Bob and Cid may between them give only to Dee and Eve: 3 givers for 2 receivers, so "
               "someone would be left without a receiver.";
        QTest::newRow("German, one")
            << german << 1 << "1 E-Mail erneut gesendet an\nBob\n"
            << "1 E-Mail erneut gesendet"
            << "Ann, Bob und Cid dürfen zusammen nur Dee beschenken: 3 Schenkende für 1 "
               "Beschenkten, also bliebe jemand ohne Wichtelpartner.";
        QTest::newRow("German, two")
            << german << 2 << "2 E-Mails erneut gesendet an\nBob und Cid\n"
            << "2 E-Mails erneut gesendet"
            << "Ann, Bob und Cid dürfen zusammen nur Dee und Eve beschenken: 3 Schenkende "
               "für 2 Beschenkte, also bliebe jemand ohne Wichtelpartner.";
    }
    void countsAgreeWithTheirNouns() {
        QFETCH(QLocale, locale);
        QFETCH(int, count);
        QFETCH(QString, summary);
        QFETCH(QString, status);
        QFETCH(QString, shortage);
        AppLanguage language;
        // The result is not checked, because install returns false for English, as
        // untranslatedLanguageStaysEnglish expects.
        language.install(locale, translationsFolder);

        SmtpTestServer server;
        QVERIFY(server.port() > 0);
        WindowFixture f(false);
        drawRing(f.roster, f.controller.draft(), {"Ann", "Bob", "Cid", "Dee", "Eve"});
        f.controller.run().setReSendMode(true);
        // Row 0, Ann, stays unmarked. A count of 1 marks Bob, and 2 marks Bob and Cid, the names
        // in the expected summary; the number of mails received then shows that nobody else was
        // written to.
        for (int row = 1; row < 1 + count; ++row)
            f.roster.setMarked(row, true);
        AppSettings& settings = f.controller.settings();
        // The address leads to the test server on this machine, so no mail goes out to the
        // network.
        useSmtpServer(settings, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        SmtpDelivery delivery(settings, QStringLiteral("Send_SMTP Connect to "));
        QVERIFY(runToEnd(f.controller.sending().sendRun(), delivery));
        QCOMPARE(server.received().size(), count);
        // Only the beginning is fixed; what the message says after the names is left open.
        QVERIFY2(f.prompt.lastText().startsWith(summary), qPrintable(f.prompt.lastText()));
        QCOMPARE(f.window.statusPanelText(1), status);

        // The result is put together by hand, with no drawing behind it, so its numbers are exact.
        // They index the names passed to explain: givers 0 to 2 are Ann, Bob and Cid, and a count
        // of 2 adds receivers 3 and 4, Dee and Eve.
        DrawingEngine::Result result;
        result.obstacle = DrawingEngine::Obstacle::Shortage;
        result.givers = {0, 1, 2};
        for (int i = 0; i < count; ++i)
            result.receivers.append(3 + i);
        QCOMPARE(DrawingFlow::explain(result, {"Ann", "Bob", "Cid", "Dee", "Eve"}), shortage);
    }

    // Under German the notice's and the log's own words are German, the organiser's words go out as typed,
    // and the log has the same structure as in English.
    void noticeAndLogSpeakGerman() {
        Roster roster;
        MailDraft draft;
        // In the ring each gives to the next and the last to the first: Ann to Bob, Bob to Cid,
        // Cid to Ann. The expected names below follow from this.
        drawRing(roster, draft, {"Ann", "Bob", "Cid"});
        const QString path = QStringLiteral("/tmp/20241201-1200.htm");
        // Made before German is installed, because the page takes its words from the language in
        // force when it is written.
        const QString englishLog = DrawingLog::page(roster, path);

        AppLanguage language;
        QVERIFY(language.install(QLocale(QLocale::German, QLocale::Germany), translationsFolder));
        const QString footer = QStringLiteral("\r\n\r\n") + QString(65, u'=') +
                               QStringLiteral("\r\nDiese Nachricht wurde dir mit Kringlet geschickt\r\n"
                                              "Hol dir dein eigenes Exemplar unter ") +
                               WebAddresses::product() + QStringLiteral("\r\n\r\n");
        // The notice is expected to hold ten of these lines between the organiser's closing words
        // and the line that names the receiver.
        const QString spacers = QStringLiteral("    :\r\n").repeated(10);
        // The printed notices start from the default words when the organiser typed none.
        const QList<NoticePage> pages = PaperNotices::pages(roster, MailDraft{}, false);
        // One page for each participant, in the order of the roster. Page 0 is Ann's, so it shows
        // Bob and the notes about him.
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0].opening, QStringLiteral("Wichtige Wichtel-Nachricht!!"));
        QCOMPARE(pages[0].trailer, QStringLiteral("Du bist Wichtel für"));
        QCOMPARE(pages[0].receiver, QStringLiteral("Bob"));
        QCOMPARE(pages[0].notes, QStringLiteral("Likes Bob"));
        // The mail dialog's defaults are German too.
        MailDraft typed;
        // The dialog is never shown; its fields are read as the constructor filled them from the
        // empty draft.
        SendDialog dialog(typed, QStringLiteral("me@x.org"), nullptr);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->text(),
                 QStringLiteral("Dein Wichtelpartner steht in dieser E-Mail"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtTrailer"))->text(),
                 QStringLiteral("Du bist Wichtel für"));
        // What the organiser typed is never replaced.
        QCOMPARE(MailTexts::noticeText(roster, 2, draft),
                 QStringLiteral("Hello!\r\n.\r\nBye\r\n") + spacers +
                     QStringLiteral("You give to Ann\r\n\r\n"
                                    "Notizen, Geschenkideen oder besondere Hinweise für Ann:\r\nLikes Ann") +
                     footer);
        // The general message names no receiver, so the spacer lines and the notes are absent and
        // the footer follows the typed words directly.
        QCOMPARE(MailTexts::generalText(draft), QStringLiteral("Hello!\r\n.\r\nBye") + footer);

        const QString germanLog = DrawingLog::page(roster, path);
        QVERIFY(germanLog.startsWith(QStringLiteral("<!DOCTYPE html><html lang=\"de\">")));
        QVERIFY(germanLog.contains(QStringLiteral("<b>Kringlet-Verlaufsprotokoll ") + path +
                                   QStringLiteral("</b>")));
        QVERIFY(germanLog.contains(QStringLiteral("<b>Ausschluss-Nr.</b>")));
        QVERIFY(germanLog.contains(QStringLiteral("<b>Wichtel für</b>")));
        // This label sits in a CSS content value and not between tags, so skeleton does not take
        // it out.
        QVERIFY(germanLog.contains(QStringLiteral("content:\"Wichtel für: \"")));
        QVERIFY(!germanLog.contains(QStringLiteral("Secret Santa For")));
        QStringList german = skeleton(germanLog);
        QStringList english = skeleton(englishLog);
        // Compared before the contents, so that a line too many or too few is reported as such and
        // not as a difference in words.
        QCOMPARE(german.size(), english.size());
        // Past the first line (the page's language and its labels) only words differ.
        german.removeFirst();
        english.removeFirst();
        QCOMPARE(german, english);
    }

    // A list saved while the program speaks German is the same file as in English, and opens the same in
    // French.
    void listFileIsTheSameInEveryLanguage() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        RecordingPrompt prompt;
        Roster roster;
        MailDraft draft;
        drawRing(roster, draft, {"Ann", "Björn", "Cécile"});
        // An exclusion number next to names with letters outside ASCII gives the file content
        // whose form or encoding could be affected by a language.
        roster.setText(1, Roster::ExclusionColumn, QStringLiteral("1"));
        const QString english = folder.filePath(QStringLiteral("english.krg"));
        const QString german = folder.filePath(QStringLiteral("german.krg"));
        // Written before any language is installed, so this is the English reference for the byte
        // comparison below.
        QVERIFY(ListFile(roster, prompt).write(english, true));
        {
            // The inner scope confines this German to the one write, ahead of the comparison and
            // of the French below.
            AppLanguage language;
            QVERIFY(language.install(QLocale(QLocale::German, QLocale::Germany), translationsFolder));
            QVERIFY(ListFile(roster, prompt).write(german, true));
        }
        QFile a(english);
        QFile b(german);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Whole files are compared byte by byte, so a difference in encoding, line ends or a
        // translated word would show.
        QCOMPARE(b.readAll(), a.readAll());

        AppLanguage language;
        QVERIFY(language.install(QLocale(QLocale::French, QLocale::France), translationsFolder));
        Roster opened;
        // The callback supplies default options where a person would be asked for them, so loading
        // runs without a dialog.
        QVERIFY(ListFile(opened, prompt).loadFile(german, false, [](bool) { return LoadOptions{}; }));
        // Compared through listed, because a list file does not keep every column of the roster.
        QCOMPARE(listed(opened), listed(roster));
        // The prompt records what would have been shown; a list written under German has to open
        // under French without a single message.
        QVERIFY(prompt.messages.isEmpty());
    }

    // A language the program has no translation for leaves it, and Qt's buttons, in English, also where
    // another language was installed before.
    void untranslatedLanguageStaysEnglish() {
        AppLanguage language;
        // The German comes first on purpose: a refused language also has to take away the one
        // before it, or the window below would still open in German.
        QVERIFY(language.install(QLocale(QLocale::German, QLocale::Germany), translationsFolder));
        QVERIFY(!language.install(QLocale(QLocale::Polish), translationsFolder));
        // English is refused as well, since the texts in the source are English already.
        QVERIFY(!language.install(QLocale(QLocale::English), translationsFolder));
        // Built only after the refusals, so its menu shows which language was really left in
        // force.
        WindowFixture f;
        QCOMPARE(f.window.menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
    }

    // Every text that the main window and its dialogs show went through the translation machinery.
    void everyShownTextIsTranslatable() {
        MarkingTranslator marking;
        // Installed before the fixture builds the window, because a text is marked at the moment
        // it is fetched.
        QVERIFY(QCoreApplication::installTranslator(&marking));
        WindowFixture f;
        // Puts a known text that has passed through the translator into the status, whatever stood
        // there before.
        f.controller.run().setStatusText(QCoreApplication::translate("MainController", "Ready"));
        // The dialogs below become children of this window, so its own texts are collected before
        // they exist; otherwise theirs would be gathered twice.
        QStringList texts = shownTexts(&f.window);

        // The draft and the settings are declared ahead of the dialogs built on them and stay
        // alive until the last dialog is deleted.
        MailDraft draft;
        AppSettings settings;
        QList<QDialog*> dialogs{new AboutDialog(&f.window),
                                new LicenseDialog(&f.window),
                                new LoadOptionsDialog(true, &f.window),
                                new SettingsDialog(settings, f.prompt, QString(), &f.window),
                                new GeneralMessageDialog(draft, &f.window),
                                new SendDialog(draft, QStringLiteral("me@x.org"), &f.window),
                                new ManualAdditionDialog(f.controller.editing(), &f.window)};
        for (QDialog* dialog : dialogs) {
            texts += shownTexts(dialog);
            // Deleting a dialog also takes it out of its parent, so the window does not delete it
            // a second time.
            delete dialog;
        }
        QCoreApplication::removeTranslator(&marking);
        // Guards the check below, which an almost empty collection would pass: few texts collected
        // also means few found without a mark.
        QVERIFY(texts.size() > 40);
        const QStringList missing = unmarked(texts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

// These tests build real widgets, which need a QApplication; a QCoreApplication would not do.
KRNG_TEST_MAIN(TestLanguage, QApplication)
#include "tst_language.moc"
