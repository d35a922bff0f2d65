#pragma once

#include <QString>

// The organiser's wording of the mail, filled by the send dialogs and read by the senders.
struct MailDraft {
    QString subject;
    QString body;
    QString trailer;
    bool testMode = false;
    QString testAddress;
    bool confirmed = false;
};
