#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

class Roster;

// Whom each giver of a kept drawing gives to, by place: a small file beside the drawing's pair
// ("<stamp>.places", one receiver's place in the list file per line, counted from 1, in the givers'
// order). The list file names receivers; where two participants share a name, only the places say
// which of them is meant. A drawing kept before places were written has none.
class ReceiverPlaces {
public:
    static constexpr QLatin1String Suffix{".places"};

    // Writes the places of the drawing the roster shows, for the pair at `base` (a path without
    // extension).
    static bool write(const QString& base, const Roster& roster, QString* error = nullptr);
    // The receiver rows (from 0) of the drawing kept at `base`, one per giver; empty when there is no
    // places file or it does not fit a drawing of `participants`.
    static QList<int> read(const QString& base, int participants);
};
