#pragma once

#include "RosterCommand.h"

#include <QList>
#include <QStringList>

// An undo step that changes exclusion lists (a group or an individual exclusion, Clear Exclusions): the
// touched rows' lists before and after, so undoing a group of a thousand in a roster of 32,767 touches a
// thousand rows and tells the view once.
class ExclusionTextsCommand : public RosterCommand {
public:
    ExclusionTextsCommand(Roster& roster, const QString& text, QList<int> rows, QStringList before,
                          QStringList after);

protected:
    void apply(bool forward) override;

private:
    QList<int> m_rows;
    QStringList m_before;
    QStringList m_after;
};
