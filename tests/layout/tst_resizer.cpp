/*
 * Exercises ControlResizer on real widgets that are not shown. A child carries a code of up to
 * four characters in its dynamic property "Tag", standing for left, top, width and height in that
 * order. InitResizer takes the window's starting size, and FormResized applies the change since
 * the recorded size to the child's geometry. InitResizer has to run first; otherwise the resizer
 * reports an error through its prompt.
 */
#include "layout/ControlResizer.h"
#include "support/RecordingPrompt.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QWidget>

// Qt Test runs private slots as tests, so the helper is declared outside that section.
class TestResizer : public QObject {
    Q_OBJECT

    static QWidget* control(QWidget* window, const QRect& geometry, const QString& tag) {
        auto* widget = new QWidget(window);
        widget->setGeometry(geometry);
        widget->setProperty("Tag", tag);
        return widget;
    }

private Q_SLOTS:
    void codesMoveAndStretchControls_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<QRect>("expected");
        const QRect start(40, 20, 300, 100);
        QTest::newRow("scaled 10% wider") << "0011" << QSize(440, 200) << QRect(40, 20, 330, 100);
        // Code 1 scales by percentage: 400 to 600 is 50 percent more, so left 40 becomes 60 and
        // width 300 becomes 450.
        QTest::newRow("scaled both") << "1111" << QSize(600, 300) << QRect(60, 30, 450, 150);
        // Code 2 adds the pixel difference: 380 - 400 = -20 turns left 40 into 20 and width 300
        // into 280.
        QTest::newRow("shifted") << "2222" << QSize(380, 180) << QRect(20, 0, 280, 80);
        // Code 3 also shifts, but stops at zero: 40 - 100 would give -60.
        QTest::newRow("shift clamped at 0") << "3300" << QSize(300, 150) << QRect(0, 0, 300, 100);
        // The unknown x and the two absent characters change nothing; only top doubles, from 20 to
        // 40.
        QTest::newRow("other codes and short tags") << "x1" << QSize(800, 400) << QRect(40, 40, 300, 100);
        QTest::newRow("no tag") << QString() << QSize(800, 400) << start;
    }
    void codesMoveAndStretchControls() {
        QFETCH(QString, tag);
        QFETCH(QSize, newSize);
        QFETCH(QRect, expected);
        RecordingPrompt prompt;
        QWidget window;
        window.resize(400, 200);
        QWidget* target = control(&window, QRect(40, 20, 300, 100), tag);
        // Setting an invalid QVariant removes a dynamic property, so this row tests a missing tag
        // and not an empty one.
        if (tag.isNull())
            target->setProperty("Tag", QVariant());
        ControlResizer resizer(prompt);
        resizer.InitResizer(&window);
        window.resize(newSize);
        resizer.FormResized(&window);
        QCOMPARE(target->geometry(), expected);
        QVERIFY(prompt.messages.isEmpty());
    }

    void percentagesRoundHalvesToEven() {
        // 1 pixel on 200 is 0.5 percent, which rounds to 0: the control keeps its width.
        RecordingPrompt prompt;
        QWidget window;
        window.resize(200, 100);
        QWidget* target = control(&window, QRect(0, 0, 100, 50), "0011");
        ControlResizer resizer(prompt);
        resizer.InitResizer(&window);
        window.resize(201, 103);
        resizer.FormResized(&window);
        // The height grows by 3 percent: 50 becomes 51.5, rounded to 52.
        QCOMPARE(target->size(), QSize(100, 52));
    }

    void minimisingAndRestoringChangesNothing() {
        RecordingPrompt prompt;
        QWidget window;
        window.resize(400, 200);
        QWidget* target = control(&window, QRect(0, 0, 200, 100), "0011");
        ControlResizer resizer(prompt);
        resizer.InitResizer(&window);
        window.setWindowState(Qt::WindowMinimized);
        resizer.FormResized(&window);
        window.setWindowState(Qt::WindowNoState);
        window.resize(800, 400);
        resizer.FormResized(&window);
        QCOMPARE(target->size(), QSize(200, 100));

        // Maximised straight from minimised, the change since the recorded size applies.
        window.setWindowState(Qt::WindowMinimized);
        resizer.FormResized(&window);
        window.resize(600, 300);
        window.setWindowState(Qt::WindowMaximized);
        resizer.FormResized(&window);
        // 600 against the original 400 is 50 percent more, so 200 becomes 300. Restoring at 800
        // therefore did not replace the recorded size.
        QCOMPARE(target->size(), QSize(300, 150));
    }

    void zeroSizedWindowsAreSurvived() {
        RecordingPrompt prompt;
        QWidget window;
        window.resize(0, 0);
        QWidget* target = control(&window, QRect(5, 5, 50, 50), "1111");
        ControlResizer resizer(prompt);
        resizer.InitResizer(&window);
        window.resize(100, 100);
        resizer.FormResized(&window);
        // No percentage can be taken of a zero size, so the control stays as it was.
        QCOMPARE(target->geometry(), QRect(5, 5, 50, 50));
        window.resize(0, 0);
        resizer.FormResized(&window);
        // Shrinking from 100 to 0 is a full 100 percent loss, which shows that the previous call
        // recorded 100 by 100.
        QCOMPARE(target->geometry(), QRect(0, 0, 0, 0));
        QVERIFY(prompt.messages.isEmpty());
    }

    void resizingBeforeInitialisingIsReported() {
        RecordingPrompt prompt;
        QWidget window;
        ControlResizer resizer(prompt);
        resizer.FormResized(&window);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.lastText(), QStringLiteral("Error 80000\r\nInitiate resize module before resizing"));
        QCOMPARE(prompt.messages.back().title, QStringLiteral("Kringlet"));
        QCOMPARE(prompt.messages.back().icon, PromptIcon::Exclamation);
    }
};

KRNG_TEST_MAIN(TestResizer, QApplication)
#include "tst_resizer.moc"
