#pragma once

#include <QList>
#include <QString>

// The drawing method the program started from, transcribed step by step for comparison only: givers in
// row order each try up to 101 random receivers, checked against the exclusion text and by scanning the
// result column; a stuck giver restarts the whole pass, and after 101 restarts it gives up.
class GreedyBaseline {
public:
    // Numbers ("#" texts) and exclusion texts of rows 1..n; returns whether an assignment was found.
    static bool draw(const QList<QString>& numbers, const QList<QString>& exclusions, QList<QString>& result);
};
