#pragma once

#include <QDialog>

struct MailDraft;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Words the drawing notices: subject, text, trailer, and an optional test address.
class frmSend : public QDialog {
    Q_OBJECT
public:
    frmSend(MailDraft& draft, const QString& senderAddress, QWidget* parent);

    QLineEdit* txtFixedSubject;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtBody;
    QLineEdit* txtTrailer;
    QLineEdit* txtFixedTrailer;
    QCheckBox* chkSendOption;
    QLineEdit* txtTestEmailAddress;
    QPushButton* cmdSend;
    QPushButton* cmdCancel;

private:
    void cmdSend_Click();

    MailDraft& m_draft;
};
