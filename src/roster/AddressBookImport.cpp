/*
 * Turns contacts picked from a vCard file into new roster entries. AddFromAddressBook runs the
 * whole import: logon, finding the file, picking, cleaning the texts and appending. The file's
 * path is remembered in the settings, so the chooser opens only when no readable path is stored.
 */
#include "AddressBookImport.h"

#include "Roster.h"
#include "TextChecks.h"
#include "shell/DialogHost.h"
#include "shell/FileChooser.h"
#include "shell/MainController.h"
#include "shell/UserPrompt.h"
#include "storage/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("AddressBookImport", text);
}
const QString Quote = QStringLiteral("\"");
} // namespace

AddressBookImport::AddressBookImport(MainController& main) : m_main(main) {}

QString AddressBookImport::importedAddress(const QString& address) {
    // Only an upper-case prefix at the very start is cut, by its five characters; "smtp:" in lower
    // case stays.
    const QString bare = address.startsWith(QLatin1String("SMTP:")) ? address.mid(5) : address;
    return TextChecks::RemoveSubstring(bare, Quote);
}

// The result is empty when nothing readable is stored and asking is not allowed, or when nothing
// was chosen; callers must test for that.
QString AddressBookImport::addressBookFile(bool askWhenMissing) {
    const QString stored = SettingsStore::FetchSettingValue(QStringLiteral("AddressBookFile")).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isReadable())
        return stored;
    if (!askWhenMissing)
        return {};
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.title = tr("Choose your address book (a vCard file exported from your mail program or phone)");
    request.folder = QDir::homePath();
    request.filters = {tr("vCard Files (*.vcf *.vcard)"), tr("All Files (*)")};
    // An empty choice leaves the stored setting as it was.
    const QString chosen = m_main.files().choose(request);
    if (!chosen.isEmpty())
        SettingsStore::StoreSettingValue(QStringLiteral("AddressBookFile"), chosen);
    return chosen;
}

void AddressBookImport::AddFromAddressBook() {
    // Logon is tried only when there is none yet; a failure ends the import before the roster or
    // the status text is touched.
    if (!m_main.mapiLoggedOn() && !m_main.MapiLogon(MainController::MapiPurpose::AddressBook)) {
        m_main.prompt().tell(
            tr("Error Failed to Logon to MAPI Email Client, This function may not be available if your "
               "email client does not support MAPI, You must add the information by using the manual "
               "addition."),
            PromptIcon::Critical);
        return;
    }
    m_main.setStatusText(tr("Select participants from AddressBook to Add"));
    QString file = addressBookFile(true);
    QList<VCardReader::Contact> picked;
    // Without a file or a dialog host the selection stays empty, but the steps below still run, so
    // the status returns to "Ready".
    if (!file.isEmpty() && m_main.dialogs())
        picked = m_main.dialogs()->pickContacts(file);
    QList<NewParticipant> people;
    people.reserve(picked.size());
    for (const VCardReader::Contact& contact : picked)
        people.append({QString(), TextChecks::RemoveSubstring(contact.name, Quote),
                       importedAddress(contact.email), QString()});
    m_main.roster().appendParticipants(people);
    m_main.UpdateButtonEnables(false);
    m_main.setStatusText(tr("Ready"));
}
