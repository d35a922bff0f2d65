#include "common/AppInfo.h"
#include "common/BusyCursor.h"
#include "shell/AppLanguage.h"
#include "shell/CommandLine.h"
#include "shell/MainWindow.h"
#include "shell/OverrideCursorHost.h"
#include "storage/ProgramFolder.h"

#include "roster/RosterGrid.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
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

void nameTheProgram() {
    QCoreApplication::setOrganizationName(AppInfo::organisation());
    QCoreApplication::setApplicationName(AppInfo::productTitle());
    QCoreApplication::setApplicationVersion(AppInfo::version());
}

// Help, the version and a wrong option are answered on the terminal, without a window or a display;
// returns the exit status then.
std::optional<int> answerOnTerminal(int argc, char* argv[]) {
    QCoreApplication terminal(argc, argv);
    nameTheProgram();
    QString out;
    QString err;
    const std::optional<int> status = CommandLine(QCoreApplication::arguments()).answer(out, err);
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    return status;
}
} // namespace

int main(int argc, char* argv[]) {
    // The SMTP password is held in memory during a send: no core dump may carry it to disk, and no
    // other process of the user may read this one's memory.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

    if (const std::optional<int> status = answerOnTerminal(argc, argv))
        return *status;
    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setWindowIcon(MainWindow::image(12));

    // The language comes first: every window and text built from here on speaks it.
    const QStringList arguments = QApplication::arguments().mid(1);
    AppLanguage language;
    language.install(AppLanguage::choose(arguments, qEnvironmentVariable("KRINGLET_LANG")),
                     ProgramFolder::path() + QStringLiteral("/translations"));

    OverrideCursorHost cursorHost;
    BusyCursor::setHost(&cursorHost);

    MainWindow window;
    QuitWhenPainted quitWhenPainted;
    if (qEnvironmentVariableIsSet("KRINGLET_QUIT_WHEN_IDLE"))
        window.grid()->viewport()->installEventFilter(&quitWhenPainted);
    window.show();
    // A list file named on the command line (as a file manager passes it) opens once the window is up.
    const QStringList files = CommandLine(QApplication::arguments()).files();
    if (!files.isEmpty()) {
        const QString path = files.constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    } else {
        QTimer::singleShot(0, &window, [&window] { window.offerToFinishCutOffRun(); });
    }
    const int result = QApplication::exec();
    BusyCursor::setHost(nullptr);
    return result;
}
