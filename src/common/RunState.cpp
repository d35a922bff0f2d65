/*
 * Stores each value before emitting, so slots read the new state; unchanged text or sending emits
 * nothing, while refreshCommands always emits.
 */
#include "RunState.h"

void RunState::setStatusText(const QString& text) {
    if (text == m_statusText)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged(text);
}

void RunState::setSending(bool sending) {
    if (sending == m_sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged(sending);
}

void RunState::refreshCommands(bool busy) {
    m_busy = busy;
    Q_EMIT commandsRefreshRequested();
}
