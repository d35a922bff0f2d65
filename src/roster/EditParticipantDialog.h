#pragma once

#include "ParticipantFields.h"

#include <QDialog>

class QPushButton;

// Edits or deletes the participant in the selected row.
class EditParticipantDialog : public QDialog {
    Q_OBJECT
public:
    EditParticipantDialog(ParticipantEditing& editing, int row, QWidget* parent);

    QPushButton* cmdDeleteParticipant;
    ParticipantFields fields;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    void cmdSave_Click();
    void cmdDeleteParticipant_Click();

    ParticipantEditing& m_editing;
    int m_row;
};
