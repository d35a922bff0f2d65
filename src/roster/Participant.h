#pragma once

#include <QString>
#include <QtGlobal>

// One participant of the roster, as a value. Its id stays the same person whatever rows are added,
// removed, renumbered or brought back by undo; a drawing names participants by it.
struct Participant {
    QString exclusions;
    QString name;
    QString email;
    QString notes;
    quint32 id = 0; // given by the roster, never reused while it lives
    bool marked = false;

    friend bool operator==(const Participant&, const Participant&) = default;
};

Q_DECLARE_TYPEINFO(Participant, Q_RELOCATABLE_TYPE);
