/*
 * Builds a small form with a paper list and three buttons. The paper ids travel as item data in
 * the list, so the shown names are never parsed back. Print and PDF both end in finish(), which
 * stores the choice and accepts; Cancel rejects and leaves m_output as it was initialised.
 */
#include "NoticeOutputDialog.h"

#include "NoticePaper.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoticeOutputDialog::NoticeOutputDialog(QPageSize::PageSizeId proposed, QWidget* parent)
    : QDialog(parent), m_paper(new QComboBox(this)) {
    setObjectName(QStringLiteral("NoticeOutputDialog"));
    setWindowTitle(tr("Print Notices"));
    m_paper->setObjectName(QStringLiteral("cboPaper"));
    for (QPageSize::PageSizeId id : NoticePaper::choices())
        m_paper->addItem(QPageSize::name(id), int(id));
    // findData() gives -1 for a paper that is not among the choices; the first entry is selected
    // then, so finish() has an id to read.
    m_paper->setCurrentIndex(std::max(0, m_paper->findData(int(proposed))));

    auto* text =
        new QLabel(tr("Each notice is one sheet, folded twice along its printed lines so that only the "
                      "giver's name shows."),
                   this);
    text->setWordWrap(true);
    auto* form = new QFormLayout;
    auto* paperLabel = new QLabel(tr("&Paper:"), this);
    paperLabel->setBuddy(m_paper);
    form->addRow(paperLabel, m_paper);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("cmdPrint"));
    QPushButton* pdf = buttons->addButton(tr("Save as P&DF..."), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("cmdSavePdf"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    print->setDefault(true);
    // Both buttons have AcceptRole, so the box's accepted() signal could not tell them apart;
    // their own clicked() signals can.
    connect(print, &QPushButton::clicked, this, [this] { finish(NoticeOutput::Kind::Printer); });
    connect(pdf, &QPushButton::clicked, this, [this] { finish(NoticeOutput::Kind::Pdf); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void NoticeOutputDialog::finish(NoticeOutput::Kind kind) {
    // Stored before accept(), which closes the dialog and lets the caller go on to read output().
    m_output = {kind, QPageSize::PageSizeId(m_paper->currentData().toInt())};
    accept();
}
