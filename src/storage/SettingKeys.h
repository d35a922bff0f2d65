#pragma once

#include <QLatin1String>

// The names of the values kept in the settings store, each in one place. What a value holds and its
// default are with the field that reads it (AppSettings) or, for values read on their own, here.
namespace SettingKey {
// The mail route by name ("smtp" or "program"); settings without it are read from "UseSMTP", which is
// still written beside it.
inline constexpr QLatin1String MailRoute{"MailRoute"};
inline constexpr QLatin1String UseSMTP{"UseSMTP"};
inline constexpr QLatin1String ServerRequiresAuthentication{"ServerRequiresAuthentication"};
inline constexpr QLatin1String SMTPUserName{"SMTPUserName"};
inline constexpr QLatin1String SMTPAccountName{"SMTPAccountName"};
inline constexpr QLatin1String SMTPLoginName{"SMTPLoginName"};
inline constexpr QLatin1String SMTPAccountPassword{"SMTPAccountPassword"};
inline constexpr QLatin1String SMTPServer{"SMTPServer"};
// Signing in at the provider ("password", "microsoft", "google"), the client IDs, the provider's addresses
// when not its usual ones, and who signed in. The refresh token goes to the keyring under SMTPRefreshToken.
inline constexpr QLatin1String SMTPSignIn{"SMTPSignIn"};
inline constexpr QLatin1String OAuthClientIdMicrosoft{"OAuthClientIdMicrosoft"};
inline constexpr QLatin1String OAuthClientIdGoogle{"OAuthClientIdGoogle"};
inline constexpr QLatin1String OAuthAuthorizationUrl{"OAuthAuthorizationUrl"};
inline constexpr QLatin1String OAuthTokenUrl{"OAuthTokenUrl"};
inline constexpr QLatin1String OAuthAccount{"OAuthAccount"};
inline constexpr QLatin1String SMTPRefreshToken{"SMTPRefreshToken"};
inline constexpr QLatin1String SMTPTimeoutSeconds{"SMTPTimeoutSeconds"};
inline constexpr QLatin1String SMTPCaFile{"SMTPCaFile"};
inline constexpr QLatin1String SendmailProgram{"SendmailProgram"};
// The vCard file the address book is read from.
inline constexpr QLatin1String AddressBookFile{"AddressBookFile"};
// Set once the settings dialog was saved for the first time.
inline constexpr QLatin1String InitSetup{"InitSetup"};
// The list files opened or saved lately, most recent first (a list of paths).
inline constexpr QLatin1String RecentLists{"RecentLists"};
// The main window's geometry and the state of its bars, as QWidget and QMainWindow save them.
inline constexpr QLatin1String WindowGeometry{"WindowGeometry"};
inline constexpr QLatin1String WindowState{"WindowState"};
// The grid's column widths, as its header saves them.
inline constexpr QLatin1String GridColumns{"GridColumns"};
} // namespace SettingKey
