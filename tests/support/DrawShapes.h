#pragma once

#include "drawing/DrawRandom.h"

#include <QList>

#include <algorithm>
#include <numeric>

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

// Everyone may give only to the next `reach` round the circle.
inline Lists ring(int n, int reach = 2) {
    Lists lists(n);
    for (int giver = 0; giver < n; ++giver)
        for (int receiver = 0; receiver < n; ++receiver)
            if ((receiver - giver + n) % n == 0 || (receiver - giver + n) % n > reach)
                lists[giver].append(receiver);
    return lists;
}

// Everyone may give to only two to four others: one receiver of a hidden random circle, so that a
// drawing exists, and one to three more chosen at random.
inline Lists sparse(int n, quint64 seed) {
    DrawRandom random(seed);
    QList<int> circle(n);
    std::iota(circle.begin(), circle.end(), 0);
    for (int i = n - 1; i > 0; --i)
        std::swap(circle[i], circle[random.below(quint32(i))]);
    Lists lists(n);
    for (int giver = 0; giver < n; ++giver) {
        QList<int> allowed{circle[giver]};
        const int extra = 1 + int(random.below(3));
        while (allowed.size() < 1 + extra) {
            const int receiver = int(random.below(quint32(n)));
            if (receiver != giver && !allowed.contains(receiver))
                allowed.append(receiver);
        }
        for (int receiver = 0; receiver < n; ++receiver)
            if (!allowed.contains(receiver))
                lists[giver].append(receiver);
    }
    return lists;
}
} // namespace DrawShapes
