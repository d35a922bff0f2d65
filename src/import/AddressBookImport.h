#pragma once

#include <QCoreApplication>
#include <QString>

class QUndoStack;
class DialogHost;
class FileChooser;
class Roster;
class RunState;
class UserPrompt;

// "Using Address Book...": participants picked from the desktop's address book (a vCard file) are
// appended to the roster.
class AddressBookImport {
    Q_DECLARE_TR_FUNCTIONS(AddressBookImport)

public:
    // The contacts picked at once are one step on `undo`.
    AddressBookImport(Roster& roster, RunState& run, UserPrompt& prompt, FileChooser& files,
                      DialogHost& dialogs, QUndoStack& undo);

    void addFromAddressBook();
    // The picker over a given vCard file (one dropped onto the window); the stored address book changes
    // only when the organiser switches to another file in the picker.
    void addFromFile(QString file);
    // The address book file in use: the "AddressBookFile" setting, or one the user chooses now.
    QString addressBookFile(bool askWhenMissing);
    // Drops an "SMTP:" type prefix and double quotes, which a list file cannot hold.
    static QString importedAddress(const QString& address);

private:
    Roster& m_roster;
    RunState& m_run;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    QUndoStack& m_undo;
};
