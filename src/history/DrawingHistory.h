#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class MainController;

// Keeps every sent drawing in the "History" folder as a list file with results and an HTML log.
class DrawingHistory {
public:
    explicit DrawingHistory(MainController& main);

    // Writes the pair for the drawing in the roster. Both files share one timestamp, and a pair never
    // replaces an earlier one: a second drawing within the same minute gets "-2", then "-3", and so on.
    void SaveDrawingHistory();
    // The paths written by the last save (without extension), for the caller and for tests.
    QString lastBaseName() const { return m_lastBase; }
    // Lines the next log shows under its title, such as the rules the drawing followed.
    void setDrawingNotes(const QStringList& notes) { m_notes = notes; }

    // The first free "yyyymmdd-hhnn[-k]" name in `folder` for the given time.
    static QString freeBaseName(const QString& folder, const QDateTime& when);

private:
    MainController& m_main;
    QString m_lastBase;
    QStringList m_notes;
};
