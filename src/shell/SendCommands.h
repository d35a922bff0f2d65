#pragma once

#include "Handout.h"
#include "mail/SendRun.h"

#include <QObject>
#include <QPointer>

#include <memory>

struct AppSettings;
struct MailDraft;
class DialogHost;
class Roster;
class RunState;
class SendJournal;
class UserPrompt;

// Calculate & Send, re-sending a loaded drawing, and a general message to everyone: the drawing and the
// history pair through the Handout, the organiser's wording, and one send run through the delivery route
// the settings choose.
class SendCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Roster& roster;
        Handout& handout;
        MailDraft& draft;
        AppSettings& settings;
        RunState& run;
        UserPrompt& prompt;
        DialogHost& dialogs;
    };

    explicit SendCommands(const Parts& parts, QObject* parent = nullptr);
    ~SendCommands() override;

    // Draws without showing the result (or, in re-send mode, takes the loaded drawing), asks for the
    // wording, keeps the drawing in the history and sends every participant their notice.
    void calculateAndSend();
    void sendMessage();
    // Ends the run politely after the message under way.
    void stop() { m_sendRun.stop(); }

    SendRun& sendRun() { return m_sendRun; }

Q_SIGNALS:
    // A run ended (sent, stopped or failed); `reSend` says whether it re-sent a loaded drawing.
    void runFinished(bool reSend);

private:
    // Tells the organiser what the chosen mail route lacks; false when it cannot be used.
    bool routeUsable();
    void startRun(SendRun::Kind kind, const QString& journalPath);

    Parts m_parts;
    SendRun m_sendRun;
    QPointer<MailDelivery> m_delivery;
    std::unique_ptr<SendJournal> m_journal;
    bool m_reSendRun = false;
};
