#pragma once

#include "ParticipantFields.h"

#include <QDialog>

class QPushButton;

// Types participants in one after another; the boxes keep their texts after each addition.
class frmManualAddition : public QDialog {
    Q_OBJECT
public:
    frmManualAddition(ParticipantEditing& editing, QWidget* parent);

    ParticipantFields fields;
    QPushButton* cmdAdd;
    QPushButton* cmdClose;

private:
    void cmdAdd_Click();

    ParticipantEditing& m_editing;
};
