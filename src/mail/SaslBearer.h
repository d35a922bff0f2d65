#pragma once

#include <QByteArray>
#include <QString>

// The SASL messages that log in to an SMTP server with an OAuth 2.0 access token instead of a password,
// before Base64: OAUTHBEARER (RFC 7628) and Google's and Microsoft's older XOAUTH2.
namespace SaslBearer {
// "n,a=<user>,^Ahost=<host>^Aport=<port>^Aauth=Bearer <token>^A^A", the user's "," and "=" escaped.
QByteArray oauthBearer(const QString& user, const QString& host, quint16 port, const QString& token);
// "user=<user>^Aauth=Bearer <token>^A^A".
QByteArray xoauth2(const QString& user, const QString& token);
// What the client answers to the server's error challenge (a 334 with the reasons as JSON), so that the
// server ends the exchange with its final refusal: ^A for OAUTHBEARER, an empty line for XOAUTH2.
QByteArray errorChallengeAnswer(bool oauthBearer);
} // namespace SaslBearer
