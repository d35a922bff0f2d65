#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

class Roster;

// Who may not give to whom, for givers and receivers 0 to n - 1 (row r of the roster is index r - 1):
// each giver's own number and every number on its exclusion list, kept sorted per giver.
class DrawConstraints {
public:
    // Reads the roster: a giver may not draw the number in its "#" cell or any number its list names.
    static DrawConstraints fromRoster(const Roster& roster);
    // Builds directly from forbidden receivers per giver (self is added).
    static DrawConstraints fromLists(const QList<QList<int>>& forbidden);

    int size() const { return m_size; }
    bool allowed(int giver, int receiver) const {
        const int* begin = m_forbidden.data() + m_offsets[giver];
        const int* end = m_forbidden.data() + m_offsets[giver + 1];
        if (end - begin <= 8) {
            for (; begin != end; ++begin)
                if (*begin == receiver)
                    return false;
            return true;
        }
        return !std::binary_search(begin, end, receiver);
    }
    const int* forbiddenBegin(int giver) const { return m_forbidden.data() + m_offsets[giver]; }
    const int* forbiddenEnd(int giver) const { return m_forbidden.data() + m_offsets[giver + 1]; }
    int forbiddenCount(int giver) const { return m_offsets[giver + 1] - m_offsets[giver]; }
    // How many giver-receiver pairs are forbidden (own numbers included), and how many allowed.
    qint64 forbiddenPairs() const { return qint64(m_forbidden.size()); }
    qint64 allowedPairs() const { return qint64(m_size) * m_size - forbiddenPairs(); }
    // Allowed pairs beyond which no depth-first search over assignments is tried.
    static constexpr qint64 LargestSearch = 4000000;
    // How many receivers the giver may give to.
    int degree(int giver) const { return m_size - forbiddenCount(giver); }
    // At most how many receivers one giver excludes, and how many givers exclude one receiver.
    int mostExcluding() const { return m_mostExcluding; }
    int mostExcludedBy() const { return m_mostExcludedBy; }
    // The receivers the giver may give to, in increasing order.
    QList<int> allowedReceivers(int giver) const;
    // A 64-bit hash of who may not give to whom: equal constraints give equal fingerprints, and different
    // ones practically never do.
    quint64 fingerprint() const;

private:
    void finishGiver(size_t start);

    int m_size = 0;
    int m_mostExcluding = 0;
    int m_mostExcludedBy = 0; // an upper bound: exact from lists, from the roster as its index counts
    std::vector<int> m_offsets{0};
    std::vector<int> m_forbidden;
};
