#pragma once

#include "DrawingEngine.h"
#include "DrawingRules.h"

#include <QCoreApplication>
#include <QStringList>

class CurrentDrawing;
class Drawing;
class Roster;
class RunState;
class SelectionMarks;
class UserPrompt;

// The drawing as the organiser runs it: status texts, disabled commands and the busy pointer around the
// engine; each new drawing goes to the list's CurrentDrawing, hidden, and Calculate & View reveals it.
class DrawingFlow {
    Q_DECLARE_TR_FUNCTIONS(DrawingFlow)

public:
    DrawingFlow(Roster& roster, CurrentDrawing& current, SelectionMarks& selection, RunState& run,
                UserPrompt& prompt, const DrawingRules& rules);

    bool draw();
    // Shows a new drawing; a drawing whose notices went out stays the list's drawing and is shown instead.
    void calculateAndView();
    // Draws for sending or printing: marks cleared, receivers kept hidden. False when nothing was drawn.
    bool drawHidden();
    void showResult(bool bReveal);

    // How much of the list a drawing is checked against: who takes part; and who excludes whom; and the
    // organiser's rules for new drawings as well.
    enum class Against { Participants, Exclusions, Rules };
    // Whether `drawing` still follows the roster as it is, checked as far as `against` says.
    bool follows(const Drawing& drawing, Against against) const;

    // For tests: the engine's options and a fixed seed (0 draws a fresh seed for every drawing).
    void setEngineOptions(const DrawingEngine::Options& options) { m_options = options; }
    void setSeed(quint64 seed) { m_seed = seed; }
    DrawingEngine::Method lastMethod() const { return m_lastMethod; }

    // What the rules made of the last successful drawing, as the drawing log and the status show it.
    const QStringList& lastNotes() const { return m_lastNotes; }

    // Why no drawing exists, in the roster's names.
    static QString explain(const DrawingEngine::Result& result, const QStringList& names);

private:
    Roster& m_roster;
    CurrentDrawing& m_current;
    SelectionMarks& m_selection;
    RunState& m_run;
    UserPrompt& m_prompt;
    const DrawingRules& m_rules; // the organiser's rules for new drawings
    DrawingEngine::Options m_options;
    DrawingEngine::Memory m_memory; // what earlier drawings showed about the roster
    quint64 m_seed = 0;
    quint64 m_draws = 0;
    DrawingEngine::Method m_lastMethod = DrawingEngine::Method::None;
    QStringList m_lastNotes;
    QString readyText() const;
};
