/*
 * Declares the dialog that loads one participant's fields through ParticipantEditing, then saves
 * or deletes through it.
 */
#pragma once

#include "ParticipantFields.h"

#include <QDialog>

class QPushButton;

// Edits or deletes the participant in the selected row.
class EditParticipantDialog : public QDialog {
    Q_OBJECT
public:
    EditParticipantDialog(ParticipantEditing& editing, int row, QWidget* parent);

private:
    QPushButton* m_deleteButton;
    ParticipantFields m_fields;
    QPushButton* m_saveButton;
    QPushButton* m_closeButton;

    void save();
    void deleteParticipant();

    ParticipantEditing& m_editing;
    // Loading and saving use this row; deleting goes by the selection in m_editing.
    int m_row;
};
