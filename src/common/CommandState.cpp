/*
 * Keeps the current look of menu items and toolbar buttons, filled once from MenuLayout and then
 * altered through setters. The setters for entries go through change(), so a signal goes out only
 * when a known entry really gets a new value. The value is stored first, so a slot that reads it
 * back sees the new one.
 */
#include "CommandState.h"

#include "MenuLayout.h"

namespace {
// Sets one field of a known entry; true when the entry exists and its value changed.
template <typename T>
bool change(QHash<QString, CommandState::Entry>& entries, const QString& name, T CommandState::Entry::*field,
            const T& value) {
    const auto it = entries.find(name);
    // An unknown name is left out rather than inserted, so the set of entries stays as the
    // constructor built it.
    if (it == entries.end() || (*it).*field == value)
        return false;
    (*it).*field = value;
    return true;
}
} // namespace

CommandState::CommandState(QObject* parent) : QObject(parent) {
    for (const MenuLayout::MenuEntry& menu : MenuLayout::menus())
        m_menus.insert(menu.name, Entry{true, menu.caption, 0});
    for (const MenuLayout::ButtonEntry& button : MenuLayout::buttons()) {
        if (button.key.isEmpty())
            continue;
        m_buttons.insert(button.key, Entry{true, button.tooltip, button.image});
        // The hash holds one key per menu name; if two buttons named the same menu item, the later
        // would replace the earlier here.
        m_buttonOfMenu.insert(button.menu, button.key);
    }
}

void CommandState::setMenuEnabled(const QString& name, bool enabled) {
    if (change(m_menus, name, &Entry::enabled, enabled))
        Q_EMIT menuChanged(name);
}

void CommandState::setMenuCaption(const QString& name, const QString& caption) {
    if (change(m_menus, name, &Entry::text, caption))
        Q_EMIT menuChanged(name);
}

void CommandState::setButtonEnabled(const QString& key, bool enabled) {
    if (change(m_buttons, key, &Entry::enabled, enabled))
        Q_EMIT buttonChanged(key);
}

void CommandState::setButtonTooltip(const QString& key, const QString& tooltip) {
    if (change(m_buttons, key, &Entry::text, tooltip))
        Q_EMIT buttonChanged(key);
}

void CommandState::setButtonImage(const QString& key, int image) {
    if (change(m_buttons, key, &Entry::image, image))
        Q_EMIT buttonChanged(key);
}

void CommandState::setGridToolTip(const QString& tooltip) {
    if (tooltip == m_gridToolTip)
        return;
    m_gridToolTip = tooltip;
    Q_EMIT gridToolTipChanged(tooltip);
}

void CommandState::setCommandEnabled(const QString& menuName, bool enabled) {
    // Menu item and button are compared separately, so either signal can go out without the other.
    setMenuEnabled(menuName, enabled);
    const auto key = m_buttonOfMenu.constFind(menuName);
    if (key != m_buttonOfMenu.constEnd())
        setButtonEnabled(*key, enabled);
}
