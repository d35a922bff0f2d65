#pragma once

#include "MailDraftDialog.h"

class QCheckBox;

// Words the drawing notices: subject, text, trailer, and an optional test address.
class SendDialog : public MailDraftDialog {
    Q_OBJECT
public:
    SendDialog(MailDraft& draft, const QString& senderAddress, QWidget* parent);

private:
    QLineEdit* m_trailerEdit;
    QLineEdit* m_fixedTrailerEdit;
    QCheckBox* m_testModeCheck;
    QLineEdit* m_testAddressEdit;

    void send() override;
};
