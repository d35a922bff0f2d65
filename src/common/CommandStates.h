#pragma once

#include "CommandId.h"
#include "CommandTable.h"

#include <QObject>
#include <QString>

#include <array>

// What every command looks like right now: enabled, checked, and where the run switches them, the
// caption, the toolbar's tooltip and picture. The main window's controller works them out in one place
// (MainController::updateCommandStates) and the window shows them on the commands' actions; the core reads
// them (a click on a name marks it only while Calculate & View may run).
class CommandStates : public QObject {
    Q_OBJECT
public:
    struct State {
        bool enabled = true;
        bool checked = false;
        QString caption;                 // empty: the table's caption
        QString toolTip;                 // empty: the table's tooltip
        Picture picture = Picture::None; // None: the table's picture
        friend bool operator==(const State&, const State&) = default;
    };

    using QObject::QObject;

    const State& state(CommandId id) const { return m_states[size_t(id)]; }
    bool enabled(CommandId id) const { return state(id).enabled; }
    bool checked(CommandId id) const { return state(id).checked; }
    // The roster's tooltip, which tells how clicks work in re-send mode.
    QString gridToolTip() const { return m_gridToolTip; }

    void set(CommandId id, const State& state);
    void setGridToolTip(const QString& tooltip);

Q_SIGNALS:
    void changed(CommandId id);
    void gridToolTipChanged(const QString& tooltip);

private:
    std::array<State, CommandCount> m_states;
    QString m_gridToolTip;
};
