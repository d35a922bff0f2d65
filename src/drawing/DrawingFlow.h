#pragma once

#include "DrawingEngine.h"
#include "DrawingRules.h"

#include <QCoreApplication>
#include <QStringList>

class Roster;
class RunState;
class SelectionMarks;
class UserPrompt;

// The drawing as the organiser runs it: status texts, disabled commands and the busy pointer around the
// engine, the hidden result in the "Secret Santa For" column, and Calculate & View's reveal.
class DrawingFlow {
    Q_DECLARE_TR_FUNCTIONS(DrawingFlow)

public:
    DrawingFlow(Roster& roster, SelectionMarks& selection, RunState& run, UserPrompt& prompt,
                const DrawingRules& rules);

    bool draw();
    void calculateAndView();
    // Draws for sending or printing: marks cleared, receivers kept hidden. False when nothing was drawn.
    bool drawHidden();
    void showResult(bool bReveal);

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
