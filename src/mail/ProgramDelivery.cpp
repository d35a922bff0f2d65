#include "ProgramDelivery.h"

#include "common/AppInfo.h"
#include "common/MailAddress.h"
#include "storage/AppSettings.h"

#include <QRegularExpression>

namespace {
// sysexits.h: the message or its address was wrong, or the mail system will try again later.
constexpr int ExitDataError = 65;
constexpr int ExitNoUser = 67;
constexpr int ExitNoHost = 68;
constexpr int ExitTemporary = 75;

// Whether the mail program's words say that the server refused this recipient with a permanent error
// ("5xx" next to the address), whatever exit status it chose for that.
bool refusedRecipient(const QString& output, const QString& address) {
    if (address.isEmpty() || !output.contains(address, Qt::CaseInsensitive))
        return false;
    static const QRegularExpression permanent(QStringLiteral("(?<!\\d)5\\d\\d(?!\\d)"));
    return permanent.match(output).hasMatch();
}
} // namespace

ProgramDelivery::ProgramDelivery(const AppSettings& settings, QObject* parent)
    : MailDelivery(parent), m_settings(settings) {
    m_program.setTimeout(settings.timeoutSeconds * 1000);
    connect(&m_program, &MailProgram::finished, this, &ProgramDelivery::delivered);
}

QString ProgramDelivery::missingSettings(const AppSettings& settings) {
    if (!MailProgram::locate(settings.sendmailProgram).isEmpty())
        return {};
    return tr("No mail program was found: install and set up one that provides \"sendmail\" (for example "
              "msmtp or postfix), or send through your SMTP server under Tools->Setup.");
}

QString ProgramDelivery::openingText(bool) const {
    return tr("Starting the mail program...");
}

QString ProgramDelivery::sendingText(int, int, const QString& name, bool reSend) const {
    return reSend ? tr("Re-Sending email to %1 ...").arg(name) : tr("Sending email to %1 ...").arg(name);
}

QString ProgramDelivery::summaryNote(bool) const {
    // The mail program delivers later; what it cannot deliver comes back to the sender it was given.
    const QString sender = senderAddress();
    return sender.isEmpty()
               ? tr("The mail program delivers the messages in its own time. Messages it cannot deliver are "
                    "reported to the mail program's own account on this computer, because no valid sender "
                    "address is set under Tools->Setup.")
               : tr("The mail program delivers the messages in its own time. Messages it cannot deliver are "
                    "reported to %1.")
                     .arg(sender);
}

QString ProgramDelivery::senderAddress() const {
    const QString address = m_settings.senderAddress.trimmed();
    return MailAddress::isValid(address) ? address : QString();
}

QString ProgramDelivery::failureTitle() const {
    return tr("Error while attempting to send messages to the mail program");
}

void ProgramDelivery::open() {
    // Signing on means finding a mail program that can take the messages.
    m_path = MailProgram::locate(m_settings.sendmailProgram);
    if (m_path.isEmpty()) {
        Q_EMIT refused(Refusal::Settings, missingSettings(m_settings));
        return;
    }
    Q_EMIT opened();
}

void ProgramDelivery::submit(const MimeMessage& message) {
    MimeMessage copy = message;
    if (!MailAddress::isValid(copy.fromAddress))
        copy.fromAddress.clear(); // the mail program then puts in its own sender
    m_busy = true;
    m_recipient = copy.toAddress;
    Q_EMIT handingOver();
    if (!m_busy)
        return; // aborted before the mail program got anything
    // The envelope sender is the organiser, so that what cannot be delivered returns to them.
    m_program.deliver(m_path, copy.toBytes(true), copy.fromAddress);
}

void ProgramDelivery::delivered(bool ok, int exitCode, const QString& error) {
    if (!m_busy)
        return;
    m_busy = false;
    if (ok) {
        Q_EMIT accepted();
        return;
    }
    // A failure that concerns this one message refuses its participant and the run goes on; a temporary
    // failure is tried again; anything else means the mail program or its setup needs looking at.
    if (exitCode == ExitDataError || exitCode == ExitNoUser || exitCode == ExitNoHost ||
        (exitCode != ExitTemporary && exitCode > 0 && refusedRecipient(error, m_recipient)))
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
