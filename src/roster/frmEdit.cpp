/*
 * Edits one participant in a dialog and leaves loading, checking and storing to
 * ParticipantEditing. The constructor fills the boxes from the given row, and Save sends their
 * contents back to that same row.
 */
#include "frmEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// `fields` receives the Delete button, so the class must declare cmdDeleteParticipant before
// `fields`.
frmEdit::frmEdit(ParticipantEditing& editing, int row, QWidget* parent)
    : QDialog(parent), cmdDeleteParticipant(ParticipantFields::plainButton(
                           QStringLiteral("cmdDeleteParticipant"), tr("Delete"), this)),
      fields(this, ParticipantFields::dialogGrid(this), cmdDeleteParticipant),
      cmdSave(ParticipantFields::plainButton(QStringLiteral("cmdSave"), tr("Save"), this)),
      cmdClose(ParticipantFields::plainButton(QStringLiteral("cmdClose"), tr("Close"), this)),
      m_editing(editing), m_row(row) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(tr("Edit Selected Participant"));
    ParticipantFields::addButtonRow(this, {cmdSave, cmdClose});
    connect(cmdSave, &QPushButton::clicked, this, &frmEdit::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDeleteParticipant, &QPushButton::clicked, this, &frmEdit::cmdDeleteParticipant_Click);
    setTabOrder(fields.txtNotes, fields.txtEmailAddress);
    setTabOrder(fields.txtEmailAddress, fields.txtName);
    setTabOrder(fields.txtName, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    // Keeps Delete out of the Tab order, which runs from the notes through address and name to
    // Save and Close.
    cmdDeleteParticipant->setFocusPolicy(Qt::ClickFocus);
    // A stored drawing loaded for re-sending keeps its participants: they can be corrected, not removed.
    cmdDeleteParticipant->setEnabled(m_editing.canDeleteSelected());

    fields.setEntry(m_editing.load(row));
    fields.txtNotes->setFocus();
}

void frmEdit::cmdSave_Click() {
    // save() answers with the box that needs attention. The dialog closes only on None; otherwise
    // it stays open with the typed texts and the focus on that box.
    const ParticipantEditing::Focus focus = m_editing.save(m_row, fields.entry());
    fields.focus(focus);
    if (focus == ParticipantEditing::Focus::None)
        accept();
}

void frmEdit::cmdDeleteParticipant_Click() {
    m_editing.deleteSelected();
    accept();
}
