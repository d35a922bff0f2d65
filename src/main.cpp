#include "common/AppInfo.h"
#include "common/CWaitCursor.h"
#include "shell/OverrideCursorHost.h"
#include "shell/frmMain.h"

#include "shell/MainController.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::organisation());
    QApplication::setApplicationName(AppInfo::productTitle());
    QApplication::setApplicationVersion(AppInfo::version());
    QApplication::setWindowIcon(frmMain::image(12));

    OverrideCursorHost cursorHost;
    CWaitCursor::setHost(&cursorHost);

    frmMain window;
    window.show();
    // A list file named on the command line (as a file manager passes it) opens once the window is up.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty()) {
        const QString path = arguments.constFirst();
        QTimer::singleShot(0, &window,
                           [&window, path] { window.controller().lists().openWithDefaults(path); });
    }
    const int result = QApplication::exec();
    CWaitCursor::setHost(nullptr);
    return result;
}
