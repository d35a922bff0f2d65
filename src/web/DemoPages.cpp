/*
 * Maps help commands to page paths, picks a translated page where one exists, and turns the path
 * into a file address. The usual order is pathOf(), inLanguage(), then address().
 */
#include "DemoPages.h"

#include <QFileInfo>

const QList<DemoPages::Page>& DemoPages::pages() {
    static const QList<Page> table = {
        {CommandId::DemoSetup, QStringLiteral("/Demos/email-setup.htm")},
        {CommandId::DemoGettingStarted, QStringLiteral("/Demos/the-basics.htm")},
        {CommandId::DemoReSending, QStringLiteral("/Demos/resend-prev-drawing.htm")},
        {CommandId::DemoViewHistory, QStringLiteral("/Demos/view-history-log.htm")},
        {CommandId::Faq, QStringLiteral("/Demos/faq.htm")},
        {CommandId::Support, QStringLiteral("/Demos/support.htm")},
    };
    return table;
}

QString DemoPages::pathOf(CommandId command) {
    for (const Page& page : pages())
        if (page.command == command)
            return page.path;
    return {};
}

// No command stands for this page in the table, so pathOf() never returns it.
QString DemoPages::smtpServersPage() {
    return QStringLiteral("/Demos/smtp-servers.htm");
}

QString DemoPages::inLanguage(const QString& programFolder, const QString& pagePath, const QLocale& locale) {
    // English is the pages' own language, kept directly in Demos.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return pagePath;
    // For "/Demos/faq.htm" name is 7, so "/Demos/", "de", "/" and "faq.htm" are joined. Only the
    // language counts, not the country.
    const qsizetype name = pagePath.lastIndexOf(u'/') + 1;
    const QString translated =
        pagePath.left(name) + QLocale::languageToCode(locale.language()) + u'/' + pagePath.mid(name);
    return QFileInfo(programFolder + translated).isFile() ? translated : pagePath;
}

QUrl DemoPages::address(const QString& programFolder, const QString& pagePath) {
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    // DecodedMode takes the text literally; otherwise a folder named "a%20b" would turn into "a
    // b".
    url.setPath(programFolder + pagePath, QUrl::DecodedMode);
    return url;
}
