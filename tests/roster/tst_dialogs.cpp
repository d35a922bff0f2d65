#include "roster/ImportPreviewModel.h"
#include "roster/RosterGrid.h"
#include "roster/frmEdit.h"
#include "roster/frmImportTable.h"
#include "roster/frmManualAddition.h"
#include "shell/MainController.h"
#include "shell/frmMain.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

class TestDialogs : public QObject {
    Q_OBJECT

    // Runs `work` on the modal dialog that `open` shows, once it is up.
    template <typename Dialog, typename Work>
    static void onModal(const std::function<void()>& open, Work work) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            work(*dialog);
            ran = true;
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        QVERIFY(ran);
    }

    static void type(frmManualAddition& dialog, const QString& name, const QString& email,
                     const QString& notes) {
        dialog.fields.txtName->setText(name);
        dialog.fields.txtEmailAddress->setText(email);
        dialog.fields.txtNotes->setPlainText(notes);
        dialog.cmdAdd->click();
    }

    static void clickCell(frmMain& window, int row, int column) {
        RosterGrid* grid = window.grid();
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void manualAdditionChecksAndKeepsTexts() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        onModal<frmManualAddition>(
            [&] { window.menuAction("mnuManualAddition")->trigger(); },
            [&](frmManualAddition& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Manual Addition of Participants"));
                QVERIFY(dialog.cmdAdd->isDefault() && !dialog.cmdClose->isDefault());
                type(dialog, QString(), QStringLiteral("bad"), QString());
                QCOMPARE(prompt.messages.size(), 1); // the address is not checked
                QVERIFY(prompt.lastText().startsWith("Invalid User Name Entry:"));
                QCOMPARE(dialog.focusWidget(), dialog.fields.txtName);

                // No "." after the "@" (one letter before it is a real address).
                type(dialog, QStringLiteral("Ann"), QStringLiteral("ann@xorg"), QString());
                QCOMPARE(prompt.lastText(), QStringLiteral("Invalid Email Address Entry"));
                QCOMPARE(dialog.focusWidget(), dialog.fields.txtEmailAddress);

                type(dialog, QStringLiteral("Ann"), QStringLiteral("ann@x.org"),
                     QStringLiteral("\"Big\" books"));
                QCOMPARE(dialog.fields.txtName->text(), QStringLiteral("Ann"));
                prompt.answers = {PromptAnswer::Yes}; // Ann is on the list already: added again
                dialog.cmdAdd->click();
                dialog.cmdClose->click();
            });
        QCOMPARE(prompt.messages.size(), 3);
        QCOMPARE(roster.participantCount(), 2);
        QCOMPARE(roster.text(2, Roster::NameColumn), QStringLiteral("Ann"));
        QCOMPARE(roster.text(1, Roster::NotesColumn), QStringLiteral("Big books"));
        QVERIFY(window.menuAction("mnuCalculateView")->isEnabled());
    }

    void doubleClickEditsOutsideTheNameColumn() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 3; ++i)
            roster.AddParticipant(QStringLiteral("1"), QStringLiteral("P%1").arg(i),
                                  QStringLiteral("p%1@x.org").arg(i), QStringLiteral("n%1").arg(i), true);
        roster.setText(3, Roster::SantaColumn, QStringLiteral("2"));

        const QPoint emailCell = window.grid()->visualRect(roster.index(2, Roster::EmailColumn)).center();
        onModal<frmEdit>(
            [&] { QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, emailCell); },
            [&](frmEdit& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Selected Participant"));
                QCOMPARE(dialog.fields.txtName->text(), QStringLiteral("P3"));
                QCOMPARE(dialog.fields.txtNotes->toPlainText(), QStringLiteral("n3"));
                QCOMPARE(dialog.focusWidget(), dialog.fields.txtNotes);
                dialog.fields.txtName->setText(QStringLiteral("Pat \"3\""));
                dialog.cmdSave->click();
                QVERIFY(dialog.isVisible());
                QCOMPARE(dialog.focusWidget(), dialog.fields.txtName);
                dialog.fields.txtName->setText(QStringLiteral("Pat"));
                dialog.fields.txtEmailAddress->setText(QStringLiteral("pat@x.org"));
                dialog.fields.txtNotes->setPlainText(QStringLiteral("a \"b\""));
                dialog.cmdSave->click();
                QVERIFY(!dialog.isVisible());
            });
        QCOMPARE(roster.text(3, Roster::NameColumn), QStringLiteral("Pat"));
        QCOMPARE(roster.text(3, Roster::EmailColumn), QStringLiteral("pat@x.org"));
        QCOMPARE(roster.text(3, Roster::NotesColumn), QStringLiteral("a b"));
        QCOMPARE(roster.text(3, Roster::NumberColumn), QStringLiteral("3"));
        QCOMPARE(roster.text(3, Roster::ExclusionColumn), QStringLiteral("1"));
        QCOMPARE(roster.text(3, Roster::SantaColumn), QStringLiteral("2"));

        // A double click on a name opens nothing (single clicks there mark).
        const QPoint nameCell = window.grid()->visualRect(roster.index(1, Roster::NameColumn)).center();
        QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, nameCell);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void deletingThroughBothPaths() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 3; ++i)
            roster.AddParticipant({}, QStringLiteral("P%1").arg(i), QStringLiteral("p%1@x.org").arg(i), {},
                                  true);

        clickCell(window, 2, Roster::EmailColumn);
        QVERIFY(window.buttonAction("DEL")->isEnabled());
        prompt.answers = {PromptAnswer::No};
        window.buttonAction("DEL")->trigger();
        QCOMPARE(prompt.lastText(), QStringLiteral("Delete Participant P2"));
        QCOMPARE(prompt.messages.back().icon, PromptIcon::Question);
        QCOMPARE(prompt.messages.back().buttons, PromptButtons::YesNo);
        QCOMPARE(roster.participantCount(), 3);
        prompt.answers = {PromptAnswer::Yes};
        window.menuAction("mnuDeleteParticipant")->trigger();
        QCOMPARE(roster.participantCount(), 2);
        QCOMPARE(roster.text(2, Roster::NameColumn), QStringLiteral("P3"));

        // The edit dialog's Delete asks nothing; the last participant leaves the numbered placeholder.
        const int asked = int(prompt.messages.size());
        for (int left = 2; left >= 1; --left) {
            clickCell(window, 1, Roster::EmailColumn);
            onModal<frmEdit>([&] { window.menuAction("mnuEditParticipant")->trigger(); },
                             [&](frmEdit& dialog) { dialog.cmdDeleteParticipant->click(); });
        }
        QCOMPARE(prompt.messages.size(), asked);
        QCOMPARE(roster.gridRowCount(), 2);
        QCOMPARE(roster.participantCount(), 0);
        QCOMPARE(roster.text(1, Roster::NumberColumn), QStringLiteral("1"));
        QVERIFY(!window.menuAction("mnuSave")->isEnabled());
    }

    void spaceBarMarksLikeAClick() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        for (int i = 1; i <= 4; ++i)
            roster.AddParticipant({}, QStringLiteral("P%1").arg(i), QStringLiteral("p%1@x.org").arg(i), {},
                                  true);
        clickCell(window, 2, Roster::NameColumn);
        QVERIFY(roster.isMarked(2));
        window.grid()->setFocus();
        QTest::keyClick(window.grid(), Qt::Key_Down);
        QTest::keyClick(window.grid(), Qt::Key_Space);
        QCOMPARE(roster.markedRows(), (QList<int>{2, 3}));
        QVERIFY(window.buttonAction("SETGRP")->isEnabled());
        QTest::keyClick(window.grid(), Qt::Key_Space);
        QCOMPARE(roster.markedRows(), (QList<int>{2}));
    }

    // Eight family members typed in, one address corrected, one person deleted, a household excluded.
    void aFamilyOfEight() {
        WindowFixture f;
        auto& [prompt, files, window, controller, roster] = f;
        const QStringList names{"Ada", "Ben", "Cy", "Dot", "Eli", "Fay", "Gus", "Hal"};
        onModal<frmManualAddition>([&] { window.menuAction("mnuManualAddition")->trigger(); },
                                   [&](frmManualAddition& dialog) {
                                       for (const QString& name : names)
                                           type(dialog, name, name.toLower() + QStringLiteral("@family.org"),
                                                {});
                                   });
        QCOMPARE(roster.participantCount(), 8);

        clickCell(window, 3, Roster::EmailColumn);
        onModal<frmEdit>([&] { window.menuAction("mnuEditParticipant")->trigger(); },
                         [&](frmEdit& dialog) {
                             dialog.fields.txtEmailAddress->setText(QStringLiteral("cyrus@family.org"));
                             dialog.cmdSave->click();
                         });
        QCOMPARE(roster.text(3, Roster::EmailColumn), QStringLiteral("cyrus@family.org"));

        clickCell(window, 4, Roster::EmailColumn);
        prompt.answers = {PromptAnswer::Yes};
        window.buttonAction("DEL")->trigger();
        QCOMPARE(roster.participantCount(), 7);

        for (int row : {1, 2, 6})
            clickCell(window, row, Roster::NameColumn);
        window.buttonAction("SETGRP")->trigger();
        QStringList lists;
        for (int row = 1; row <= 7; ++row)
            lists.append(roster.text(row, Roster::ExclusionColumn));
        QCOMPARE(lists, (QStringList{"2,6", "1,6", "", "", "", "1,2", ""}));
        QCOMPARE(roster.markedCount(), 0);
        QCOMPARE(prompt.messages.size(), 1);
    }

    // Forty people pasted from a spreadsheet, two to a household, one address mistyped and one row twice.
    void importPastedTable() {
        WindowFixture f;
        QString text = QStringLiteral("Name\tEmail\tHousehold\n");
        for (int i = 1; i <= 40; ++i)
            text += QStringLiteral("Guest %1\tguest%1@party.example.org\tHouse %2\n").arg(i).arg((i + 1) / 2);
        text.replace(QStringLiteral("guest7@party"), QStringLiteral("guest7-party"));
        text += QStringLiteral("Guest 3\tguest3@party.example.org\tHouse 2\n");
        QVERIFY(f.window.menuAction("mnuImportTable")->isEnabled());
        onModal<frmImportTable>(
            [&] { f.window.menuAction("mnuImportTable")->trigger(); },
            [&](frmImportTable& dialog) {
                dialog.txtPaste->setPlainText(text);
                QCOMPARE(dialog.cboDelimiter->currentText(), QStringLiteral("Tab"));
                QVERIFY(dialog.chkHeader->isChecked());
                QCOMPARE(dialog.cboGroup->currentText(), QStringLiteral("Household"));
                QAbstractItemModel* preview = dialog.grdPreview->model();
                QCOMPARE(preview->rowCount(), 41);
                const QModelIndex mistyped = preview->index(6, ImportPreviewModel::EmailColumn);
                QCOMPARE(preview->data(mistyped, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
                QCOMPARE(preview->index(6, ImportPreviewModel::ProblemColumn).data().toString(),
                         QStringLiteral("Invalid Email Address Entry"));
                QCOMPARE(preview->index(40, ImportPreviewModel::AddColumn).data(Qt::CheckStateRole).toInt(),
                         int(Qt::Unchecked));
                QCOMPARE(dialog.lblSummary->text(), QStringLiteral("39 of 41 rows will be added."));
                QVERIFY(preview->setData(mistyped, QStringLiteral("guest7@party.example.org"), Qt::EditRole));
                QCOMPARE(dialog.lblSummary->text(), QStringLiteral("40 of 41 rows will be added."));
                dialog.cmdImport->click();
                QVERIFY(!dialog.isVisible());
            });
        QCOMPARE(f.roster.participantCount(), 40);
        QCOMPARE(f.roster.text(7, Roster::EmailColumn), QStringLiteral("guest7@party.example.org"));
        QCOMPARE(f.roster.text(1, Roster::ExclusionColumn), QStringLiteral("2"));
        QCOMPARE(f.roster.text(40, Roster::ExclusionColumn), QStringLiteral("39"));
        QVERIFY(f.roster.isModified());
        QVERIFY(f.window.menuAction("mnuCalculateView")->isEnabled());
        QVERIFY(f.prompt.messages.isEmpty());
    }
};

KRNG_TEST_MAIN(TestDialogs, QApplication)
#include "tst_dialogs.moc"
