#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One drawing as a value: who gives to whom, by participant id, and what it was drawn for (the
// participants, in their order then, and the notes of the rules it followed). Once its notices were sent
// or printed it is kept: it names the history list file that keeps it and when that was written.
class Drawing {
public:
    enum class Handout { None, Sent, Printed };

    Drawing() = default;
    // givers[k] gives to receivers[k]; both are participant ids.
    Drawing(QList<quint32> givers, QList<quint32> receivers, QStringList notes = {});

    bool isEmpty() const { return m_givers.isEmpty(); }
    // The participants it was drawn for, in their order when it was drawn.
    const QList<quint32>& givers() const { return m_givers; }
    // The id of the participant `giver` gives to; 0 when `giver` took no part.
    quint32 receiverOf(quint32 giver) const { return m_receiverOf.value(giver, 0); }
    // What the organiser's rules made of it, as the status and the history's log show it.
    const QStringList& notes() const { return m_notes; }

    // A drawing whose notices went out is final: the history file that keeps it, and when and how.
    bool isKept() const { return m_handout != Handout::None; }
    Handout handout() const { return m_handout; }
    const QString& keptFile() const { return m_keptFile; }
    const QDateTime& keptAt() const { return m_keptAt; }
    void keep(Handout how, const QString& historyFile, const QDateTime& when);

    // Whether it was drawn for exactly the participants with these ids, in any order.
    bool drawnFor(const QList<quint32>& ids) const;

    // A copy in which `giver` gives to `receiver` instead (for tests that tamper with a drawing).
    Drawing withPair(quint32 giver, quint32 receiver) const;

private:
    QList<quint32> m_givers;
    QHash<quint32, quint32> m_receiverOf;
    QStringList m_notes;
    Handout m_handout = Handout::None;
    QString m_keptFile;
    QDateTime m_keptAt;
};
