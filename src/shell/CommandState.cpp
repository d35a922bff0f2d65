/*
 * Keeps the enabled state, text and image of the menus and buttons, and signals when one of them
 * changes. The constructor fills the tables from MenuLayout, and the setters only alter entries
 * found there, never adding any. Each setter signals with the name or key alone, for a value that
 * really differs.
 */
#include "CommandState.h"

#include "MenuLayout.h"

CommandState::CommandState(QObject* parent) : QObject(parent) {
    for (const MenuLayout::MenuEntry& menu : MenuLayout::menus())
        m_menus.insert(menu.name, Entry{true, menu.caption, 0});
    for (const MenuLayout::ButtonEntry& button : MenuLayout::buttons()) {
        if (button.key.isEmpty())
            continue;
        m_buttons.insert(button.key, Entry{true, button.tooltip, button.image});
        m_buttonOfMenu.insert(button.menu, button.key);
    }
}

void CommandState::setMenuEnabled(const QString& name, bool enabled) {
    auto it = m_menus.find(name);
    // An unknown name is ignored, and an unchanged value ends here too, so setting the same state
    // repeatedly causes no signals.
    if (it == m_menus.end() || it->enabled == enabled)
        return;
    // Stored before the signal, so a directly connected slot that reads the state back gets the
    // new value.
    it->enabled = enabled;
    Q_EMIT menuChanged(name);
}

void CommandState::setMenuCaption(const QString& name, const QString& caption) {
    auto it = m_menus.find(name);
    if (it == m_menus.end() || it->text == caption)
        return;
    it->text = caption;
    Q_EMIT menuChanged(name);
}

void CommandState::setButtonEnabled(const QString& key, bool enabled) {
    auto it = m_buttons.find(key);
    if (it == m_buttons.end() || it->enabled == enabled)
        return;
    it->enabled = enabled;
    Q_EMIT buttonChanged(key);
}

void CommandState::setButtonTooltip(const QString& key, const QString& tooltip) {
    auto it = m_buttons.find(key);
    if (it == m_buttons.end() || it->text == tooltip)
        return;
    it->text = tooltip;
    Q_EMIT buttonChanged(key);
}

void CommandState::setButtonImage(const QString& key, int image) {
    auto it = m_buttons.find(key);
    if (it == m_buttons.end() || it->image == image)
        return;
    it->image = image;
    Q_EMIT buttonChanged(key);
}

void CommandState::setGridToolTip(const QString& tooltip) {
    if (tooltip == m_gridToolTip)
        return;
    m_gridToolTip = tooltip;
    Q_EMIT gridToolTipChanged(tooltip);
}

void CommandState::setCommandEnabled(const QString& menuName, bool enabled) {
    setMenuEnabled(menuName, enabled);
    // A menu without a button changes alone. The button is compared with its own state, so it
    // follows even when the menu already had this one.
    const auto key = m_buttonOfMenu.constFind(menuName);
    if (key != m_buttonOfMenu.constEnd())
        setButtonEnabled(*key, enabled);
}
