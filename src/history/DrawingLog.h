#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Roster;
class UserPrompt;

// The HTML page that records a sent drawing: a table with one row per participant and whom each gives to.
// Its fixed words are in the language the program speaks; its structure is the same in every language.
class DrawingLog {
    Q_DECLARE_TR_FUNCTIONS(DrawingLog)

public:
    // The suffix of drawing logs.
    static constexpr QLatin1String Suffix{".htm"};
    // `notes`: lines shown under the title, one table row each (none for a plain drawing).
    DrawingLog(const Roster& roster, UserPrompt& prompt, const QStringList& notes = {});

    // Writes the page; the file is replaced only when the whole page was written.
    bool write(const QString& path);
    // Why the last write failed.
    QString errorString() const { return m_error; }
    // Writes as write() does and tells the user when it failed.
    bool writeDrawingLog(const QString& path);
    // The page's text, or an empty text when a receiver number does not name a row.
    static QString page(const Roster& roster, const QString& path, const QStringList& notes = {});

private:
    const Roster& m_roster;
    UserPrompt& m_prompt;
    QString m_error;
    QStringList m_notes;
};
