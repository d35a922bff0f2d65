#include "AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString option = QStringLiteral("--lang");
const QString optionWithValue = QStringLiteral("--lang=");

// The value of the last "--lang" among arguments, or an empty text.
QString requested(const QStringList& arguments) {
    QString language;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            language = arguments[++i];
        else if (arguments[i].startsWith(optionWithValue))
            language = arguments[i].mid(optionWithValue.size());
    }
    return language;
}
} // namespace

AppLanguage::AppLanguage() = default;

AppLanguage::~AppLanguage() {
    uninstall();
}

void AppLanguage::uninstall() {
    for (std::unique_ptr<QTranslator>* translator : {&m_qt, &m_program, &m_english}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

QLocale AppLanguage::choose(const QStringList& arguments, const QString& environment) {
    const QString language = requested(arguments);
    if (!language.isEmpty())
        return QLocale(language);
    if (!environment.trimmed().isEmpty())
        return QLocale(environment.trimmed());
    return QLocale::system();
}

QStringList AppLanguage::withoutLanguage(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            ++i;
        else if (!arguments[i].startsWith(optionWithValue))
            rest.append(arguments[i]);
    }
    return rest;
}

bool AppLanguage::install(const QLocale& locale, const QString& folder) {
    // A language installed again starts afresh, so the order below holds.
    uninstall();
    QLocale::setDefault(locale);
    // Installed first, so that a translation installed after it answers first.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral("kringlet_en"), folder)) {
        QCoreApplication::installTranslator(english.get());
        m_english = std::move(english);
    }
    // English is the program's own language; a translation further down the user's list of languages
    // must not replace it.
    if (locale.language() == QLocale::English)
        return false;
    auto program = std::make_unique<QTranslator>();
    const bool found = program->load(locale, QStringLiteral("kringlet"), QStringLiteral("_"), folder);
    if (found) {
        QCoreApplication::installTranslator(program.get());
        m_program = std::move(program);
        // Qt's own texts, from Qt's folder or, where Qt has none (a copy shipped with its own Qt), beside
        // ours.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt.get());
            m_qt = std::move(qt);
        }
    }
    return found;
}
