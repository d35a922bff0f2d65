#include "DemoShots.h"
#include "common/AppInfo.h"
#include "shell/AppLanguage.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// krng_demoshots DEMOS [LANGUAGE]: writes the pictures of the English user guides into DEMOS/images, or,
// with a language (a code such as "de"), those of that language's guides into DEMOS/LANGUAGE/images, drawn
// from the windows in that language. DEMOS is the program folder's "Demos" folder, beside "translations".
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Sandbox sandbox;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::organisation());
    QApplication::setApplicationName(AppInfo::productTitle());
    if (argc != 2 && argc != 3) {
        std::fputs("usage: krng_demoshots DEMOS [LANGUAGE]\n", stderr);
        return 2;
    }
    const QDir demos(QString::fromLocal8Bit(argv[1]));
    const QString programFolder = QDir::cleanPath(demos.absoluteFilePath(QStringLiteral("..")));
    QString output = demos.path();
    QString language;
    AppLanguage speaking;
    if (argc == 3) {
        language = QString::fromLocal8Bit(argv[2]);
        // The same translation the program loads when it is started with "--lang LANGUAGE".
        if (!speaking.install(QLocale(language), programFolder + QStringLiteral("/translations"))) {
            std::fprintf(stderr, "krng_demoshots: no translation for \"%s\" in %s/translations\n",
                         qPrintable(language), qPrintable(programFolder));
            return 1;
        }
        output = demos.filePath(language);
    }
    DemoShots shots(output, programFolder, language);
    return shots.run() ? 0 : 1;
}
