#include "SendDialog.h"

#include "MailDraft.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

SendDialog::SendDialog(MailDraft& draft, const QString& senderAddress, QWidget* parent)
    : MailDraftDialog(draft, tr("Message Text"), parent), txtTrailer(new QLineEdit(this)),
      txtFixedTrailer(new QLineEdit(tr("<Person's Name>"), this)),
      chkSendOption(new QCheckBox(tr("TestMode: Send all emails to this email address"), this)),
      txtTestEmailAddress(new QLineEdit(this)) {
    setObjectName(QStringLiteral("SendDialog"));
    setWindowTitle(tr("Send Email Notifications to Participants"));
    txtTrailer->setObjectName(QStringLiteral("txtTrailer"));
    txtFixedTrailer->setObjectName(QStringLiteral("txtFixedTrailer"));
    chkSendOption->setObjectName(QStringLiteral("chkSendOption"));
    txtTestEmailAddress->setObjectName(QStringLiteral("txtTestEmailAddress"));

    auto* label4 = new QLabel(tr("Message Trailer"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setToolTip(
        tr("The email message trailer.  This line identifies the person you are a Secret Santa for.   "
           "Change this to read something different if you desire."));
    chkSendOption->setToolTip(
        tr("Allows you to send a trial test to a single email address.  For example your own "
           "email address."));

    txtFixedTrailer->setEnabled(false);
    txtSubject->setText(tr("Your Secret Santa Information Enclosed"));
    txtBody->setPlainText(tr("Important Secret Santa Message!!") + QStringLiteral("\r\n\r\n") +
                          tr("The person you have been chosen to be a Secret Santa for") +
                          QStringLiteral("\r\n") + tr(" is named at the end of this email message") +
                          QStringLiteral("\r\n"));
    txtTrailer->setText(tr("You are a Secret Santa for"));
    txtTestEmailAddress->setEnabled(false);
    txtTestEmailAddress->setText(senderAddress);

    grid()->addWidget(label4, 4, 0, 1, 2);
    grid()->addWidget(txtTrailer, 5, 0);
    grid()->addWidget(txtFixedTrailer, 5, 1);
    grid()->addWidget(chkSendOption, 6, 0);
    grid()->addWidget(txtTestEmailAddress, 6, 1);
    addButtonRow(7);
    // Tab goes through the trailer and test boxes before it reaches the buttons.
    setTabOrder(txtTestEmailAddress, cmdSend);
    setTabOrder(cmdSend, cmdCancel);
    resize(640, 420);

    connect(chkSendOption, &QCheckBox::toggled, txtTestEmailAddress, &QWidget::setEnabled);
}

void SendDialog::cmdSend_Click() {
    m_draft.Trailer = txtTrailer->text();
    m_draft.TestMode = chkSendOption->isChecked();
    m_draft.TestAddress = txtTestEmailAddress->text();
    MailDraftDialog::cmdSend_Click();
}
