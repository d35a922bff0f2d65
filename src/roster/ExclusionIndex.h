#pragma once

#include <QStringView>

#include <span>
#include <vector>

// Every data row's number and the participant numbers its exclusion list names, kept parsed beside the
// roster's texts and updated whenever a row changes: a drawing reads them in one short pass instead of
// going through each row's cells. Rows are numbered as in the roster, from 0.
class ExclusionIndex {
public:
    int size() const { return int(m_entries.size()); }
    // Keeps the first rows; rows added have no number and an empty list.
    void resize(int rows);
    void removeRow(int row);

    int number(int row) const { return m_entries[size_t(row)].number; }
    void setNumber(int row, int number);
    // The numbers 1 to Largest the list names (ExclusionList::validNumbers), ascending and without
    // repeats.
    std::span<const int> excluded(int row) const;
    void setList(int row, QStringView list);
    // At most how many of the first n rows exclude any one of them: how often the lists name a number
    // plus how many rows carry it, at its largest over the numbers 1 to n (n up to Largest).
    int mostExcludedBy(int n) const;

    static constexpr int Largest = 32767; // numbers counted for mostExcludedBy

private:
    static constexpr int Inline = 6;
    struct Entry {
        int number = -1;
        int count = 0;
        int numbers[Inline]; // longer lists: numbers[0] is the list's place in m_long
    };

    void release(Entry& entry);
    void count(int number, int by, std::vector<int>& counts);

    std::vector<Entry> m_entries;
    std::vector<std::vector<int>> m_long;
    std::vector<int> m_freeLong;
    std::vector<int> m_namedBy;    // per number: how many lists name it
    std::vector<int> m_numberedAs; // per number: how many rows carry it
};
