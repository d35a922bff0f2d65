/*
 * Produces pictures and a sample log for the guide by operating the program's own window and
 * dialogs with invented participants. The run follows a fixed order because the steps build on
 * each other: people are typed in, marked and excluded, drawn, stored, and the stored list is then
 * loaded again for re-sending. The settings and send dialogs come last and need none of that data.
 * m_prompt and m_files are handed to the window and supply prepared answers, so no step waits for
 * a user. A failure is printed and remembered in m_ok, which becomes the result of the run.
 */
#include "DemoShots.h"
#include "support/Widgets.h"

#include "common/TextEncoding.h"
#include "drawing/DrawingFlow.h"
#include "history/DrawingHistory.h"
#include "mail/MailDraft.h"
#include "mail/SendDialog.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/ParticipantFields.h"
#include "roster/Roster.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"
#include "storage/AppSettings.h"
#include "storage/SettingsDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace {
struct Person {
    const char* name;
    const char* email;
};

// A group of friends: two couples, who should not draw each other, and two more.
const Person people[] = {
    {"Anna Miller", "anna.miller@example.com"}, {"Ben Miller", "ben.miller@example.com"},
    {"Clara Novak", "clara.novak@example.com"}, {"David Novak", "david.novak@example.com"},
    {"Emma Schulz", "emma.schulz@example.com"}, {"Felix Brandt", "felix.brandt@example.com"},
};

// Their gift ideas, in the language of the guide they appear in; the first row is English.
struct Notes {
    const char* language;
    // Matched to people by position, so notes[2] belongs to Clara Novak. Adding or reordering
    // people means changing each row: too many notes do not compile, but a row left short ends in
    // null pointers.
    const char* notes[std::size(people)];
};
const Notes giftIdeas[] = {
    {"en",
     {"Gardening gloves (size M), herbal tea", "Board games, dark chocolate", "Crime novels",
      "Coffee beans, a big mug", "Yoga socks", "Jazz records"}},
    {"de",
     {"Gartenhandschuhe (Größe M), Kräutertee", "Brettspiele, dunkle Schokolade", "Krimis",
      "Kaffeebohnen, ein großer Becher", "Yogasocken", "Jazzplatten"}},
    {"fr",
     {"Gants de jardinage (taille M), tisane", "Jeux de société, chocolat noir", "Romans policiers",
      "Café en grains, un grand mug", "Chaussettes de yoga", "Disques de jazz"}},
    {"es",
     {"Guantes de jardinería (talla M), infusiones", "Juegos de mesa, chocolate negro", "Novelas policíacas",
      "Café en grano, una taza grande", "Calcetines de yoga", "Discos de jazz"}},
    {"nl",
     {"Tuinhandschoenen (maat M), kruidenthee", "Bordspellen, pure chocolade", "Detectiveromans",
      "Koffiebonen, een grote mok", "Yogasokken", "Jazzplaten"}},
    {"it",
     {"Guanti da giardinaggio (taglia M), tisane", "Giochi da tavolo, cioccolato fondente", "Romanzi gialli",
      "Caffè in grani, una tazza grande", "Calzini da yoga", "Dischi jazz"}},
};

// The code must match exactly; "pt" or "de_DE" finds no row and gets the English one, so English
// has to stay first.
const Notes& notesIn(const QString& language) {
    for (const Notes& notes : giftIdeas)
        if (language == QLatin1String(notes.language))
            return notes;
    return giftIdeas[0];
}

const quint64 drawingSeed = 20261224;

// Handling one event can post others, such as a layout followed by a repaint, so the queue is
// worked through three times before a picture is taken.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

// Only puts the folder name together; run() creates it. The window receives the addresses of
// m_prompt and m_files, so both must live as long as it does.
DemoShots::DemoShots(const QString& outputFolder, const QString& programFolder, const QString& language)
    : m_out(outputFolder + QStringLiteral("/images")), m_programFolder(programFolder), m_language(language),
      m_window(std::make_unique<MainWindow>(&m_prompt, &m_files)) {}

// MainWindow is a complete type here, which the unique_ptr needs in order to delete it.
DemoShots::~DemoShots() = default;

// A step that later ones depend on ends the run at once. A picture that cannot be written only
// clears m_ok, and the run goes on until typeParticipants(), reSend() or the end returns that
// flag.
bool DemoShots::run() {
    if (!QDir().mkpath(m_out.path()))
        return fail(QStringLiteral("cannot create %1").arg(m_out.path()));
    m_window->resize(940, 430);
    m_window->show();
    settle();
    save(*m_window, QStringLiteral("main-empty.png"));

    if (!typeParticipants())
        return false;
    save(*m_window, QStringLiteral("main-participants.png"));
    // Row numbers follow the order of people: 0 and 1 are the Millers, 2 and 3 below are the
    // Novaks.
    mark({0, 1});
    save(*m_window, QStringLiteral("main-marked.png"));
    m_window->findChild<QAction*>(QStringLiteral("mnuSetGroupExclusion"))->trigger();
    mark({2, 3});
    m_window->findChild<QAction*>(QStringLiteral("mnuSetGroupExclusion"))->trigger();
    save(*m_window, QStringLiteral("main-exclusions.png"));

    // drawAndStore() must come first, as it sets the m_storedList that reSend() opens.
    if (!drawAndStore() || !reSend())
        return false;
    settingsPictures();
    sendPictures();
    return m_ok;
}

// Enters everyone through the dialog itself, inside withModal(), and then counts the roster. The
// count catches a refused entry as well as a dialog that never opened.
bool DemoShots::typeParticipants() {
    withModal(
        [this] { m_window->findChild<QAction*>(QStringLiteral("mnuManualAddition"))->trigger(); },
        [this](QDialog& opened) {
            // The cast is not checked at run time and relies on mnuManualAddition opening exactly
            // this dialog.
            auto& dialog = static_cast<ManualAdditionDialog&>(opened);
            const Notes& notes = notesIn(m_language);
            for (std::size_t i = 0; i < std::size(people); ++i) {
                child<QLineEdit>(dialog, "txtName")->setText(QString::fromUtf8(people[i].name));
                child<QLineEdit>(dialog, "txtEmailAddress")->setText(QString::fromUtf8(people[i].email));
                child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(QString::fromUtf8(notes.notes[i]));
                // Taken for the last person before Add is clicked, while the fields are still
                // filled in.
                if (i + 1 == std::size(people))
                    save(dialog, QStringLiteral("manual-addition.png"));
                child<QPushButton>(dialog, "cmdAdd")->click();
            }
            // Ends the modal dialog; without this the trigger in withModal() would not return.
            child<QPushButton>(dialog, "cmdClose")->click();
        });
    if (m_window->controller().roster().participantCount() != int(std::size(people)))
        return fail(QStringLiteral("the sample participants were not all added"));
    return m_ok;
}

// Imitates a click on the name cell of each row. cellPressed() is given no row, so the cursor has
// to be moved before it is called.
void DemoShots::mark(const QList<int>& rows) {
    MainController& controller = m_window->controller();
    for (int row : rows) {
        controller.cursor().setCurrentCell(row, Roster::NameColumn);
        controller.cellPressed();
    }
    settle();
}

bool DemoShots::drawAndStore() {
    MainController& controller = m_window->controller();
    // A fixed seed keeps the pictures the same from build to build.
    controller.drawing().setSeed(drawingSeed);
    m_window->findChild<QAction*>("mnuCalculateView")->trigger();
    // Any message counts as a failure here, including one left from an earlier step, since the
    // list is not emptied in between.
    if (!m_prompt.messages.isEmpty())
        return fail(QStringLiteral("the drawing did not succeed: ") + m_prompt.lastText());
    settle();
    save(*m_window, QStringLiteral("main-drawn.png"));
    menuPicture(QStringLiteral("mnuTools"), QStringLiteral("menu-tools.png"));

    // What Calculate & Send keeps before it sends the first notice: the same drawing, hidden.
    if (!controller.drawing().draw())
        return fail(QStringLiteral("the hidden drawing did not succeed"));
    // The save result is not returned here, so success is judged by the file below. The base name
    // is read after saving and leads to two files, the list ending in .krg and the log ending in
    // .htm.
    controller.history().saveDrawingHistory();
    const QString base = controller.history().lastBaseName();
    m_storedList = base + QStringLiteral(".krg");
    if (!QFile::exists(m_storedList))
        return fail(QStringLiteral("the drawing was not stored: ") + m_prompt.lastText());
    return logPicture(base + QStringLiteral(".htm"));
}

bool DemoShots::reSend() {
    MainController& controller = m_window->controller();
    // Both answers must be in place before the trigger, because the action asks its questions
    // while it runs.
    m_files.answers = {m_storedList};
    m_prompt.answers = {PromptAnswer::No}; // the typed-in list itself need not be saved
    m_window->findChild<QAction*>(QStringLiteral("mnuReSendList"))->trigger();
    // An answer left over would otherwise be given to a later question, as the settings dialogs
    // use the same prompt.
    m_prompt.answers.clear();
    if (!controller.reSendMode())
        return fail(QStringLiteral("the stored drawing did not load for re-sending: ") + m_prompt.lastText());
    mark({2});
    save(*m_window, QStringLiteral("main-resend.png"));
    return m_ok;
}

// The dialogs are opened with show(), which returns at once, so they need no withModal(). The
// first picture uses untouched default settings, the second a filled-in mail server.
void DemoShots::settingsPictures() {
    const QString& programFolder = m_programFolder;
    AppSettings mailProgram;
    SettingsDialog programDialog(mailProgram, m_prompt, programFolder, m_window.get());
    programDialog.show();
    settle();
    save(programDialog, QStringLiteral("settings-program.png"));
    programDialog.hide();

    // Filled in completely before the dialog is built, because the dialog receives the settings in
    // its constructor.
    AppSettings server;
    server.mailRoute = MailRoute::Smtp;
    server.requiresAuthentication = true;
    server.smtpServer = QStringLiteral("smtp.gmail.com:587");
    server.senderName = QStringLiteral("Santa Claus");
    server.senderAddress = QStringLiteral("santa@example.com");
    server.smtpPassword = QStringLiteral("sample-password");
    server.passwordKnown = true;
    SettingsDialog serverDialog(server, m_prompt, programFolder, m_window.get());
    serverDialog.show();
    settle();
    save(serverDialog, QStringLiteral("settings-smtp.png"));
    serverDialog.hide();
}

// One dialog serves both pictures, first as it opens and then with the option ticked and an
// address typed in.
void DemoShots::sendPictures() {
    MailDraft draft;
    SendDialog dialog(draft, QStringLiteral("santa@example.com"), m_window.get());
    dialog.show();
    settle();
    save(dialog, QStringLiteral("send.png"));
    child<QCheckBox>(dialog, "chkSendOption")->setChecked(true);
    child<QLineEdit>(dialog, "txtTestEmailAddress")->setText(QStringLiteral("santa@example.com"));
    settle();
    save(dialog, QStringLiteral("send-test-mode.png"));
    dialog.hide();
}

void DemoShots::menuPicture(const QString& menuName, const QString& file) {
    auto* menu = m_window->findChild<QMenu*>(menuName);
    if (!menu) {
        fail(QStringLiteral("no menu ") + menuName);
        return;
    }
    // popup() returns immediately, whereas exec() would block until the menu closed and leave no
    // chance to grab it.
    menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
    settle();
    save(*menu, file);
    menu->hide();
}

// Copies the log byte for byte as the sample, then draws a picture from a decoded and adjusted
// text. The adjustments never reach the copy.
bool DemoShots::logPicture(const QString& logPath) {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read the drawing log ") + logPath);
    const QByteArray html = log.readAll();
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier
    // sample as it was.
    QSaveFile copy(m_out.filePath(QStringLiteral("sample-history-log.htm")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(html) != html.size() || !copy.commit())
        return fail(QStringLiteral("cannot write the sample log"));

    // The log as a browser shows it in a full-width window, drawn by Qt's own HTML layout.
    QString shown = TextEncoding::decode(html);
    // The page's style only serves narrow windows and paper.
    shown.remove(QRegularExpression(QStringLiteral("<style>.*</style>")));
    // Qt's layout squeezes percentage cell widths in a table of unset width; a browser does not.
    shown.remove(QRegularExpression(QStringLiteral(" width=\"\\d+%\"")));
    // Only table tags with attributes match, because of the blank in the search text; a bare tag
    // keeps its own width.
    shown.replace(QStringLiteral("<table "), QStringLiteral("<table width=\"100%\" "));
    QTextDocument document;
    document.setHtml(shown);
    // The width must be set before the size is read, as the height depends on where the lines wrap
    // at 900 pixels.
    document.setTextWidth(900);
    QImage picture(document.size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the document does not paint its whole background.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    document.drawContents(&painter);
    painter.end();
    if (!picture.save(m_out.filePath(QStringLiteral("history-log.png"))))
        return fail(QStringLiteral("cannot write history-log.png"));
    return true;
}

// Draws the widget itself rather than copying the screen, so windows lying over it do not show.
// The file suffix selects the image format.
void DemoShots::save(QWidget& widget, const QString& file) {
    if (!widget.grab().save(m_out.filePath(file)))
        fail(QStringLiteral("cannot write ") + m_out.filePath(file));
}

// Opening a modal dialog blocks the trigger in an event loop of its own. The zero timer fires
// inside that loop, finds the dialog and runs the work on it, which must close the dialog before
// trigger() can return.
void DemoShots::withModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& work) {
    bool reached = false;
    QTimer watch;
    // A repeating timer could fire again while the work is still under way and start it a second
    // time on the same dialog.
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            reached = true;
            work(*dialog);
        }
    });
    // Has to be started before the trigger, since nothing after that line runs until the dialog is
    // closed.
    watch.start(0);
    trigger();
    // If no dialog opened, the timer may still be pending; stopping it keeps the work from running
    // on something else later.
    watch.stop();
    if (!reached)
        fail(QStringLiteral("a dialog did not open"));
}

// Always returns false, so a caller can report and leave in one statement. Nothing here sets m_ok
// back to true, so one failure decides the result.
bool DemoShots::fail(const QString& reason) {
    std::fprintf(stderr, "krng_demoshots: %s\n", qPrintable(reason));
    m_ok = false;
    return false;
}
