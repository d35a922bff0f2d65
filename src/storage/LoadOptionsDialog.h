#pragma once

#include "common/LoadOptions.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// Asks how a list file is merged into the roster.
class LoadOptionsDialog : public QDialog {
    Q_OBJECT
public:
    LoadOptionsDialog(bool previousEnabled, QWidget* parent);

    // The options as the boxes stand; cancelled unless the dialog was left with "Continue".
    LoadOptions options() const;

private:
    QCheckBox* m_clearListCheck;
    QCheckBox* m_addParticipantsCheck;
    QCheckBox* m_includeExclusionsCheck;
    QCheckBox* m_setExclusionsCheck;
    QPushButton* m_continueButton;
    QPushButton* m_cancelButton;
};
