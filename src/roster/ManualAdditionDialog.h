#pragma once

#include "ParticipantFields.h"

#include <QDialog>

class QPushButton;

// Types participants in one after another; the boxes keep their texts after each addition.
class ManualAdditionDialog : public QDialog {
    Q_OBJECT
public:
    ManualAdditionDialog(ParticipantEditing& editing, QWidget* parent);

private:
    ParticipantFields m_fields;
    QPushButton* m_addButton;
    QPushButton* m_closeButton;

    void add();

    ParticipantEditing& m_editing;
};
