#pragma once

#include "Participant.h"

#include <QList>

// The whole roster as values: what an undo step of a change of rows puts back. Copies share their texts.
struct RosterSnapshot {
    QList<Participant> participants;
    QList<int> numbers; // each row's "#", -1 where it is empty
    int nextNumber = 1;

    friend bool operator==(const RosterSnapshot&, const RosterSnapshot&) = default;
};
