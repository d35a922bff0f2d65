/*
 * Searches for a mail server one source at a time, driven by m_step. find() drops the previous
 * search, then answers from the provider table or calls next(), which starts one DNS lookup or
 * download. The handler of that request either calls finish() with a result or next() again, so a
 * failure simply leads on to the following source. All of it runs on the event loop with one
 * current request, held in m_lookup or m_reply. cancel() cuts that request off, and m_generation
 * does the same for an answer waiting in a timer.
 */
#include "SettingsFinder.h"

#include "AutoconfigFile.h"
#include "MailProviders.h"

#include <QDnsLookup>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

SettingsFinder::SettingsFinder(Network network, QObject* parent)
    : QObject(parent), m_network(std::move(network)), m_access(new QNetworkAccessManager(this)) {}

SettingsFinder::~SettingsFinder() {
    cancel();
}

void SettingsFinder::cancel() {
    m_step = Step::Idle;
    ++m_generation;
    if (m_lookup) {
        // Disconnected first, because abort() emits finished(), which would otherwise move the
        // search on to its next step.
        m_lookup->disconnect(this);
        m_lookup->abort();
        m_lookup->deleteLater();
    }
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void SettingsFinder::find(const QString& address) {
    cancel();
    m_address = address.trimmed();
    m_domain = MailProviders::domainOf(m_address);
    FoundSettings answer;
    if (const std::optional<MailProvider> provider = MailProviders::forDomain(m_domain))
        answer = FoundSettings::fromProvider(*provider, m_address, FoundSettings::Source::ProviderTable);
    else if (!m_domain.isEmpty() && !QUrl::toAce(m_domain).isEmpty()) {
        next();
        return;
    }
    // The answer at hand is given after find() returns, like every other.
    m_step = Step::MailExchanger;
    // A find() or cancel() before the timer fires raises m_generation, so the number captured here
    // no longer matches and the old answer is dropped. Until then the step set above keeps
    // isFinding() true.
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, answer, generation] {
        if (generation == m_generation)
            finish(answer);
    });
}

void SettingsFinder::next() {
    // Lookups and URLs use the ASCII form of the domain: "bücher.example" becomes
    // "xn--bcher-kva.example".
    const QString ace = QString::fromLatin1(QUrl::toAce(m_domain));
    const auto https = [this](const QString& host, const QString& path) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(host);
        if (m_network.httpsPort != 443)
            url.setPort(m_network.httpsPort);
        url.setPath(path);
        // Percent-encoding sends a plus sign in the address as %2B, so that it cannot be read as a
        // space.
        url.setQuery(QStringLiteral("emailaddress=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(m_address)));
        return url;
    };
    // On entry m_step names the source just finished. Each request case sets the following step
    // before starting it, because onLookupFinished() reads m_step to tell which records it
    // received.
    switch (m_step) {
    case Step::Idle:
        m_step = Step::SecureService;
        lookUp(QDnsLookup::SRV, QStringLiteral("_submissions._tcp.") + ace);
        return;
    case Step::SecureService:
        m_step = Step::Service;
        lookUp(QDnsLookup::SRV, QStringLiteral("_submission._tcp.") + ace);
        return;
    case Step::Service:
        m_step = Step::AutoconfigHost;
        fetch(https(QStringLiteral("autoconfig.") + ace, QStringLiteral("/mail/config-v1.1.xml")), 0);
        return;
    case Step::AutoconfigHost:
        m_step = Step::AutoconfigWellKnown;
        fetch(https(ace, QStringLiteral("/.well-known/autoconfig/mail/config-v1.1.xml")), 0);
        return;
    case Step::AutoconfigWellKnown:
        m_step = Step::MailExchanger;
        lookUp(QDnsLookup::MX, ace);
        return;
    case Step::MailExchanger: {
        FoundSettings nothing;
        nothing.domain = m_domain;
        finish(nothing);
        return;
    }
    }
}

void SettingsFinder::lookUp(int type, const QString& name) {
    auto* lookup = new QDnsLookup(QDnsLookup::Type(type), name, this);
    if (!m_network.nameserver.isNull())
        lookup->setNameserver(m_network.nameserver);
    m_lookup = lookup;
    // A timeout takes the same path as a failed lookup, since abort() also ends in finished(). The
    // timer has the lookup as its context, so it cannot fire after the lookup is deleted.
    connect(lookup, &QDnsLookup::finished, this, &SettingsFinder::onLookupFinished);
    // A resolver that never answers must not hold the search up.
    QTimer::singleShot(m_network.timeoutMs, lookup, [lookup] { lookup->abort(); });
    lookup->lookup();
}

void SettingsFinder::onLookupFinished() {
    // A signal from a lookup that is no longer the current one must not advance the search.
    QDnsLookup* lookup = m_lookup;
    if (!lookup || sender() != lookup)
        return;
    lookup->deleteLater();
    m_lookup = nullptr;
    if (lookup->error() != QDnsLookup::NoError) {
        next();
        return;
    }
    if (m_step == Step::MailExchanger) {
        QList<QDnsMailExchangeRecord> exchangers = lookup->mailExchangeRecords();
        std::stable_sort(exchangers.begin(), exchangers.end(),
                         [](const auto& a, const auto& b) { return a.preference() < b.preference(); });
        for (const QDnsMailExchangeRecord& record : exchangers)
            if (const std::optional<MailProvider> provider =
                    MailProviders::forMailExchanger(record.exchange())) {
                finish(
                    FoundSettings::fromProvider(*provider, m_address, FoundSettings::Source::MailExchanger));
                return;
            }
        next();
        return;
    }
    // The most preferred server (lowest priority, then highest weight); a target of "." says there is
    // no such service.
    QList<QDnsServiceRecord> services = lookup->serviceRecords();
    // As priority/weight, the records 10/5, 10/20 and 0/1 are tried in the order 0/1, 10/20, 10/5.
    std::stable_sort(services.begin(), services.end(), [](const auto& a, const auto& b) {
        return a.priority() != b.priority() ? a.priority() < b.priority() : a.weight() > b.weight();
    });
    const bool secure = m_step == Step::SecureService;
    // In the Service step, "mail.example.org." with port 587 gives "mail.example.org:587" and
    // STARTTLS, while port 465 is skipped. In the SecureService step only port 465 is taken.
    for (const QDnsServiceRecord& record : services) {
        QString target = record.target();
        while (target.endsWith(QLatin1Char('.')))
            target.chop(1);
        // TLS from the first byte is spoken on port 465 only.
        if (target.isEmpty() || record.port() == 0 || (secure != (record.port() == 465)))
            continue;
        FoundSettings found;
        found.source = FoundSettings::Source::ServiceRecord;
        found.domain = m_domain;
        found.server = QUrl::fromAce(target.toLatin1()) + QLatin1Char(':') + QString::number(record.port());
        found.encryption = secure ? MailProvider::Encryption::Tls : MailProvider::Encryption::StartTls;
        finish(found);
        return;
    }
    next();
}

void SettingsFinder::fetch(const QUrl& url, int redirects) {
    QNetworkRequest request(url);
    // Redirects are left to onFetchFinished(), which checks the target before following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_network.timeoutMs);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!m_network.caFile.isEmpty())
        ssl.addCaCertificates(m_network.caFile);
    request.setSslConfiguration(ssl);
    QNetworkReply* reply = m_access->get(request);
    m_reply = reply;
    // A file larger than any configuration is not read to its end.
    const auto tooLarge = [this, reply](qint64 received) {
        if (received > MaxConfigBytes && reply == m_reply)
            reply->abort();
    };
    // The total is -1 when the length is unknown, so the larger number catches both an announced
    // size and bytes already received. The abort then arrives in onFetchFinished() as an error and
    // leads to next().
    connect(reply, &QNetworkReply::downloadProgress, this,
            [tooLarge](qint64 received, qint64 total) { tooLarge(std::max(received, total)); });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, redirects] { onFetchFinished(reply, redirects); });
}

void SettingsFinder::onFetchFinished(QNetworkReply* reply, int redirects) {
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 300 && status < 400) {
        // Location may be relative, so it is resolved against the current URL. The count starts at
        // 0 for each source, which allows three redirects; a fourth moves on to the next source.
        const QUrl target = reply->url().resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        // Followed a few times, and only to the same host over HTTPS.
        if (redirects < 3 && target.scheme() == QLatin1String("https") &&
            target.host().compare(reply->url().host(), Qt::CaseInsensitive) == 0 &&
            target.port(443) == reply->url().port(443)) {
            fetch(target, redirects + 1);
            return;
        }
        next();
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        next();
        return;
    }
    // One byte more than the limit is asked for, so that 65536 bytes pass and 65537 are recognised
    // as too many.
    const QByteArray xml = reply->read(MaxConfigBytes + 1);
    if (xml.size() > MaxConfigBytes) {
        next();
        return;
    }
    if (std::optional<FoundSettings> found = AutoconfigFile::read(xml, m_address)) {
        finish(*found);
        return;
    }
    next();
}

void SettingsFinder::finish(FoundSettings settings) {
    // Idle is set before the signal, so a slot connected to found() sees isFinding() as false.
    m_step = Step::Idle;
    if (settings.domain.isEmpty())
        settings.domain = m_domain;
    Q_EMIT found(m_address, settings);
}
