#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The main window's menus and toolbar as data: the window builds itself from these tables, and the
// command logic refers to entries by the same names and keys.
class MenuLayout {
    Q_DECLARE_TR_FUNCTIONS(MenuLayout)

public:
    struct MenuEntry {
        QString name;    // object name, e.g. "mnuNew"; "-" entries are separators with their own name
        QString caption; // "-" for a separator
        QString parent;  // empty for a top-level menu
    };
    struct ButtonEntry {
        QString key; // empty for a separator
        QString tooltip;
        int image = 0; // 1-based picture number
        QString menu;  // the menu item switched together with the button, if any
    };

    static const QList<MenuEntry>& menus();
    static const QList<ButtonEntry>& buttons();
    // The menu items whose state the program switches, in the order they are switched.
    static const QList<QString>& switchableMenus();
    // The menu item a toolbar key runs (outside the re-send special case).
    static QString menuForKey(const QString& key);
    static constexpr int ImageCount = 14;
};
