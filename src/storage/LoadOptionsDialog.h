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

    QCheckBox* chkClearList;
    QCheckBox* chkAddParticipants;
    QCheckBox* chkIncludeExclusions;
    QCheckBox* chkSetExclusions;
    QPushButton* cmdContinue;
    QPushButton* cmdCancel;
};
