#include "support/OpenedUrls.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "web/URLLink.h"
#include "web/WebAddresses.h"
#include "web/frmAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void webItemsOpenTheProductPages() {
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
        WindowFixture f;
        for (const char* item : {"mnuWebSite", "mnuKRNGFAQ", "mnuKRNGSupport"})
            f.window.menuAction(QLatin1String(item))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl(WebAddresses::product()), QUrl(WebAddresses::faq()),
                                           QUrl(WebAddresses::support())}));
    }

    void aboutBoxAndLicence() {
        WindowFixture f;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            QVERIFY(about);
            shown = true;
            QCOMPARE(about->windowTitle(), QStringLiteral("About Kringlet"));
            QCOMPARE(about->lblTitle->text(), QStringLiteral("Kringlet"));
            QCOMPARE(about->lblVersion->text(), QStringLiteral("3.1.12"));
            QCOMPARE(about->URLLink1->Text(), WebAddresses::maker());
            QCOMPARE(about->URLLink1->URL(), WebAddresses::product());
            QVERIFY(about->lblDisclaimer->text().contains(QStringLiteral("GNU General Public License")));
            QTimer::singleShot(0, [] {
                auto* license = qobject_cast<frmLicense*>(QApplication::activeModalWidget());
                QVERIFY(license);
                QCOMPARE(license->windowTitle(), QStringLiteral("Kringlet User License"));
                QVERIFY(license->findChild<QPlainTextEdit*>(QStringLiteral("txtLicense"))
                            ->toPlainText()
                            .contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
                license->accept();
            });
            about->cmdLicense->click();
            about->cmdOK->click();
        });
        f.window.menuAction("mnuAbout")->trigger();
        QVERIFY(shown);
    }
};

KRNG_TEST_MAIN(TestHelp, QApplication)
#include "tst_help.moc"
