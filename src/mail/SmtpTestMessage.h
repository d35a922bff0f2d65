#pragma once

#include "storage/AppSettings.h"

#include <QObject>

#include <functional>
#include <memory>

class SmtpDelivery;

// "Send Test Message" in the settings dialog: one message to the organiser's own address with the
// settings as typed, so a wrong password tells itself apart from an unreachable server before the
// first drawing is sent.
class SmtpTestMessage : public QObject {
    Q_OBJECT
public:
    explicit SmtpTestMessage(QObject* parent = nullptr);
    ~SmtpTestMessage() override;

    void start(const AppSettings& settings);
    // Sends one test message with the settings on a tester of its own, which goes once `done` was told.
    static void send(const AppSettings& settings,
                     std::function<void(bool ok, const QString& text, const QString& conversation)> done);

Q_SIGNALS:
    // `conversation` is the exchange with the server (the password masked), for finding where it stopped.
    void finished(bool ok, const QString& text, const QString& conversation);

private:
    void end(bool ok, const QString& text);

    AppSettings m_settings;
    std::unique_ptr<SmtpDelivery> m_delivery;
};
