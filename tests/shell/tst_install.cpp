/*
 * Installs the build once into a temporary prefix and then examines the result from outside,
 * through files on disk and through the exit codes and output of child processes. initTestCase
 * fills m_prefix, and the tests of the installed files read it, so that step has to succeed first.
 * Tests that need an external validator look it up beforehand and are skipped when it is absent.
 * The package test makes its own .deb in a separate directory, and the last test starts the
 * installed binary with a probe plugin that reports back through a JSON file.
 */
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a child process left behind. An exitCode of -1 stands for a run without a normal exit, so a
// comparison with 0 rejects timeouts and crashes along with ordinary failures.
struct Run {
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends or timeoutMs has passed, and turns each outcome into a Run instead
// of failing the test itself. A program that cannot be started also takes the branch for a failed
// wait: it comes back as -1 with the "timed out" prefix and no output after it. An empty
// environment leaves the child with that of the test process.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {},
        int timeoutMs = 120000) {
    QProcess process;
    // Findings may arrive on either stream; merged, they can be searched in one text and shown
    // whole when a check fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // kill() does not wait for the end. The second wait collects the child, so that its last
        // output can be read and the QProcess is not destroyed while it still runs.
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out: ") + QString::fromLocal8Bit(process.readAll())};
    }
    // exitCode() means something only after a normal exit, so a crash is mapped to -1 and cannot
    // pass for success.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAll())};
}

// The path of a validator, or an empty text when it is not installed.
QString tool(const char* name) {
    // The search goes through PATH, so which tests are skipped depends on the environment the
    // tests are started in.
    return QStandardPaths::findExecutable(QLatin1String(name));
}
} // namespace

// Installs the built program into a temporary prefix, as a package would, and checks what lands there.
class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Set in initTestCase and only read afterwards. It lies inside m_root, so the whole
    // installation is removed together with that directory.
    QString m_prefix;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        // The space in the directory name is part of the test: an install step or tool that splits
        // its path at blanks would miss the files.
        m_prefix = m_root.filePath(QStringLiteral("usr local"));
        // cmake --install copies what is already built and does not build, so KRNG_BUILD_DIR must
        // hold a finished build.
        const Run install =
            run(QStringLiteral(KRNG_CMAKE), {QStringLiteral("--install"), QStringLiteral(KRNG_BUILD_DIR),
                                             QStringLiteral("--prefix"), m_prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    // Each path is relative to the prefix and doubles as the row's name, so the report names the
    // missing file. The demo rows are samples, while the six .qm rows match the languages whose
    // sources TestLanguage checks; a new language needs a row in both places.
    void filesLandInTheStandardPlaces_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"bin/kringlet",
                                 "share/applications/kringlet.desktop",
                                 "share/mime/packages/kringlet-mime.xml",
                                 "share/icons/hicolor/scalable/apps/kringlet.svg",
                                 "share/metainfo/com.brindlework.kringlet.metainfo.xml",
                                 "share/man/man1/kringlet.1.gz",
                                 "share/doc/kringlet/copyright",
                                 "share/doc/kringlet/changelog.gz",
                                 "share/kringlet/Demos/the-basics.htm",
                                 "share/kringlet/Demos/email-setup.htm",
                                 "share/kringlet/Demos/de/the-basics.htm",
                                 "share/kringlet/Demos/de/images/main-empty.png",
                                 "share/kringlet/Demos/fr/email-setup.htm",
                                 "share/kringlet/Demos/fr/images/settings-smtp.png",
                                 "share/kringlet/translations/kringlet_de.qm",
                                 "share/kringlet/translations/kringlet_fr.qm",
                                 "share/kringlet/translations/kringlet_es.qm",
                                 "share/kringlet/translations/kringlet_nl.qm",
                                 "share/kringlet/translations/kringlet_it.qm",
                                 "share/kringlet/translations/kringlet_en.qm"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void filesLandInTheStandardPlaces() {
        QFETCH(QString, path);
        const QFileInfo file(m_prefix + u'/' + path);
        // An empty file counts as missing, since a generating step that failed half-way can leave
        // a zero-length file that isFile() alone would accept.
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(file.isExecutable());
    }

    void desktopFileIsValid() {
        const QString validator = tool("desktop-file-validate");
        // QSKIP returns from the test function, so the empty program name never reaches run, and
        // the report shows a skip instead of a pass.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        const Run check = run(validator, {m_prefix + QStringLiteral("/share/applications/kringlet.desktop")});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // The text is searched as well, so a run that mentions an error and still exits with 0
        // fails too.
        QVERIFY2(!check.output.contains(QLatin1String("error")), qPrintable(check.output));
    }

    void metainfoIsValid() {
        const QString validator = tool("appstreamcli");
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        const QString file =
            m_prefix + QStringLiteral("/share/metainfo/com.brindlework.kringlet.metainfo.xml");
        // With --no-net the validator leaves the links in the file alone, so the result does not
        // hang on a network connection.
        const Run check = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                          QStringLiteral("--pedantic"), file});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        QFile metainfo(file);
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QByteArray text = metainfo.readAll();
        // The compiler joins the three literals: with a KRNG_VERSION of "1.2" the text looked for
        // is <release version="1.2". Raising the version without adding a release entry therefore
        // fails here.
        QVERIFY(text.contains("<release version=\"" KRNG_VERSION "\""));
        QVERIFY(text.contains("<content_rating"));
        QVERIFY(text.contains("<screenshot"));
    }

    // The MIME type is well-formed XML that the system's MIME database takes in, and it claims *.krg.
    void mimeTypeIsValid() {
        const QString xmllint = tool("xmllint");
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed (Debian package libxml2-utils)");
        const QString mime = m_prefix + QStringLiteral("/share/mime");
        const Run check =
            run(xmllint, {QStringLiteral("--noout"), mime + QStringLiteral("/packages/kringlet-mime.xml")});
        // With --noout a well-formed file yields no output at all, so even a warning with exit
        // code 0 is a failure.
        QVERIFY2(check.exitCode == 0 && check.output.isEmpty(), qPrintable(check.output));
        const QString update = tool("update-mime-database");
        if (update.isEmpty())
            QSKIP("update-mime-database is not installed (Debian package shared-mime-info)");
        // This reads the packages folder and writes the generated database files beside it. The
        // globs2 file opened below is one of them, so this run has to come first.
        const Run database = run(update, {mime});
        QVERIFY2(database.exitCode == 0 && !database.output.contains(QLatin1String("Error")),
                 qPrintable(database.output));
        QFile globs(mime + QStringLiteral("/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        // A line of globs2 reads weight:type:pattern. The search begins at the colon after the
        // weight and so accepts any weight, as in 50:application/x-kringlet-list:*.krg.
        QVERIFY(globs.readAll().contains(":application/x-kringlet-list:*.krg"));
    }

    // The manual page is compressed as Debian wants it (gzip -9n: no file name or time inside) and lists
    // every option the program's own help names.
    void manualPageListsEveryOption() {
        const QString page = m_prefix + QStringLiteral("/share/man/man1/kringlet.1.gz");
        QFile compressed(page);
        QVERIFY(compressed.open(QIODevice::ReadOnly));
        // The fixed part of a gzip header is ten bytes: two magic bytes, the method (8 is
        // deflate), the flags, four bytes of time, the extra flags and the system.
        const QByteArray header = compressed.read(10);
        QVERIFY(header.startsWith("\x1f\x8b\x08"));
        QCOMPARE(int(header[3]) & 0x08, 0);           // no original file name
        QCOMPARE(header.mid(4, 4), QByteArray(4, 0)); // no time stamp
        QCOMPARE(int(header[8]), 2);                  // the best compression
        // -dc writes the page to standard output and leaves the installed file as it is.
        const Run text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
        QCOMPARE(text.exitCode, 0);
        QFile source(QStringLiteral(KRNG_SOURCE_DIR "/data/man/kringlet.1"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(text.output, QString::fromUtf8(source.readAll()));

        // run replaces the whole environment when it is given one, so the system's is copied first
        // and then changed. The offscreen platform lets the program start without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Run help =
            run(m_prefix + QStringLiteral("/bin/kringlet"), {QStringLiteral("--help")}, environment);
        QVERIFY2(help.exitCode == 0, qPrintable(help.output));
        // One or two hyphens, a lower-case letter, then more letters or hyphens. The look-behind
        // refuses a start inside a word: "well-known" yields nothing, where it would otherwise
        // yield "-known".
        const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
        QStringList options;
        for (const QRegularExpressionMatch& match : option.globalMatch(help.output))
            options.append(match.captured(1));
        // This fixed list guards the loop after it, which would have nothing to check if the
        // pattern found no options in the help text.
        for (const char* expected : {"-h", "--help", "-v", "--version", "--lang"})
            QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(help.output));
        for (const QString& name : std::as_const(options)) {
            // The page writes each hyphen as roff's "\-".
            QString roff = name;
            // So --lang is looked for as \-\-lang.
            roff.replace(u'-', QStringLiteral("\\-"));
            QVERIFY2(text.output.contains(roff),
                     qPrintable(name + QStringLiteral(" is not in the manual page")));
        }
    }

    // The Debian package that cpack makes holds the copyright file, the compressed manual page and the
    // changelog, and lintian finds no error in it.
    void debianPackagePassesLintian() {
        const QString lintian = tool("lintian");
        if (lintian.isEmpty())
            QSKIP("lintian is not installed (Debian package lintian)");
        QTemporaryDir out;
        // cpack is taken from the folder of the configured cmake, so both belong to one
        // installation and PATH plays no part.
        const QString cpack = QFileInfo(QStringLiteral(KRNG_CMAKE)).dir().filePath(QStringLiteral("cpack"));
        // -B sends the package into the temporary directory. The empty braces keep the inherited
        // environment, and 600000 ms allows ten minutes in place of the default two.
        const Run package =
            run(cpack,
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(KRNG_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out.path()},
                {}, 600000);
        QVERIFY2(package.exitCode == 0, qPrintable(package.output));
        // The rest of the file name is left open by the pattern. Exactly one match is required, so
        // first() neither meets an empty list nor picks among several.
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("kringlet_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
        QCOMPARE(contents.exitCode, 0);
        for (const char* path :
             {"./usr/share/doc/kringlet/copyright", "./usr/share/doc/kringlet/changelog.gz",
              "./usr/share/man/man1/kringlet.1.gz", "./usr/bin/kringlet",
              "./usr/share/kringlet/Demos/de/the-basics.htm"})
            QVERIFY2(contents.output.contains(QLatin1String(path)), path);
        // A line of the listing ends with the path, so this finds an uncompressed page only: in
        // kringlet.1.gz the ".gz" stands before the line break.
        QVERIFY(!contents.output.contains(QLatin1String("kringlet.1\n")));

        // A limit of 0 makes lintian print each occurrence of a tag instead of cutting off
        // repeated ones.
        const Run check =
            run(lintian, {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb}, {}, 600000);
        const QStringList lines = check.output.split(u'\n', Qt::SkipEmptyParts);
        const QStringList errors = lines.filter(QRegularExpression(QStringLiteral("^E: ")));
        // Both conditions count: a lintian that breaks down may print no "E: " line and still exit
        // with another code than 0.
        QVERIFY2(errors.isEmpty() && check.exitCode == 0, qPrintable(check.output));
        // What lintian still remarks on is shown in the test's log.
        for (const QString& line : lines)
            qInfo("%s", qPrintable(line));
    }

    // The installed program, started from its installed place with a list file, as a file manager starts it,
    // finds its translations beside itself, opens the file and shows its menus in the chosen language.
    void installedProgramOpensAListInGerman() {
        QTemporaryDir home;
        const QString list = home.filePath(QStringLiteral("Familie 2024.krg"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two records of five quoted fields, each closed by CRLF. \xc3\xb6 is ö in UTF-8; the r
        // behind it is no hexadecimal digit, so the escape ends where it should.
        file.write(
            "\"\",\"Ann\",\"ann@x.org\",\"\",\"\"\r\n\"\",\"J\xc3\xb6rg\",\"joerg@x.org\",\"\",\"\"\r\n");
        // Closing flushes the buffer; the program that reads the file is another process and would
        // otherwise find it incomplete.
        file.close();

        const QString out = home.filePath(QStringLiteral("probe.json"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt loads the plugins named in QT_QPA_GENERIC_PLUGINS at start-up and also searches
        // QT_PLUGIN_PATH for them. The probe thus runs inside the installed program and can look
        // at its widgets.
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KRNG_PROBE_DIR));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("krngprobe"));
        environment.insert(QStringLiteral("KRNG_PROBE_OUT"), out);
        environment.insert(QStringLiteral("KRNG_PROBE_EXPECT"), QStringLiteral("J\u00f6rg"));
        environment.insert(QStringLiteral("KRINGLET_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("KRINGLET_LANG"), QStringLiteral("de"));
        // A neutral LANG and no LANGUAGE keep the tester's own desktop language from producing the
        // German expected below.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        // The program has to end by itself; if it is still running after the default two minutes,
        // run kills it and returns -1.
        const Run program = run(m_prefix + QStringLiteral("/bin/kringlet"), {list}, environment);
        QVERIFY2(program.exitCode == 0, qPrintable(program.output));

        QFile report(out);
        QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(program.output));
        // A report that is no valid JSON becomes an empty object, so the comparisons below fail
        // instead of crashing.
        const QJsonObject shown = QJsonDocument::fromJson(report.readAll()).object();
        QVERIFY2(!shown.contains(QLatin1String("error")),
                 qPrintable(shown.value(QLatin1String("error")).toString()));
        // [*] is the place where Qt shows the mark for unsaved changes; windowTitle() hands it
        // back literally, so it belongs to the expected text.
        QCOMPARE(shown.value(QLatin1String("title")).toString(),
                 QStringLiteral("Familie 2024.krg[*] \u2014 Kringlet"));
        const QJsonArray cells = shown.value(QLatin1String("cells")).toArray();
        QVERIFY(cells.contains(QStringLiteral("Ann")) && cells.contains(QStringLiteral("J\u00f6rg")));
        QVERIFY(cells.contains(QStringLiteral("joerg@x.org")));
        // No core dump can carry the password away.
        QCOMPARE(shown.value(QLatin1String("coreLimit")).toInt(-1), 0);
        // The default of -1 keeps a report that lacks the key from passing as 0.
        QCOMPARE(shown.value(QLatin1String("dumpable")).toInt(-1), 0);
        // Comparing whole arrays checks the order and number of the menus as well as their words.
        QCOMPARE(shown.value(QLatin1String("menus")).toArray(),
                 (QJsonArray{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                             QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}));
    }
};

// QCoreApplication is enough, because windows are opened only by child processes. The .moc file is
// included after it because the Q_OBJECT class is defined in a .cpp file.
KRNG_TEST_MAIN(TestInstall, QCoreApplication)
#include "tst_install.moc"
