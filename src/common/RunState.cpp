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
    m_drawingKept = false;
    Q_EMIT sendingChanged(sending);
}

void RunState::keepDrawing() {
    m_drawingKept = true;
    Q_EMIT commandsRefreshRequested();
}

void RunState::refreshCommands(bool busy) {
    m_busy = busy;
    m_drawingKept = false;
    Q_EMIT commandsRefreshRequested();
}
