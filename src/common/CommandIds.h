/*
 * Supplies the strings and picture numbers by which menu items and toolbar buttons are addressed.
 * CommandState takes Cmd names in its menu setters and Key names in its button setters, and
 * silently ignores a name it doesn't know, so a mistyped literal would simply have no effect. The
 * constants point at string literals, which live for the whole run, and convert to QString where
 * one is expected. A Picture needs an explicit cast to int before it can go to setButtonImage.
 */
#pragma once

#include <QLatin1String>

// The names of the main window's menu items (also their object names) and toolbar buttons, and the
// pictures the program switches: one spelling each, checked by the compiler wherever it is used.
namespace Cmd {
// In CommandTable's menu rows, File, Edit, Tools and Help sit on the menu bar, while OpenRecent,
// AddParticipants and Demos open inside another menu.
inline constexpr QLatin1String File{"mnuFile"};
inline constexpr QLatin1String New{"mnuNew"};
inline constexpr QLatin1String Open{"mnuOpen"};
inline constexpr QLatin1String OpenRecent{"mnuOpenRecent"};
// Writes to the list's own file without asking; "mnuSave" is "Save List...", which always asks.
inline constexpr QLatin1String SaveInPlace{"mnuSaveInPlace"};
inline constexpr QLatin1String Save{"mnuSave"};
inline constexpr QLatin1String Exit{"mnuExit"};
inline constexpr QLatin1String Edit{"mnuEdit"};
inline constexpr QLatin1String AddParticipants{"mnuAddParticipants"};
inline constexpr QLatin1String AddressBook{"mnuAddressBook"};
inline constexpr QLatin1String ManualAddition{"mnuManualAddition"};
inline constexpr QLatin1String EditParticipant{"mnuEditParticipant"};
inline constexpr QLatin1String DeleteParticipant{"mnuDeleteParticipant"};
inline constexpr QLatin1String SetGroupExclusion{"mnuSetGroupExclusion"};
inline constexpr QLatin1String SetIndividualExclusion{"mnuSetIndividualExclusion"};
inline constexpr QLatin1String ClearSelected{"mnuClearSelected"};
inline constexpr QLatin1String ClearExclusions{"mnuClearExclusions"};
inline constexpr QLatin1String Tools{"mnuTools"};
inline constexpr QLatin1String CalculateView{"mnuCalculateView"};
inline constexpr QLatin1String CalculateSend{"mnuCalculateSend"};
inline constexpr QLatin1String DrawOneCircle{"mnuDrawOneCircle"};
inline constexpr QLatin1String DrawNoMutual{"mnuDrawNoMutual"};
inline constexpr QLatin1String SendMessage{"mnuSendMessage"};
inline constexpr QLatin1String ReSendList{"mnuReSendList"};
inline constexpr QLatin1String ViewDrawingLog{"mnuViewDrawingLog"};
inline constexpr QLatin1String StopSending{"mnuStopSending"};
inline constexpr QLatin1String Setup{"mnuSetup"};
inline constexpr QLatin1String Help{"mnuHelp"};
inline constexpr QLatin1String Demos{"mnuDemos"};
inline constexpr QLatin1String DemoSetup{"mnuDemoSetup"};
inline constexpr QLatin1String DemoGettingStarted{"mnuDemoGettingStarted"};
inline constexpr QLatin1String DemoReSending{"mnuDemoReSending"};
inline constexpr QLatin1String DemoViewHistory{"mnuDemoViewHistory"};
inline constexpr QLatin1String WebSite{"mnuWebSite"};
// Lookups match the string, letter case included, not the constant's name. The constant can be
// renamed freely, but the string must stay equal to the objectName in this command's CommandTable
// row.
inline constexpr QLatin1String Faq{"mnuKRNGFAQ"};
inline constexpr QLatin1String Support{"mnuKRNGSupport"};
inline constexpr QLatin1String CheckNewVersion{"mnuCheckNewVersion"};
inline constexpr QLatin1String About{"mnuAbout"};
inline constexpr QLatin1String ImportTable{"mnuImportTable"};
inline constexpr QLatin1String ExportCsv{"mnuExportCsv"};
inline constexpr QLatin1String PrintNotices{"mnuPrintNotices"};
} // namespace Cmd

// Toolbar buttons by key.
namespace Key {
// These strings are a separate set from the Cmd names: New is "NEW" here and "mnuNew" there, so
// the two can't stand in for each other.
inline constexpr QLatin1String New{"NEW"};
inline constexpr QLatin1String Open{"OPEN"};
inline constexpr QLatin1String Save{"SAVE"};
inline constexpr QLatin1String AddressBook{"PAB"};
inline constexpr QLatin1String Add{"ADD"};
inline constexpr QLatin1String Delete{"DEL"};
inline constexpr QLatin1String Edit{"EDIT"};
inline constexpr QLatin1String SetIndividual{"SETIND"};
inline constexpr QLatin1String SetGroup{"SETGRP"};
inline constexpr QLatin1String Clear{"CLR"};
inline constexpr QLatin1String CalculateView{"CALCVIEW"};
inline constexpr QLatin1String CalculateSend{"CALCSEND"};
} // namespace Key

// The toolbar's pictures, numbered as the files in data/icons.
enum class Picture : int {
    // Counting starts at 1, so Open is 2 and ReSend is 14. An entry inserted in the middle would
    // shift every later number away from its icon file; 0 stays free, the image CommandState gives
    // its menu entries.
    New = 1,
    Open,
    Save,
    AddressBook,
    Add,
    Delete,
    Edit,
    SetIndividual,
    SetGroup,
    Clear,
    CalculateView,
    CalculateSend,
    CancelReSend,
    ReSend,
};
