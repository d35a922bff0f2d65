/*
 * Runs a sendmail-compatible program as a child process, one for each message, and reports the
 * outcome through finished(). deliver() returns at once; the exit, a failed start or the shared
 * timer's kill is handled later from the event loop. cancel() detaches the running process so that
 * nothing is reported, and flushQueue() starts a process that no MailProgram object tracks.
 */
#include "MailProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

MailProgram::MailProgram(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
}

// A configured path that is not executable gives an empty result; there is no fall-back to
// sendmail.
QString MailProgram::locate(const QString& configured) {
    if (!configured.isEmpty())
        return QFileInfo(configured).isExecutable() ? configured : QString();
    QString found = QStandardPaths::findExecutable(QStringLiteral("sendmail"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("sendmail"),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/lib")});
    return found;
}

void MailProgram::deliver(const QString& program, const QByteArray& message, const QString& sender) {
    auto* process = new QProcess(this);
    m_process = process;
    process->setProgram(program);
    QStringList arguments{QStringLiteral("-t"), QStringLiteral("-oi")};
    // The caller passes only checked addresses; one that looks like an option is never passed on.
    if (!sender.isEmpty() && !sender.startsWith(QLatin1Char('-')))
        arguments << QStringLiteral("-f") << sender;
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Drops the connection to an earlier process, so that a time-out kills only the one started
    // here.
    m_timer.disconnect();
    connect(&m_timer, &QTimer::timeout, process, [process] { process->kill(); });
    // A process killed by the timer ends with CrashExit, so a time-out also arrives here and is
    // reported with -1.
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        m_timer.stop();
        const bool ok = status == QProcess::NormalExit && code == 0;
        const QString output = QString::fromLocal8Bit(process->readAll()).trimmed();
        process->deleteLater();
        Q_EMIT finished(
            ok, status == QProcess::NormalExit ? code : -1,
            ok ? QString()
            : status == QProcess::NormalExit
                ? tr("The mail program refused the message (exit code %1). %2").arg(code).arg(output)
                : tr("The mail program did not finish in time and was stopped."));
    });
    // Only a failed start is answered here, because finished() never follows it. Other errors,
    // such as a crash, are left to the handler above; answering them too would report the delivery
    // twice.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_timer.stop();
        process->deleteLater();
        Q_EMIT finished(false, -1,
                        tr("The mail program could not be started: %1").arg(process->errorString()));
    });
    m_timer.start(m_timeoutMs);
    process->start();
    // QProcess buffers the data until the program runs, and closes the channel only once all of it
    // is written. That end of input marks the end of the message, as "-oi" stops a lone dot from
    // doing so.
    process->write(message);
    process->closeWriteChannel();
}

void MailProgram::cancel() {
    m_timer.stop();
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    // This also removes the handler that deletes the process, so deletion is connected again
    // before the kill.
    process->disconnect(this);
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

void MailProgram::flushQueue(const QString& program) {
    // Owned by the application, so the queue run can outlast the caller; it is killed after 30
    // seconds if still running.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({QStringLiteral("-q")});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    QTimer::singleShot(30000, process, [process] { process->kill(); });
    process->start();
}
