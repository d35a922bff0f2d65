#pragma once

#include "RosterCommand.h"

#include <QList>

// An undo step that marks or unmarks names. Marks are not kept in list files, so the step leaves the list
// as saved as it was.
class MarksCommand : public RosterCommand {
public:
    // `rows` changed to `marked`.
    MarksCommand(Roster& roster, const QString& text, QList<int> rows, bool marked);

protected:
    void apply(bool forward) override;

private:
    QList<int> m_rows;
    bool m_marked;
};
