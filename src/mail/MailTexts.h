#pragma once

#include "MailDraft.h"

#include <QCoreApplication>
#include <QString>

class Roster;

// The exact texts every participant receives, whichever way the mail leaves the machine.
// The fixed words are in the language the program speaks; the organiser's own texts are sent as typed.
class MailTexts {
    Q_DECLARE_TR_FUNCTIONS(MailTexts)

public:
    // The footer appended to every message.
    static QString mailFooter();
    // The participant's name, a space, then the subject as typed.
    static QString subject(const Roster& roster, int row, const MailDraft& draft);
    // The row of whom a row's participant gives to, from the "Secret Santa For" column; 0 when it names
    // no participant.
    static int receiverRow(const Roster& roster, int row);
    // The drawing notice for a row: the body, ten spacer lines, the trailer and the receiver's name,
    // then the receiver's notes and the footer. Empty when the row holds no usable receiver number.
    static QString noticeText(const Roster& roster, int row, const MailDraft& draft, bool* ok = nullptr);
    static QString generalText(const MailDraft& draft);
    // Where a row's message goes: the test address for notices in test mode, else the row's address.
    static QString recipient(const Roster& roster, int row, const MailDraft& draft, bool generalMessage);
};
