#include "SelectionMarks.h"

#include "ExclusionList.h"
#include "Roster.h"
#include "common/CommandStates.h"

#include <algorithm>

SelectionMarks::SelectionMarks(Roster& roster, const CommandStates& commands)
    : m_roster(roster), m_commands(commands) {}

template <typename Work> void SelectionMarks::withoutRedraw(Work work) {
    m_roster.setRedraw(false);
    work();
    m_roster.setRedraw(true);
}

void SelectionMarks::MSFlexGrid_MouseDown(bool reSendMode) {
    const int row = m_roster.currentRow();
    const int column = m_roster.currentColumn();
    const bool hasDataRow = m_roster.gridRowCount() >= 2;
    m_roster.setSelectedRow(hasDataRow ? row : -1);

    const bool onName = column == Roster::NameColumn && row >= 1;
    if (reSendMode) {
        if (onName)
            m_roster.setMarked(row, !m_roster.isMarked(row));
        return;
    }
    const bool markable =
        m_commands.enabled(CommandId::CalculateAndView) && onName && m_roster.gridRowCount() > 4;
    if (!markable) {
        ResetSelection(false);
        return;
    }
    m_roster.setMarked(row, !m_roster.isMarked(row));
}

void SelectionMarks::ResetSelection(bool bClearExclusions) {
    withoutRedraw([&] {
        for (int row = 1; row < m_roster.gridRowCount(); ++row) {
            m_roster.setMarked(row, false);
            if (bClearExclusions)
                m_roster.setText(row, Roster::ExclusionColumn, QString());
        }
    });
}

int SelectionMarks::CountSelected() const {
    return m_roster.markedCount();
}

QList<int> SelectionMarks::markedNumbers() const {
    QList<int> numbers;
    for (int row : m_roster.markedRows()) {
        const int number = ExclusionList::canonicalValue(m_roster.text(row, Roster::NumberColumn));
        if (number >= 1)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void SelectionMarks::SetGroupExclusion() {
    withoutRedraw([&] {
        const QList<int> marked = markedNumbers();
        const int lastRow = m_roster.gridRowCount() - 1;
        // Each marked row usually gets the marked list without itself; that text is cut from one shared
        // join, and only rows whose own list names someone else are merged number by number.
        const QString markedText = ExclusionList::join(marked);
        QList<qsizetype> offsets;
        offsets.reserve(marked.size() + 1);
        qsizetype offset = 0;
        for (int number : marked) {
            offsets.append(offset);
            offset += QString::number(number).size() + 1;
        }
        offsets.append(offset);
        QList<bool> isMarked(lastRow + 1, false);
        for (int number : marked)
            if (number <= lastRow)
                isMarked[number] = true;

        const QList<int> rows = m_roster.markedRows();
        for (int row : rows) {
            const int self = ExclusionList::canonicalValue(m_roster.text(row, Roster::NumberColumn));
            if (self < 0)
                continue;
            const QString existing = m_roster.text(row, Roster::ExclusionColumn);
            const QList<int> own = ExclusionList::validNumbers(existing, lastRow);
            const bool covered = std::all_of(own.begin(), own.end(), [&](int n) { return isMarked[n]; });
            QString result;
            const auto at = std::lower_bound(marked.begin(), marked.end(), self);
            if (covered && at != marked.end() && *at == self) {
                const qsizetype k = at - marked.begin();
                const qsizetype start = offsets[k];
                const qsizetype end = offsets[k + 1];
                result = k == 0 ? markedText.mid(qMin(end, markedText.size()))
                                : markedText.left(start - 1) + markedText.mid(end - 1);
            } else {
                result = ExclusionList::merge(existing, marked, self, lastRow);
            }
            m_roster.setText(row, Roster::ExclusionColumn, result);
        }
        if (!rows.isEmpty())
            m_roster.setCurrentCell(rows.back(), Roster::ExclusionColumn);
        ResetSelection(false);
    });
}

void SelectionMarks::SetIndividualExclusion() {
    withoutRedraw([&] {
        const int row = m_roster.currentRow();
        const int self = ExclusionList::canonicalValue(m_roster.text(row, Roster::NumberColumn));
        if (row < 1 || self < 0)
            return;
        m_roster.setText(row, Roster::ExclusionColumn,
                         ExclusionList::merge(m_roster.text(row, Roster::ExclusionColumn), markedNumbers(),
                                              self, m_roster.gridRowCount() - 1));
    });
}
