#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>

// The system's mail program, reached through the standard sendmail interface: the message goes to its
// standard input and it reads the recipients from the headers ("-t -oi"). The program is started
// directly with an argument list, never through a shell, and ended when it does not finish in time.
class MailProgram : public QObject {
    Q_OBJECT
public:
    explicit MailProgram(QObject* parent = nullptr);

    // The configured program (the "SendmailProgram" setting) when it is given, else sendmail on PATH or
    // in /usr/sbin or /usr/lib; empty when none.
    static QString locate(const QString& configured);

    // Hands one message over, with `sender` as the envelope sender ("-f") when it is given; finished()
    // follows.
    void deliver(const QString& program, const QByteArray& message, const QString& sender = {});
    // Asks the mail program to send its queue now ("-q"); failures are ignored.
    static void flushQueue(const QString& program);
    void setTimeout(int ms) { m_timeoutMs = ms; }
    // Stops a delivery under way; finished() does not follow.
    void cancel();

Q_SIGNALS:
    // `exitCode` is the program's exit status, or -1 when it did not run or did not finish.
    void finished(bool ok, int exitCode, const QString& error);

private:
    QPointer<QProcess> m_process;
    QTimer m_timer;
    int m_timeoutMs = 60000;
};
