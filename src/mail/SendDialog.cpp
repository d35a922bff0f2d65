/*
 * Adds the trailer and test boxes to those of MailDraftDialog, fills them all with starting texts
 * and copies its own into the draft when the user sends. The constructor does all the building;
 * send() is the only place here where the trailer and the test settings reach m_draft, so until
 * then this class leaves those three fields as they were.
 */
#include "SendDialog.h"

#include "MailDraft.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

SendDialog::SendDialog(MailDraft& draft, const QString& senderAddress, QWidget* parent)
    : MailDraftDialog(draft, tr("&Message Text"), parent), m_trailerEdit(new QLineEdit(this)),
      m_fixedTrailerEdit(new QLineEdit(tr("<Person's Name>"), this)),
      m_testModeCheck(new QCheckBox(tr("TestMode: Send all emails to this email &address"), this)),
      m_testAddressEdit(new QLineEdit(this)) {
    setObjectName(QStringLiteral("SendDialog"));
    setWindowTitle(tr("Send Email Notifications to Participants"));
    m_trailerEdit->setObjectName(QStringLiteral("txtTrailer"));
    m_fixedTrailerEdit->setObjectName(QStringLiteral("txtFixedTrailer"));
    m_testModeCheck->setObjectName(QStringLiteral("chkSendOption"));
    m_testAddressEdit->setObjectName(QStringLiteral("txtTestEmailAddress"));

    auto* label4 = new QLabel(tr("Message &Trailer"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setToolTip(
        tr("The email message trailer.  This line identifies the person you are a Secret Santa for.   "
           "Change this to read something different if you desire."));
    m_testModeCheck->setToolTip(
        tr("Allows you to send a trial test to a single email address.  For example your own "
           "email address."));

    label4->setBuddy(m_trailerEdit);
    // Shows where the receiver's name will stand: MailTexts::noticeText() puts it after the
    // trailer, so this box is only for looking at and is never read.
    m_fixedTrailerEdit->setEnabled(false);
    m_fixedTrailerEdit->setReadOnly(true);
    m_fixedTrailerEdit->setAccessibleName(tr("Message Trailer, the part Kringlet fills in"));
    m_testAddressEdit->setAccessibleName(tr("Test email address"));
    // The boxes start with fixed words, whatever the draft holds at this point.
    m_subjectEdit->setText(tr("Your Secret Santa Information Enclosed"));
    m_bodyEdit->setPlainText(tr("Important Secret Santa Message!!") + QStringLiteral("\r\n\r\n") +
                             tr("The person you have been chosen to be a Secret Santa for") +
                             QStringLiteral("\r\n") + tr(" is named at the end of this email message") +
                             QStringLiteral("\r\n"));
    m_trailerEdit->setText(tr("You are a Secret Santa for"));
    // The check box starts unticked and toggled comes only on a change, so the address box has to
    // be disabled here to match.
    m_testAddressEdit->setEnabled(false);
    m_testAddressEdit->setText(senderAddress);

    grid()->addWidget(label4, 4, 0, 1, 2);
    grid()->addWidget(m_trailerEdit, 5, 0);
    grid()->addWidget(m_fixedTrailerEdit, 5, 1);
    grid()->addWidget(m_testModeCheck, 6, 0);
    grid()->addWidget(m_testAddressEdit, 6, 1);
    addButtonRow(7);
    // Tab goes through the trailer and test boxes before it reaches the buttons.
    setTabOrder(m_testAddressEdit, m_sendButton);
    setTabOrder(m_sendButton, m_cancelButton);
    resize(640, 420);

    connect(m_testModeCheck, &QCheckBox::toggled, m_testAddressEdit, &QWidget::setEnabled);
}

// The fields of this dialog go into the draft before the base class carries on, so that they are
// in place by the time it acts.
void SendDialog::send() {
    m_draft.trailer = m_trailerEdit->text();
    m_draft.testMode = m_testModeCheck->isChecked();
    m_draft.testAddress = m_testAddressEdit->text();
    MailDraftDialog::send();
}
