#pragma once

#include <QString>
#include <QtGlobal>

// One participant of the roster, as a value. The drawn receiver is another participant's id, so it stays
// the same person whatever rows are added, removed or renumbered; 0 means no receiver.
struct Participant {
    QString exclusions;
    QString name;
    QString email;
    QString notes;
    quint32 id = 0;       // given by the roster, never reused while it lives
    quint32 receiver = 0; // the id of the participant drawn for this one
    bool marked = false;
    bool revealed = false; // Calculate & View shows the receiver's name instead of hiding it

    friend bool operator==(const Participant&, const Participant&) = default;
};

Q_DECLARE_TYPEINFO(Participant, Q_RELOCATABLE_TYPE);
