/*
 * Lets the organiser write a general message and hands it over through the caller's MailDraft.
 * Send fills in subject and body and sets Confirmed; Cancel clears the flag and leaves the texts
 * alone. The draft is held by reference and must live as long as the dialog. Trailer and test
 * fields of the draft are not touched here.
 */
#include "frmSendMessage.h"

#include "MailDraft.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmSendMessage::frmSendMessage(MailDraft& draft, QWidget* parent)
    : QDialog(parent), txtFixedSubject(new QLineEdit(tr("<Person's Name>"), this)),
      txtSubject(new QLineEdit(this)), txtBody(new QPlainTextEdit(this)),
      cmdSend(new QPushButton(tr("&Send"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      m_draft(draft) {
    setObjectName(QStringLiteral("frmSendMessage"));
    // A draft used before may still be confirmed; clearing it now covers closing the window
    // without pressing a button.
    m_draft.Confirmed = false;
    setWindowTitle(tr("Send an Email Message to Participants"));
    txtFixedSubject->setObjectName(QStringLiteral("txtFixedSubject"));
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtBody->setObjectName(QStringLiteral("txtBody"));
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* label1 = new QLabel(tr("Subject Line"), this);
    label1->setToolTip(tr("The email subject line.  You can change the wording if you desire."));
    auto* label2 = new QLabel(tr("Message Text to send"), this);
    label2->setToolTip(
        tr("The email message text.  You can add any additional information here that you would like "
           "everyone to recieve."));
    // A read-only editor serves as the explanatory note. It has no member pointer, as nothing
    // reads it back, and the dialog deletes it as its child.
    auto* note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("Text1"));
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setBackgroundRole(QPalette::Window);
    note->setPlainText(
        tr("NOTE: This email will not include Secret Santa information, it is intended to allow you to send "
           "out ") +
        QStringLiteral("\r\n") +
        tr("informational messages to the participants.  For Example you may want to send out an "
           "informational email ") +
        QStringLiteral("\r\n") +
        tr("to participants notifying them of a Secret Santa drawing they will be a part of.") +
        QStringLiteral("\r\n"));
    // The cap keeps the note from competing with the message body for height when the dialog
    // grows.
    note->setMaximumHeight(80);
    // Shows that a name precedes the subject; its text does not go into the draft.
    txtFixedSubject->setEnabled(false);
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps Tab for moving between the fields, so the body cannot trap the keyboard.
    txtBody->setTabChangesFocus(true);
    cmdSend->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(txtFixedSubject, 1, 0);
    grid->addWidget(txtSubject, 1, 1);
    grid->addWidget(label2, 2, 0, 1, 2);
    grid->addWidget(txtBody, 3, 0, 1, 2);
    grid->addWidget(note, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    resize(640, 400);

    // Subject and body are taken as they stand, even when empty, and the draft is filled before
    // accept closes the dialog.
    connect(cmdSend, &QPushButton::clicked, this, [this] {
        m_draft.Confirmed = true;
        m_draft.Subject = txtSubject->text();
        // The editor returns "\n" between lines; "Hi\nall" is stored as "Hi\r\nall".
        m_draft.Body = txtBody->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_draft.Confirmed = false;
        reject();
    });
}
