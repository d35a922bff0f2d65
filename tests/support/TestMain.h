#pragma once

#include <QTemporaryDir>
#include <QTest>

// Runs a test class with the program's data folder and settings in a fresh temporary folder, so no test
// ever reads or writes a real user's files. Widget tests run on the offscreen platform.
#define KRNG_TEST_MAIN(TestClass, AppClass)                                                                  \
    int main(int argc, char* argv[]) {                                                                       \
        QTemporaryDir sandbox;                                                                               \
        qputenv("KRINGLET_HOME", sandbox.filePath(QStringLiteral("home")).toUtf8());                         \
        qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("config")).toUtf8());                     \
        qputenv("XDG_DATA_HOME", sandbox.filePath(QStringLiteral("data")).toUtf8());                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        AppClass app(argc, argv);                                                                            \
        app.setOrganizationName(QStringLiteral("Brindlework"));                                              \
        app.setApplicationName(QStringLiteral("Kringlet"));                                                  \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
