#pragma once

#include <QByteArray>
#include <QList>

// Collects what the server sends and hands out complete replies: a reply ends with its final line,
// three digits followed by a space or the line end; lines with a hyphen after the code continue it.
// Pieces of one reply are joined, and several replies in one arrival come out one by one.
class SmtpReplyBuffer {
public:
    void append(const QByteArray& data) { m_pending += data; }
    // The next complete reply, with its line ends, or an empty array when none is complete yet.
    QByteArray takeReply();
    bool hasPartial() const { return !m_pending.isEmpty(); }
    // True when more has arrived than any sane reply holds (RFC 5321 lines are at most 512 octets); the
    // connection is then given up rather than buffering without end.
    bool overflowed() const { return m_pending.size() > MaxReply; }
    static constexpr qsizetype MaxReply = 64 * 1024;
    void clear() { m_pending.clear(); }

    // Whether a reply offers a keyword on one of its lines, e.g. "STARTTLS", or "AUTH" with "LOGIN".
    static bool offers(const QByteArray& reply, const QByteArray& keyword, const QByteArray& parameter = {});

private:
    QByteArray m_pending;
};
