#pragma once

#include <QProcess>
#include <QStringList>

// A test server written in Python (tests/support/*.py) run by Debian's interpreter: it prints
// "READY <port>" once it listens and stops when its standard input closes.
namespace ServerProcess {

// Starts the server; its port, or 0 when it did not get ready.
inline int start(QProcess& process, const QStringList& arguments) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForStarted(10000))
        return 0;
    while (process.waitForReadyRead(15000)) {
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("READY "))
            return line.mid(6).toInt();
    }
    return 0;
}

inline void stop(QProcess& process) {
    process.closeWriteChannel();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}

} // namespace ServerProcess
