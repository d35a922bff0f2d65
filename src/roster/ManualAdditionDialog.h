#pragma once

#include "ParticipantFields.h"

#include <QDialog>

class QPushButton;

// Types participants in one after another; the boxes keep their texts after each addition.
class ManualAdditionDialog : public QDialog {
    Q_OBJECT
public:
    ManualAdditionDialog(ParticipantEditing& editing, QWidget* parent);

    ParticipantFields fields;
    QPushButton* cmdAdd;
    QPushButton* cmdClose;

private:
    void cmdAdd_Click();

    ParticipantEditing& m_editing;
};
