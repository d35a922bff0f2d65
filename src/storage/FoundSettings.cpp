/*
 * Builds settings from a row of the provider table, and words for the organiser where settings
 * came from, whichever source found them.
 */
#include "FoundSettings.h"

#include "MailProviders.h"

QString FoundSettings::origin() const {
    switch (source) {
    case Source::Nothing:
        return tr("No settings were found for %1; ask your provider for its SMTP server and port.")
            .arg(domain);
    case Source::ProviderTable:
        return tr("Settings for %1 from Kringlet's list of providers.").arg(providerName);
    case Source::ServiceRecord:
        return tr("Settings from the mail service records (DNS) of %1.").arg(domain);
    case Source::Autoconfig:
        return tr("Settings from the configuration %1 publishes for mail programs.").arg(domain);
    case Source::MailExchanger:
        // The two-argument arg() fills both markers in one pass, so a "%2" within the domain would
        // not be taken for a marker.
        return tr("The mail of %1 is handled by %2; these are its settings.").arg(domain, providerName);
    }
    // Reached only by a value outside the enumeration; with no default label above, compilers can
    // warn about a source that has no case.
    return {};
}

FoundSettings FoundSettings::fromProvider(const MailProvider& provider, const QString& address,
                                          Source source) {
    FoundSettings found;
    found.source = source;
    found.domain = MailProviders::domainOf(address);
    found.providerName = provider.name;
    found.server = provider.server();
    found.encryption = provider.encryption;
    found.loginName = provider.loginFor(address.trimmed());
    found.signIn = provider.signIn;
    return found;
}
