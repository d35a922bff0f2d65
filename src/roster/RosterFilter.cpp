/*
 * Looks for the text in three columns through string views, stopping at the first match, so
 * filtering copies no cell text.
 */
#include "RosterFilter.h"

#include "Roster.h"

// Typing only spaces leaves an empty text, which accepts every row.
RosterFilter::RosterFilter(const QString& text) : m_text(text.trimmed()) {}

bool RosterFilter::accepts(const Roster& roster, int row) const {
    if (m_text.isEmpty())
        return true;
    for (int column : {Roster::NameColumn, Roster::EmailColumn, Roster::NotesColumn})
        if (roster.textView(row, column).contains(m_text, Qt::CaseInsensitive))
            return true;
    return false;
}
