#include "common/AppInfo.h"
#include "common/CWaitCursor.h"
#include "shell/AppLanguage.h"
#include "shell/OverrideCursorHost.h"
#include "shell/frmMain.h"
#include "storage/ProgramFolder.h"

#include "roster/RosterGrid.h"
#include "shell/MainController.h"

#include <QApplication>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {
// Ends the program once the grid has been painted for the first time and nothing else is pending: how
// start-up time is measured from outside.
class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};
} // namespace

int main(int argc, char* argv[]) {
    // The SMTP password is held in memory during a send: no core dump may carry it to disk, and no
    // other process of the user may read this one's memory.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::organisation());
    QApplication::setApplicationName(AppInfo::productTitle());
    QApplication::setApplicationVersion(AppInfo::version());
    QApplication::setWindowIcon(frmMain::image(12));

    // The language comes first: every window and text built from here on speaks it.
    const QStringList arguments = QApplication::arguments().mid(1);
    AppLanguage language;
    language.install(AppLanguage::choose(arguments, qEnvironmentVariable("KRINGLET_LANG")),
                     ProgramFolder::path() + QStringLiteral("/translations"));

    OverrideCursorHost cursorHost;
    CWaitCursor::setHost(&cursorHost);

    frmMain window;
    QuitWhenPainted quitWhenPainted;
    if (qEnvironmentVariableIsSet("KRINGLET_QUIT_WHEN_IDLE"))
        window.grid()->viewport()->installEventFilter(&quitWhenPainted);
    window.show();
    // A list file named on the command line (as a file manager passes it) opens once the window is up.
    const QStringList files = AppLanguage::withoutLanguage(arguments);
    if (!files.isEmpty()) {
        const QString path = files.constFirst();
        QTimer::singleShot(0, &window,
                           [&window, path] { window.controller().lists().openWithDefaults(path); });
    }
    const int result = QApplication::exec();
    CWaitCursor::setHost(nullptr);
    return result;
}
