/*
 * Turns a mail configuration in XML into settings for one address. read() goes through the
 * document once and gathers the fields of each SMTP outgoingServer element; at its end tag,
 * usable() fills in the address, checks port, encryption and host, and gives settings or refuses
 * the entry. The first entry accepted is kept, but it is returned only once the whole document has
 * been parsed without an error.
 */
#include "AutoconfigFile.h"

#include "MailProviders.h"
#include "SmtpSettingsCheck.h"

#include <QXmlStreamReader>

namespace {
struct Server {
    QString hostname, port, socketType, username;
};

QString filledIn(QString text, const QString& address) {
    text.replace(QLatin1String("%EMAILADDRESS%"), address);
    text.replace(QLatin1String("%EMAILLOCALPART%"), address.section(QLatin1Char('@'), 0, 0));
    text.replace(QLatin1String("%EMAILDOMAIN%"), MailProviders::domainOf(address));
    return text.trimmed();
}

std::optional<FoundSettings> usable(const Server& server, const QString& address) {
    FoundSettings found;
    found.source = FoundSettings::Source::Autoconfig;
    found.domain = MailProviders::domainOf(address);
    const QString host = filledIn(server.hostname, address);
    bool ok = false;
    // toUInt() clears ok for empty or non-numeric text, so an entry without a port is refused
    // below together with 0 and numbers above 65535.
    const uint port = server.port.trimmed().toUInt(&ok);
    const QString socketType = server.socketType.trimmed().toUpper();
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    // Port 465 is where this program speaks TLS from the start; elsewhere it asks for STARTTLS.
    if (socketType == QLatin1String("SSL") && port == 465)
        found.encryption = MailProvider::Encryption::Tls;
    else if (socketType == QLatin1String("STARTTLS") && port != 465)
        found.encryption = MailProvider::Encryption::StartTls;
    else
        return std::nullopt;
    found.server = host + QLatin1Char(':') + QString::number(port);
    // The host is free text from the file, so the joined "host:port" is split again; the entry
    // counts only if the split succeeds and gives back the very same host.
    QString checkedHost;
    quint16 checkedPort = 0;
    if (!SmtpSettingsCheck::splitServer(found.server, &checkedHost, &checkedPort) || checkedHost != host)
        return std::nullopt;
    const QString login = filledIn(server.username, address);
    found.loginName = login.compare(address.trimmed(), Qt::CaseInsensitive) == 0 ? QString() : login;
    // A provider of the table behind the file signs in its own way (Microsoft 365 with its sign-in page).
    for (const MailProvider& provider : MailProviders::all())
        if (provider.host.compare(host, Qt::CaseInsensitive) == 0) {
            found.providerName = provider.name;
            found.signIn = provider.signIn;
        }
    return found;
}
} // namespace

std::optional<FoundSettings> AutoconfigFile::read(const QByteArray& xml, const QString& address) {
    QXmlStreamReader reader(xml);
    std::optional<FoundSettings> first;
    Server server;
    bool inServer = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1String("outgoingServer")) {
                inServer = reader.attributes().value(QLatin1String("type")) == QLatin1String("smtp");
                // Each entry starts blank, so a field it lacks is not taken over from the server
                // before it.
                server = {};
            } else if (inServer && name == QLatin1String("hostname")) {
                // A child element inside one of these fields raises a reader error, which ends the
                // loop and refuses the whole file.
                server.hostname = reader.readElementText();
            } else if (inServer && name == QLatin1String("port")) {
                server.port = reader.readElementText();
            } else if (inServer && name == QLatin1String("socketType")) {
                server.socketType = reader.readElementText();
            } else if (inServer && name == QLatin1String("username")) {
                server.username = reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("outgoingServer") && inServer) {
            inServer = false;
            if (!first)
                first = usable(server, address);
        }
    }
    // A file that is not well-formed XML is not trusted in part either.
    if (reader.hasError())
        return std::nullopt;
    return first;
}
