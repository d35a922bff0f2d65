#pragma once

#include <QString>

class Roster;

// The roster's filter: the participants whose name, address or notes contain a typed text, whatever its
// case. An empty text finds everyone. The filter only says which rows to show; rows and commands stay as
// they are.
class RosterFilter {
public:
    explicit RosterFilter(const QString& text = {});

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool accepts(const Roster& roster, int row) const;

private:
    QString m_text;
};
