#pragma once

// Every command of the main window, by a compiled name. The command table (CommandTable) says how each
// one looks and where it sits; the controller's updateCommandStates() says when it may be used.
enum class CommandId : int {
    NewList,
    OpenList,
    SaveList,   // writes to the list's own file without asking
    SaveListAs, // "Save List...": always asks for a file
    ExportCsv,
    Exit,
    Undo,
    Redo,
    AddFromAddressBook,
    AddManually,
    ImportTable,
    EditParticipant,
    DeleteParticipant,
    SetGroupExclusion,
    SetIndividualExclusion,
    ClearSelected,
    ClearExclusions,
    CalculateAndView,
    CalculateAndSend,
    PrintNotices,
    SendMessage,
    StopSending,
    ReSend, // "Re-Send Previous Drawing...", "Cancel Re-Send" in re-send mode
    ViewDrawingLog,
    Setup,
    DemoSetup,
    DemoGettingStarted,
    DemoReSending,
    DemoViewHistory,
    WebSite,
    Faq,
    Support,
    CheckForUpdate,
    About,
};

inline constexpr int CommandCount = int(CommandId::About) + 1;
