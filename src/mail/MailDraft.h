#pragma once

#include <QString>

// The organiser's wording of the mail, filled by the send dialogs and read by the senders.
struct MailDraft {
    QString Subject;
    QString Body;
    QString Trailer;
    bool TestMode = false;
    QString TestAddress;
    bool Confirmed = false;
};
