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

ParticipantFields::ParticipantFields(QWidget* dialog, QGridLayout* layout, QWidget* beside)
    : txtName(new QLineEdit(dialog)), txtEmailAddress(new QLineEdit(dialog)),
      txtNotes(new QPlainTextEdit(dialog)) {
    txtName->setObjectName(QStringLiteral("txtName"));
    txtEmailAddress->setObjectName(QStringLiteral("txtEmailAddress"));
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* nameLabel = new QLabel(tr("Participant Name"), dialog);
    auto* emailLabel = new QLabel(tr("Email Address"), dialog);
    auto* notesLabel = new QLabel(tr("Notes / Gift Suggestions"), dialog);
    nameLabel->setBuddy(txtName);
    emailLabel->setBuddy(txtEmailAddress);
    notesLabel->setBuddy(txtNotes);

    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(txtName, 0, 1);
    if (beside)
        layout->addWidget(beside, 0, 2);
    layout->addWidget(emailLabel, 1, 0);
    layout->addWidget(txtEmailAddress, 1, 1, 1, beside ? 2 : 1);
    layout->addWidget(notesLabel, 2, 0, 1, 3);
    layout->addWidget(txtNotes, 3, 0, 1, 3);
    txtName->setMinimumWidth(260);
}

ParticipantEditing::Entry ParticipantFields::entry() const {
    return {txtName->text(), txtEmailAddress->text(), txtNotes->toPlainText()};
}

void ParticipantFields::setEntry(const ParticipantEditing::Entry& entry) {
    txtName->setText(entry.name);
    txtEmailAddress->setText(entry.email);
    txtNotes->setPlainText(entry.notes);
}

void ParticipantFields::focus(ParticipantEditing::Focus focus) {
    if (focus == ParticipantEditing::Focus::Name)
        txtName->setFocus();
    else if (focus == ParticipantEditing::Focus::Email)
        txtEmailAddress->setFocus();
    else if (focus == ParticipantEditing::Focus::Notes)
        txtNotes->setFocus();
}

QPushButton* ParticipantFields::plainButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QGridLayout* ParticipantFields::dialogGrid(QWidget* dialog) {
    auto* column = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    return grid;
}

void ParticipantFields::addButtonRow(QWidget* dialog, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    qobject_cast<QVBoxLayout*>(dialog->layout())->addLayout(row);
}
