#include "EditParticipantDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

EditParticipantDialog::EditParticipantDialog(ParticipantEditing& editing, int row, QWidget* parent)
    : QDialog(parent), cmdDeleteParticipant(ParticipantFields::plainButton(
                           QStringLiteral("cmdDeleteParticipant"), tr("Delete"), this)),
      fields(this, ParticipantFields::dialogGrid(this), cmdDeleteParticipant),
      cmdSave(ParticipantFields::plainButton(QStringLiteral("cmdSave"), tr("Save"), this)),
      cmdClose(ParticipantFields::plainButton(QStringLiteral("cmdClose"), tr("Close"), this)),
      m_editing(editing), m_row(row) {
    setObjectName(QStringLiteral("EditParticipantDialog"));
    setWindowTitle(tr("Edit Selected Participant"));
    ParticipantFields::addButtonRow(this, {cmdSave, cmdClose});
    connect(cmdSave, &QPushButton::clicked, this, &EditParticipantDialog::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDeleteParticipant, &QPushButton::clicked, this, &EditParticipantDialog::cmdDeleteParticipant_Click);
    setTabOrder(fields.txtNotes, fields.txtEmailAddress);
    setTabOrder(fields.txtEmailAddress, fields.txtName);
    setTabOrder(fields.txtName, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    cmdDeleteParticipant->setFocusPolicy(Qt::ClickFocus);
    // A stored drawing loaded for re-sending keeps its participants: they can be corrected, not removed.
    cmdDeleteParticipant->setEnabled(m_editing.canDeleteSelected());

    fields.setEntry(m_editing.load(row));
    fields.txtNotes->setFocus();
}

void EditParticipantDialog::cmdSave_Click() {
    const ParticipantEditing::Focus focus = m_editing.save(m_row, fields.entry());
    fields.focus(focus);
    if (focus == ParticipantEditing::Focus::None)
        accept();
}

void EditParticipantDialog::cmdDeleteParticipant_Click() {
    m_editing.deleteSelected();
    accept();
}
