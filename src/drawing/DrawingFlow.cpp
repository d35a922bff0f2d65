/*
 * Runs one drawing from the organiser's command to the status line. The roster is turned into
 * constraints, the engine draws on them under the organiser's rules, and the outcome goes to the
 * current drawing: a new one on success, an empty one on failure, with the reason explained in a
 * prompt. Drawing and revealing are separate steps, so the same draw serves both viewing and
 * hidden use. A finished drawing can also be checked again later against the roster as it has
 * become.
 */
#include "DrawingFlow.h"

#include "DrawConstraints.h"
#include "DrawRandom.h"
#include "common/BusyCursor.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "roster/CurrentDrawing.h"
#include "roster/Roster.h"
#include "roster/SelectionMarks.h"

#include <QLocale>

namespace {
// "Ann", "Ann and Bo", "Ann, Bo and Cy", or the first few and how many more.
QString nameList(const QList<int>& indexes, const QStringList& names) {
    // At most eight names are written out. With eleven, the text is the first eight and "and 3
    // more"; with exactly eight, all are named.
    constexpr int Shown = 8;
    QStringList shown;
    for (int i = 0; i < indexes.size() && i < Shown; ++i)
        shown.append(names.value(indexes[i]));
    if (indexes.size() > Shown)
        return DrawingFlow::tr("%1 and %n more", nullptr, int(indexes.size() - Shown))
            .arg(shown.join(QStringLiteral(", ")));
    if (shown.size() == 1)
        return shown.front();
    // Taking the last name out leaves the others for the comma list: from Ann, Bo and Cy, "Ann,
    // Bo" becomes %1 and "Cy" %2. The list must hold at least one name to get here.
    const QString last = shown.takeLast();
    return DrawingFlow::tr("%1 and %2").arg(shown.join(QStringLiteral(", ")), last);
}
} // namespace

DrawingFlow::DrawingFlow(Roster& roster, CurrentDrawing& current, SelectionMarks& selection, RunState& run,
                         UserPrompt& prompt, const DrawingRules& rules)
    : m_roster(roster), m_current(current), m_selection(selection), m_run(run), m_prompt(prompt),
      m_rules(rules) {}

// A drawing is stored by participant id, while the engine works with 0-based rows, so the
// receivers are translated first, in the order of the roster's ids.
bool DrawingFlow::follows(const Drawing& drawing, Against against) const {
    const QList<quint32> ids = m_roster.ids();
    if (drawing.isEmpty() || !drawing.drawnFor(ids))
        return false;
    QList<int> receiverOf;
    receiverOf.reserve(ids.size());
    for (quint32 id : ids) {
        // A negative row means the receiver is no longer on the roster, so the drawing cannot
        // follow it whatever is asked for.
        const int receiver = m_roster.rowOfId(drawing.receiverOf(id));
        if (receiver < 0)
            return false;
        receiverOf.append(receiver);
    }
    if (against == Against::Participants)
        return true;
    // Default options ask for neither one circle nor the absence of mutual pairs, so
    // Against::Exclusions tests just the one-to-one assignment and the exclusions.
    const DrawingEngine::Options options =
        against == Against::Rules ? m_rules.applyTo(m_options) : DrawingEngine::Options{};
    return DrawingEngine::follows(DrawConstraints::fromRoster(m_roster), options, receiverOf);
}

// With both rules on, this reads "Ready (Drawn as one circle, No mutual pairs)". The notes belong
// to the last drawing, so a rule switched since then does not change the text.
QString DrawingFlow::readyText() const {
    if (m_lastNotes.isEmpty())
        return tr("Ready");
    return tr("Ready (%1)").arg(m_lastNotes.join(QStringLiteral(", ")));
}

// The result holds row numbers, so names must be in row order. Lookups use value(), which gives an
// empty name for an index out of range.
QString DrawingFlow::explain(const DrawingEngine::Result& result, const QStringList& names) {
    switch (result.obstacle) {
    case DrawingEngine::Obstacle::GiverWithoutReceiver:
        return tr("%1 may give to nobody: everyone else is on their exclusion list.")
            .arg(names.value(result.givers.value(0)));
    case DrawingEngine::Obstacle::ReceiverWithoutGiver:
        // For this obstacle givers holds the receiver nobody may give to.
        return tr("Nobody may give to %1: every other participant excludes them.")
            .arg(names.value(result.givers.value(0)));
    case DrawingEngine::Obstacle::Shortage:
        // Without receivers there is nothing to name after "only to", and nameList() needs a name,
        // so this case has its own sentence.
        if (result.receivers.isEmpty())
            return tr("%1 may give to nobody.").arg(nameList(result.givers, names));
        // "3 givers for 1 receiver": each count agrees with its own noun.
        return tr("%1 may between them give only to %2: %3 for %4, so someone would be left without a "
                  "receiver.")
            .arg(nameList(result.givers, names), nameList(result.receivers, names),
                 tr("%n givers", nullptr, int(result.givers.size())),
                 tr("%n receivers", nullptr, int(result.receivers.size())));
    case DrawingEngine::Obstacle::OnlyTwo:
        return tr("With only %1 and %2, the only drawing has them give to each other.")
            .arg(names.value(result.givers.value(0)), names.value(result.givers.value(1)));
    case DrawingEngine::Obstacle::MutualPair:
        return tr("%1 and %2 may give only to each other.")
            .arg(names.value(result.givers.value(0)), names.value(result.givers.value(1)));
    case DrawingEngine::Obstacle::MutualUnavoidable:
        return tr("Every drawing these exclusions allow has two participants giving to each other.");
    case DrawingEngine::Obstacle::ClosedGroup:
        if (result.givers.size() == 2)
            return tr("%1 may give only to each other, so no single circle can take in everyone.")
                .arg(nameList(result.givers, names));
        return tr("%1 may give only to one another, so no single circle can take in everyone.")
            .arg(nameList(result.givers, names));
    case DrawingEngine::Obstacle::UnreachedGroup:
        return tr("Nobody but %1 may give to any of them, so no single circle can take in everyone.")
            .arg(nameList(result.givers, names));
    case DrawingEngine::Obstacle::NoCircle:
        return tr("No single circle through everyone respects these exclusions.");
    case DrawingEngine::Obstacle::NotFoundInTime:
        // The time is kept in milliseconds: 1500 is shown as 1.5 seconds.
        return tr("No drawing that follows the chosen options was found within %1 seconds; one may still "
                  "exist.")
            .arg(double(result.searchMs) / 1000.0);
    case DrawingEngine::Obstacle::FailedCheck:
        return tr("The drawing that was found broke one of the rules in its final check, so it was not "
                  "used.");
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added obstacle that has no text here.
    case DrawingEngine::Obstacle::None:
        break;
    }
    return {};
}

bool DrawingFlow::draw() {
    Roster& roster = m_roster;
    BusyCursor busy;
    m_run.setStatusText(tr("Calculating..."));
    m_run.refreshCommands(true);
    m_run.setStatusText(tr("Calculating ..."));

    // The engine runs in this same thread, so pending events are handled now to let the status
    // text and the disabled commands appear before it starts. The constraints are built
    // afterwards, from the roster as it then stands.
    QCoreApplication::processEvents();

    const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
    // A fixed seed advances by one per drawing: 40 gives 40, 41, 42, so a series can be repeated
    // without every drawing being the same.
    DrawRandom random(m_seed != 0 ? m_seed + m_draws++ : DrawRandom::freshSeed());
    const DrawingEngine::Options options = m_rules.applyTo(m_options);
    const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options, m_memory);
    m_lastMethod = result.method;
    m_lastNotes.clear();
    bool ok = false;
    if (result.ok) {
        // The notes are stored before readyText() is called, because it shows them, and they also
        // go into the drawing itself.
        m_lastNotes = m_rules.notes();
        m_current.take(roster.drawingOfRows(result.receiverOf, m_lastNotes));
        m_run.setStatusText(readyText());
        ok = true;
    } else {
        // No drawing is left on screen from before a drawing that was asked for and failed.
        m_current.take(Drawing());
        m_run.setStatusText(tr("Calculation Aborted, Too many Exclusions set"));
        QStringList names;
        // Names are collected by row, matching the indexes in the engine's result that explain()
        // looks up.
        for (int row = 0; row < roster.participantCount(); ++row)
            names.append(roster.text(row, Roster::NameColumn));
        m_prompt.tell(tr("Calculation Aborted: You may have too many Exclusions set."), PromptIcon::Critical,
                      PromptButtons::Ok, explain(result, names));
        m_run.setStatusText(tr("Calculation Aborted"));
    }
    // Both outcomes come through here; an early return above would leave the commands in their
    // busy state.
    m_run.refreshCommands(false);
    return ok;
}

void DrawingFlow::calculateAndView() {
    m_selection.resetMarks();
    if (const Drawing* kept = m_current.drawing(); kept && kept->isKept()) {
        // Its notices went out: this is the list's drawing until the organiser draws again.
        m_current.reveal();
        m_run.setStatusText(tr("This is the drawing of %1 whose notices went out.")
                                .arg(QLocale().toString(kept->keptAt(), QLocale::ShortFormat)));
        return;
    }
    // A failed draw has already put an empty drawing in place, so passing its outcome on means
    // there is no reveal.
    const bool ok = draw();
    showResult(ok);
}

bool DrawingFlow::drawHidden() {
    m_selection.resetMarks();
    if (!draw())
        return false;
    // Passing false updates the status without revealing the receivers.
    showResult(false);
    return true;
}

void DrawingFlow::showResult(bool bReveal) {
    m_run.setStatusText(tr("Updating Secret Santa Info..."));
    if (bReveal)
        m_current.reveal();
    m_run.setStatusText(m_run.reSendMode()
                            ? tr("Re-Send Mode: Single click Participant Name to set for Re-Send")
                            : readyText());
}
