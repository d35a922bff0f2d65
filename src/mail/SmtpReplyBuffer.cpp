/*
 * Cuts the received bytes into whole server replies and looks up keywords in them. takeReply
 * removes what it returns from the front of m_pending, so a caller appends and then calls it until
 * an empty array comes back.
 */
#include "SmtpReplyBuffer.h"

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

QByteArray SmtpReplyBuffer::takeReply() {
    qsizetype start = 0;
    while (true) {
        const qsizetype end = m_pending.indexOf('\n', start);
        if (end < 0)
            return {};
        const QByteArray line = m_pending.mid(start, end - start);
        const bool hasCode = line.size() >= 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2]);
        const bool continues = hasCode && line.size() > 3 && line[3] == '-';
        // For "250-SIZE\r\n250 HELP\r\n" the hyphen moves start to the second line, which ends the
        // reply, so both lines leave together. A line without a code also ends one.
        if (!continues) {
            const QByteArray reply = m_pending.left(end + 1);
            m_pending.remove(0, end + 1);
            return reply;
        }
        start = end + 1;
    }
}

bool SmtpReplyBuffer::offers(const QByteArray& reply, const QByteArray& keyword,
                             const QByteArray& parameter) {
    for (const QByteArray& rawLine : reply.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.size() < 4)
            continue;
        // Turning "=" into a space lets "250-AUTH=LOGIN" match like "250-AUTH LOGIN".
        const QList<QByteArray> words = line.mid(4).toUpper().replace('=', ' ').split(' ');
        if (words.isEmpty() || words.front() != keyword.toUpper())
            continue;
        if (parameter.isEmpty() || words.contains(parameter.toUpper()))
            return true;
    }
    return false;
}
