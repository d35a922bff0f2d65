/*
 * Turns the TLS errors of a connection into one message for the user: a first line with the host
 * and every error text, then one line of advice. The advice is picked by testing the error kinds
 * from the most specific to the catch-all.
 */
#include "CertificateProblem.h"

#include <QStringList>

#include <algorithm>

QString CertificateProblem::describe(const QString& host, const QList<QSslError>& errors) {
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    const auto any = [&errors](std::initializer_list<QSslError::SslError> kinds) {
        return std::any_of(errors.begin(), errors.end(), [kinds](const QSslError& error) {
            return std::find(kinds.begin(), kinds.end(), error.error()) != kinds.end();
        });
    };
    // Passing both values to one arg() call fills them in a single pass, so a "%2" inside the host
    // is not replaced.
    const QString first = tr("The secure connection to the SMTP server %1 could not be trusted: %2")
                              .arg(host, texts.join(QStringLiteral("; ")));
    // Tested first, so a self-signed certificate that also carries another name gets the advice
    // about the name.
    if (any({QSslError::HostNameMismatch}))
        return first + QLatin1Char('\n') +
               tr("Check the server name under Tools->Setup: it must be the name on the server's "
                  "certificate.");
    if (any({QSslError::UnableToGetIssuerCertificate, QSslError::UnableToGetLocalIssuerCertificate,
             QSslError::SelfSignedCertificate, QSslError::SelfSignedCertificateInChain,
             QSslError::CertificateUntrusted, QSslError::CertificateRejected,
             QSslError::UnableToVerifyFirstCertificate}))
        return first + QLatin1Char('\n') +
               tr("The server's certificate was issued by an authority this computer does not trust. A "
                  "provider's server never shows this: check that you are on the network you think you are. "
                  "If the server is your organisation's own, ask its administrator to install its "
                  "certificate authority on this computer.");
    // Reached when no kind above matched, as with CertificateExpired alone.
    return first + QLatin1Char('\n') +
           tr("The server's certificate is not valid now (expired, not yet valid or revoked); tell the "
              "server's administrator.");
}
