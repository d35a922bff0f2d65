/*
 * Parses the arguments once, in the constructor, and keeps the outcome. answer() later turns it
 * into text and an exit status; it neither prints nor ends the program itself. A failed parse
 * leaves the help text and files empty, so answer() looks at the error first, then at help, then
 * at version.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

CommandLine::CommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Kringlet organises a Secret Santa drawing and mails each giver "
                                        "whom to give to."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The value is not read here; declaring it keeps "--lang de" from failing as unknown and "de"
    // from counting as a file.
    parser.addOption(QCommandLineOption(QStringLiteral("lang"),
                                        tr("Speak the language <code> (for example de or fr) instead of "
                                           "the system's."),
                                        tr("code")));
    parser.addPositionalArgument(tr("file"), tr("A participant list (.krg) to open."), tr("[file]"));
    // parse(), unlike process(), returns false on a wrong option instead of ending the program.
    m_parsed = parser.parse(arguments);
    if (!m_parsed) {
        m_error = parser.errorText();
        return;
    }
    // Qt adds "--help-all" beside "--help" for its own options too; it is answered with the same help.
    m_help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    m_version = parser.isSet(version);
    m_helpText = parser.helpText();
    m_files = parser.positionalArguments();
}

std::optional<int> CommandLine::answer(QString& out, QString& err) const {
    if (!m_parsed) {
        err = tr("kringlet: %1\nTry \"kringlet --help\" for the options.\n").arg(m_error);
        return UsageError;
    }
    if (m_help) {
        out = m_helpText;
        return 0;
    }
    if (m_version) {
        out = QCoreApplication::applicationName() + QLatin1Char(' ') +
              QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return 0;
    }
    return std::nullopt;
}
