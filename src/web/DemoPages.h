#pragma once

#include "common/CommandId.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QUrl>

// The short user guides shipped in the program folder's "Demos" folder: one per Help > Demos item, the
// FAQ and the support page of the Help menu, and the list of mail providers' servers behind the settings.
class DemoPages {
public:
    struct Page {
        CommandId command;
        QString path; // below the program folder
    };
    // Every page the Help menu opens, with its command.
    static const QList<Page>& pages();
    // The page a command opens; empty for a command that opens none.
    static QString pathOf(CommandId command);
    // The mail providers' outgoing servers ("List of SMTP Servers" in the settings).
    static QString smtpServersPage();

    // The page a reader of locale's language reads: the same page in that language's folder
    // ("/Demos/de/faq.htm" for "/Demos/faq.htm") when the program folder has it, else the English page.
    static QString inLanguage(const QString& programFolder, const QString& pagePath, const QLocale& locale);

    // "file:" followed by the program folder and the page's path, exactly as they are: every character
    // of the folder's path stays part of the path (a space, "#" or "%" included).
    static QUrl address(const QString& programFolder, const QString& pagePath);
};
