#include "CurrentDrawing.h"

#include "Roster.h"

CurrentDrawing::CurrentDrawing(Roster& roster, Check follows, QObject* parent)
    : QObject(parent), m_roster(roster), m_follows(std::move(follows)) {
    connect(&roster, &Roster::drawnForChanged, this, &CurrentDrawing::recheck);
    connect(&roster, &Roster::cleared, this, &CurrentDrawing::forget);
}

void CurrentDrawing::take(const Drawing& drawing) {
    // A new drawing replaces the one on screen and any set aside for the same participants: drawn again,
    // none of them comes back.
    m_earlier.removeIf(
        [&drawing](const SetAside& earlier) { return earlier.drawing.drawnFor(drawing.givers()); });
    m_current = drawing;
    m_revealed = false;
    show();
}

void CurrentDrawing::reveal() {
    if (m_current.isEmpty())
        return;
    m_revealed = true;
    show();
}

void CurrentDrawing::keep(Drawing::Handout how, const QString& historyFile, const QDateTime& when) {
    if (m_current.isEmpty())
        return;
    m_current.keep(how, historyFile, when);
    Q_EMIT changed();
}

void CurrentDrawing::forget() {
    m_earlier.clear();
    m_current = Drawing();
    m_revealed = false;
    show();
}

void CurrentDrawing::recheck() {
    if (m_current.isEmpty() && m_earlier.isEmpty())
        return;
    if (!m_current.isEmpty() && m_follows(m_current))
        return;
    const bool hadOne = !m_current.isEmpty();
    if (hadOne) {
        m_earlier.append({std::exchange(m_current, Drawing()), m_revealed});
        m_revealed = false;
    }
    // The newest drawing set aside that belongs to the list as it is now comes back (an undo), shown as
    // it was.
    const QList<quint32> ids = m_roster.ids();
    for (qsizetype k = m_earlier.size() - 1; k >= 0; --k) {
        if (m_earlier[k].drawing.drawnFor(ids) && m_follows(m_earlier[k].drawing)) {
            const SetAside back = m_earlier.takeAt(k);
            m_current = back.drawing;
            m_revealed = back.revealed;
            break;
        }
    }
    while (m_earlier.size() > Remembered)
        m_earlier.removeFirst();
    if (hadOne && m_current.isEmpty())
        Q_EMIT setAside(tr("The drawing no longer follows the list and its rules: draw again."));
    if (hadOne || !m_current.isEmpty())
        show();
}

void CurrentDrawing::show() {
    m_roster.showDrawing(m_current, m_revealed);
    Q_EMIT changed();
}
