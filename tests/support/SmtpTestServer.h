/*
 * Runs the Python SMTP server as a child process for the lifetime of one object and reads back the
 * messages it has recorded. The constructor builds the command line, adds a certificate when TLS
 * is asked for and waits until the server reports its port; tests then pass port() to the sending
 * side and look at received(). Process and record file belong to the object, while the certificate
 * pair is shared by the servers of one test process.
 */
#pragma once

#include "ServerProcess.h"
#include "storage/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server (tests/support/smtp_server.py on Debian's python3-aiosmtpd) on loopback, with a
// certificate made for the run, recording every message it accepts.
class SmtpTestServer {
public:
    // Extra arguments: "--auth", "user:pass", "--fault", "421-on-3", "--tls", "--implicit-tls" ...
    explicit SmtpTestServer(QStringList arguments = {}, const QString& host = QStringLiteral("127.0.0.1"),
                            int port = 0) {
        QStringList args{QStringLiteral(KRNG_SOURCE_DIR "/tests/support/smtp_server.py"),
                         QStringLiteral("--host"),
                         host,
                         QStringLiteral("--port"),
                         QString::number(port),
                         QStringLiteral("--record"),
                         recordPath()};
        // "--tls" is taken out of the list and only brings in the certificate options, while
        // "--implicit-tls" also reaches the script: "--tls", "--auth", "u:p" becomes "--cert",
        // file, "--key", file, "--auth", "u:p".
        if (arguments.removeAll(QStringLiteral("--tls")) > 0 ||
            arguments.contains(QStringLiteral("--implicit-tls")))
            args << QStringLiteral("--cert") << certificate() << QStringLiteral("--key") << key();
        args << arguments;
        // The port is read from the server's READY line, not taken from the argument; it is 0 when
        // the server did not get ready.
        m_port = ServerProcess::start(m_process, args);
    }

    // The process is stopped before the members go, so the folder it records into outlives it.
    ~SmtpTestServer() { ServerProcess::stop(m_process); }

    int port() const { return m_port; }

    // Makes msmtp the system's sendmail for the program, relaying to this server; false when the
    // configuration could not be written.
    bool relayMailProgram() const {
        // msmtp looks for its configuration below XDG_CONFIG_HOME, which Sandbox points at a
        // temporary folder. The host written below is fixed, so the server has to listen on
        // 127.0.0.1.
        const QString folder =
            QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("msmtp"));
        QDir().mkpath(folder);
        QFile config(QDir(folder).filePath(QStringLiteral("config")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("defaults\nauth off\ntls off\naccount default\nhost 127.0.0.1\nport %1\n"
                                    "from santa@example.org\n")
                         .arg(m_port)
                         .toLatin1());
        config.close();
        config.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SettingsStore::setValue(QStringLiteral("SendmailProgram"), QStringLiteral("/usr/bin/msmtp"));
        return true;
    }
    QString recordPath() const { return m_folder.filePath(QStringLiteral("received.jsonl")); }

    QList<QJsonObject> received() const {
        QList<QJsonObject> messages;
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return messages;
        // A newline after the last record leaves an empty piece at the end of the split, which
        // must not count as a message.
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                messages.append(QJsonDocument::fromJson(line).object());
        return messages;
    }

    // The test CA: a self-signed certificate for 127.0.0.1, 127.0.0.2 and localhost, made once per run.
    static QString certificate() {
        ensureCertificate();
        return certificateFolder().filePath(QStringLiteral("cert.pem"));
    }
    static QString key() {
        ensureCertificate();
        return certificateFolder().filePath(QStringLiteral("key.pem"));
    }

private:
    static QTemporaryDir& certificateFolder() {
        static QTemporaryDir folder;
        return folder;
    }
    static void ensureCertificate() {
        // The presence of cert.pem marks the pair as made, so openssl runs for the first caller
        // and later ones return at once.
        if (QFile::exists(certificateFolder().filePath(QStringLiteral("cert.pem"))))
            return;
        QProcess::execute(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           "/CN=Kringlet test", "-addext",
                           "subjectAltName=IP:127.0.0.1,IP:127.0.0.2,DNS:localhost", "-keyout",
                           certificateFolder().filePath(QStringLiteral("key.pem")), "-out",
                           certificateFolder().filePath(QStringLiteral("cert.pem"))});
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
