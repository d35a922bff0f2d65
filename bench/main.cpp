#include <QCoreApplication>
#include <QStringList>

void runRosterBenchmarks();
void runDrawingBenchmarks();

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList only = app.arguments().mid(1);
    if (only.isEmpty() || only.contains(QStringLiteral("roster")))
        runRosterBenchmarks();
    if (only.isEmpty() || only.contains(QStringLiteral("drawing")))
        runDrawingBenchmarks();
    return 0;
}
