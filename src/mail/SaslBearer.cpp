/*
 * Assembles token logins as byte strings whose fields are separated by the byte 0x01.
 */
#include "SaslBearer.h"

namespace SaslBearer {

QByteArray oauthBearer(const QString& user, const QString& host, quint16 port, const QString& token) {
    QByteArray name = user.toUtf8();
    // The "=" goes first, or the one in "=2C" would be escaped again.
    name.replace('=', "=3D").replace(',', "=2C");
    // The literal is broken before "auth" because its "a" would count as a further hex digit of
    // \x01.
    return "n,a=" + name + ",\x01host=" + host.toUtf8() + "\x01port=" + QByteArray::number(port) +
           "\x01"
           "auth=Bearer " +
           token.toUtf8() + "\x01\x01";
}

QByteArray xoauth2(const QString& user, const QString& token) {
    return "user=" + user.toUtf8() +
           "\x01"
           "auth=Bearer " +
           token.toUtf8() + "\x01\x01";
}

QByteArray errorChallengeAnswer(bool oauthBearer) {
    return oauthBearer ? QByteArray("\x01").toBase64() : QByteArray();
}

} // namespace SaslBearer
