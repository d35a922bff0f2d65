#pragma once

#include <QCoreApplication>
#include <QString>

struct AppSettings;

// What makes the SMTP settings usable, in one place for the settings dialog and for sending.
class SmtpSettingsCheck {
    Q_DECLARE_TR_FUNCTIONS(SmtpSettingsCheck)

public:
    // The first thing wrong with the settings, in the words of the settings dialog; empty when usable.
    static QString problem(const AppSettings& settings);
    // The server setting split into host and port ("host" means port 25); false when it holds no usable
    // host or port.
    static bool splitServer(const QString& server, QString* host, quint16* port);
};
