/*
 * Keeps each row's number and parsed exclusion list, with two tallies per number that must move in
 * step with them. Lists of up to Inline numbers sit in the entry itself; longer ones live in
 * m_long, whose freed places are reused through m_freeLong. Each change therefore takes the old
 * values out of the tallies before the new ones are added.
 */
#include "ExclusionIndex.h"

#include "ExclusionList.h"

#include <algorithm>

void ExclusionIndex::resize(int rows) {
    // Dropped rows must give back their tallies and long places while their entries still exist;
    // when growing, this loop does not run.
    for (int row = rows; row < size(); ++row) {
        release(m_entries[size_t(row)]);
        count(m_entries[size_t(row)].number, -1, m_numberedAs);
    }
    m_entries.resize(size_t(rows));
}

void ExclusionIndex::removeRow(int row) {
    release(m_entries[size_t(row)]);
    count(m_entries[size_t(row)].number, -1, m_numberedAs);
    m_entries.erase(m_entries.begin() + row);
}

void ExclusionIndex::setNumber(int row, int number) {
    Entry& entry = m_entries[size_t(row)];
    count(entry.number, -1, m_numberedAs);
    entry.number = number;
    count(number, 1, m_numberedAs);
}

int ExclusionIndex::mostExcludedBy(int n) const {
    int most = 0;
    // An upper bound: a row that carries a number and also names it counts twice. Before the first
    // count the tallies are empty and the result is 0.
    for (int number = 1; number <= n && number < int(m_namedBy.size()); ++number)
        most = std::max(most, m_namedBy[size_t(number)] + m_numberedAs[size_t(number)]);
    return most;
}

void ExclusionIndex::count(int number, int by, std::vector<int>& counts) {
    // An entry's initial number -1 ends here, so taking it out changes nothing.
    if (number < 1 || number > Largest)
        return;
    if (m_namedBy.empty()) {
        m_namedBy.assign(Largest + 1, 0);
        m_numberedAs.assign(Largest + 1, 0);
    }
    counts[size_t(number)] += by;
}

// The span points into the index's own storage, so use it before the next change to the index.
std::span<const int> ExclusionIndex::excluded(int row) const {
    const Entry& entry = m_entries[size_t(row)];
    if (entry.count <= Inline)
        return {entry.numbers, size_t(entry.count)};
    return m_long[size_t(entry.numbers[0])];
}

void ExclusionIndex::setList(int row, QStringView list) {
    const QList<int> numbers = ExclusionList::validNumbers(list, Largest);
    Entry& entry = m_entries[size_t(row)];
    // Must come before entry.count changes, because the old count tells release where the old list
    // is kept.
    release(entry);
    for (int number : numbers)
        count(number, 1, m_namedBy);
    entry.count = int(numbers.size());
    if (entry.count <= Inline) {
        std::copy(numbers.begin(), numbers.end(), entry.numbers);
        return;
    }
    int place;
    if (m_freeLong.empty()) {
        place = int(m_long.size());
        m_long.emplace_back();
    } else {
        place = m_freeLong.back();
        m_freeLong.pop_back();
    }
    m_long[size_t(place)].assign(numbers.begin(), numbers.end());
    entry.numbers[0] = place;
}

void ExclusionIndex::release(Entry& entry) {
    const int* numbers = entry.count <= Inline ? entry.numbers : m_long[size_t(entry.numbers[0])].data();
    for (int k = 0; k < entry.count; ++k)
        count(numbers[k], -1, m_namedBy);
    // Only after the loop above, which may still be reading this list.
    if (entry.count > Inline) {
        m_long[size_t(entry.numbers[0])].clear();
        m_freeLong.push_back(entry.numbers[0]);
    }
    entry.count = 0;
}
