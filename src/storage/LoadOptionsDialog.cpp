#include "LoadOptionsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LoadOptionsDialog::LoadOptionsDialog(bool previousEnabled, QWidget* parent)
    : QDialog(parent), chkClearList(new QCheckBox(tr("Clear Current Participants"), this)),
      chkAddParticipants(new QCheckBox(tr("Add Participants from file to List"), this)),
      chkIncludeExclusions(new QCheckBox(tr("Include Exclusion information in file"), this)),
      chkSetExclusions(new QCheckBox(tr("Add New Exclusions based on results of previous drawing "), this)),
      cmdContinue(new QPushButton(tr("Continue"), this)), cmdCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("LoadOptionsDialog"));
    setWindowTitle(tr("Load From File Options"));
    chkClearList->setObjectName(QStringLiteral("chkClearList"));
    chkAddParticipants->setObjectName(QStringLiteral("chkAddParticipants"));
    chkIncludeExclusions->setObjectName(QStringLiteral("chkIncludeExclusions"));
    chkSetExclusions->setObjectName(QStringLiteral("chkSetExclusions"));
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdContinue->setDefault(true);

    auto* column = new QVBoxLayout(this);
    for (QCheckBox* box : {chkClearList, chkAddParticipants, chkIncludeExclusions, chkSetExclusions})
        column->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContinue);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    column->addLayout(buttons);

    chkClearList->setChecked(true);
    chkAddParticipants->setChecked(true);
    chkIncludeExclusions->setChecked(true);
    chkSetExclusions->setChecked(false);
    chkSetExclusions->setEnabled(previousEnabled);
    connect(chkAddParticipants, &QCheckBox::toggled, chkIncludeExclusions, &QWidget::setEnabled);
    connect(cmdContinue, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and closing the window reject the dialog just as Cancel does.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

LoadOptions LoadOptionsDialog::options() const {
    if (result() != QDialog::Accepted) {
        LoadOptions cancelled{false, false, false, false};
        cancelled.cancelled = true;
        return cancelled;
    }
    return LoadOptions{chkClearList->isChecked(), chkAddParticipants->isChecked(),
                       chkIncludeExclusions->isChecked(),
                       chkSetExclusions->isChecked() && chkSetExclusions->isEnabled()};
}
