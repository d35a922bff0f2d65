/*
 * Turns presses in the grid into marks on rows, and turns the marked set into exclusion lists. A
 * press arrives at cellPressed(), which toggles the current row or drops the marks; the exclusion
 * methods read the marks back from the roster as sorted numbers and write the new lists through
 * changeExclusions(). The marks live in the roster, not here, so rows and numbers must be read
 * before clearMarks() runs. Operations that change both exclusions and marks wrap the two in a
 * macro, so one undo restores both.
 */
#include "SelectionMarks.h"

#include "ExclusionList.h"
#include "ExclusionTextsCommand.h"
#include "MarksCommand.h"
#include "Roster.h"
#include "RosterCursor.h"
#include "common/CommandStates.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>

namespace {
// The class is no QObject and has no tr() of its own; this one looks texts up under the
// "SelectionMarks" context.
QString tr(const char* text) {
    return QCoreApplication::translate("SelectionMarks", text);
}
} // namespace

SelectionMarks::SelectionMarks(Roster& roster, RosterCursor& cursor, const CommandStates& commands,
                               QUndoStack& undo)
    : m_roster(roster), m_cursor(cursor), m_commands(commands), m_undo(undo) {}

void SelectionMarks::toggleMark(int row) {
    const bool marked = !m_roster.isMarked(row);
    m_roster.setMarked(row, marked);
    // push() calls the command's redo() at once, when the roster already has the new mark.
    m_undo.push(new MarksCommand(m_roster, marked ? tr("Mark") : tr("Unmark"), {row}, marked));
}

// `rows` and `after` run in parallel: after[i] is the new text of rows[i]. The old texts must be
// collected before the roster is written, or undo would have nothing to go back to.
void SelectionMarks::changeExclusions(const QString& text, const QList<int>& rows, const QStringList& after) {
    QStringList before;
    before.reserve(rows.size());
    for (int row : rows)
        before.append(m_roster.text(row, Roster::ExclusionColumn));
    m_roster.setExclusionTexts(rows, after);
    // Inside a macro the stack's index moves only at endMacro(), so the flag is set here without
    // waiting for that.
    m_roster.setModified(true);
    m_undo.push(new ExclusionTextsCommand(m_roster, text, rows, before, after));
}

void SelectionMarks::cellPressed(bool reSendMode) {
    const int row = m_cursor.currentRow();
    const bool onName = m_cursor.currentColumn() == Roster::NameColumn && row >= 0;
    // In re-send mode a press outside the names leaves the marks alone; otherwise such a press
    // clears them.
    if (reSendMode) {
        if (onName)
            toggleMark(row);
        return;
    }
    // With three participants, a press on a name fails this test and clears the marks instead of
    // toggling one.
    const bool markable =
        m_commands.enabled(CommandId::CalculateAndView) && onName && m_roster.participantCount() >= 4;
    if (!markable) {
        clearMarks();
        return;
    }
    toggleMark(row);
}

void SelectionMarks::resetMarks() {
    m_roster.setMarks(m_roster.markedRows(), false);
}

void SelectionMarks::clearMarks() {
    // Taken before unmarking, because the command needs the rows to mark them again on undo.
    // Without marks there is no step.
    const QList<int> rows = m_roster.markedRows();
    if (rows.isEmpty())
        return;
    m_roster.setMarks(rows, false);
    m_undo.push(new MarksCommand(m_roster, tr("Clear Selected"), rows, false));
}

void SelectionMarks::clearExclusions() {
    QList<int> rows;
    for (int row = 0; row < m_roster.participantCount(); ++row)
        if (!m_roster.textView(row, Roster::ExclusionColumn).isEmpty())
            rows.append(row);
    m_undo.beginMacro(tr("Clear Exclusions"));
    if (!rows.isEmpty())
        changeExclusions(tr("Clear Exclusions"), rows, QStringList(rows.size(), QString()));
    clearMarks();
    m_undo.endMacro();
}

int SelectionMarks::markedCount() const {
    return m_roster.markedCount();
}

// Sorted and without duplicates, as the binary search and the offsets in setGroupExclusion()
// require: marks on 7, 2 and 7 give 2, 7. Values below 1 are dropped.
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

void SelectionMarks::setGroupExclusion() {
    const QList<int> marked = markedNumbers();
    const int lastRow = m_roster.participantCount(); // the highest number that names someone
    // Each marked row usually gets the marked list without itself; that text is cut from one shared
    // join, and only rows whose own list names someone else are merged number by number.
    const QString markedText = ExclusionList::join(marked);
    // offsets[k] is where the k-th number starts in markedText, counting one separator character
    // after each number. For "3,12,40" (separator shown as a comma) the offsets are 0, 2, 5 and a
    // closing 8.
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
    QList<int> touched;
    QStringList results;
    touched.reserve(rows.size());
    results.reserve(rows.size());
    for (int row : rows) {
        const int self = ExclusionList::canonicalValue(m_roster.text(row, Roster::NumberColumn));
        if (self < 0)
            continue;
        const QString existing = m_roster.text(row, Roster::ExclusionColumn);
        const QList<int> own = ExclusionList::validNumbers(existing, lastRow);
        // An empty list counts as covered. The lookup needs n within 0 to lastRow, the bound
        // handed to validNumbers().
        const bool covered = std::all_of(own.begin(), own.end(), [&](int n) { return isMarked[n]; });
        QString result;
        const auto at = std::lower_bound(marked.begin(), marked.end(), self);
        if (covered && at != marked.end() && *at == self) {
            const qsizetype k = at - marked.begin();
            const qsizetype start = offsets[k];
            const qsizetype end = offsets[k + 1];
            // Cuts the row's own number and one separator. From "3,12,40", number 12 (start 2, end
            // 5) leaves "3" + ",40"; number 3 has no separator before it, so the text from
            // position 2 on remains. With a single mark, end lies one past the text, hence the
            // qMin.
            result = k == 0 ? markedText.mid(qMin(end, markedText.size()))
                            : markedText.left(start - 1) + markedText.mid(end - 1);
        } else {
            result = ExclusionList::merge(existing, marked, self, lastRow);
        }
        touched.append(row);
        results.append(result);
    }
    m_undo.beginMacro(tr("Set Group Exclusion"));
    changeExclusions(tr("Set Group Exclusion"), touched, results);
    if (!rows.isEmpty())
        m_cursor.setCurrentCell(rows.back(), Roster::ExclusionColumn);
    clearMarks();
    m_undo.endMacro();
}

void SelectionMarks::setIndividualExclusion() {
    const int row = m_cursor.currentRow();
    const int self = ExclusionList::canonicalValue(m_roster.text(row, Roster::NumberColumn));
    if (row < 0 || self < 0)
        return;
    const QString result = ExclusionList::merge(m_roster.text(row, Roster::ExclusionColumn), markedNumbers(),
                                                self, m_roster.participantCount());
    // An unchanged list makes no undo step. The marks are not cleared here, so the same set can be
    // applied to another row.
    if (result != m_roster.text(row, Roster::ExclusionColumn))
        changeExclusions(tr("Set Individual Exclusion"), {row}, {result});
}
