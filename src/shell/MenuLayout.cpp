/*
 * Holds the menu items and toolbar buttons as fixed tables linked by object name: an entry in
 * menus() names its parent there, and a button names the menu item it stands for. The tables are
 * function-local statics, built and translated at the first call and then handed out by reference,
 * so translators have to be installed before that call, and a later change of language leaves the
 * texts as they are. menuForKey() searches the button table to get from a button's key to its menu
 * item.
 */
#include "MenuLayout.h"

#include <QCoreApplication>

namespace {
// Qt looks a text up by context and source text together, so changing either one loses its
// translation; with no translation found, the source text itself comes back.
QString tr(const char* text) {
    return QCoreApplication::translate("frmMain", text);
}
} // namespace

const QList<MenuLayout::MenuEntry>& MenuLayout::menus() {
    // A parent stands before its children, so one pass from the top can attach every item:
    // mnuEdit, then mnuAddParticipants, then mnuAddressBook. An empty third field makes a
    // top-level menu, and "-" as the text stands for a separator. A doubled ampersand shows as one
    // character, while a single one marks the access key.
    static const QList<MenuEntry> entries = {
        {"mnuFile", tr("&File"), {}},
        {"mnuNew", tr("Ne&w List"), "mnuFile"},
        {"mnuOpen", tr("&Open List..."), "mnuFile"},
        {"mnuSave", tr("&Save List..."), "mnuFile"},
        {"mnuSep1", "-", "mnuFile"},
        {"mnuExit", tr("E&xit"), "mnuFile"},
        {"mnuEdit", tr("&Edit"), {}},
        {"mnuAddParticipants", tr("Add Participants"), "mnuEdit"},
        {"mnuAddressBook", tr("Using Address Book..."), "mnuAddParticipants"},
        {"mnuManualAddition", tr("Using Manual Entry..."), "mnuAddParticipants"},
        {"mnuEditParticipant", tr("Edit Participant..."), "mnuEdit"},
        {"mnuDeleteParticipant", tr("Delete Participant..."), "mnuEdit"},
        {"mnuSep2", "-", "mnuEdit"},
        {"mnuSetGroupExclusion", tr("Set Group Exclusion"), "mnuEdit"},
        {"mnuSetIndividualExclusion", tr("Set Individual Exclusion"), "mnuEdit"},
        {"mnuClearSelected", tr("Clear Selected"), "mnuEdit"},
        {"mnuClearExclusions", tr("Clear Exclusions"), "mnuEdit"},
        {"mnuTools", tr("&Tools"), {}},
        {"mnuCalculateView", tr("Calculate && View"), "mnuTools"},
        {"mnuCalculateSend", tr("Calculate && Send ..."), "mnuTools"},
        {"mnuDrawOneCircle", tr("Everyone in One Circle"), "mnuTools"},
        {"mnuDrawNoMutual", tr("No Two Give to Each Other"), "mnuTools"},
        {"mnuSendMessage", tr("Send Participants an Email..."), "mnuTools"},
        {"mnuReSendList", tr("Re-Send Previous Drawing..."), "mnuTools"},
        {"mnuViewDrawingLog", tr("View Previous Drawing's Information"), "mnuTools"},
        {"mnuSetup", tr("&Setup..."), "mnuTools"},
        {"mnuHelp", tr("&Help"), {}},
        {"mnuDemos", tr("Demos"), "mnuHelp"},
        {"mnuDemoSetup", tr("Setup"), "mnuDemos"},
        {"mnuDemoGettingStarted", tr("Getting Started (The Basics)"), "mnuDemos"},
        {"mnuDemoReSending", tr("Re-Sending Previous Drawing"), "mnuDemos"},
        {"mnuDemoViewHistory", tr("Viewing HTML history File"), "mnuDemos"},
        {"mnuWebSite", tr("Website..."), "mnuHelp"},
        {"mnuKRNGFAQ", tr("WebSite FAQ..."), "mnuHelp"},
        {"mnuKRNGSupport", tr("WebSite Support..."), "mnuHelp"},
        {"mnuCheckNewVersion", tr("&Check For Updated Version"), "mnuHelp"},
        {"mnuAbout", tr("&About..."), "mnuHelp"},
    };
    return entries;
}

const QList<MenuLayout::ButtonEntry>& MenuLayout::buttons() {
    // The entries without a key separate the groups of buttons and take no picture number, so the
    // pictures run from 1 to 12 across the gaps. The last field has to be a name from menus().
    static const QList<ButtonEntry> entries = {
        {"NEW", tr("New List"), 1, "mnuNew"},
        {"OPEN", tr("Open List"), 2, "mnuOpen"},
        {"SAVE", tr("Save List"), 3, "mnuSave"},
        {{}, {}, 0, {}},
        {"PAB", tr("Add participants from address book"), 4, "mnuAddressBook"},
        {"ADD", tr("Add participants"), 5, "mnuManualAddition"},
        {"DEL", tr("Delete participant "), 6, "mnuDeleteParticipant"},
        {"EDIT", tr("Edit participant "), 7, "mnuEditParticipant"},
        {{}, {}, 0, {}},
        {"SETIND", tr("Set Individual Exclusion"), 8, "mnuSetIndividualExclusion"},
        {"SETGRP", tr("Set Group Exclusion"), 9, "mnuSetGroupExclusion"},
        {"CLR", tr("Clear Exclusions"), 10, "mnuClearExclusions"},
        {{}, {}, 0, {}},
        {"CALCVIEW", tr("Calculate && View"), 11, "mnuCalculateView"},
        {"CALCSEND", tr("Calculate && Send"), 12, "mnuCalculateSend"},
    };
    return entries;
}

const QList<QString>& MenuLayout::switchableMenus() {
    // These names have to match those in menus() exactly, letter case included. Of the items that
    // have a toolbar button, mnuNew and mnuOpen are absent here.
    static const QList<QString> names = {
        "mnuAddressBook",       "mnuManualAddition",         "mnuSave",
        "mnuCalculateView",     "mnuCalculateSend",          "mnuSendMessage",
        "mnuSetGroupExclusion", "mnuSetIndividualExclusion", "mnuClearSelected",
        "mnuClearExclusions",   "mnuEditParticipant",        "mnuDeleteParticipant",
    };
    return names;
}

// The match is case-sensitive, and an unknown or empty key gives an empty string. "PAB" passes
// NEW, OPEN, SAVE and the first gap, then returns "mnuAddressBook".
QString MenuLayout::menuForKey(const QString& key) {
    for (const ButtonEntry& button : buttons())
        if (!button.key.isEmpty() && button.key == key)
            return button.menu;
    return {};
}
