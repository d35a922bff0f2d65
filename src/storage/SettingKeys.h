#pragma once

#include <QLatin1String>

// The names of the values kept in the settings store, each in one place. What a value holds and its
// default are with the field that reads it (AppSettings) or, for values read on their own, here.
namespace SettingKey {
inline constexpr QLatin1String UseSMTP{"UseSMTP"};
inline constexpr QLatin1String ServerRequiresAuthentication{"ServerRequiresAuthentication"};
inline constexpr QLatin1String SMTPUserName{"SMTPUserName"};
inline constexpr QLatin1String SMTPAccountName{"SMTPAccountName"};
inline constexpr QLatin1String SMTPLoginName{"SMTPLoginName"};
inline constexpr QLatin1String SMTPAccountPassword{"SMTPAccountPassword"};
inline constexpr QLatin1String SMTPServer{"SMTPServer"};
inline constexpr QLatin1String SMTPTimeoutSeconds{"SMTPTimeoutSeconds"};
inline constexpr QLatin1String SMTPCaFile{"SMTPCaFile"};
inline constexpr QLatin1String SendmailProgram{"SendmailProgram"};
// The vCard file the address book is read from.
inline constexpr QLatin1String AddressBookFile{"AddressBookFile"};
// Set once the settings dialog was saved for the first time.
inline constexpr QLatin1String InitSetup{"InitSetup"};
} // namespace SettingKey
