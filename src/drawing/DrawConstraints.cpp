#include "DrawConstraints.h"

#include "roster/ExclusionList.h"
#include "roster/Roster.h"

#include <algorithm>

DrawConstraints DrawConstraints::fromRoster(const Roster& roster) {
    DrawConstraints constraints;
    const int n = roster.gridRowCount() - 1;
    constraints.m_size = n;
    constraints.m_offsets.reserve(n + 1);
    constraints.m_forbidden.reserve(qsizetype(n) * 4);
    for (int row = 1; row <= n; ++row) {
        const qsizetype start = constraints.m_forbidden.size();
        const int self = roster.number(row);
        if (self >= 1 && self <= n)
            constraints.m_forbidden.append(self - 1);
        // Tokens that name a row, read in place: plain decimal numbers from 1 to n.
        const QStringView list = roster.textView(row, Roster::ExclusionColumn);
        qsizetype begin = 0;
        while (begin <= list.size()) {
            qsizetype end = begin;
            while (end < list.size() && list[end] != QLatin1Char(','))
                ++end;
            const int value = ExclusionList::canonicalValue(list.sliced(begin, end - begin));
            if (value >= 1 && value <= n)
                constraints.m_forbidden.append(value - 1);
            begin = end + 1;
        }
        constraints.finishGiver(start);
    }
    return constraints;
}

DrawConstraints DrawConstraints::fromLists(const QList<QList<int>>& forbidden) {
    DrawConstraints constraints;
    constraints.m_size = int(forbidden.size());
    for (int giver = 0; giver < constraints.m_size; ++giver) {
        const qsizetype start = constraints.m_forbidden.size();
        constraints.m_forbidden.append(forbidden[giver]);
        constraints.m_forbidden.append(giver);
        constraints.finishGiver(start);
    }
    return constraints;
}

void DrawConstraints::finishGiver(qsizetype start) {
    // Sort and drop repeats among the receivers appended since `start`.
    const auto begin = m_forbidden.begin() + start;
    std::sort(begin, m_forbidden.end());
    m_forbidden.erase(std::unique(begin, m_forbidden.end()), m_forbidden.end());
    m_offsets.append(int(m_forbidden.size()));
}

QList<int> DrawConstraints::giversPerReceiver() const {
    QList<int> count(m_size, m_size);
    for (int forbidden : m_forbidden)
        --count[forbidden];
    return count;
}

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
