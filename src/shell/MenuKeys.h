#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The keys of the main window's menu items: the platform's standard keys where it has one for the
// command, plain function keys otherwise.
class MenuKeys {
public:
    // The keys of a menu item by its object name, the one shown in the menu first; none for most items.
    static QList<QKeySequence> forMenu(const QString& name);
};
