#include <QCoreApplication>
#include <QStringList>

void runRosterBenchmarks();
void runDrawingBenchmarks(const QStringList& only);
void runUniformityBenchmarks();
void runListFileBenchmarks();
void runSmtpBenchmarks();

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList only = app.arguments().mid(1);
    if (only.isEmpty() || only.contains(QStringLiteral("roster")))
        runRosterBenchmarks();
    runDrawingBenchmarks(only);
    if (only.isEmpty() || only.contains(QStringLiteral("listfile")))
        runListFileBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("smtp")))
        runSmtpBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("uniformity")))
        runUniformityBenchmarks();
    return 0;
}
