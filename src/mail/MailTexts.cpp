/*
 * Builds the wording of outgoing mail from a MailDraft and the rows of the Roster. Nothing is
 * stored here: a message is put together by calling subject(), recipient() and either noticeText()
 * or generalText() with the same draft. Both text methods end in mailFooter().
 */
#include "MailTexts.h"

#include "roster/Roster.h"
#include "web/WebAddresses.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

QString MailTexts::mailFooter() {
    return CrLf + CrLf + QString(65, QLatin1Char('=')) + CrLf +
           tr("This message was sent to you using the Kringlet") + CrLf + tr("Get Your copy at ") +
           WebAddresses::product() + CrLf + CrLf;
}

QString MailTexts::subject(const Roster& roster, int row, const MailDraft& draft) {
    return roster.text(row, Roster::NameColumn) + QLatin1Char(' ') + draft.subject;
}

int MailTexts::receiverRow(const Roster& roster, int row) {
    return roster.receiverRow(row);
}

// A row without a receiver gives an empty text and sets *ok to false, so callers test ok before
// they send; ok may be null.
QString MailTexts::noticeText(const Roster& roster, int row, const MailDraft& draft, bool* ok) {
    const int receiver = receiverRow(roster, row);
    const bool usable = receiver >= 0;
    if (ok)
        *ok = usable;
    if (!usable)
        return {};
    const QString name = roster.text(receiver, Roster::NameColumn);
    QString text = draft.body + CrLf;
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("    :") + CrLf;
    text += draft.trailer + QLatin1Char(' ') + name + CrLf + CrLf;
    text += tr("Notes, Gift Suggestions, or Special Instructions for %1:").arg(name) + CrLf;
    text += roster.text(receiver, Roster::NotesColumn);
    return text + mailFooter();
}

QString MailTexts::generalText(const MailDraft& draft) {
    return draft.body + mailFooter();
}

QString MailTexts::recipient(const Roster& roster, int row, const MailDraft& draft, bool generalMessage) {
    // Test mode leaves general messages alone: they go to the participants' own addresses even
    // when it is on.
    if (draft.testMode && !generalMessage)
        return draft.testAddress;
    return roster.text(row, Roster::EmailColumn);
}
