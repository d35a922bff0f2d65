#include "EditParticipantDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

EditParticipantDialog::EditParticipantDialog(ParticipantEditing& editing, int row, QWidget* parent)
    : QDialog(parent), m_deleteButton(ParticipantFields::plainButton(QStringLiteral("cmdDeleteParticipant"),
                                                                     tr("&Delete"), this)),
      m_fields(this, ParticipantFields::dialogGrid(this)),
      m_saveButton(ParticipantFields::plainButton(QStringLiteral("cmdSave"), tr("&Save"), this)),
      m_closeButton(ParticipantFields::plainButton(QStringLiteral("cmdClose"), tr("&Close"), this)),
      m_editing(editing), m_row(row) {
    setObjectName(QStringLiteral("EditParticipantDialog"));
    setWindowTitle(tr("Edit Selected Participant"));
    // Delete stands apart from Save and Close at the bottom left: it deletes without asking.
    ParticipantFields::addButtonRow(this, {m_saveButton, m_closeButton}, m_deleteButton);
    connect(m_saveButton, &QPushButton::clicked, this, &EditParticipantDialog::save);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_deleteButton, &QPushButton::clicked, this, &EditParticipantDialog::deleteParticipant);
    // Tab runs top to bottom, left to right.
    setTabOrder(m_fields.nameEdit, m_fields.emailEdit);
    setTabOrder(m_fields.emailEdit, m_fields.notesEdit);
    setTabOrder(m_fields.notesEdit, m_deleteButton);
    setTabOrder(m_deleteButton, m_saveButton);
    setTabOrder(m_saveButton, m_closeButton);
    // A stored drawing loaded for re-sending keeps its participants: they can be corrected, not removed.
    m_deleteButton->setEnabled(m_editing.canDeleteSelected());

    m_fields.setEntry(m_editing.load(row));
    m_fields.notesEdit->setFocus();
}

void EditParticipantDialog::save() {
    const ParticipantEditing::Focus focus = m_editing.save(m_row, m_fields.entry());
    m_fields.focus(focus);
    if (focus == ParticipantEditing::Focus::None)
        accept();
}

void EditParticipantDialog::deleteParticipant() {
    m_editing.deleteSelected();
    accept();
}
