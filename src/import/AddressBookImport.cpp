/*
 * Adds people picked from a vCard file to the roster. The file comes from the settings or, failing
 * that, from a file chooser; a dialog then returns pairs of name and address, which are tidied and
 * checked one by one. The roster is changed once, after the last check, so a refused contact
 * leaves it untouched. The status text is set back to "Ready" on each way out.
 */
#include "AddressBookImport.h"

#include "common/DialogHost.h"
#include "common/FileChooser.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "roster/FieldLimits.h"
#include "roster/Roster.h"
#include "roster/RosterSnapshotCommand.h"
#include "roster/TextChecks.h"
#include "storage/SettingKeys.h"
#include "storage/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString Quote = QStringLiteral("\"");
} // namespace

AddressBookImport::AddressBookImport(Roster& roster, RunState& run, UserPrompt& prompt, FileChooser& files,
                                     DialogHost& dialogs, QUndoStack& undo)
    : m_roster(roster), m_run(run), m_prompt(prompt), m_files(files), m_dialogs(dialogs), m_undo(undo) {}

// Drops a leading "SMTP:", whose five characters mid(5) skips, and then removes double quotes. The
// prefix is matched with its capitals and at the very start, so "smtp:" or a quote before the
// prefix leaves it in place.
QString AddressBookImport::importedAddress(const QString& address) {
    const QString bare = address.startsWith(QLatin1String("SMTP:")) ? address.mid(5) : address;
    return TextChecks::removeAll(bare, Quote);
}

QString AddressBookImport::addressBookFile(bool askWhenMissing) {
    // The remembered path is used only while the file can be read; a book that was moved or
    // deleted leads to the question below, or to an empty result when asking is not wanted.
    const QString stored = SettingsStore::value(SettingKey::AddressBookFile).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isReadable())
        return stored;
    if (!askWhenMissing)
        return {};
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.title = tr("Choose your address book (a vCard file exported from your mail program or phone)");
    request.folder = QDir::homePath();
    request.filters = {tr("vCard Files (*.vcf *.vcard)"), tr("All Files (*)")};
    const QString chosen = m_files.choose(request);
    // A cancelled chooser gives an empty path, which is not stored, so the earlier setting
    // survives.
    if (!chosen.isEmpty())
        SettingsStore::setValue(SettingKey::AddressBookFile, chosen);
    return chosen;
}

void AddressBookImport::addFromAddressBook() {
    m_run.setStatusText(tr("Opening the address book..."));
    QString file = addressBookFile(true);
    // Cancelling the file chooser ends here too and shows the same message as having no book.
    if (file.isEmpty()) {
        m_prompt.tell(
            tr("Error Failed to open the address book, This function may not be available if no address "
               "book file can be read, You must add the information by using the manual addition."),
            PromptIcon::Critical);
        m_run.setStatusText(tr("Ready"));
        return;
    }
    addFromFile(file);
}

void AddressBookImport::addFromFile(QString file) {
    m_run.setStatusText(tr("Select participants from AddressBook to Add"));
    // Picking nobody gives an empty list, and the loop below then has nothing to check.
    const QList<QPair<QString, QString>> picked = m_dialogs.pickContacts(file);
    QList<NewParticipant> people;
    people.reserve(picked.size());
    for (const auto& [name, email] : picked) {
        NewParticipant person{QString(), TextChecks::removeAll(name, Quote), importedAddress(email),
                              QString()};
        // A contact whose texts a list file cannot hold stops the whole import before anything is added.
        QString problem = FieldLimits::problem(FieldLimits::Field::Name, person.name);
        if (problem.isEmpty())
            problem = FieldLimits::problem(FieldLimits::Field::Email, person.email);
        if (!problem.isEmpty()) {
            // The name may itself be the text that is too long, so at most 60 characters of it are
            // shown.
            m_prompt.tell(tr("%1 cannot be added from the address book. %2 Nobody was added.")
                              .arg(person.name.left(60), problem),
                          PromptIcon::Critical);
            m_run.setStatusText(tr("Ready"));
            return;
        }
        people.append(std::move(person));
    }
    // The people go in through a single record() call under one label, not one call per contact.
    // Changing the roster outside that function would bypass the undo stack handed over here.
    RosterSnapshotCommand::record(m_undo, m_roster, tr("Add from Address Book"),
                                  [&] { m_roster.appendParticipants(people); });
    m_run.refreshCommands();
    m_run.setStatusText(tr("Ready"));
}
