#pragma once

#include <QList>

// Small rosters with known structure, as forbidden receivers per giver (0-based, self implied).
namespace DrawShapes {
using Lists = QList<QList<int>>;

// Households whose members may not draw one another.
inline Lists households(const QList<int>& sizes) {
    Lists lists;
    int start = 0;
    for (int size : sizes) {
        for (int member = 0; member < size; ++member) {
            QList<int> others;
            for (int other = start; other < start + size; ++other)
                if (other != start + member)
                    others.append(other);
            lists.append(others);
        }
        start += size;
    }
    return lists;
}

// Each may give only to the next two round the circle.
inline Lists ring(int n) {
    Lists lists(n);
    for (int giver = 0; giver < n; ++giver)
        for (int receiver = 0; receiver < n; ++receiver)
            if (receiver != (giver + 1) % n && receiver != (giver + 2) % n)
                lists[giver].append(receiver);
    return lists;
}
} // namespace DrawShapes
