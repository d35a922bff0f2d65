#include "MailDraftDialog.h"

#include "MailDraft.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

MailDraftDialog::MailDraftDialog(MailDraft& draft, const QString& bodyCaption, QWidget* parent)
    : QDialog(parent), txtFixedSubject(new QLineEdit(tr("<Person's Name>"), this)),
      txtSubject(new QLineEdit(this)), txtBody(new QPlainTextEdit(this)),
      cmdSend(new QPushButton(tr("&Send"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      m_draft(draft), m_grid(new QGridLayout(this)) {
    m_draft.Confirmed = false;
    txtFixedSubject->setObjectName(QStringLiteral("txtFixedSubject"));
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtBody->setObjectName(QStringLiteral("txtBody"));
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* label1 = new QLabel(tr("Subject Line"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setToolTip(tr("The email subject line.  You can change the wording if you desire."));
    auto* label2 = new QLabel(bodyCaption, this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setToolTip(
        tr("The email message text.  You can add any additional information here that you would like "
           "everyone to receive."));

    txtFixedSubject->setEnabled(false);
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBody->setTabChangesFocus(true);
    cmdSend->setDefault(true);

    m_grid->addWidget(label1, 0, 0, 1, 2);
    m_grid->addWidget(txtFixedSubject, 1, 0);
    m_grid->addWidget(txtSubject, 1, 1);
    m_grid->addWidget(label2, 2, 0, 1, 2);
    m_grid->addWidget(txtBody, 3, 0, 1, 2);
    m_grid->setColumnStretch(1, 1);

    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_draft.Confirmed = false;
        reject();
    });
}

void MailDraftDialog::addButtonRow(int row) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdCancel);
    m_grid->addLayout(buttons, row, 0, 1, 2);
}

void MailDraftDialog::cmdSend_Click() {
    m_draft.Confirmed = true;
    m_draft.Subject = txtSubject->text();
    m_draft.Body = txtBody->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    accept();
}
