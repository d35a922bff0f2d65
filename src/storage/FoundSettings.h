#pragma once

#include "MailProvider.h"

#include <QCoreApplication>
#include <QString>

// Mail settings found for an address, and where they came from.
struct FoundSettings {
    Q_DECLARE_TR_FUNCTIONS(FoundSettings)

public:
    enum class Source {
        Nothing,       // nothing was found
        ProviderTable, // the program's table of providers
        ServiceRecord, // the domain's SRV record (_submissions or _submission)
        Autoconfig,    // the configuration file the domain publishes for mail programs
        MailExchanger, // the domain's mail is handled by a provider of the table
    };

    Source source = Source::Nothing;
    QString domain;
    QString providerName; // empty unless the table knows the provider
    QString server;       // host and port
    MailProvider::Encryption encryption = MailProvider::Encryption::StartTls;
    QString loginName; // empty: the e-mail address
    MailProvider::SignIn signIn = MailProvider::SignIn::Password;

    bool isFound() const { return source != Source::Nothing; }
    // Where the settings came from, for the organiser.
    QString origin() const;
    // The settings a provider's row gives an address.
    static FoundSettings fromProvider(const MailProvider& provider, const QString& address, Source source);
};
