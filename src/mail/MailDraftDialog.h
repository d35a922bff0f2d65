#pragma once

#include <QDialog>

struct MailDraft;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What both send dialogs share: the subject line behind the fixed "<Person's Name>" box, the message
// text, and Send and Cancel, which confirm or drop the organiser's draft.
class MailDraftDialog : public QDialog {
    Q_OBJECT
protected:
    QLineEdit* m_fixedSubjectEdit;
    QLineEdit* m_subjectEdit;
    QPlainTextEdit* m_bodyEdit;
    QPushButton* m_sendButton;
    QPushButton* m_cancelButton;

    // Lays out the subject and text rows (grid rows 0 to 3); `bodyCaption` heads the text.
    MailDraftDialog(MailDraft& draft, const QString& bodyCaption, QWidget* parent);

    QGridLayout* grid() const { return m_grid; }
    // Puts Send and Cancel, right-aligned, on the grid's row `row`, below the dialog's own rows.
    void addButtonRow(int row);
    // Stores the subject and the text (with CR LF line ends) in the draft, confirms it and closes.
    virtual void send();

    MailDraft& m_draft;

private:
    QGridLayout* m_grid;
};
