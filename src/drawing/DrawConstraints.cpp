/*
 * Builds and reads one flat array holding a sorted, repeat-free run of forbidden receivers for
 * each giver, with an offsets array marking where each run ends and the next begins. Both builders
 * append the givers in index order, because a giver's run is found only by its position in the
 * offsets. The queries lean on that order within a run: they search it, walk it once or take its
 * length as a count.
 */
#include "DrawConstraints.h"

#include "roster/Roster.h"

#include <QHashFunctions>

#include <algorithm>

DrawConstraints DrawConstraints::fromRoster(const Roster& roster) {
    // The roster keeps its exclusion lists parsed, ascending and without repeats; numbers beyond the
    // last row name nobody. Each giver's own number is merged in where it belongs.
    const ExclusionIndex& index = roster.exclusionIndex();
    DrawConstraints constraints;
    const int n = roster.rowCount();
    constraints.m_size = n;
    constraints.m_offsets.resize(size_t(n) + 1);
    std::vector<int>& forbidden = constraints.m_forbidden;
    // Five entries per giver is only a starting size: `size` tracks the part in use, and the
    // surplus is cut off after the last giver.
    forbidden.resize(size_t(n) * 5);
    size_t size = 0;
    for (int row = 0; row < n; ++row) {
        const std::span<const int> excluded = index.excluded(row);
        if (size + excluded.size() + 1 > forbidden.size())
            forbidden.resize(2 * (size + excluded.size() + 1));
        // Taken only after the resize, which may move the storage; the room checked covers the
        // whole list plus the giver's own number.
        int* out = forbidden.data() + size;
        const int self = index.number(row) - 1;
        bool placeSelf = self >= 0 && self < n;
        for (int number : excluded) {
            const int receiver = number - 1;
            if (receiver >= n)
                break;
            // With own index 3, receivers 1, 4 become 1, 3, 4; receivers 1, 3 stay 1, 3, as the
            // equal entry is skipped.
            if (placeSelf && self <= receiver) {
                *out++ = self;
                placeSelf = false;
                if (self == receiver)
                    continue;
            }
            *out++ = receiver;
        }
        if (placeSelf)
            *out++ = self;
        const size_t end = size_t(out - forbidden.data());
        constraints.m_mostExcluding = std::max(constraints.m_mostExcluding, int(end - size));
        size = end;
        constraints.m_offsets[size_t(row) + 1] = int(size);
    }
    forbidden.resize(size);
    constraints.m_mostExcludedBy = index.mostExcludedBy(n);
    return constraints;
}

DrawConstraints DrawConstraints::fromLists(const QList<QList<int>>& forbidden) {
    DrawConstraints constraints;
    constraints.m_size = int(forbidden.size());
    for (int giver = 0; giver < constraints.m_size; ++giver) {
        const size_t start = constraints.m_forbidden.size();
        constraints.m_forbidden.insert(constraints.m_forbidden.end(), forbidden[giver].begin(),
                                       forbidden[giver].end());
        constraints.m_forbidden.push_back(giver);
        // Closes the run by adding its end offset, which forbiddenCount(giver) reads next.
        constraints.finishGiver(start);
        constraints.m_mostExcluding =
            std::max(constraints.m_mostExcluding, constraints.forbiddenCount(giver));
    }
    // Repeats within a list are gone by now, so each giver counts once per receiver. Receivers
    // index this vector and must lie in 0 to m_size - 1.
    std::vector<int> excludedBy(size_t(constraints.m_size), 0);
    for (int receiver : constraints.m_forbidden)
        constraints.m_mostExcludedBy = std::max(constraints.m_mostExcludedBy, ++excludedBy[size_t(receiver)]);
    return constraints;
}

void DrawConstraints::finishGiver(size_t start) {
    // Sort and drop repeats among the receivers appended since `start`. Lists are short and mostly in
    // increasing order already, with the giver's own number first: insertion sorts them in place.
    int* const begin = m_forbidden.data() + start;
    int* end = m_forbidden.data() + m_forbidden.size();
    if (end - begin > 32) {
        if (std::is_sorted(begin + 1, end))
            std::rotate(begin, begin + 1, std::lower_bound(begin + 1, end, *begin));
        else
            std::sort(begin, end);
    } else {
        for (int* next = begin + 1; next < end; ++next) {
            const int value = *next;
            int* place = next;
            for (; place != begin && *(place - 1) > value; --place)
                *place = *(place - 1);
            *place = value;
        }
    }
    // Only neighbouring repeats are dropped, hence the sorting first.
    end = std::unique(begin, end);
    m_forbidden.resize(size_t(end - m_forbidden.data()));
    m_offsets.push_back(int(m_forbidden.size()));
}

// Steps through receivers and the sorted run together: of 5 receivers with 1 and 3 forbidden, 0, 2
// and 4 remain.
QList<int> DrawConstraints::allowedReceivers(int giver) const {
    QList<int> allowed;
    allowed.reserve(degree(giver));
    const int* forbidden = forbiddenBegin(giver);
    const int* end = forbiddenEnd(giver);
    for (int receiver = 0; receiver < m_size; ++receiver) {
        if (forbidden != end && *forbidden == receiver)
            ++forbidden;
        else
            allowed.append(receiver);
    }
    return allowed;
}

quint64 DrawConstraints::fingerprint() const {
    // The offsets are hashed too, since the same flat array can be divided differently among
    // givers.
    const size_t offsets = qHashRange(m_offsets.begin(), m_offsets.end(), size_t(m_size));
    return quint64(qHashRange(m_forbidden.begin(), m_forbidden.end(), offsets));
}
