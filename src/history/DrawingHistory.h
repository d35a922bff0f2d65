#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class Roster;
class UserPrompt;

// Keeps every sent drawing in the "History" folder as a list file with results and an HTML log.
class DrawingHistory {
    Q_DECLARE_TR_FUNCTIONS(DrawingHistory)

public:
    DrawingHistory(Roster& roster, UserPrompt& prompt);

    // Writes the pair for the drawing in the roster. Both files share one timestamp, and a pair never
    // replaces an earlier one, not even one that another copy of the program writes in the same minute:
    // the list file's name is taken by creating it, and a taken name gets "-2", then "-3", and so on.
    // False, with errorString() saying why, when either file could not be written whole. `notes` are the
    // lines the log shows under its title, such as the rules the drawing followed.
    bool saveDrawingHistory(const QStringList& notes = {});
    QString errorString() const { return m_error; }
    // What the organiser is told when the pair could not be written: nothing goes out without it.
    QString failureText() const;
    // The paths written by the last save (without extension).
    QString lastBaseName() const { return m_lastBase; }
    // The folder the pair goes to.
    static QString folder();
    // The name of the list the roster holds (empty for one never saved; none when not known), kept in
    // the label beside each pair so the history can show whose drawing it is.
    void setListName(const std::optional<QString>& name) { m_listName = name; }
    std::optional<QString> listName() const { return m_listName; }

    // The first free "yyyymmdd-hhnn[-k]" name in `folder` for the given time, claimed by creating its
    // list file; empty when no file could be created there (`error` says why).
    static QString claimBaseName(const QString& folder, const QDateTime& when, QString* error = nullptr);

private:
    Roster& m_roster;
    UserPrompt& m_prompt;
    QString m_lastBase;
    QString m_error;
    std::optional<QString> m_listName = QString();
};
