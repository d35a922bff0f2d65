#pragma once

#include "mail/MailDraft.h"
#include "mail/SendRun.h"
#include "roster/Roster.h"
#include "storage/AppSettings.h"
#include "storage/DataFolder.h"
#include "support/RingDrawing.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

// The wording the organiser confirms in the send dialog.
inline MailDraft noticeWording() {
    return MailDraft{QStringLiteral("Your Secret Santa"),
                     QStringLiteral("Hi"),
                     QStringLiteral("You give to"),
                     false,
                     {},
                     true};
}

// The history pairs kept so far, in name order.
inline QStringList historyFiles() {
    return QDir(DataFolder::historyFolder())
        .entryList({QStringLiteral("*.krg"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Points the settings at a loopback SMTP server; the password, when given, is known without the keyring.
inline void useSmtpServer(AppSettings& settings, const QString& server, const QString& password = {}) {
    settings.mailRoute = MailRoute::Smtp;
    settings.smtpServer = server;
    settings.senderAddress = QStringLiteral("santa@example.org");
    settings.smtpLogin.clear();
    settings.senderName = QStringLiteral("Père Noël");
    settings.requiresAuthentication = !password.isEmpty();
    settings.smtpPassword =
        password.isEmpty() ? QString() : QString::fromLatin1(password.toUtf8().toBase64());
    settings.passwordKnown = true;
    settings.timeoutSeconds = 5;
}

// Participants with a drawing in the roster: row r gives to row r + 1, the last to the first.
inline void drawRing(Roster& roster, MailDraft& draft, const QStringList& names) {
    for (const QString& name : names)
        roster.addParticipant({}, name, name.left(3).toLower() + QStringLiteral("@guests.example.org"),
                              QStringLiteral("Likes ") + name, true);
    roster.setDrawing(ringDrawing(int(names.size())));
    draft.subject = QStringLiteral("Your Secret Santa");
    draft.body = QStringLiteral("Hello!\r\n.\r\nBye");
    draft.trailer = QStringLiteral("You give to");
    draft.testMode = false;
}

// Starts a run through `delivery` and waits until it has ended; false when it did not start or end.
inline bool runToEnd(SendRun& run, MailDelivery& delivery, SendRun::Kind kind = SendRun::Kind::Notices,
                     int ms = 60000) {
    QSignalSpy finished(&run, &SendRun::finished);
    if (!run.start(delivery, kind))
        return false;
    return !finished.isEmpty() || finished.wait(ms);
}

inline QString sessionLog() {
    QFile file(DataFolder::sessionLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
