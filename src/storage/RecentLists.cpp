/*
 * Keeps the remembered files as one text list in the settings store; each change reads the cleaned
 * list, edits it and writes it back whole.
 */
#include "RecentLists.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QFileInfo>

// Empty entries and repeats go before the cut, so they take up none of the eight places.
QStringList RecentLists::files() {
    QStringList files = SettingsStore::fetchTextList(SettingKey::RecentLists);
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, MaxEntries);
}

void RecentLists::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    // Removing first lets a known file move up instead of appearing twice.
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, MaxEntries));
}

void RecentLists::remove(const QString& path) {
    QStringList list = files();
    // Tries the absolute form and the path as given; adding the counts makes both removals run,
    // where || could skip the second.
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) + list.removeAll(path) > 0)
        store(list);
}

void RecentLists::store(const QStringList& files) {
    SettingsStore::setValue(SettingKey::RecentLists, files);
}
