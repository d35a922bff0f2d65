#pragma once

#include "FoundSettings.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QDnsLookup;
class QNetworkAccessManager;
class QNetworkReply;

// Finds the SMTP settings for an e-mail address, without blocking: the provider table first; else the
// domain's RFC 6186 service records (_submissions._tcp, then _submission._tcp); else the autoconfig file
// that mail programs read (https://autoconfig.<domain>/mail/config-v1.1.xml, then
// https://<domain>/.well-known/autoconfig/mail/config-v1.1.xml: HTTPS only, at most MaxConfigBytes,
// redirects followed only on the same host); else the domain's mail exchangers, to recognise a domain
// hosted by a provider of the table. Each address ends in exactly one found() (Nothing when every step
// came back empty); a new find() drops the one under way.
class SettingsFinder : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 MaxConfigBytes = 64 * 1024;

    // Where the finder asks; the defaults are the system's.
    struct Network {
        QHostAddress nameserver; // null: the system's resolver
        QString caFile;          // extra certificate authorities (PEM) for the HTTPS servers
        quint16 httpsPort = 443;
        int timeoutMs = 10000; // per lookup or download
    };

    explicit SettingsFinder(Network network, QObject* parent = nullptr);
    ~SettingsFinder() override;

    void find(const QString& address);
    void cancel();
    bool isFinding() const { return m_step != Step::Idle; }

Q_SIGNALS:
    void found(const QString& address, const FoundSettings& settings);

private:
    enum class Step { Idle, SecureService, Service, AutoconfigHost, AutoconfigWellKnown, MailExchanger };

    void next();
    void lookUp(int type, const QString& name);
    void onLookupFinished();
    void fetch(const QUrl& url, int redirects);
    void onFetchFinished(QNetworkReply* reply, int redirects);
    void finish(FoundSettings settings);

    Network m_network;
    QNetworkAccessManager* m_access;
    QPointer<QDnsLookup> m_lookup;
    QPointer<QNetworkReply> m_reply;
    Step m_step = Step::Idle;
    QString m_address;
    QString m_domain;
    int m_generation = 0;
};
