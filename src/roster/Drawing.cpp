/*
 * Holds a drawing as the givers in their order plus a hash from giver to receiver, which serves
 * both lookups and membership tests.
 */
#include "Drawing.h"

Drawing::Drawing(QList<quint32> givers, QList<quint32> receivers, QStringList notes)
    : m_givers(std::move(givers)), m_notes(std::move(notes)) {
    m_receiverOf.reserve(m_givers.size());
    // Where receivers is shorter than the givers, the missing ones become 0.
    for (qsizetype k = 0; k < m_givers.size(); ++k)
        m_receiverOf.insert(m_givers[k], receivers.value(k, 0));
}

void Drawing::keep(Handout how, const QString& historyFile, const QDateTime& when) {
    m_handout = how;
    m_keptFile = historyFile;
    m_keptAt = when;
}

bool Drawing::drawnFor(const QList<quint32>& ids) const {
    if (ids.size() != m_givers.size())
        return false;
    // Sizes are equal here, so with no id repeated, finding each one proves both sets the same.
    return std::all_of(ids.cbegin(), ids.cend(), [this](quint32 id) { return m_receiverOf.contains(id); });
}

Drawing Drawing::withPair(quint32 giver, quint32 receiver) const {
    Drawing changed = *this;
    if (changed.m_receiverOf.contains(giver))
        changed.m_receiverOf.insert(giver, receiver);
    return changed;
}
