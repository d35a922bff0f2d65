/*
 * Shows the drawing notice with suggested wording and copies the organiser's changes into the
 * caller's MailDraft when Send is pressed. The draft is held by reference, so it must outlive the
 * dialog, and its Confirmed flag carries the decision. Until Send is pressed the texts in the
 * draft stay as they were.
 */
#include "frmSend.h"

#include "MailDraft.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmSend::frmSend(MailDraft& draft, const QString& senderAddress, QWidget* parent)
    : QDialog(parent), txtFixedSubject(new QLineEdit(tr("<Person's Name>"), this)),
      txtSubject(new QLineEdit(this)), txtBody(new QPlainTextEdit(this)), txtTrailer(new QLineEdit(this)),
      txtFixedTrailer(new QLineEdit(tr("<Person's Name>"), this)),
      chkSendOption(new QCheckBox(tr("TestMode: Send all emails to this email addess"), this)),
      txtTestEmailAddress(new QLineEdit(this)), cmdSend(new QPushButton(tr("&Send"), this)),
      cmdCancel(new QPushButton(tr("&Cancel"), this)), m_draft(draft) {
    setObjectName(QStringLiteral("frmSend"));
    // Cleared at the start because Escape or the window's close button runs neither button
    // handler; the draft then still reads as not confirmed.
    m_draft.Confirmed = false;
    setWindowTitle(tr("Send Email Notifications to Participants"));
    txtFixedSubject->setObjectName(QStringLiteral("txtFixedSubject"));
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtTrailer->setObjectName(QStringLiteral("txtTrailer"));
    txtFixedTrailer->setObjectName(QStringLiteral("txtFixedTrailer"));
    chkSendOption->setObjectName(QStringLiteral("chkSendOption"));
    txtTestEmailAddress->setObjectName(QStringLiteral("txtTestEmailAddress"));
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* label1 = new QLabel(tr("Subject Line"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setToolTip(tr("The email subject line.  You can change the wording if you desire."));
    auto* label2 = new QLabel(tr("Messge Text"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setToolTip(
        tr("The email message text.  You can add any additional information here that you would like "
           "everyone to recieve."));
    auto* label4 = new QLabel(tr("Message Trailer"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setToolTip(
        tr("The email message trailer.  This line identifies the person you are a Secret Santa for.   "
           "Change this to read some thing different if you desire."));
    chkSendOption->setToolTip(
        tr("Allows you to send a trial test to a single email address.  For example your own "
           "email address."));

    // The two fixed fields only show where a name stands, before the subject and after the
    // trailer. They cannot be edited, and cmdSend_Click does not copy them.
    txtFixedSubject->setEnabled(false);
    txtFixedTrailer->setEnabled(false);
    txtSubject->setText(tr("Your Secret Santa Information Enclosed"));
    // The editor turns each "\r\n" into a line break of its own and later gives back "\n", so the
    // pairs written here do not survive by themselves; cmdSend_Click restores them.
    txtBody->setPlainText(tr("Important Secret Santa Message!!") + QStringLiteral("\r\n\r\n") +
                          tr("The person you have been choosen to be a Secret Santa for") +
                          QStringLiteral("\r\n") + tr(" is named at the end of this email message") +
                          QStringLiteral("\r\n"));
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the trailer instead of putting a tab character into the message.
    txtBody->setTabChangesFocus(true);
    txtTrailer->setText(tr("You are a Secret Santa for"));
    // Has to match the unticked box by hand, since toggled fires on a change and not for the
    // initial state.
    txtTestEmailAddress->setEnabled(false);
    txtTestEmailAddress->setText(senderAddress);
    // Enter in a one-line field presses Send, while in the body it starts a new line.
    cmdSend->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(txtFixedSubject, 1, 0);
    grid->addWidget(txtSubject, 1, 1);
    grid->addWidget(label2, 2, 0, 1, 2);
    grid->addWidget(txtBody, 3, 0, 1, 2);
    grid->addWidget(label4, 4, 0, 1, 2);
    grid->addWidget(txtTrailer, 5, 0);
    grid->addWidget(txtFixedTrailer, 5, 1);
    grid->addWidget(chkSendOption, 6, 0);
    grid->addWidget(txtTestEmailAddress, 6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 7, 0, 1, 2);
    // Spare width goes to the second column, which holds the subject.
    grid->setColumnStretch(1, 1);
    resize(640, 420);

    connect(chkSendOption, &QCheckBox::toggled, txtTestEmailAddress, &QWidget::setEnabled);
    connect(cmdSend, &QPushButton::clicked, this, &frmSend::cmdSend_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_draft.Confirmed = false;
        reject();
    });
}

void frmSend::cmdSend_Click() {
    m_draft.Confirmed = true;
    m_draft.Subject = txtSubject->text();
    // toPlainText separates lines with "\n" alone, so "a\n\nb" becomes "a\r\n\r\nb" in the draft.
    m_draft.Body = txtBody->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_draft.Trailer = txtTrailer->text();
    m_draft.TestMode = chkSendOption->isChecked();
    // Copied even when the box is not ticked, so a reader of the draft must look at TestMode
    // before using the address.
    m_draft.TestAddress = txtTestEmailAddress->text();
    // Comes last, so the draft is complete by the time the dialog reports acceptance.
    accept();
}
