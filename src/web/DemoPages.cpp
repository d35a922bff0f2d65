#include "DemoPages.h"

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

QString DemoPages::smtpServersPage() {
    return QStringLiteral("/Demos/smtp-servers.htm");
}

QUrl DemoPages::address(const QString& programFolder, const QString& pagePath) {
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(programFolder + pagePath, QUrl::DecodedMode);
    return url;
}
