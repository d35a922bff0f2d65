#include "ManualAdditionDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ManualAdditionDialog::ManualAdditionDialog(ParticipantEditing& editing, QWidget* parent)
    : QDialog(parent), fields(this, ParticipantFields::dialogGrid(this)),
      cmdAdd(ParticipantFields::plainButton(QStringLiteral("cmdAdd"), tr("Add"), this)),
      cmdClose(ParticipantFields::plainButton(QStringLiteral("cmdClose"), tr("Close"), this)),
      m_editing(editing) {
    setObjectName(QStringLiteral("ManualAdditionDialog"));
    setWindowTitle(tr("Manual Addition of Participants"));
    ParticipantFields::addButtonRow(this, {cmdAdd, cmdClose});
    connect(cmdAdd, &QPushButton::clicked, this, &ManualAdditionDialog::cmdAdd_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(fields.txtName, fields.txtEmailAddress);
    setTabOrder(fields.txtEmailAddress, fields.txtNotes);
    setTabOrder(fields.txtNotes, cmdAdd);
    setTabOrder(cmdAdd, cmdClose);
    // Return in the name or address box adds: several people are typed in one after another.
    cmdAdd->setDefault(true);
}

void ManualAdditionDialog::cmdAdd_Click() {
    const ParticipantEditing::Focus focus = m_editing.add(fields.entry());
    if (focus == ParticipantEditing::Focus::None) {
        // The boxes empty for the next person, so nobody inherits the last one's address or notes.
        fields.setEntry({});
        fields.txtName->setFocus();
        return;
    }
    fields.focus(focus);
}
