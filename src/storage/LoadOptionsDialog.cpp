/*
 * Shows four check boxes with two buttons and turns their state into LoadOptions. The buttons only
 * set the dialog's result through accept and reject; options() looks at that result before it
 * looks at the boxes, so it is to be called after the dialog has finished.
 */
#include "LoadOptionsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LoadOptionsDialog::LoadOptionsDialog(bool previousEnabled, QWidget* parent)
    : QDialog(parent), m_clearListCheck(new QCheckBox(tr("C&lear Current Participants"), this)),
      m_addParticipantsCheck(new QCheckBox(tr("&Add Participants from file to List"), this)),
      m_includeExclusionsCheck(new QCheckBox(tr("Include &Exclusion information in file"), this)),
      m_setExclusionsCheck(
          new QCheckBox(tr("Add &New Exclusions based on results of previous drawing "), this)),
      m_continueButton(new QPushButton(tr("Continue"), this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("LoadOptionsDialog"));
    setWindowTitle(tr("Load From File Options"));
    m_clearListCheck->setObjectName(QStringLiteral("chkClearList"));
    m_addParticipantsCheck->setObjectName(QStringLiteral("chkAddParticipants"));
    m_includeExclusionsCheck->setObjectName(QStringLiteral("chkIncludeExclusions"));
    m_setExclusionsCheck->setObjectName(QStringLiteral("chkSetExclusions"));
    m_continueButton->setObjectName(QStringLiteral("cmdContinue"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_continueButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    for (QCheckBox* box :
         {m_clearListCheck, m_addParticipantsCheck, m_includeExclusionsCheck, m_setExclusionsCheck})
        column->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_continueButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    column->addLayout(buttons);

    m_clearListCheck->setChecked(true);
    m_addParticipantsCheck->setChecked(true);
    m_includeExclusionsCheck->setChecked(true);
    m_setExclusionsCheck->setChecked(false);
    // Without a previous drawing in the file the box is greyed and stays unchecked, so the user
    // cannot ask for exclusions from results that are not there.
    m_setExclusionsCheck->setEnabled(previousEnabled);
    // Only changes are signalled, which suffices because both boxes start checked and enabled.
    // Greying the exclusions box leaves its mark alone, so the earlier choice is back when adding
    // is checked again.
    connect(m_addParticipantsCheck, &QCheckBox::toggled, m_includeExclusionsCheck, &QWidget::setEnabled);
    connect(m_continueButton, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and closing the window reject the dialog just as Cancel does.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

LoadOptions LoadOptionsDialog::options() const {
    // The result is Rejected until accept() runs, so a dialog that was never shown also counts as
    // cancelled.
    if (result() != QDialog::Accepted) {
        LoadOptions cancelled{false, false, false, false};
        cancelled.cancelled = true;
        return cancelled;
    }
    // The values are matched by position, so their order must follow that of LoadOptions.
    return LoadOptions{m_clearListCheck->isChecked(), m_addParticipantsCheck->isChecked(),
                       m_includeExclusionsCheck->isChecked(),
                       m_setExclusionsCheck->isChecked() && m_setExclusionsCheck->isEnabled()};
}
