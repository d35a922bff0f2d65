#pragma once

#include <QObject>
#include <QString>

// The state every command reads and the window shows: the status text, whether a stored drawing is
// loaded for re-sending, whether messages are going out, whether long work is under way. Commands that
// change what may be done next ask for the commands' states to be worked out again; the window-level
// controller does that from this state, the roster and its marks.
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

    // True while long work (a drawing) runs: the commands that change the roster or draw are off.
    bool busy() const { return m_busy; }

    // Asks for every command's state to be worked out again, `busy` while long work begins.
    void refreshCommands(bool busy = false);

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void sendingChanged(bool sending);
    void commandsRefreshRequested();

private:
    QString m_statusText;
    bool m_reSendMode = false;
    bool m_sending = false;
    bool m_busy = false;
};
