#pragma once

#include "FoundSettings.h"

#include <QByteArray>
#include <optional>

// The outgoing server in the configuration file ("config-v1.1.xml") that a domain publishes for mail
// programs: the first SMTP server this program can use (TLS on port 465, or STARTTLS on another port;
// never a plain connection), with %EMAILADDRESS%, %EMAILLOCALPART% and %EMAILDOMAIN% filled in.
class AutoconfigFile {
public:
    static std::optional<FoundSettings> read(const QByteArray& xml, const QString& address);
};
