/*
 * Runs the benchmark groups one after another in a fixed order, choosing them by the names on the
 * command line. No names means all groups. Some groups are tested for here, while others are
 * handed the names and choose among their own cases.
 */
#include "support/Sandbox.h"

#include <QApplication>
#include <QStringList>

void runRosterBenchmarks();
void runDrawingBenchmarks(const QStringList& only);
void runUniformityBenchmarks();
void runListFileBenchmarks();
void runSmtpBenchmarks();
void runWindowBenchmarks(const QStringList& only);
void runWindowSendBenchmark(const QStringList& only);
void runTableImportBenchmarks();
void runNoticeBenchmarks();
void runAddressBookBenchmarks();

int main(int argc, char* argv[]) {
    // The window cases draw on the offscreen platform and keep the program's files in a temporary folder;
    // the notices are laid out with the system's fonts.
    Sandbox sandbox;
    // Built after the sandbox and so destroyed before it.
    QApplication app(argc, argv);
    // Qt has already taken out the options it handles itself, such as -platform, and mid(1) drops
    // the program's name.
    const QStringList only = app.arguments().mid(1);
    if (only.isEmpty() || only.contains(QStringLiteral("roster")))
        runRosterBenchmarks();
    runDrawingBenchmarks(only);
    if (only.isEmpty() || only.contains(QStringLiteral("listfile")))
        runListFileBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("import")))
        runTableImportBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("notices")))
        runNoticeBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("addressbook")))
        runAddressBookBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("smtp")))
        runSmtpBenchmarks();
    runWindowBenchmarks(only);
    runWindowSendBenchmark(only);
    if (only.isEmpty() || only.contains(QStringLiteral("uniformity")))
        runUniformityBenchmarks();
    return 0;
}
