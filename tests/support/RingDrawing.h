#pragma once

#include <QList>

// A drawing of n participants in one ring: row r gives to row r + 1, the last to the first.
inline QList<int> ringDrawing(int n) {
    QList<int> receivers;
    receivers.reserve(n);
    for (int row = 0; row < n; ++row)
        receivers.append((row + 1) % n);
    return receivers;
}
