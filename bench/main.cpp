#include <QGuiApplication>
#include <QStringList>

void runRosterBenchmarks();
void runDrawingBenchmarks(const QStringList& only);
void runUniformityBenchmarks();
void runListFileBenchmarks();
void runSmtpBenchmarks();
void runTableImportBenchmarks();
void runNoticeBenchmarks();

int main(int argc, char* argv[]) {
    // The notices are laid out with the system's fonts, which need a (windowless) graphical application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    if (only.isEmpty() || only.contains(QStringLiteral("smtp")))
        runSmtpBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("uniformity")))
        runUniformityBenchmarks();
    return 0;
}
