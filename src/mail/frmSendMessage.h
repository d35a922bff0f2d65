#pragma once

#include <QDialog>

struct MailDraft;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Words a general message to every participant.
class frmSendMessage : public QDialog {
    Q_OBJECT
public:
    frmSendMessage(MailDraft& draft, QWidget* parent);

    QLineEdit* txtFixedSubject;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtBody;
    QPushButton* cmdSend;
    QPushButton* cmdCancel;

private:
    MailDraft& m_draft;
};
