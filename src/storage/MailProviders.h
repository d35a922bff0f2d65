#pragma once

#include "MailProvider.h"

#include <QList>
#include <optional>

// The table of well-known mail providers: their submission servers by e-mail domain, and the mail
// exchangers that show a domain hosted by one of them.
class MailProviders {
public:
    static const QList<MailProvider>& all();
    // The first row of the provider called `name` (an empty row when there is none).
    static MailProvider named(const QString& name);
    // The provider of an address's domain ("santa@GMail.com" or "gmail.com"), if the table knows it.
    static std::optional<MailProvider> forDomain(const QString& addressOrDomain);
    // The provider that hosts a domain whose mail exchanger is `exchanger` ("aspmx.l.google.com.").
    static std::optional<MailProvider> forMailExchanger(const QString& exchanger);
    // The domain of an address, in lower case ("" when there is none).
    static QString domainOf(const QString& addressOrDomain);
};
