#include "shell/AppInfo.h"
#include "shell/CWaitCursor.h"
#include "shell/OverrideCursorHost.h"
#include "shell/frmMain.h"

#include <QApplication>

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
    const int result = QApplication::exec();
    CWaitCursor::setHost(nullptr);
    return result;
}
