#pragma once

#include "VCardReader.h"

#include <QString>

class MainController;

// "Using Address Book...": participants picked from the desktop's address book (a vCard file) are
// appended to the roster.
class AddressBookImport {
public:
    explicit AddressBookImport(MainController& main);

    void AddFromAddressBook();
    // The address book file in use: the "AddressBookFile" setting, or one the user chooses now.
    QString addressBookFile(bool askWhenMissing);
    // Drops an "SMTP:" type prefix and double quotes, which a list file cannot hold.
    static QString importedAddress(const QString& address);

private:
    MainController& m_main;
};
