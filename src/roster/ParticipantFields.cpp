/*
 * Builds the three labelled boxes and the button row that the participant dialogs share, and
 * carries texts between the boxes and an Entry. A dialog calls dialogGrid first, builds the boxes
 * into the grid it returns and then adds its buttons, which land below. The widgets are children
 * of the dialog, which deletes them.
 */
#include "ParticipantFields.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ParticipantFields", text);
}
} // namespace

ParticipantFields::ParticipantFields(QWidget* dialog, QGridLayout* layout)
    : nameEdit(new QLineEdit(dialog)), emailEdit(new QLineEdit(dialog)),
      notesEdit(new QPlainTextEdit(dialog)) {
    nameEdit->setObjectName(QStringLiteral("txtName"));
    emailEdit->setObjectName(QStringLiteral("txtEmailAddress"));
    notesEdit->setObjectName(QStringLiteral("txtNotes"));
    // Tab moves on to the next control instead of typing a tab into the notes.
    notesEdit->setTabChangesFocus(true);
    notesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesEdit->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* nameLabel = new QLabel(tr("Participant &Name"), dialog);
    auto* emailLabel = new QLabel(tr("&Email Address"), dialog);
    auto* notesLabel = new QLabel(tr("N&otes / Gift Suggestions"), dialog);
    // With a buddy, the key after "&" in the label moves the focus to the box.
    nameLabel->setBuddy(nameEdit);
    emailLabel->setBuddy(emailEdit);
    notesLabel->setBuddy(notesEdit);

    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(nameEdit, 0, 1);
    layout->addWidget(emailLabel, 1, 0);
    layout->addWidget(emailEdit, 1, 1);
    layout->addWidget(notesLabel, 2, 0, 1, 2);
    layout->addWidget(notesEdit, 3, 0, 1, 2);
    nameEdit->setMinimumWidth(260);
}

ParticipantEditing::Entry ParticipantFields::entry() const {
    return {nameEdit->text(), emailEdit->text(), notesEdit->toPlainText()};
}

void ParticipantFields::setEntry(const ParticipantEditing::Entry& entry) {
    nameEdit->setText(entry.name);
    emailEdit->setText(entry.email);
    notesEdit->setPlainText(entry.notes);
}

// None and Unchanged match no branch, so the focus stays where it is.
void ParticipantFields::focus(ParticipantEditing::Focus focus) {
    if (focus == ParticipantEditing::Focus::Name)
        nameEdit->setFocus();
    else if (focus == ParticipantEditing::Focus::Email)
        emailEdit->setFocus();
    else if (focus == ParticipantEditing::Focus::Notes)
        notesEdit->setFocus();
}

QPushButton* ParticipantFields::plainButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Return could press whichever has the focus; a
    // dialog that wants a default button sets it afterwards.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QGridLayout* ParticipantFields::dialogGrid(QWidget* dialog) {
    auto* column = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    // The grid is made without a parent; adding it hands it to the column layout, which the dialog
    // owns.
    column->addLayout(grid);
    return grid;
}

void ParticipantFields::addButtonRow(QWidget* dialog, std::initializer_list<QPushButton*> buttons,
                                     QPushButton* apart) {
    auto* row = new QHBoxLayout;
    if (apart)
        row->addWidget(apart);
    // The stretch takes up the spare width, pushing `buttons` to the right and leaving `apart` at
    // the left.
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // The cast gives null for any other kind of layout, so dialogGrid has to come first.
    qobject_cast<QVBoxLayout*>(dialog->layout())->addLayout(row);
}
