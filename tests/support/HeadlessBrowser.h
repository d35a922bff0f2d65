#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Chromium without a window: loads a page and dumps its DOM after the load event, takes a screenshot or
// prints it to PDF. Each run uses a private, throw-away profile.
class HeadlessBrowser {
public:
    HeadlessBrowser() {
        for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
            m_program = QStandardPaths::findExecutable(QLatin1String(name));
            if (!m_program.isEmpty())
                break;
        }
    }

    // Why no page can be shown here, or an empty text when the browser runs.
    QString unavailableReason() {
        if (m_program.isEmpty())
            return QStringLiteral("Chromium is not installed (Debian package chromium)");
        if (!m_profile.isValid())
            return QStringLiteral("no temporary folder for Chromium's profile");
        QString error;
        const QByteArray dom = run({QStringLiteral("--dump-dom"), QStringLiteral("about:blank")}, &error);
        if (!dom.contains("<body"))
            return QStringLiteral("Chromium cannot start: ") + error;
        return {};
    }

    // The DOM of the page once it has loaded; page scripts may let files read each other.
    QByteArray dumpDom(const QString& file, QString* error) {
        return run(
            {QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--dump-dom"), url(file)},
            error);
    }

    bool screenshot(const QString& file, const QString& png, int width, int height, QString* error) {
        run({QStringLiteral("--hide-scrollbars"),
             QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
             QStringLiteral("--screenshot=") + png, url(file)},
            error);
        return QFileInfo(png).size() > 0;
    }

    bool printToPdf(const QString& file, const QString& pdf, QString* error) {
        run({QStringLiteral("--no-pdf-header-footer"), QStringLiteral("--print-to-pdf=") + pdf, url(file)},
            error);
        return QFileInfo(pdf).size() > 0;
    }

private:
    static QString url(const QString& file) { return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded); }

    QByteArray run(QStringList arguments, QString* error) {
        arguments = QStringList{QStringLiteral("--headless"),
                                QStringLiteral("--disable-gpu"),
                                QStringLiteral("--no-sandbox"),
                                QStringLiteral("--no-first-run"),
                                QStringLiteral("--disable-dev-shm-usage"),
                                QStringLiteral("--user-data-dir=") + m_profile.path()} +
                    arguments;
        QProcess browser;
        browser.start(m_program, arguments);
        if (!browser.waitForFinished(60000)) {
            browser.kill();
            browser.waitForFinished();
            *error = QStringLiteral("no answer within a minute: ") + browser.errorString();
            return {};
        }
        if (browser.exitStatus() != QProcess::NormalExit || browser.exitCode() != 0)
            *error = QStringLiteral("exit code %1: ").arg(browser.exitCode()) +
                     QString::fromLocal8Bit(browser.readAllStandardError().right(2000));
        return browser.readAllStandardOutput();
    }

    QString m_program;
    QTemporaryDir m_profile;
};
