#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The enabled state, caption or tooltip, and picture of every menu item and toolbar button. The command
// logic writes here; the window shows it. Menu items are named by object name, buttons by key.
class CommandState : public QObject {
    Q_OBJECT
public:
    struct Entry {
        bool enabled = true;
        QString text; // caption of a menu item, tooltip of a button
        int image = 0;
    };

    explicit CommandState(QObject* parent = nullptr);

    bool menuEnabled(const QString& name) const { return m_menus.value(name).enabled; }
    QString menuCaption(const QString& name) const { return m_menus.value(name).text; }
    bool buttonEnabled(const QString& key) const { return m_buttons.value(key).enabled; }
    QString buttonTooltip(const QString& key) const { return m_buttons.value(key).text; }
    int buttonImage(const QString& key) const { return m_buttons.value(key).image; }
    QString gridToolTip() const { return m_gridToolTip; }

    void setMenuEnabled(const QString& name, bool enabled);
    void setMenuCaption(const QString& name, const QString& caption);
    void setButtonEnabled(const QString& key, bool enabled);
    void setButtonTooltip(const QString& key, const QString& tooltip);
    void setButtonImage(const QString& key, int image);
    void setGridToolTip(const QString& tooltip);
    // A menu item and the toolbar button that goes with it, if any.
    void setCommandEnabled(const QString& menuName, bool enabled);

Q_SIGNALS:
    void menuChanged(const QString& name);
    void buttonChanged(const QString& key);
    void gridToolTipChanged(const QString& tooltip);

private:
    QHash<QString, Entry> m_menus;
    QHash<QString, Entry> m_buttons;
    QHash<QString, QString> m_buttonOfMenu;
    QString m_gridToolTip;
};
