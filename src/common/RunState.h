#pragma once

#include <QObject>
#include <QString>

// The state every command reads and the window shows: the status text, whether a stored drawing is
// loaded for re-sending, and whether messages are going out. Commands that change what may be done next
// ask for the commands' enabled state to be worked out again; the window-level controller does that.
class RunState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);

    bool reSendMode() const { return m_reSendMode; }
    void setReSendMode(bool on) { m_reSendMode = on; }

    // True while messages are being sent: nothing may change the roster or start another run.
    bool sending() const { return m_sending; }
    void setSending(bool sending);

    // Asks for every command's enabled state to be set again (all off with the flag).
    void refreshCommands(bool disableAll = false) { Q_EMIT commandsRefreshRequested(disableAll); }

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void sendingChanged(bool sending);
    void commandsRefreshRequested(bool disableAll);

private:
    QString m_statusText;
    bool m_reSendMode = false;
    bool m_sending = false;
};
