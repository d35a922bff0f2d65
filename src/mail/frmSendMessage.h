#pragma once

#include "MailDraftDialog.h"

// Words a general message to every participant.
class frmSendMessage : public MailDraftDialog {
    Q_OBJECT
public:
    frmSendMessage(MailDraft& draft, QWidget* parent);
};
