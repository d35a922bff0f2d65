/*
 * Adds a read-only note to the shared draft dialog, between its text box and its buttons. The base
 * constructor has already built the edits, the buttons and the grid, so this one only fills the
 * rows below them and corrects the tab order.
 */
#include "GeneralMessageDialog.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

GeneralMessageDialog::GeneralMessageDialog(MailDraft& draft, QWidget* parent)
    : MailDraftDialog(draft, tr("&Message Text to send"), parent) {
    setObjectName(QStringLiteral("GeneralMessageDialog"));
    setWindowTitle(tr("Send an Email Message to Participants"));
    auto* note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("Text1"));
    note->setReadOnly(true);
    note->setAccessibleName(tr("Note"));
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
    note->setMaximumHeight(80);

    grid()->addWidget(note, 4, 0, 1, 2);
    addButtonRow(5);
    // The note was created after the buttons and would otherwise come last; these two calls chain
    // text, note, Send.
    setTabOrder(m_bodyEdit, note);
    setTabOrder(note, m_sendButton);
    resize(640, 400);
}
