/*
 * Builds the menu and toolbar tables on first use and hands out references to them. Each call of
 * menus() or buttons() first asks languageChanged whether the captions still match the current
 * language, and refills the table if they do not. Toolbar entries name the menu item they belong
 * to, and menuForKey follows that link from a key. Names and keys do not go through tr() here,
 * only captions and tooltips do.
 */
#include "MenuLayout.h"

#include "CommandIds.h"

namespace {
// The captions are translated when a table is built; a table is built again once the language has changed
// since (a text that every translation changes tells).
bool languageChanged(QString& builtFor) {
    // This test tells two languages apart only if they word the text differently. The New List
    // button uses the same text as its tooltip.
    const QString now = MenuLayout::tr("New List");
    // On the first call builtFor is empty and the text is not, so the table gets built.
    if (now == builtFor)
        return false;
    // Recorded before the table is refilled, so a caller that gets true must rebuild at once: the
    // next call returns false.
    builtFor = now;
    return true;
}
} // namespace

const QList<MenuLayout::MenuEntry>& MenuLayout::menus() {
    // The list is refilled in place: a reference to the list itself stays good after a language
    // change and shows the new captions, but references to single entries may not survive it.
    static QList<MenuEntry> entries;
    // Each table keeps its own copy, since with a shared one the first table rebuilt would mark
    // the other as current.
    static QString builtFor;
    if (!languageChanged(builtFor))
        return entries;
    // Parents stand before their children, so one pass from the top can attach every entry: File
    // precedes New, and AddParticipants, itself under Edit, precedes AddressBook. In captions a
    // single & marks the shortcut letter and && shows a plain ampersand.
    entries = {
        {Cmd::File, tr("&File"), {}},
        {Cmd::New, tr("Ne&w List"), Cmd::File},
        {Cmd::Open, tr("&Open List..."), Cmd::File},
        {Cmd::OpenRecent, tr("Open &Recent"), Cmd::File},
        {Cmd::SaveInPlace, tr("&Save"), Cmd::File},
        {Cmd::Save, tr("Save &List..."), Cmd::File},
        {Cmd::ExportCsv, tr("Expor&t List as CSV..."), Cmd::File},
        {QStringLiteral("mnuSep1"), QStringLiteral("-"), Cmd::File},
        {Cmd::Exit, tr("E&xit"), Cmd::File},
        {Cmd::Edit, tr("&Edit"), {}},
        {Cmd::AddParticipants, tr("&Add Participants"), Cmd::Edit},
        {Cmd::AddressBook, tr("Using Address &Book..."), Cmd::AddParticipants},
        {Cmd::ManualAddition, tr("Using &Manual Entry..."), Cmd::AddParticipants},
        {Cmd::ImportTable, tr("From a &Table or Pasted Text..."), Cmd::AddParticipants},
        {Cmd::EditParticipant, tr("&Edit Participant..."), Cmd::Edit},
        {Cmd::DeleteParticipant, tr("&Delete Participant..."), Cmd::Edit},
        {QStringLiteral("mnuSep2"), QStringLiteral("-"), Cmd::Edit},
        {Cmd::SetGroupExclusion, tr("Set &Group Exclusion"), Cmd::Edit},
        {Cmd::SetIndividualExclusion, tr("Set &Individual Exclusion"), Cmd::Edit},
        {Cmd::ClearSelected, tr("Clear &Selected"), Cmd::Edit},
        {Cmd::ClearExclusions, tr("&Clear Exclusions"), Cmd::Edit},
        {Cmd::Tools, tr("&Tools"), {}},
        {Cmd::CalculateView, tr("Calculate && &View"), Cmd::Tools},
        {Cmd::CalculateSend, tr("Calculate && Sen&d ..."), Cmd::Tools},
        {Cmd::PrintNotices, tr("Calculate && &Print Notices..."), Cmd::Tools},
        {Cmd::DrawOneCircle, tr("Everyone in &One Circle"), Cmd::Tools},
        {Cmd::DrawNoMutual, tr("&No Two Give to Each Other"), Cmd::Tools},
        {Cmd::SendMessage, tr("Send Participants an E&mail..."), Cmd::Tools},
        {Cmd::StopSending, tr("S&top Sending"), Cmd::Tools},
        {Cmd::ReSendList, tr("&Re-Send Previous Drawing..."), Cmd::Tools},
        {Cmd::ViewDrawingLog, tr("View Previous Drawing's &Information"), Cmd::Tools},
        {Cmd::Setup, tr("&Setup..."), Cmd::Tools},
        {Cmd::Help, tr("&Help"), {}},
        {Cmd::Demos, tr("&Demos"), Cmd::Help},
        {Cmd::DemoSetup, tr("&Setup"), Cmd::Demos},
        {Cmd::DemoGettingStarted, tr("&Getting Started (The Basics)"), Cmd::Demos},
        {Cmd::DemoReSending, tr("&Re-Sending Previous Drawing"), Cmd::Demos},
        {Cmd::DemoViewHistory, tr("&Viewing HTML history File"), Cmd::Demos},
        {Cmd::WebSite, tr("&Website..."), Cmd::Help},
        {Cmd::Faq, tr("WebSite &FAQ..."), Cmd::Help},
        {Cmd::Support, tr("WebSite S&upport..."), Cmd::Help},
        {Cmd::CheckNewVersion, tr("&Check For Updated Version"), Cmd::Help},
        {Cmd::About, tr("&About..."), Cmd::Help},
    };
    return entries;
}

const QList<MenuLayout::ButtonEntry>& MenuLayout::buttons() {
    static QList<ButtonEntry> entries;
    static QString builtFor;
    if (!languageChanged(builtFor))
        return entries;
    // tr() looks texts up by their exact source, so even the trailing space in "Delete participant
    // " counts. The blank entries are separators, without key, picture or menu.
    entries = {
        {Key::New, tr("New List"), int(Picture::New), Cmd::New},
        {Key::Open, tr("Open List"), int(Picture::Open), Cmd::Open},
        {Key::Save, tr("Save List"), int(Picture::Save), Cmd::Save},
        {{}, {}, 0, {}},
        {Key::AddressBook, tr("Add participants from address book"), int(Picture::AddressBook),
         Cmd::AddressBook},
        {Key::Add, tr("Add participants"), int(Picture::Add), Cmd::ManualAddition},
        {Key::Delete, tr("Delete participant "), int(Picture::Delete), Cmd::DeleteParticipant},
        {Key::Edit, tr("Edit participant "), int(Picture::Edit), Cmd::EditParticipant},
        {{}, {}, 0, {}},
        {Key::SetIndividual, tr("Set Individual Exclusion"), int(Picture::SetIndividual),
         Cmd::SetIndividualExclusion},
        {Key::SetGroup, tr("Set Group Exclusion"), int(Picture::SetGroup), Cmd::SetGroupExclusion},
        {Key::Clear, tr("Clear Exclusions"), int(Picture::Clear), Cmd::ClearExclusions},
        {{}, {}, 0, {}},
        {Key::CalculateView, tr("Calculate && View"), int(Picture::CalculateView), Cmd::CalculateView},
        {Key::CalculateSend, tr("Calculate && Send"), int(Picture::CalculateSend), Cmd::CalculateSend},
    };
    return entries;
}

const QList<QString>& MenuLayout::switchableMenus() {
    // Built once, as no text here is passed through tr().
    static const QList<QString> names = {
        Cmd::AddressBook,       Cmd::ManualAddition,         Cmd::SaveInPlace,       Cmd::Save,
        Cmd::CalculateView,     Cmd::CalculateSend,          Cmd::SendMessage,
        Cmd::SetGroupExclusion, Cmd::SetIndividualExclusion, Cmd::ClearSelected,
        Cmd::ClearExclusions,   Cmd::EditParticipant,        Cmd::DeleteParticipant,
        Cmd::ImportTable,       Cmd::ExportCsv,              Cmd::PrintNotices,
    };
    return names;
}

QString MenuLayout::menuForKey(const QString& key) {
    // Going through buttons() may refill the table first. Key::Add gives Cmd::ManualAddition,
    // while an unknown or empty key gives an empty name.
    for (const ButtonEntry& button : buttons())
        if (!button.key.isEmpty() && button.key == key)
            return button.menu;
    return {};
}
