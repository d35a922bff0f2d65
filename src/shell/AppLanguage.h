#pragma once

#include <QLocale>
#include <QStringList>

#include <memory>

class QTranslator;

// The language the program speaks in a session. It follows the system's locale unless "--lang <code>" on the
// command line or $KRINGLET_LANG names another. Only what the program shows changes: list files, the history
// and every other stored file are the same in every language.
class AppLanguage {
public:
    AppLanguage();
    ~AppLanguage();
    AppLanguage(const AppLanguage&) = delete;
    AppLanguage& operator=(const AppLanguage&) = delete;

    // The language asked for by the command line's arguments (without the program's name), else by
    // environment (the value of $KRINGLET_LANG), else the system's.
    static QLocale choose(const QStringList& arguments, const QString& environment);
    // The arguments with "--lang <code>" and "--lang=<code>" taken out: what is left names files.
    static QStringList withoutLanguage(const QStringList& arguments);

    // Makes the application speak locale's language: the program's own texts from kringlet_<lang>.qm in
    // folder, Qt's texts (standard buttons, file dialogs) from Qt's qtbase_<lang>.qm, dates and numbers in
    // the locale's form. English, and a language without a translation, keep the program's own texts, and
    // then Qt's texts stay English too, so that no window mixes two languages. Under every language the
    // English forms of texts with a count ("1 Mail Message Sent", "3 Mail Messages Sent") come from
    // kringlet_en.qm. Returns whether the program's translation was found.
    bool install(const QLocale& locale, const QString& folder);

private:
    void uninstall();
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
