#include "DemoPages.h"

const QList<DemoPages::Page>& DemoPages::pages() {
    static const QList<Page> table = {
        {QStringLiteral("mnuDemoSetup"), QStringLiteral("/Demos/email-setup.htm")},
        {QStringLiteral("mnuDemoGettingStarted"), QStringLiteral("/Demos/the-basics.htm")},
        {QStringLiteral("mnuDemoReSending"), QStringLiteral("/Demos/resend-prev-drawing.htm")},
        {QStringLiteral("mnuDemoViewHistory"), QStringLiteral("/Demos/view-history-log.htm")},
        {QStringLiteral("mnuKRNGFAQ"), QStringLiteral("/Demos/faq.htm")},
        {QStringLiteral("mnuKRNGSupport"), QStringLiteral("/Demos/support.htm")},
    };
    return table;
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
