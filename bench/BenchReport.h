#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Timing and the one-line-per-case report that every benchmark prints.
namespace BenchReport {

// Runs `prepare` untimed and `work` timed, `runs` times; returns the median in milliseconds.
inline double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Lets the window handle every event a command left behind, so models, views and painting are up to date.
inline void settle() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

inline QString ms(double value) {
    return QString::number(value, 'f', 3);
}

inline void print(const QString& name, const QString& size, const QStringList& figures) {
    std::printf("case=%s n=%s %s\n", qPrintable(name), qPrintable(size),
                qPrintable(figures.join(QLatin1Char(' '))));
    std::fflush(stdout);
}

} // namespace BenchReport
