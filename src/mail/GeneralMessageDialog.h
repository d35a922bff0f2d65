#pragma once

#include "MailDraftDialog.h"

// Words a general message to every participant.
class GeneralMessageDialog : public MailDraftDialog {
    Q_OBJECT
public:
    GeneralMessageDialog(MailDraft& draft, QWidget* parent);
};
