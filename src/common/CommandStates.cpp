/*
 * Stores each command's state and signals only real changes, after storing, so slots read the new
 * value.
 */
#include "CommandStates.h"

void CommandStates::set(CommandId id, const State& state) {
    State& current = m_states[size_t(id)];
    if (current == state)
        return;
    current = state;
    Q_EMIT changed(id);
}

void CommandStates::setGridToolTip(const QString& tooltip) {
    if (tooltip == m_gridToolTip)
        return;
    m_gridToolTip = tooltip;
    Q_EMIT gridToolTipChanged(tooltip);
}
