#include "DemoShots.h"
#include "common/AppInfo.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <cstdio>

// krng_demoshots FOLDER: writes the pictures of the user guides into FOLDER/images.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Sandbox sandbox;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::organisation());
    QApplication::setApplicationName(AppInfo::productTitle());
    if (argc != 2) {
        std::fputs("usage: krng_demoshots FOLDER\n", stderr);
        return 2;
    }
    DemoShots shots(QString::fromLocal8Bit(argv[1]));
    return shots.run() ? 0 : 1;
}
