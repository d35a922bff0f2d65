#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// What the program's command line asks for: "--help", "--version", "--lang <code>" and list files to open.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Exit status for a command line the program does not understand.
    static constexpr int UsageError = 2;

    // Reads the arguments (the program's name first).
    explicit CommandLine(const QStringList& arguments);

    // When the command line is answered on the terminal alone (help, version, a wrong option), the
    // program's exit status, with what to print in out and err; otherwise nothing, and the window starts.
    std::optional<int> answer(QString& out, QString& err) const;
    // The list files named, in order.
    QStringList files() const { return m_files; }

private:
    bool m_parsed = false;
    bool m_help = false;
    bool m_version = false;
    QString m_error;
    QString m_helpText;
    QStringList m_files;
};
