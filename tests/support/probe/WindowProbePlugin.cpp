// A Qt generic plugin that a test loads into a separately started copy of the program
// (QT_QPA_GENERIC_PLUGINS=krngprobe): it waits until the main window shows a given text in its grid, or
// until time runs out, then writes what the window shows to $KRNG_PROBE_OUT as JSON and ends the program.
// So a test sees the installed program's real window without the program knowing about tests.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {
QJsonArray cells(const QAbstractItemModel* model) {
    QJsonArray texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            texts.append(model->index(row, column).data().toString());
    return texts;
}
} // namespace

class WindowProbe : public QObject {
    Q_OBJECT
public:
    WindowProbe() {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &WindowProbe::look);
        m_timer.start(100);
    }

private:
    void look() {
        QMainWindow* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->isVisible())
                window = main;
        if (!window)
            return timedOut() ? report(QJsonObject{{"error", "no main window"}}) : void();
        const auto* grid = window->findChild<QTableView*>();
        const QJsonArray texts = cells(grid ? grid->model() : nullptr);
        if (!texts.contains(qEnvironmentVariable("KRNG_PROBE_EXPECT")) && !timedOut())
            return;
        QJsonArray menus;
        for (const QAction* action : window->menuBar()->actions())
            menus.append(action->text());
        // Whether the program can leave a core dump (it must not: the SMTP password may be in memory).
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        report(QJsonObject{{"title", window->windowTitle()},
                           {"menus", menus},
                           {"cells", texts},
                           {"coreLimit", double(core.rlim_cur)},
                           {"dumpable", prctl(PR_GET_DUMPABLE, 0, 0, 0, 0)}});
    }

    bool timedOut() const { return m_clock.elapsed() > 30000; }

    void report(const QJsonObject& result) {
        m_timer.stop();
        QFile out(qEnvironmentVariable("KRNG_PROBE_OUT"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(result).toJson());
        out.close();
        QCoreApplication::exit(0);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
};

class WindowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WindowProbe.json")
public:
    QObject* create(const QString& key, const QString&) override {
        return key == QLatin1String("krngprobe") ? new WindowProbe : nullptr;
    }
};

#include "WindowProbePlugin.moc"
