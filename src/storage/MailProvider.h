#pragma once

#include <QString>
#include <QStringList>

// How a provider's submission server is reached and logged in to.
struct MailProvider {
    enum class Encryption {
        StartTls, // plain connection, then STARTTLS (port 587, or the provider's own)
        Tls,      // TLS from the first byte (port 465)
    };
    enum class LoginForm {
        Address,   // the whole e-mail address
        LocalPart, // the part before the "@"
    };
    enum class SignIn {
        Password,  // AUTH with the account's (or an app) password
        Microsoft, // the Microsoft account's sign-in page (OAuth 2.0)
        Google,    // the Google account's sign-in page (OAuth 2.0)
    };

    QString name; // the provider as the organiser knows it ("Gmail")
    QStringList domains;
    QString host;
    quint16 port = 0;
    Encryption encryption = Encryption::StartTls;
    LoginForm loginForm = LoginForm::Address;
    SignIn signIn = SignIn::Password;
    // Ends of mail exchanger names that show a domain hosted by this provider
    // (".mail.protection.outlook.com").
    QStringList mailExchangers;

    // The server setting: host and port ("smtp.gmail.com:587").
    QString server() const { return host + QLatin1Char(':') + QString::number(port); }
    // The login name for `address` ("" when it is the address itself, the setting's default).
    QString loginFor(const QString& address) const {
        return loginForm == LoginForm::LocalPart ? address.section(QLatin1Char('@'), 0, 0) : QString();
    }
};
