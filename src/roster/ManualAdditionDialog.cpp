#include "ManualAdditionDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ManualAdditionDialog::ManualAdditionDialog(ParticipantEditing& editing, QWidget* parent)
    : QDialog(parent), m_fields(this, ParticipantFields::dialogGrid(this)),
      m_addButton(ParticipantFields::plainButton(QStringLiteral("cmdAdd"), tr("&Add"), this)),
      m_closeButton(ParticipantFields::plainButton(QStringLiteral("cmdClose"), tr("&Close"), this)),
      m_editing(editing) {
    setObjectName(QStringLiteral("ManualAdditionDialog"));
    setWindowTitle(tr("Manual Addition of Participants"));
    ParticipantFields::addButtonRow(this, {m_addButton, m_closeButton});
    connect(m_addButton, &QPushButton::clicked, this, &ManualAdditionDialog::add);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_fields.nameEdit, m_fields.emailEdit);
    setTabOrder(m_fields.emailEdit, m_fields.notesEdit);
    setTabOrder(m_fields.notesEdit, m_addButton);
    setTabOrder(m_addButton, m_closeButton);
    // Return in the name or address box adds: several people are typed in one after another.
    m_addButton->setDefault(true);
}

void ManualAdditionDialog::add() {
    const ParticipantEditing::Focus focus = m_editing.add(m_fields.entry());
    if (focus == ParticipantEditing::Focus::None) {
        // The boxes empty for the next person, so nobody inherits the last one's address or notes.
        m_fields.setEntry({});
        m_fields.nameEdit->setFocus();
        return;
    }
    m_fields.focus(focus);
}
