#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSslError>

// What the organiser is told when the SMTP server's certificate is not trusted: a certificate made out to
// another name points at the server setting, one from an authority this computer does not trust (or one
// signed by itself) at the issuer, anything else (expired, revoked) at the certificate.
class CertificateProblem {
    Q_DECLARE_TR_FUNCTIONS(CertificateProblem)

public:
    static QString describe(const QString& host, const QList<QSslError>& errors);
};
