#pragma once

#include "Sandbox.h"

#include <QTest>
#include <QTranslator>

// Runs a test class with the program's data folder and settings in a fresh temporary folder, so no test
// ever reads or writes a real user's files. Widget tests run on the offscreen platform. English comes with
// its plural forms, as in the program.
#define KRNG_TEST_MAIN(TestClass, AppClass)                                                                  \
    int main(int argc, char* argv[]) {                                                                       \
        Sandbox sandbox;                                                                                     \
        AppClass app(argc, argv);                                                                            \
        app.setOrganizationName(QStringLiteral("Brindlework"));                                              \
        app.setApplicationName(QStringLiteral("Kringlet"));                                                  \
        QTranslator english;                                                                                 \
        if (english.load(QStringLiteral("kringlet_en"), QStringLiteral(KRNG_TRANSLATIONS_DIR)))              \
            app.installTranslator(&english);                                                                 \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
