#pragma once

#include "MailDelivery.h"
#include "MailProgram.h"

struct AppSettings;

// Delivery through the system's mail program (the sendmail interface): each message is handed to a new
// run of the program, which reads the recipient from the headers and returns what cannot be delivered to
// the organiser. The program's exit status tells how the message fared: a bad message or address is that
// recipient's refusal, a temporary failure may be tried again, anything else stops the run.
class ProgramDelivery : public MailDelivery {
    Q_OBJECT
public:
    explicit ProgramDelivery(const AppSettings& settings, QObject* parent = nullptr);

    // What this route lacks: a mail program to hand the messages to. Empty when one is found.
    static QString missingSettings(const AppSettings& settings);

    void open() override;
    void submit(const MimeMessage& message) override;
    void close() override;
    void abort() override;
    QString openingText(bool again) const override;
    QString sendingText(int number, int total, const QString& name, bool reSend) const override;
    QString summaryNote(bool reSend) const override;
    QString failureTitle() const override;
    PromptMessage failureMessage(const QString& reason) const override;

private:
    void delivered(bool ok, int exitCode, const QString& error);
    // The organiser's address when it can serve as the envelope sender; empty otherwise.
    QString senderAddress() const;

    const AppSettings& m_settings;
    MailProgram m_program;
    QString m_path;
    QString m_recipient; // of the message under way
    bool m_busy = false;
};
