/*
 * Builds the common part of the send dialogs and writes the user's wording into a draft owned by
 * the caller, which must outlive the dialog. The draft counts as confirmed only after send() has
 * run. A derived dialog adds its own rows to the grid and then calls addButtonRow(), since the
 * constructor creates the buttons without placing them.
 */
#include "MailDraftDialog.h"

#include "MailDraft.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

MailDraftDialog::MailDraftDialog(MailDraft& draft, const QString& bodyCaption, QWidget* parent)
    : QDialog(parent), m_fixedSubjectEdit(new QLineEdit(tr("<Person's Name>"), this)),
      m_subjectEdit(new QLineEdit(this)), m_bodyEdit(new QPlainTextEdit(this)),
      m_sendButton(new QPushButton(tr("&Send"), this)), m_cancelButton(new QPushButton(tr("&Cancel"), this)),
      m_draft(draft), m_grid(new QGridLayout(this)) {
    // Cleared at the start, so closing the window or pressing Escape also leaves the draft
    // unconfirmed, even if it was confirmed by an earlier dialog.
    m_draft.confirmed = false;
    m_fixedSubjectEdit->setObjectName(QStringLiteral("txtFixedSubject"));
    m_subjectEdit->setObjectName(QStringLiteral("txtSubject"));
    m_bodyEdit->setObjectName(QStringLiteral("txtBody"));
    m_sendButton->setObjectName(QStringLiteral("cmdSend"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));

    auto* label1 = new QLabel(tr("Su&bject Line"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setToolTip(tr("The email subject line.  You can change the wording if you desire."));
    auto* label2 = new QLabel(bodyCaption, this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setToolTip(
        tr("The email message text.  You can add any additional information here that you would like "
           "everyone to receive."));

    label1->setBuddy(m_subjectEdit);
    label2->setBuddy(m_bodyEdit);
    m_fixedSubjectEdit->setEnabled(false);
    m_fixedSubjectEdit->setReadOnly(true);
    m_fixedSubjectEdit->setAccessibleName(tr("Subject Line, the part Kringlet fills in"));
    m_bodyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of putting a tab character in the text.
    m_bodyEdit->setTabChangesFocus(true);
    m_sendButton->setDefault(true);

    m_grid->addWidget(label1, 0, 0, 1, 2);
    m_grid->addWidget(m_fixedSubjectEdit, 1, 0);
    m_grid->addWidget(m_subjectEdit, 1, 1);
    m_grid->addWidget(label2, 2, 0, 1, 2);
    m_grid->addWidget(m_bodyEdit, 3, 0, 1, 2);
    m_grid->setColumnStretch(1, 1);

    // send() is virtual and called through the lambda, so an override in a derived dialog runs on
    // the click.
    connect(m_sendButton, &QPushButton::clicked, this, [this] { send(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_draft.confirmed = false;
        reject();
    });
}

void MailDraftDialog::addButtonRow(int row) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_sendButton);
    buttons->addWidget(m_cancelButton);
    m_grid->addLayout(buttons, row, 0, 1, 2);
}

void MailDraftDialog::send() {
    m_draft.confirmed = true;
    m_draft.subject = m_subjectEdit->text();
    // toPlainText() separates lines with a bare LF, so each one becomes CR LF exactly once: "a",
    // LF, "b" grows from 3 characters to 4.
    m_draft.body = m_bodyEdit->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    accept();
}
