/*
 * Asks how a participants file is to be loaded and returns the answers as one LoadOptions value.
 * The caller runs the dialog first and then reads options(), which depends on how the dialog was
 * closed.
 */
#include "frmLoadFileOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmLoadFileOptions::frmLoadFileOptions(bool previousEnabled, QWidget* parent)
    : QDialog(parent), chkClearList(new QCheckBox(tr("Clear Current Participants"), this)),
      chkAddParticipants(new QCheckBox(tr("Add Participants from file to List"), this)),
      chkIncludeExclusions(new QCheckBox(tr("Include Exclusion information in file"), this)),
      chkSetExclusions(new QCheckBox(tr("Add New Exclusions based on results of previous drawing "), this)),
      cmdContinue(new QPushButton(tr("Continue"), this)) {
    setObjectName(QStringLiteral("frmLoadFileOptions"));
    setWindowTitle(tr("Load From File Options"));
    chkClearList->setObjectName(QStringLiteral("chkClearList"));
    chkAddParticipants->setObjectName(QStringLiteral("chkAddParticipants"));
    chkIncludeExclusions->setObjectName(QStringLiteral("chkIncludeExclusions"));
    chkSetExclusions->setObjectName(QStringLiteral("chkSetExclusions"));
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));

    auto* column = new QVBoxLayout(this);
    for (QCheckBox* box : {chkClearList, chkAddParticipants, chkIncludeExclusions, chkSetExclusions})
        column->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContinue);
    buttons->addStretch(1);
    column->addLayout(buttons);

    chkClearList->setChecked(true);
    chkAddParticipants->setChecked(true);
    chkIncludeExclusions->setChecked(true);
    chkSetExclusions->setChecked(false);
    // Exclusions from a previous drawing can be chosen only when the caller says there is one to
    // use.
    chkSetExclusions->setEnabled(previousEnabled);
    // Only the enabled state follows the participants box; the tick itself is kept. No first call
    // is needed, as both boxes start out ticked and enabled.
    connect(chkAddParticipants, &QCheckBox::toggled, chkIncludeExclusions, &QWidget::setEnabled);
    connect(cmdContinue, &QPushButton::clicked, this, &QDialog::accept);
}

// Closing the dialog any other way than with Continue, or asking before it was run, gives four
// times false, so nothing is to be loaded.
LoadOptions frmLoadFileOptions::options() const {
    if (result() != QDialog::Accepted)
        return LoadOptions{false, false, false, false};
    return LoadOptions{chkClearList->isChecked(), chkAddParticipants->isChecked(),
                       chkIncludeExclusions->isChecked(),
                       chkSetExclusions->isChecked() && chkSetExclusions->isEnabled()};
}
