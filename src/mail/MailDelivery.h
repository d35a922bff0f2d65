#pragma once

#include "MimeMessage.h"
#include "common/UserPrompt.h"

#include <QObject>
#include <QString>

#include <optional>

// One way for messages to leave the machine: through an SMTP server or through the system's mail
// program. The send loop opens the way once, submits one message at a time and waits for the answer,
// and closes the way at the end:
//   open()          -> opened()   or refused(...)
//   submit(message) -> handingOver() once it is about to be finished, then accepted() or refused(...)
//   close()         -> closed()
// While a message is under way the loop may name the one it will submit next (expectNext), so that a way
// that can start it early does; the loop then submits exactly that message.
// abort() drops the way at once and emits nothing more.
class MailDelivery : public QObject {
    Q_OBJECT
public:
    enum class Refusal {
        // This message's recipient was refused for good; the others may still be sent.
        Recipient,
        // The way failed for now (a 4xx reply, a time-out, a dropped connection); trying again later may
        // succeed.
        Transient,
        // The settings are wrong (login, sender, server or program): nothing more can be sent.
        Settings,
    };
    Q_ENUM(Refusal)

    using QObject::QObject;

    virtual void open() = 0;
    virtual void submit(const MimeMessage& message) = 0;
    // The message that follows the one under way, or none (the run ends, or is being stopped).
    virtual void expectNext(const std::optional<MimeMessage>& next) { Q_UNUSED(next) }
    virtual void close() = 0;
    virtual void abort() = 0;

    // What the status bar shows while the way is opened, and while a message is handed over.
    virtual QString openingText(bool again) const = 0;
    virtual QString sendingText(int number, int total, const QString& name, bool reSend) const = 0;
    // A line for the end of the summary, if the route needs one.
    virtual QString summaryNote(bool reSend) const = 0;
    // The title of this route's errors.
    virtual QString failureTitle() const = 0;
    // How a refusal that stops the run is put to the organiser (text, title and details).
    virtual PromptMessage failureMessage(const QString& reason) const = 0;

Q_SIGNALS:
    void opened();
    // Just before the message is finished (its end of data, or the mail program's run): from here on its
    // recipient may get it even when no answer arrives. A receiver may abort() the way from its slot, and
    // the message then stays unfinished.
    void handingOver();
    void accepted();
    void refused(MailDelivery::Refusal refusal, const QString& reason);
    void closed();
};
