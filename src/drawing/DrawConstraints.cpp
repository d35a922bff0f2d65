#include "DrawConstraints.h"

#include "roster/Roster.h"

#include <algorithm>

DrawConstraints DrawConstraints::fromRoster(const Roster& roster) {
    DrawConstraints constraints;
    const int n = roster.gridRowCount() - 1;
    constraints.m_size = n;
    constraints.m_offsets.reserve(size_t(n) + 1);
    std::vector<int>& forbidden = constraints.m_forbidden;
    forbidden.reserve(size_t(n) * 5);
    for (int row = 1; row <= n; ++row) {
        const size_t start = forbidden.size();
        const int self = roster.number(row);
        if (self >= 1 && self <= n)
            forbidden.push_back(self - 1);
        // Tokens that name a row: plain decimal numbers from 1 to n (no sign, no leading zero, at most
        // nine digits), read in one pass over the text without copying it. Anything else names nobody.
        const QStringView list = roster.textView(row, Roster::ExclusionColumn);
        const char16_t* c = list.utf16();
        const char16_t* const end = c + list.size();
        for (;;) {
            const char16_t* const token = c;
            unsigned value = 0;
            for (unsigned digit; c != end && (digit = unsigned(*c) - unsigned(u'0')) <= 9; ++c)
                value = value * 10 + digit;
            const qsizetype digits = c - token;
            if (c != end && *c != u',') {
                while (c != end && *c != u',')
                    ++c; // not a plain number
            } else if (digits >= 1 && digits <= 9 && (digits == 1 || *token != u'0') && value >= 1 &&
                       value <= unsigned(n)) {
                forbidden.push_back(int(value) - 1);
            }
            if (c == end)
                break;
            ++c;
        }
        constraints.finishGiver(start);
    }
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
        constraints.finishGiver(start);
    }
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
    end = std::unique(begin, end);
    m_forbidden.resize(size_t(end - m_forbidden.data()));
    m_offsets.push_back(int(m_forbidden.size()));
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
