#pragma once

#include <QStringList>

// The list files opened or saved lately, most recent first, kept in the settings store between sessions.
class RecentLists {
public:
    static constexpr int MaxEntries = 8;

    // The remembered files, most recent first.
    static QStringList files();
    // Puts a file first, dropping an older mention of it and whatever falls beyond the last place.
    static void add(const QString& path);
    static void remove(const QString& path);

private:
    static void store(const QStringList& files);
};
