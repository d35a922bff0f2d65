#include "notices/NoticePdf.h"
#include "notices/PaperNotices.h"
#include "storage/DataFolder.h"
#include "support/SendHelpers.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The share of dark pixels in the upper and the lower half of a page rendered as a reader sees it.
QPair<double, double> inkByHalf(const QString& pdf, int page) {
    const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-r"), QStringLiteral("40"),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    if (image.isNull())
        return {-1, -1};
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++(y < image.height() / 2 ? upper : lower);
    const double half = double(image.width()) * image.height() / 2;
    return {upper / half, lower / half};
}
} // namespace

class TestNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsOneFoldedNoticePerParticipant() {
        WindowFixture f;
        const QStringList names = {QStringLiteral("Zoë Ångström"), QStringLiteral("Дмитрий Петров"),
                                   QStringLiteral("Αλέξης"), QStringLiteral("Ann Berg")};
        for (const QString& name : names)
            f.roster.addParticipant({}, name, QStringLiteral("guest@x.org"),
                                    QStringLiteral("Notes of ") + name, true);
        const QString pdf =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("notices.pdf"));

        // Cancelling the file choice keeps nothing: no history, no PDF.
        QCOMPARE(f.window.findChild<QAction*>("mnuPrintNotices")->text(),
                 QStringLiteral("Calculate && &Print Notices..."));
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY(historyFiles().isEmpty());

        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        QCOMPARE(historyFiles().size(), 2); // the pair, as before sending
        const QFileInfo krg(QDir(DataFolder::historyFolder()).filePath(historyFiles().back()));
        QVERIFY(krg.lastModified() <= QFileInfo(pdf).lastModified());
        QVERIFY(!f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        QCOMPARE(f.files.requests.back().mode, FileRequest::Mode::Save);

        QCOMPARE(pageCount(pdf), 4);
        for (int page = 1; page <= 4; ++page) {
            const int row = page - 1;
            QVERIFY(f.roster.isHidden(row, Roster::SantaColumn)); // nothing shows on screen
            const int receiver = f.roster.text(row, Roster::SantaColumn).toInt();
            QVERIFY(receiver >= 1 && receiver <= 4 && receiver != page);
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(names[row]), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("You are a Secret Santa for ") + names[receiver - 1]),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Notes of ") + names[receiver - 1]), qPrintable(text));
        }
        const auto [upper, lower] = inkByHalf(pdf, 2);
        QVERIFY2(upper > 0.001 && lower > 0.001, qPrintable(QStringLiteral("%1 %2").arg(upper).arg(lower)));

        // Re-send mode prints the marked participants' notices of the same drawing again.
        const QString santa2 = f.roster.text(1, Roster::SantaColumn);
        f.controller.run().setReSendMode(true);
        f.controller.updateCommandStates();
        QCOMPARE(f.window.findChild<QAction*>("mnuPrintNotices")->text(),
                 QStringLiteral("&Print Notices..."));
        f.roster.setMarked(1, true);
        f.roster.setMarked(3, true);
        const QString again =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("again.pdf"));
        f.files.answers = {again};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QCOMPARE(pageCount(again), 2);
        QCOMPARE(f.roster.text(1, Roster::SantaColumn), santa2);
        QVERIFY(pageText(again, 1).contains(names[1]));
        QVERIFY(pageText(again, 2).contains(names[3]));
        QCOMPARE(historyFiles().size(), 4);

        // A notice that names someone other than the drawing loaded from the history is never printed.
        f.files.answers = {krg.absoluteFilePath()};
        f.prompt.answers = {PromptAnswer::No};                    // the typed-in list is not kept
        f.window.findChild<QAction*>("mnuReSendList")->trigger(); // leaves re-send mode
        f.files.answers = {krg.absoluteFilePath()};
        f.window.findChild<QAction*>("mnuReSendList")->trigger();
        QVERIFY(f.controller.reSendMode());
        QCOMPARE(f.roster.text(1, Roster::SantaColumn), santa2);
        f.roster.setMarked(1, true);
        const int wrong = santa2 == QLatin1String("1") ? 3 : 1;
        f.roster.setReceiverRow(1, wrong - 1);
        const QString tampered =
            QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("tampered.pdf"));
        f.files.answers = {tampered};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(
            f.prompt.lastText().startsWith(QStringLiteral("Nothing was printed: The notice for ") + names[1]),
            qPrintable(f.prompt.lastText()));
        QVERIFY(!QFile::exists(tampered));
    }

    // Without the history pair nothing is printed, and the drawing commands stay as they were.
    void aHistoryThatCannotBeWrittenStopsThePrint() {
        WindowFixture f;
        for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")})
            f.roster.addParticipant({}, name, QStringLiteral("guest@x.org"), {}, true);
        const QString folder = DataFolder::historyFolder();
        QDir(folder).removeRecursively();
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString pdf = QDir(qEnvironmentVariable("KRINGLET_HOME")).filePath(QStringLiteral("none.pdf"));
        f.files.answers = {pdf};
        f.window.findChild<QAction*>("mnuPrintNotices")->trigger();
        QVERIFY2(f.prompt.lastText().startsWith(
                     QStringLiteral("The drawing could not be kept in the history folder ")),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateView")->isEnabled());
        QVERIFY(f.window.findChild<QAction*>("mnuCalculateSend")->isEnabled());
        QVERIFY(QFile::remove(folder));
    }

    void unwritableFileIsReported() {
        QString error;
        QVERIFY(!NoticePdf::write(QStringLiteral("/nonexistent/folder/n.pdf"),
                                  {{QStringLiteral("A"), QStringLiteral("B"), 1, QStringLiteral("C")}},
                                  error));
        QVERIFY(!error.isEmpty());
    }
};

KRNG_TEST_MAIN(TestNotices, QApplication)
#include "tst_notices.moc"
