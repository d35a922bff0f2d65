/*
 * Keeps a fixed table of mail providers and searches it by name, by address domain or by mail
 * exchanger. The searches run from the top and the first match wins, so the order of the rows
 * matters. Domains and exchangers pass through domainOf() before they are compared, so the table's
 * own entries must be in lower case and have no dot at the end.
 */
#include "MailProviders.h"

namespace {
using Enc = MailProvider::Encryption;
using Login = MailProvider::LoginForm;
using SignIn = MailProvider::SignIn;

// Skipping empty parts keeps stray spaces from adding an empty entry, which as an exchanger ending
// would match every name in forMailExchanger().
QStringList words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Only the name is decoded as UTF-8; domains, host and exchangers are read as Latin-1 and should
// stay plain ASCII.
MailProvider row(const char* name, const char* domains, const char* host, quint16 port, Enc encryption,
                 Login login = Login::Address, SignIn signIn = SignIn::Password,
                 const char* exchangers = "") {
    return MailProvider{
        QString::fromUtf8(name), words(domains), QString::fromLatin1(host), port, encryption, login, signIn,
        words(exchangers)};
}
} // namespace

const QList<MailProvider>& MailProviders::all() {
    // Built once, on the first call, and shared by reference from then on. Where a domain list
    // spans several literals, each but the last needs its closing space, or two domains would fuse
    // into one. A provider whose servers differ by domain has several rows of one name: gmx.de
    // leads to mail.gmx.net, gmx.com to mail.gmx.com.
    static const QList<MailProvider> table{
        row("Gmail", "gmail.com googlemail.com", "smtp.gmail.com", 587, Enc::StartTls, Login::Address,
            SignIn::Google, ".google.com .googlemail.com"),
        row("Outlook.com",
            "outlook.com hotmail.com live.com msn.com passport.com outlook.de outlook.fr outlook.it "
            "outlook.es "
            "hotmail.de hotmail.fr hotmail.it hotmail.es hotmail.co.uk live.de live.fr live.it live.nl "
            "live.co.uk",
            "smtp-mail.outlook.com", 587, Enc::StartTls, Login::Address, SignIn::Microsoft),
        row("Microsoft 365", "", "smtp.office365.com", 587, Enc::StartTls, Login::Address, SignIn::Microsoft,
            ".mail.protection.outlook.com .mail.protection.outlook.de"),
        row("Yahoo", "yahoo.com ymail.com rocketmail.com yahoo.co.uk yahoo.de yahoo.fr yahoo.it yahoo.es",
            "smtp.mail.yahoo.com", 465, Enc::Tls),
        row("AOL", "aol.com aim.com aol.de aol.fr aol.co.uk", "smtp.aol.com", 465, Enc::Tls),
        row("iCloud", "icloud.com me.com mac.com", "smtp.mail.me.com", 587, Enc::StartTls),
        row("GMX", "gmx.de gmx.net gmx.at gmx.ch", "mail.gmx.net", 587, Enc::StartTls),
        row("GMX", "gmx.com gmx.us gmx.co.uk gmx.fr gmx.es", "mail.gmx.com", 587, Enc::StartTls),
        row("WEB.DE", "web.de", "smtp.web.de", 587, Enc::StartTls),
        row("mail.com", "mail.com email.com usa.com myself.com consultant.com post.com", "smtp.mail.com", 587,
            Enc::StartTls),
        row("Zoho Mail", "zoho.com zohomail.com", "smtp.zoho.com", 465, Enc::Tls),
        row("Zoho Mail", "zoho.eu zohomail.eu", "smtp.zoho.eu", 465, Enc::Tls),
        row("Fastmail", "fastmail.com fastmail.fm fastmail.net fastmail.org fastmail.to", "smtp.fastmail.com",
            465, Enc::Tls),
        row("mailbox.org", "mailbox.org", "smtp.mailbox.org", 465, Enc::Tls),
        row("Posteo", "posteo.de posteo.net posteo.at posteo.ch posteo.eu posteo.org", "posteo.de", 587,
            Enc::StartTls),
        // The Bridge program on this computer hands the mail to Proton; it listens on loopback only.
        row("Proton Mail Bridge", "proton.me protonmail.com protonmail.ch pm.me", "127.0.0.1", 1025,
            Enc::StartTls),
        row("T-Online", "t-online.de magenta.de", "securesmtp.t-online.de", 465, Enc::Tls),
        row("Orange", "orange.fr wanadoo.fr", "smtp.orange.fr", 465, Enc::Tls, Login::LocalPart),
        row("Free", "free.fr", "smtp.free.fr", 465, Enc::Tls, Login::LocalPart),
        row("Libero", "libero.it inwind.it iol.it blu.it", "smtp.libero.it", 465, Enc::Tls),
    };
    return table;
}

// The comparison is case-sensitive. For a name with several rows, such as GMX, only the first is
// reachable here; forDomain() tells them apart.
MailProvider MailProviders::named(const QString& name) {
    for (const MailProvider& provider : all())
        if (provider.name == name)
            return provider;
    return {};
}

QString MailProviders::domainOf(const QString& addressOrDomain) {
    QString domain = addressOrDomain.trimmed().section(QLatin1Char('@'), -1).toLower();
    while (domain.endsWith(QLatin1Char('.')))
        domain.chop(1);
    return domain;
}

std::optional<MailProvider> MailProviders::forDomain(const QString& addressOrDomain) {
    const QString domain = domainOf(addressOrDomain);
    if (domain.isEmpty())
        return std::nullopt;
    // The whole domain has to match, so a subdomain such as mail.gmail.com is not found.
    for (const MailProvider& provider : all())
        if (provider.domains.contains(domain))
            return provider;
    return std::nullopt;
}

std::optional<MailProvider> MailProviders::forMailExchanger(const QString& exchanger) {
    // DNS names often end in a dot, which domainOf() removes: "aspmx.l.google.com." then ends with
    // ".google.com" and gives the Gmail row. The dot that starts each ending keeps a name like
    // "notgoogle.com" from matching.
    const QString name = domainOf(exchanger);
    for (const MailProvider& provider : all())
        for (const QString& end : provider.mailExchangers)
            if (name.endsWith(end))
                return provider;
    return std::nullopt;
}
