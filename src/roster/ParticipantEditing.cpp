/*
 * Takes what the user typed from check to roster change to undo step. An addition or edit first
 * passes the shared checks, and the first refusal ends the attempt and names the box to return to.
 * Additions and deletions run inside a recorded roster snapshot, while an edit pushes a small
 * command for its one row. The selected row is a bare position, so it is tested against the
 * current roster before it is used for a deletion.
 */
#include "ParticipantEditing.h"

#include "FieldLimits.h"
#include "ParticipantEditCommand.h"
#include "Roster.h"
#include "RosterSnapshotCommand.h"
#include "TextChecks.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"

#include <QCoreApplication>
#include <QUndoStack>

namespace {
const QString Quote = QStringLiteral("\"");
}

ParticipantEditing::ParticipantEditing(Roster& roster, UserPrompt& prompt, const RunState& run,
                                       QUndoStack& undo)
    : m_roster(roster), m_prompt(prompt), m_run(run), m_undo(undo) {}

// One refusal is reported at a time, so a bad name hides a bad address until the next attempt.
// `notes` is filled only once name and address have passed.
ParticipantEditing::Focus ParticipantEditing::check(const Entry& entry, QString& notes) {
    if (!TextChecks::checkName(entry.name, m_prompt))
        return Focus::Name;
    if (!tellProblem(FieldLimits::problem(FieldLimits::Field::Name, entry.name)))
        return Focus::Name;
    if (!TextChecks::checkEmailAddress(entry.email, m_prompt))
        return Focus::Email;
    if (!tellProblem(FieldLimits::problem(FieldLimits::Field::Email, entry.email)))
        return Focus::Email;
    // Quotes go before the length is measured, so notes that are too long only because of their
    // quotes still pass.
    notes = TextChecks::removeAll(entry.notes, Quote);
    if (!tellProblem(FieldLimits::problem(FieldLimits::Field::Notes, notes)))
        return Focus::Notes;
    return Focus::None;
}

// Returns true when there is nothing to tell, so the callers refuse on false.
bool ParticipantEditing::tellProblem(const QString& problem) {
    if (!problem.isEmpty())
        m_prompt.tell(problem, PromptIcon::Critical);
    return problem.isEmpty();
}

ParticipantEditing::Focus ParticipantEditing::add(const Entry& entry) {
    QString notes;
    if (const Focus refused = check(entry, notes); refused != Focus::None)
        return refused;
    // The question is put only for a duplicate; any answer but Yes leaves the roster and the undo
    // stack as they were.
    if (alreadyListed(entry) &&
        m_prompt.tell(
            QCoreApplication::translate("ParticipantEditing", "%1 <%2> is already on the list. Add again?")
                .arg(entry.name.trimmed(), entry.email.trimmed()),
            PromptIcon::Question, PromptButtons::YesNo,
            PromptVerbs{QCoreApplication::translate("ParticipantEditing", "Add Again"),
                        QCoreApplication::translate("ParticipantEditing", "Cancel")}) != PromptAnswer::Yes)
        return Focus::Unchanged;
    // Set by the lambda, because record() does not hand on whether the roster had room.
    bool added = false;
    RosterSnapshotCommand::record(
        m_undo, m_roster, QCoreApplication::translate("ParticipantEditing", "Add Participant"),
        [&] { added = m_roster.addParticipant(QString(), entry.name, entry.email, notes, true); });
    if (!added) {
        m_prompt.tell(QCoreApplication::translate("ParticipantEditing",
                                                  "The participant list is full: it holds at most %L1 "
                                                  "participants, so %2 was not added.")
                          .arg(Roster::MaxParticipants)
                          .arg(entry.name),
                      PromptIcon::Critical);
    }
    return Focus::None;
}

// Both parts must match, without regard to case or outer spaces: " Ann " equals "ann", but the
// same name with another address is a different person.
bool ParticipantEditing::alreadyListed(const Entry& entry) const {
    const QString name = entry.name.trimmed();
    const QString email = entry.email.trimmed();
    for (int row = 0; row < m_roster.participantCount(); ++row)
        if (m_roster.text(row, Roster::NameColumn).trimmed().compare(name, Qt::CaseInsensitive) == 0 &&
            m_roster.text(row, Roster::EmailColumn).trimmed().compare(email, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ParticipantEditing::Entry ParticipantEditing::load(int row) const {
    return Entry{m_roster.text(row, Roster::NameColumn), m_roster.text(row, Roster::EmailColumn),
                 m_roster.text(row, Roster::NotesColumn)};
}

ParticipantEditing::Focus ParticipantEditing::save(int row, const Entry& entry) {
    QString notes;
    if (const Focus refused = check(entry, notes); refused != Focus::None)
        return refused;
    // A row that no longer exists ends the attempt without a message and without a change.
    if (row < 0 || row >= m_roster.participantCount())
        return Focus::None;
    // Starting from a copy keeps id, exclusions and mark equal, so the comparison below sees only
    // the three texts.
    const Participant before = m_roster.participant(row);
    Participant after = before;
    after.name = entry.name;
    after.email = entry.email;
    after.notes = notes;
    // Saving unchanged texts adds no undo step and does not mark the list as modified.
    if (after == before)
        return Focus::None;
    m_roster.setParticipantTexts(row, after);
    m_roster.setModified(true);
    // QUndoStack::push calls redo() at once; the row already holds `after`, so writing it a second
    // time changes nothing.
    m_undo.push(new ParticipantEditCommand(
        m_roster, QCoreApplication::translate("ParticipantEditing", "Edit Participant"), row, before, after));
    return Focus::None;
}

bool ParticipantEditing::selectedRowExists() const {
    return m_selectedRow >= 0 && m_selectedRow < m_roster.participantCount();
}

bool ParticipantEditing::canDeleteSelected() const {
    return selectedRowExists() && !m_run.reSendMode();
}

void ParticipantEditing::deleteSelected() {
    if (!canDeleteSelected())
        return;
    RosterSnapshotCommand::record(
        m_undo, m_roster, QCoreApplication::translate("ParticipantEditing", "Delete Participant"), [this] {
            // The selected row exists, so fewer than two participants means exactly one.
            if (m_roster.participantCount() < 2) {
                m_roster.removeEveryone();
                // removeEveryone does not emit this itself, unlike clearList.
                Q_EMIT m_roster.commandsNeedRefresh();
            } else {
                m_roster.removeParticipant(m_selectedRow);
            }
        });
}

void ParticipantEditing::confirmAndDeleteSelected() {
    // Tested before asking, so no question is put for a deletion that cannot happen.
    if (!canDeleteSelected())
        return;
    const QString name = m_roster.text(m_selectedRow, Roster::NameColumn);
    if (m_prompt.tell(QCoreApplication::translate("ParticipantEditing", "Delete Participant ") + name,
                      PromptIcon::Question, PromptButtons::YesNo,
                      PromptVerbs{QCoreApplication::translate("ParticipantEditing", "Delete"),
                                  QCoreApplication::translate("ParticipantEditing", "Cancel")}) !=
        PromptAnswer::Yes)
        return;
    deleteSelected();
}
