/*
 * Holds the main window's commands and menus as constant rows and turns them into the texts and
 * keys that the window shows. The rows stand in the order of their enums, which the compiler
 * checks, so command() can use an id directly as an index. Texts are kept in the source language
 * and translated at each call of caption() or toolTip(), so a change of translator shows at the
 * next call. shortcuts() asks the platform for its keys first and falls back on those in the row.
 */
#include "CommandTable.h"

#include <QCoreApplication>

namespace {
using C = CommandTable::Command;
using M = CommandTable::Menu;
using Id = CommandId;
using Menu = CommandMenu;
using K = QKeySequence;

// clang-format off
constexpr C Commands[] = {
    {Id::NewList, "mnuNew", QT_TRANSLATE_NOOP("CommandTable", "Ne&w List"), Menu::File, false,
     K::New, {Qt::CTRL | Qt::Key_N}, 11, QT_TRANSLATE_NOOP("CommandTable", "New List"), Picture::New},
    {Id::OpenList, "mnuOpen", QT_TRANSLATE_NOOP("CommandTable", "&Open List..."), Menu::File, false,
     K::Open, {Qt::CTRL | Qt::Key_O}, 12, QT_TRANSLATE_NOOP("CommandTable", "Open List"), Picture::Open},
    {Id::SaveList, "mnuSaveInPlace", QT_TRANSLATE_NOOP("CommandTable", "&Save"), Menu::File, false,
     K::Save, {Qt::CTRL | Qt::Key_S}},
    {Id::SaveListAs, "mnuSave", QT_TRANSLATE_NOOP("CommandTable", "Save &List..."), Menu::File, false,
     K::SaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, 13, QT_TRANSLATE_NOOP("CommandTable", "Save List"),
     Picture::Save},
    {Id::ExportCsv, "mnuExportCsv", QT_TRANSLATE_NOOP("CommandTable", "Expor&t List as CSV..."), Menu::File},
    {Id::Exit, "mnuExit", QT_TRANSLATE_NOOP("CommandTable", "E&xit"), Menu::File, true,
     K::Quit, {Qt::CTRL | Qt::Key_Q}},
    {Id::Undo, "mnuUndo", QT_TRANSLATE_NOOP("CommandTable", "&Undo"), Menu::Edit, false,
     K::Undo, {Qt::CTRL | Qt::Key_Z}},
    {Id::Redo, "mnuRedo", QT_TRANSLATE_NOOP("CommandTable", "&Redo"), Menu::Edit, false,
     K::Redo, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
    {Id::AddFromAddressBook, "mnuAddressBook", QT_TRANSLATE_NOOP("CommandTable", "Using Address &Book..."),
     Menu::AddParticipants, false, K::UnknownKey, {}, 21,
     QT_TRANSLATE_NOOP("CommandTable", "Add participants from address book"), Picture::AddressBook},
    {Id::AddManually, "mnuManualAddition", QT_TRANSLATE_NOOP("CommandTable", "Using &Manual Entry..."),
     Menu::AddParticipants, false, K::UnknownKey, {Qt::Key_Insert}, 22,
     QT_TRANSLATE_NOOP("CommandTable", "Add participants"), Picture::Add},
    {Id::ImportTable, "mnuImportTable", QT_TRANSLATE_NOOP("CommandTable", "From a &Table or Pasted Text..."),
     Menu::AddParticipants},
    {Id::EditParticipant, "mnuEditParticipant", QT_TRANSLATE_NOOP("CommandTable", "&Edit Participant..."),
     Menu::Edit, false, K::UnknownKey, {Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}, 24,
     QT_TRANSLATE_NOOP("CommandTable", "Edit participant "), Picture::Edit},
    {Id::DeleteParticipant, "mnuDeleteParticipant", QT_TRANSLATE_NOOP("CommandTable", "&Delete Participant..."),
     Menu::Edit, false, K::Delete, {Qt::Key_Delete}, 23,
     QT_TRANSLATE_NOOP("CommandTable", "Delete participant "), Picture::Delete},
    {Id::SetGroupExclusion, "mnuSetGroupExclusion", QT_TRANSLATE_NOOP("CommandTable", "Set &Group Exclusion"),
     Menu::Edit, true, K::UnknownKey, {}, 32, QT_TRANSLATE_NOOP("CommandTable", "Set Group Exclusion"),
     Picture::SetGroup},
    {Id::SetIndividualExclusion, "mnuSetIndividualExclusion",
     QT_TRANSLATE_NOOP("CommandTable", "Set &Individual Exclusion"), Menu::Edit, false, K::UnknownKey, {}, 31,
     QT_TRANSLATE_NOOP("CommandTable", "Set Individual Exclusion"), Picture::SetIndividual},
    {Id::ClearSelected, "mnuClearSelected", QT_TRANSLATE_NOOP("CommandTable", "Clear &Selected"), Menu::Edit},
    {Id::ClearExclusions, "mnuClearExclusions", QT_TRANSLATE_NOOP("CommandTable", "&Clear Exclusions"),
     Menu::Edit, false, K::UnknownKey, {}, 33, QT_TRANSLATE_NOOP("CommandTable", "Clear Exclusions"),
     Picture::Clear},
    {Id::CalculateAndView, "mnuCalculateView", QT_TRANSLATE_NOOP("CommandTable", "Calculate && &View"),
     Menu::Tools, false, K::UnknownKey, {Qt::Key_F5}, 41, QT_TRANSLATE_NOOP("CommandTable", "Calculate && View"),
     Picture::CalculateView},
    {Id::CalculateAndSend, "mnuCalculateSend", QT_TRANSLATE_NOOP("CommandTable", "Calculate && Sen&d ..."),
     Menu::Tools, false, K::UnknownKey, {Qt::Key_F6}, 42, QT_TRANSLATE_NOOP("CommandTable", "Calculate && Send"),
     Picture::CalculateSend},
    {Id::PrintNotices, "mnuPrintNotices", QT_TRANSLATE_NOOP("CommandTable", "Calculate && &Print Notices..."),
     Menu::Tools},
    {Id::SendMessage, "mnuSendMessage", QT_TRANSLATE_NOOP("CommandTable", "Send Participants an E&mail..."),
     Menu::Tools},
    // Escape ends a run of messages (the item is enabled only while one goes out).
    {Id::StopSending, "mnuStopSending", QT_TRANSLATE_NOOP("CommandTable", "S&top Sending"), Menu::Tools, false,
     K::UnknownKey, {Qt::Key_Escape}},
    // In re-send mode it takes Calculate & View's place on the toolbar, as Cancel Re-Send.
    {Id::ReSend, "mnuReSendList", QT_TRANSLATE_NOOP("CommandTable", "&Re-Send Previous Drawing..."),
     Menu::Tools, false, K::UnknownKey, {}, 0, nullptr, Picture::CancelReSend},
    {Id::ViewDrawingLog, "mnuViewDrawingLog",
     QT_TRANSLATE_NOOP("CommandTable", "View Previous Drawing's &Information"), Menu::Tools},
    {Id::Setup, "mnuSetup", QT_TRANSLATE_NOOP("CommandTable", "&Setup..."), Menu::Tools},
    {Id::DemoSetup, "mnuDemoSetup", QT_TRANSLATE_NOOP("CommandTable", "&Setup"), Menu::Demos},
    // Help contents: the guide that starts at the beginning.
    {Id::DemoGettingStarted, "mnuDemoGettingStarted",
     QT_TRANSLATE_NOOP("CommandTable", "&Getting Started (The Basics)"), Menu::Demos, false,
     K::HelpContents, {Qt::Key_F1}},
    {Id::DemoReSending, "mnuDemoReSending", QT_TRANSLATE_NOOP("CommandTable", "&Re-Sending Previous Drawing"),
     Menu::Demos},
    {Id::DemoViewHistory, "mnuDemoViewHistory",
     QT_TRANSLATE_NOOP("CommandTable", "&Viewing HTML history File"), Menu::Demos},
    {Id::WebSite, "mnuWebSite", QT_TRANSLATE_NOOP("CommandTable", "&Website..."), Menu::Help},
    {Id::Faq, "mnuKRNGFAQ", QT_TRANSLATE_NOOP("CommandTable", "WebSite &FAQ..."), Menu::Help},
    {Id::Support, "mnuKRNGSupport", QT_TRANSLATE_NOOP("CommandTable", "WebSite S&upport..."), Menu::Help},
    {Id::CheckForUpdate, "mnuCheckNewVersion", QT_TRANSLATE_NOOP("CommandTable", "&Check For Updated Version"),
     Menu::Help},
    {Id::About, "mnuAbout", QT_TRANSLATE_NOOP("CommandTable", "&About..."), Menu::Help},
};

// A row whose parent is its own id goes on the menu bar; the others open inside their parent,
// whose row comes earlier. Only OpenRecent sets the last field, since no command names it as its
// menu. In the other rows that field keeps its default, NewList, which says nothing about their
// place.
constexpr M Menus[] = {
    {Menu::File, "mnuFile", QT_TRANSLATE_NOOP("CommandTable", "&File"), Menu::File},
    {Menu::OpenRecent, "mnuOpenRecent", QT_TRANSLATE_NOOP("CommandTable", "Open &Recent"), Menu::File, false,
     Id::OpenList},
    {Menu::Edit, "mnuEdit", QT_TRANSLATE_NOOP("CommandTable", "&Edit"), Menu::Edit},
    {Menu::AddParticipants, "mnuAddParticipants", QT_TRANSLATE_NOOP("CommandTable", "&Add Participants"),
     Menu::Edit, true},
    {Menu::Tools, "mnuTools", QT_TRANSLATE_NOOP("CommandTable", "&Tools"), Menu::Tools},
    {Menu::Help, "mnuHelp", QT_TRANSLATE_NOOP("CommandTable", "&Help"), Menu::Help},
    {Menu::Demos, "mnuDemos", QT_TRANSLATE_NOOP("CommandTable", "&Demos"), Menu::Help},
};
// clang-format on

// Every command and every menu has its row, in the order of the ids.
template <typename Row, size_t N> constexpr bool rowsFollowIds(const Row (&rows)[N], int count) {
    // Compares each row's id with its index: with Undo (6) and Redo (7) swapped, rows[6].id would
    // be 7 and the check fails. If only the last rows were missing, the loop would read past the
    // array, which a constant expression may not do, so the build stops as well.
    for (int i = 0; i < count; ++i)
        if (int(rows[i].id) != i)
            return false;
    // Catches surplus rows, which the loop never reaches: a second About row at the end would make
    // N 35 against a count of 34.
    return N == size_t(count);
}
// CommandCount is taken from About, so About must stay the last id. A new command goes before it
// in CommandId, with its row at the same position here; an id placed after About without a row
// would pass this check unnoticed.
static_assert(rowsFollowIds(Commands, CommandCount), "one row per command, in the order of CommandId");
// The count comes from Demos in the same way, so a new menu goes before it.
static_assert(rowsFollowIds(Menus, CommandMenuCount), "one row per menu, in the order of CommandMenu");

QString translated(const char* text) {
    // The context must be the same word as in the QT_TRANSLATE_NOOP marks above, or the lookup
    // finds nothing and returns the source text.
    return QCoreApplication::translate("CommandTable", text);
}
} // namespace

// The span refers to the constant array itself, so it and references to its rows stay valid for
// the whole run.
std::span<const CommandTable::Command> CommandTable::commands() {
    return Commands;
}

std::span<const CommandTable::Menu> CommandTable::menus() {
    return Menus;
}

const CommandTable::Command& CommandTable::command(CommandId id) {
    // There is no range check: the id must be one of the named values, and the row order asserted
    // above makes the index right.
    return Commands[int(id)];
}

QString CommandTable::caption(const Command& command) {
    // The ampersands stay in, as menus need them: "Calculate && &View" shows as "Calculate & View"
    // with V as its access key.
    return translated(command.caption);
}

QString CommandTable::caption(const Menu& menu) {
    return translated(menu.caption);
}

QString CommandTable::toolTip(const Command& command) {
    // A null text, as in the rows for Save and Re-Send, gives an empty string, which tells the
    // caller to use the caption.
    if (!command.toolTip)
        return {};
    // Replacing after the translation treats translated texts the same way: "Calculate && Send"
    // becomes "Calculate & Send".
    return translated(command.toolTip).replace(QLatin1String("&&"), QLatin1String("&"));
}

QList<QKeySequence> CommandTable::shortcuts(const Command& command) {
    QList<QKeySequence> keys;
    // UnknownKey marks a command without a standard key; the platform isn't asked, and the list
    // stays empty for the row's own keys.
    if (command.standardKey != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(command.standardKey);
    // Platform bindings replace the row's keys entirely; the two are never mixed.
    if (!keys.isEmpty())
        return keys;
    // Where the platform has no standard key for the command (Quit on some systems), the common one;
    // otherwise the command's own keys.
    const qsizetype count =
        command.standardKey != QKeySequence::UnknownKey ? 1 : qsizetype(command.keys.size());
    // Slots left out of a row hold Key_unknown and are skipped. Edit Participant gets F2, Return
    // and Enter, Add Manually only Insert. Undo, on a platform without a binding for it, gets just
    // Ctrl+Z from the first slot.
    for (qsizetype i = 0; i < count; ++i)
        if (command.keys[size_t(i)].key() != Qt::Key_unknown)
            keys.append(QKeySequence(command.keys[size_t(i)]));
    // The list is empty for a command with neither a standard key nor keys of its own, such as
    // Setup.
    return keys;
}
