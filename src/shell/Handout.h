#pragma once

#include "history/DrawnPairs.h"
#include "roster/Drawing.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class CurrentDrawing;
class DrawingFlow;
class DrawingHistory;
class ReSendCommands;
class RunState;
class UserPrompt;

// How a drawing's notices reach the participants, shared by Calculate & Send and Calculate && Print
// Notices: the drawing is drawn (or the kept one taken), kept in the history, read back from the disk,
// and every notice is checked against what the disk keeps before the route (mail or paper) gets it.
// A drawing whose notices went out is final: printing again prints it again with no new history pair,
// and sending a new one asks first.
class Handout {
    Q_DECLARE_TR_FUNCTIONS(Handout)

public:
    enum class Route { Mail, Paper };

    struct Parts {
        CurrentDrawing& current;
        DrawingFlow& drawing;
        DrawingHistory& history;
        ReSendCommands& reSend;
        RunState& run;
        UserPrompt& prompt;
    };

    explicit Handout(const Parts& parts) : m_parts(parts) {}

    // The drawing to hand out: in re-send mode the loaded one; the kept drawing again on paper; a new
    // hidden drawing otherwise, after asking when the kept one's notices went out already. False when
    // there is nothing to hand out.
    bool takeDrawing(Route route);
    // Keeps the drawing in the history (handing it out again keeps nothing new); what the organiser is
    // told when it could not be kept, empty when it was.
    QString keep();
    // Reads the kept drawing back from the disk; why it could not be, empty when every notice can now be
    // checked with drawn(). From here on the drawing is final, unless `testOnly` (the notices go to the
    // organiser alone).
    QString readBack(Route route, bool testOnly = false);
    // Nothing went out after all (a dialog cancelled, the route, the history or its read-back not usable):
    // the drawing whose notices went out, if a new one replaced it, is the list's drawing again.
    void withdraw();
    // The drawing as the history file keeps it, read back by readBack().
    const DrawnPairs& drawn() const { return m_drawn; }
    // The history list file the notices are checked against (and beside which a run's journal goes).
    const QString& keptFile() const { return m_keptFile; }

private:
    Parts m_parts;
    DrawnPairs m_drawn;
    QString m_keptFile;
    bool m_again = false;              // the kept drawing is handed out again
    std::optional<Drawing> m_replaced; // the kept drawing a new one replaces, until that one is kept
};
