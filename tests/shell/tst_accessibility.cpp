/*
 * Builds the program's dialogs as real windows and checks them from the outside, through Qt's
 * widget tree, accessibility interfaces, focus ring and palettes. A table of factories feeds two
 * data-driven tests, so a dialog added there is checked both for names, keys and Tab order and for
 * contrast on a dark palette. Static helpers decide what counts as an input, what it is called and
 * where it stands, and the tests combine their answers. The remaining tests open particular
 * dialogs or message boxes and drive them with keys, clicks or scripted answers. The roster,
 * settings and prompt are members shared by the tests, so what one test leaves in them is there
 * for the next unless it is reset.
 */
#include "common/AppInfo.h"
#include "common/RunState.h"
#include "import/AddressBookDialog.h"
#include "import/ImportTableDialog.h"
#include "mail/GeneralMessageDialog.h"
#include "mail/MailDraft.h"
#include "mail/SendDialog.h"
#include "roster/EditParticipantDialog.h"
#include "roster/ManualAdditionDialog.h"
#include "roster/ParticipantEditing.h"
#include "roster/Roster.h"
#include "shell/FileListDialog.h"
#include "shell/MessageBoxPrompt.h"
#include "storage/AppSettings.h"
#include "storage/LoadOptionsDialog.h"
#include "storage/SettingsDialog.h"
#include "support/Contrast.h"
#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"
#include "web/AboutDialog.h"
#include "web/LicenseDialog.h"
#include "web/LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;
// Test data columns hold their values by metatype, so QTest::addColumn and QFETCH need this
// declaration to carry a std::function. It stands at namespace level, ahead of the first use of
// the type in a column.
Q_DECLARE_METATYPE(DialogMaker)

// What a screen reader and a keyboard user meet in every dialog of the program: each input is named (by a
// label that is its buddy and carries a mnemonic, or by its own text), the mnemonics of a dialog differ, and
// Tab walks the inputs in the order they stand, top to bottom and left to right.
class TestAccessibility : public QObject {
    Q_OBJECT

    Roster m_roster;
    // Keeps the messages it is asked and gives the answers set beforehand. It is shared by the
    // tests, so a test that counts messages clears it first.
    RecordingPrompt m_prompt;
    RecordingFileChooser m_files;
    RunState m_run;
    QUndoStack m_undo;
    // Built from the four members above it. Members are initialised in the order of their
    // declaration, so this one must stay below them.
    ParticipantEditing m_editing{m_roster, m_prompt, m_run, m_undo};
    // The settings factory reads this when it is called, not when the rows are made, so the values
    // set in init() are the ones the dialog gets.
    AppSettings m_settings;
    MailDraft m_draft;
    // Row of Ann in the roster, or -1 as long as annRow() has not added her.
    int m_annRow = -1;

    // The widget a keyboard user reaches: an editable combo box's line edit stands for its box.
    static QWidget* owner(QWidget* widget) {
        // Looks one level up only. The inner line edit of a combo or spin box is a direct child of
        // the box, while a line edit in an ordinary container stands for itself.
        QWidget* parent = widget->parentWidget();
        if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
            return parent;
        return widget;
    }

    // A box the user types into.
    static bool isTextInput(const QWidget* widget) {
        // The line edit inside an editable combo box is left out here because the box itself is
        // counted by the last line. Counting both would ask for two labels for one input.
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            return !line->isReadOnly() && !qobject_cast<QComboBox*>(widget->parentWidget());
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
            return !plain->isReadOnly();
        if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
            return !rich->isReadOnly();
        // A combo box counts whether or not it is editable, so a plain drop-down list needs a
        // label with a key as well.
        return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
    }

    // Wider than isTextInput(): read-only text boxes, lists, tables and checkable buttons count
    // too, because a user can land on them and must hear what they are. Plain push buttons do not
    // count. A header is a QAbstractItemView by inheritance but only part of its table, so it is
    // taken out by hand.
    static bool isInput(const QWidget* widget) {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        return isTextInput(widget) || (button && button->isCheckable()) ||
               (qobject_cast<const QAbstractItemView*>(widget) &&
                !qobject_cast<const QHeaderView*>(widget)) ||
               qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
               (qobject_cast<const QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()));
    }

    // The letter after a single '&', or nothing.
    static QChar mnemonic(const QString& text) {
        // Stops one short of the end, so the character after the '&' can be read without a further
        // check. An '&' that ends the text yields no mnemonic.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
            // A doubled '&' shows as a literal ampersand, so both characters are stepped over. In
            // "Q&&A &Now" the pair at 1 and 2 is skipped, the '&' at 5 is found next and the
            // result is 'n'.
            ++i;
        }
        // A null QChar, which the callers test with isNull().
        return {};
    }

    // What a screen reader announces the widget as: the label that labels it (a combo box's own name is
    // its value on Linux), else its own name.
    static QString accessibleName(QWidget* widget) {
        // May be null for a widget without an accessible interface. The empty name returned then
        // fails the caller's check for a name.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face)
            return {};
        // Each relation is a pair of an interface and the kind of relation. Only the first label
        // is read, so a second label on the same widget would not change the name.
        const auto labels = face->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.front().first->text(QAccessible::Name).trimmed();
        return face->text(QAccessible::Name).trimmed();
    }

    // Widgets sit in nested containers and their own positions are relative to those. Mapping them
    // all to the dialog makes two rectangles comparable whatever their parents are.
    static QRect placeOf(const QWidget* widget, const QWidget* dialog) {
        return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
    }

    // `first` stands before `second` when it is wholly above it, or beside it on the left.
    static bool standsBefore(const QRect& first, const QRect& second) {
        // QRect::bottom() is top + height - 1, so rows that touch still count as one above the
        // other: a box at top 0 with height 20 has bottom 19, which is less than the next box's
        // top of 20.
        if (first.bottom() < second.top())
            return true;
        // Two boxes share a row as soon as their vertical ranges overlap, even when their heights
        // differ. One spanning 10 to 29 and one spanning 5 to 44 do, and the first then stands
        // before the second if its right edge lies left of the other's left edge. Boxes that
        // overlap in both directions stand before each other in neither order, so they cannot fail
        // the Tab check.
        const bool sameRow = first.top() <= second.bottom() && second.top() <= first.bottom();
        return sameRow && first.right() < second.left();
    }

    // Used in failure texts, where the object name leads to the widget in the dialog's code and
    // the class name helps when the object name is empty.
    static QString describe(const QWidget* widget) {
        return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                             QLatin1String(widget->metaObject()->className()));
    }

    // Lists what Tab reaches, in its order, without sending key events: it follows Qt's focus
    // links and drops the widgets Tab would pass over.
    static QList<QWidget*> focusChain(QDialog& dialog) {
        QList<QWidget*> chain;
        // The links form a ring that starts and ends at the dialog, so coming back to it ends the
        // walk.
        for (QWidget* widget = dialog.nextInFocusChain(); widget && widget != &dialog;
             widget = widget->nextInFocusChain()) {
            QWidget* reached = owner(widget);
            // Visibility and enabling are asked of the box that stands for the widget, the focus
            // policy of the widget itself. A box and its inner line edit both lead to the same
            // entry, and the contains() test keeps the first. isAncestorOf() also rejects widgets
            // in a window of their own, such as a pop-up.
            if (!dialog.isAncestorOf(reached) || !reached->isVisibleTo(&dialog) || !reached->isEnabled() ||
                !(widget->focusPolicy() & Qt::TabFocus) || chain.contains(reached))
                continue;
            chain.append(reached);
        }
        return chain;
    }

    // The one participant the edit dialog shows, selected, and its row (the roster's only use here).
    int annRow() {
        // Ann is added on the first call and reused afterwards. The tests may run singly or in
        // sequence, so each one that needs her calls this instead of relying on an earlier test.
        if (m_annRow < 0) {
            // The count before appending is the index the new row will have: with an empty roster
            // that is 0.
            m_annRow = m_roster.participantCount();
            m_roster.appendParticipants(
                {NewParticipant{{}, QStringLiteral("Ann"), QStringLiteral("ann@x.org"), {}}});
            // The selection is made here once. Code that acts on the selected participant depends
            // on it, not just on the row being there.
            m_editing.setSelectedRow(m_annRow);
        }
        return m_annRow;
    }

private Q_SLOTS:

    // QtTest calls this before each test function and again before each data row, so a dialog that
    // altered the settings cannot affect the next row.
    void init() {
        m_settings = AppSettings{};
        // Every box of the settings is in use: the SMTP route with a server that asks for a password.
        m_settings.mailRoute = MailRoute::Smtp;
        m_settings.requiresAuthentication = true;
        m_settings.passwordKnown = true;
    }

    void dialogsReadAndTabInOrder_data() {
        // A row stores a factory, not a dialog. The data function runs to its end before the first
        // row is tested, so dialogs made here would all exist at once and would predate the
        // palette the dark test sets.
        QTest::addColumn<DialogMaker>("make");
        const auto add = [](const char* name, DialogMaker make) { QTest::newRow(name) << std::move(make); };
        add("manual addition", [this] { return std::make_unique<ManualAdditionDialog>(m_editing, nullptr); });
        add("edit participant",
            [this] { return std::make_unique<EditParticipantDialog>(m_editing, annRow(), nullptr); });
        // The callback that receives changed settings does nothing, since this test only looks at
        // the dialog.
        add("settings", [this] {
            return std::make_unique<SettingsDialog>(m_settings, m_prompt, QString(), nullptr,
                                                    [](const AppSettings&, SettingsDialog::Done) {});
        });
        add("send",
            [this] { return std::make_unique<SendDialog>(m_draft, QStringLiteral("me@x.org"), nullptr); });
        add("general message", [this] { return std::make_unique<GeneralMessageDialog>(m_draft, nullptr); });
        add("load options", [] { return std::make_unique<LoadOptionsDialog>(true, nullptr); });
        add("kept drawings", [] {
            FileRequest request;
            request.title = QStringLiteral("Re-Send Previous Drawing");
            request.columns = {QStringLiteral("List"), QStringLiteral("Participants"),
                               QStringLiteral("Date")};
            // The one listed entry has three values, one for each of the three columns above.
            request.listed = {{QStringLiteral("/h/20261216-1930.krg"), {"Family", "12", "12/16/26 7:30 PM"}}};
            return std::make_unique<FileListDialog>(request, nullptr);
        });
        add("about", [] { return std::make_unique<AboutDialog>(nullptr); });
        add("license", [] { return std::make_unique<LicenseDialog>(nullptr); });
        add("table import", [this] {
            return std::make_unique<ImportTableDialog>(m_roster, m_undo, m_prompt, m_files, nullptr);
        });
        add("address book", [this] {
            // The path names no real address book.
            auto dialog = std::make_unique<AddressBookDialog>(QStringLiteral("/nonexistent/book.vcf"),
                                                              m_files, nullptr);
            // Set up before the event loop runs again, so a signal sent from the loop is not
            // missed. The wait ends at the signal or after 5000 ms, and the dialog is handed over
            // only then, so that the checks do not look at it halfway through loading.
            QSignalSpy loaded(dialog.get(), &AddressBookDialog::loaded);
            loaded.wait(5000);
            return std::unique_ptr<QDialog>(std::move(dialog));
        });
    }

    // Makes three passes over one shown dialog: names of inputs, uniqueness of keys, then Tab
    // order. A failed QVERIFY leaves the method, so a later pass runs only if the earlier ones
    // held.
    void dialogsReadAndTabInOrder() {
        QFETCH(DialogMaker, make);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        // The geometry compared in the last pass is settled by showing the window and laying it
        // out, so nothing is measured before this.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        // Names: every input has one of its own; a typed-in box has a label that is its buddy, with a key,
        // or (beside the check box that switches it on) a name of its own.
        QHash<QString, QString> namedBy;
        // findChildren() goes through all levels and returns hidden widgets too. isVisibleTo()
        // drops the ones that would not show along with the dialog.
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(dialog.get()) || !isInput(widget))
                continue;
            const QString name = accessibleName(widget);
            QVERIFY2(!name.isEmpty(), qPrintable(describe(widget) + QStringLiteral(" has no name")));
            // Checkable buttons may share a name with another input; text boxes, lists and tables
            // may not, because their name is all that tells them apart when read aloud.
            if (!qobject_cast<QAbstractButton*>(widget)) {
                QVERIFY2(!namedBy.contains(name),
                         qPrintable(describe(widget) + QStringLiteral(" shares the name \"") + name +
                                    QStringLiteral("\" with ") + namedBy.value(name)));
                namedBy.insert(name, describe(widget));
            }
            // An accessible name set in code replaces the need for a label. Such a box falls to
            // the branch below, where it is no button and so passes without a key. Lists, tables
            // and read-only text need just the name checked above.
            if (isTextInput(widget) && widget->accessibleName().isEmpty()) {
                const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
                const auto buddy =
                    std::find_if(labels.cbegin(), labels.cend(),
                                 [widget](const QLabel* label) { return label->buddy() == widget; });
                QVERIFY2(buddy != labels.cend(),
                         qPrintable(describe(widget) + QStringLiteral(" has no label")));
                // The iterator can be followed here because the check above has already left the
                // method if no label was found.
                QVERIFY2(!mnemonic((*buddy)->text()).isNull(),
                         qPrintable((*buddy)->text() + QStringLiteral(" has no key")));
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QVERIFY2(!mnemonic(button->text()).isNull(),
                         qPrintable(button->text() + QStringLiteral(" has no key")));
            }
        }

        // Keys: no two texts of the dialog share one.
        QHash<QChar, QString> keys;
        // Looks at more than the first pass did: push buttons and checkable group boxes take keys
        // as well. Widgets of other kinds leave the text empty, which gives a null key and is
        // skipped. Keys are compared in lower case, so "&Save" and "&show" would clash.
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(dialog.get()))
                continue;
            QString text;
            // A label without a buddy has nothing to pass the focus to, so an '&' in it claims no
            // key.
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(widget); group && group->isCheckable())
                text = group->title();
            const QChar key = mnemonic(text);
            if (key.isNull())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(text + QStringLiteral(" and ") + keys.value(key) +
                                                     QStringLiteral(" share a key")));
            keys.insert(key, text);
        }

        // Tab order: each widget Tab reaches stands after every one reached before it.
        const QList<QWidget*> chain = focusChain(*dialog);
        // With fewer than two entries the pairwise loop below would have nothing to compare and
        // would pass without testing anything.
        QVERIFY(chain.size() >= 2);
        // Makes sure the buttons are part of the chain, not just the fields.
        QVERIFY(std::any_of(chain.cbegin(), chain.cend(), [](const QWidget* widget) {
            return qobject_cast<const QAbstractButton*>(widget);
        }));
        // Compares each widget with all the earlier ones, not just its neighbour: overlapping
        // boxes have no order between them, so neighbours could all pass while two further apart
        // stand the wrong way round. A chain of 6 gives 15 comparisons.
        for (qsizetype later = 1; later < chain.size(); ++later)
            for (qsizetype earlier = 0; earlier < later; ++earlier)
                QVERIFY2(
                    !standsBefore(placeOf(chain[later], dialog.get()), placeOf(chain[earlier], dialog.get())),
                    qPrintable(describe(chain[later]) + QStringLiteral(" stands before ") +
                               describe(chain[earlier]) + QStringLiteral(" but Tab reaches it later")));
    }

    // QtTest pairs a data function with its test by the "_data" suffix, so this name passes the
    // same rows on to the dark test.
    void dialogsReadOnADarkDesktop_data() { dialogsReadAndTabInOrder_data(); }

    // Under a dark theme every text of every dialog keeps a contrast of 4.5:1 with what lies behind it,
    // reckoned from the colours each widget paints with.
    void dialogsReadOnADarkDesktop() {
        QFETCH(DialogMaker, make);
        // The new palette is set before the dialog is made, so colours a dialog picks in its
        // constructor come from the dark theme too.
        const QPalette old = QApplication::palette();
        QApplication::setPalette(darkPalette());
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList poor;
        int texts = 0;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            // Disabled widgets are drawn in deliberately faint colours, so they are not held to
            // the limit.
            if (!widget->isVisibleTo(dialog.get()) || !widget->isEnabled())
                continue;
            QColor fore;
            QColor back;
            auto* label = qobject_cast<QLabel*>(widget);
            if ((label && !label->text().isEmpty()) || qobject_cast<QCheckBox*>(widget) ||
                qobject_cast<QRadioButton*>(widget)) {
                fore = widget->palette().color(widget->foregroundRole());
                QWidget* filled = widget;
                // A label or check box usually paints no background of its own. The nearest
                // ancestor that fills itself supplies the colour behind the text, and the dialog
                // serves if none below it does.
                while (filled != dialog.get() && !filled->autoFillBackground())
                    filled = filled->parentWidget();
                back = filled->palette().color(filled->backgroundRole());
            } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                       qobject_cast<QAbstractItemView*>(widget)) {
                // Boxes and views paint their content on Base with Text, not with the window's
                // colours.
                fore = widget->palette().color(QPalette::Text);
                back = widget->palette().color(QPalette::Base);
            } else {
                // Other widgets, push buttons and group titles among them, are not measured.
                continue;
            }
            ++texts;
            // Poor pairs are gathered instead of failing at once, so one run names all of them and
            // the palette is put back first.
            if (contrast(fore, back) < 4.5)
                poor.append(QStringLiteral("%1: %2 on %3").arg(describe(widget), fore.name(), back.name()));
        }
        // Comes before the two checks below because a failing check returns from the method, and
        // the dark palette would then stay on for later tests.
        QApplication::setPalette(old);
        // Guards against passing because no text was found to measure.
        QVERIFY(texts > 0);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
    }

    // The table import's rows that are refused or left out keep their colour's contrast on either theme.
    void importPreviewReadsOnBothThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void importPreviewReadsOnBothThemes() {
        QFETCH(bool, dark);
        const QPalette old = QApplication::palette();
        // The light case sets its own Base and Text, so the result does not hang on the desktop
        // the test runs on.
        QPalette light;
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QApplication::setPalette(dark ? darkPalette() : light);
        ImportTableDialog dialog(m_roster, m_undo, m_prompt, m_files, nullptr);
        dialog.show();
        // One header line and four people: Di is good, Bo has no usable address, and the second Cy
        // repeats the first. That gives the 4 preview rows awaited below, 2 of which should be
        // coloured.
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtPaste"))
            ->setPlainText(QStringLiteral("Name,Email\nDi,di@x.org\nBo,not an address\nCy,cy@x.org\n"
                                          "Cy,cy@x.org\n"));
        auto* view = dialog.findChild<QTableView*>(QStringLiteral("grdPreview"));
        // Retries while the event loop runs, so the preview may be filled some time after the text
        // is set.
        QTRY_COMPARE(view->model()->rowCount(), 4);
        const QColor back = view->palette().color(QPalette::Base);
        int coloured = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            // A row without a colour of its own gives an invalid value and uses the view's normal
            // text colour, so it is not counted.
            const QVariant fore = view->model()->index(row, 1).data(Qt::ForegroundRole);
            if (!fore.isValid())
                continue;
            ++coloured;
            const QColor colour = fore.value<QColor>();
            QVERIFY2(contrast(colour, back) >= 4.5,
                     qPrintable(colour.name() + QStringLiteral(" on ") + back.name()));
        }
        QApplication::setPalette(old);
        // Exactly two, for Bo and the repeated Cy. Fewer would mean an unmarked row, and with none
        // at all the contrast check would have had nothing to test.
        QCOMPARE(coloured, 2);
    }

    // A link is reached with Tab, read out by its text and opened with Return or Space.
    void linkOpensFromTheKeyboard() {
        AboutDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* link = dialog.findChild<LinkLabel*>(QStringLiteral("URLLink1"));
        QVERIFY(focusChain(dialog).contains(link));
        QCOMPARE(accessibleName(link), link->text());
        QStringList opened;
        // Setting cancel in the handler stops the link from being opened, so the test starts no
        // browser. The handler still notes the address each time.
        connect(link, &LinkLabel::aboutToOpen, this, [&opened](QString& url, bool& cancel) {
            opened.append(url);
            cancel = true;
        });
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // An ordinary letter must not open the link, which is why exactly two addresses are
        // expected below.
        QTest::keyClick(link, Qt::Key_A);
        QCOMPARE(opened, QStringList({link->url(), link->url()}));
    }

    // A message box is titled with the program's name, its question buttons say what they do, and a long
    // detail waits behind "Show Details..." so the box fits the screen while a short one is shown at once.
    void messageBoxesSpeakPlainly_data() {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("behindDetails");
        // The three rows vary length and line count separately: 8 characters on one line, 8288
        // characters on one line, and 12 lines of only 84 characters in all. The last shows that
        // many lines alone are enough to move a detail out of sight.
        QTest::newRow("short detail") << QStringLiteral("Ann, Bob") << false;
        QStringList names;
        for (int i = 0; i < 700; ++i)
            names.append(QStringLiteral("Person %1").arg(i));
        QTest::newRow("700 names") << names.join(QStringLiteral(", ")) << true;
        QTest::newRow("a conversation") << QStringLiteral("220 ok\n").repeated(12) << true;
    }

    void messageBoxesSpeakPlainly() {
        QFETCH(QString, detail);
        QFETCH(bool, behindDetails);
        MessageBoxPrompt prompt(nullptr);
        QString title;
        QStringList buttons;
        QString detailed;
        QString informative;
        // Must be scheduled before ask(), which blocks in the box's own event loop until it is
        // answered. The timer fires inside that loop. The captured locals outlive it because ask()
        // returns in this same method.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) != QMessageBox::ActionRole)
                    buttons.append(button->text().remove(QLatin1Char('&')));
            // Everything is copied out before the click, which ends the box.
            detailed = box->detailedText();
            informative = box->informativeText();
            // The button is still found as the standard Yes although it reads "Delete"; the verb
            // changes its text, not its identity.
            box->button(QMessageBox::Yes)->click();
        });
        PromptMessage message{QStringLiteral("Delete Participant Ann"),
                              AppInfo::messageTitle(),
                              PromptIcon::Question,
                              PromptButtons::YesNoCancel,
                              detail,
                              PromptVerbs{QStringLiteral("Delete"), QStringLiteral("Keep")}};
        QCOMPARE(prompt.ask(message), PromptAnswer::Yes);
        QCOMPARE(title, QStringLiteral("Kringlet"));
        // The platform's style decides the order of the buttons, so they are sorted before
        // comparing.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Cancel", "Delete", "Keep"}));
        // The detail must appear in exactly one of the two places, with the other left empty.
        QCOMPARE(detailed, behindDetails ? detail : QString());
        QCOMPARE(informative, behindDetails ? QString() : detail);
    }

    // Deleting from the edit dialog's command asks with Delete and Cancel.
    void deleteAsksWithItsVerb() {
        // Called for its effect, not its result: it makes sure that Ann exists, and it selects her
        // when it adds her.
        annRow();
        // Messages from earlier tests would otherwise be counted in the size check below.
        m_prompt.messages.clear();
        // No is the answer behind the button that reads "Cancel", so the question is asked and
        // declined.
        m_prompt.answers = {PromptAnswer::No};
        m_editing.confirmAndDeleteSelected();
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.front().title, QStringLiteral("Kringlet"));
        QCOMPARE(m_prompt.messages.front().verbs.yes, QStringLiteral("Delete"));
        QCOMPARE(m_prompt.messages.front().verbs.no, QStringLiteral("Cancel"));
    }

    // The edit dialog reaches every button, Delete (apart at the left) before Save and Close.
    void editDialogReachesDelete() {
        EditParticipantDialog dialog(m_editing, annRow(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList names;
        for (QWidget* widget : focusChain(dialog))
            names.append(widget->objectName());
        // The whole list is compared, so a new control that Tab reaches, or a changed order, has
        // to be entered here too.
        QCOMPARE(names, QStringList({"txtName", "txtEmailAddress", "txtNotes", "cmdDeleteParticipant",
                                     "cmdSave", "cmdClose"}));
    }
};

// Widgets need a QApplication; the smaller application classes cannot show them.
KRNG_TEST_MAIN(TestAccessibility, QApplication)
#include "tst_accessibility.moc"
