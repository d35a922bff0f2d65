#include "ProgramDelivery.h"

#include "common/AppInfo.h"
#include "common/MailAddress.h"
#include "storage/AppSettings.h"

namespace {
// sysexits.h: the address was wrong, or the mail system will try again later.
constexpr int ExitNoUser = 67;
constexpr int ExitNoHost = 68;
constexpr int ExitTemporary = 75;
} // namespace

ProgramDelivery::ProgramDelivery(const AppSettings& settings, QObject* parent)
    : MailDelivery(parent), m_settings(settings) {
    m_program.setTimeout(settings.SMTPTimeoutSeconds * 1000);
    connect(&m_program, &MailProgram::finished, this, &ProgramDelivery::delivered);
}

QString ProgramDelivery::openingText(bool) const {
    return tr("Starting the mail program...");
}

QString ProgramDelivery::sendingText(int, int, const QString& name, bool reSend) const {
    return reSend ? tr("Re-Sending email to %1 ...").arg(name) : tr("Sending email to %1 ...").arg(name);
}

QString ProgramDelivery::summaryNote(bool reSend) const {
    return reSend
               ? tr("Please check your email client's OutBox Folder to verify that messages have been "
                    "re-sent.")
               : tr("Please check your email client's OutBox Folder to verify that messages have been sent.");
}

QString ProgramDelivery::failureTitle() const {
    return tr("Error while attempting to send messages to the mail program");
}

void ProgramDelivery::open() {
    // Signing on means finding a mail program that can take the messages.
    m_path = MailProgram::locate(m_settings.SendmailProgram);
    if (m_path.isEmpty()) {
        Q_EMIT refused(Refusal::Settings,
                       tr("No mail program was found: install and set up one that provides \"sendmail\" (for "
                          "example msmtp or postfix), or send through your SMTP server under Tools->Setup."));
        return;
    }
    Q_EMIT opened();
}

void ProgramDelivery::submit(const MimeMessage& message) {
    MimeMessage copy = message;
    if (!MailAddress::isValid(copy.fromAddress))
        copy.fromAddress.clear(); // the mail program then puts in its own sender
    m_busy = true;
    Q_EMIT handingOver();
    if (!m_busy)
        return; // aborted before the mail program got anything
    m_program.deliver(m_path, copy.toBytes(true));
}

void ProgramDelivery::delivered(bool ok, int exitCode, const QString& error) {
    if (!m_busy)
        return;
    m_busy = false;
    if (ok) {
        Q_EMIT accepted();
        return;
    }
    if (exitCode == ExitNoUser || exitCode == ExitNoHost)
        Q_EMIT refused(Refusal::Recipient, error);
    else if (exitCode == ExitTemporary)
        Q_EMIT refused(Refusal::Transient, error);
    else
        Q_EMIT refused(Refusal::Settings, error);
}

void ProgramDelivery::close() {
    MailProgram::flushQueue(m_path);
    Q_EMIT closed();
}

void ProgramDelivery::abort() {
    m_busy = false;
    m_program.cancel();
}

PromptMessage ProgramDelivery::failureMessage(const QString& reason) const {
    return PromptMessage{failureTitle(), AppInfo::messageTitle(), PromptIcon::Critical, PromptButtons::Ok,
                         reason};
}
