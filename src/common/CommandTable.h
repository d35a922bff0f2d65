#pragma once

#include "CommandId.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <span>

// The toolbar's pictures, numbered as the files in data/icons.
enum class Picture : int {
    None = 0,
    New,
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
inline constexpr int PictureCount = int(Picture::ReSend);

// The main window's menus.
enum class CommandMenu : int { File, OpenRecent, Edit, AddParticipants, Tools, Help, Demos };
inline constexpr int CommandMenuCount = int(CommandMenu::Demos) + 1;

// The main window's commands as data: one row per command, from which the window builds exactly one
// action, placed in its menu and, for some, on the toolbar. Rows are in menu order.
class CommandTable {
public:
    struct Command {
        CommandId id;
        const char* objectName; // kept for tests and tools that find the action by name
        const char* caption;    // with its accelerator; translated in the context "CommandTable"
        CommandMenu menu;
        bool separatorBefore = false;
        // The platform's standard key, with `keys[0]` where the platform has none; or `keys` alone.
        QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
        std::array<QKeyCombination, 3> keys{};
        // Place on the toolbar as group * 10 + position (0: not on the toolbar); groups are separated.
        int toolbarPlace = 0;
        const char* toolTip = nullptr; // the toolbar's wording, when it differs from the caption
        Picture picture = Picture::None;
        bool checkable = false;
    };
    struct Menu {
        CommandMenu id;
        const char* objectName;
        const char* caption;
        CommandMenu parent; // itself for a menu of the menu bar
        bool separatorBefore = false;
        // A menu without commands of its own (Open Recent) follows this command.
        CommandId after = CommandId::NewList;
    };

    static std::span<const Command> commands();
    static std::span<const Menu> menus();
    static const Command& command(CommandId id);

    static QString caption(const Command& command);
    static QString caption(const Menu& menu);
    // The toolbar's tooltip as it is shown ("&&" written for "&"); empty where the caption serves.
    static QString toolTip(const Command& command);
    // The keys of a command, the one shown in the menu first.
    static QList<QKeySequence> shortcuts(const Command& command);
};
