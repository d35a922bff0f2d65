#include <QCoreApplication>

void runRosterBenchmarks();

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    runRosterBenchmarks();
    return 0;
}
