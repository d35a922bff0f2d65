#pragma once

#include "MailDraftDialog.h"

class QCheckBox;

// Words the drawing notices: subject, text, trailer, and an optional test address.
class SendDialog : public MailDraftDialog {
    Q_OBJECT
public:
    SendDialog(MailDraft& draft, const QString& senderAddress, QWidget* parent);

    QLineEdit* txtTrailer;
    QLineEdit* txtFixedTrailer;
    QCheckBox* chkSendOption;
    QLineEdit* txtTestEmailAddress;

private:
    void cmdSend_Click() override;
};
