/*
 * Writes a drawing's receivers as plain numbers, one line per giver in roster order, and reads
 * them back as rows from 0. Reading takes the whole file or nothing: one line that does not fit
 * gives an empty list.
 */
#include "ReceiverPlaces.h"

#include "common/FileBytes.h"
#include "roster/Roster.h"

#include <QFileInfo>

bool ReceiverPlaces::write(const QString& base, const Roster& roster, QString* error) {
    QByteArray text;
    text.reserve(roster.participantCount() * 6);
    for (int row = 0; row < roster.participantCount(); ++row) {
        text += QByteArray::number(roster.receiverRow(row) + 1);
        text += '\n';
    }
    return FileBytes::save(base + Suffix, text, error);
}

QList<int> ReceiverPlaces::read(const QString& base, int participants) {
    const QString path = base + Suffix;
    QByteArray bytes;
    if (!QFileInfo::exists(path) || !FileBytes::read(path, bytes, nullptr, qint64(participants) * 8 + 64))
        return {};
    const QList<QByteArray> lines = bytes.split('\n');
    // Each line ends in a newline, so the split gives one empty piece after the last: "2\n3\n1\n"
    // gives four pieces for three participants. A file cut short or with lines added fails here.
    if (lines.size() != participants + 1 || !lines.back().isEmpty())
        return {};
    QList<int> receivers;
    receivers.reserve(participants);
    QList<bool> taken(participants, false);
    for (int giver = 0; giver < participants; ++giver) {
        bool ok = false;
        const int receiver = lines[giver].toInt(&ok) - 1;
        // Everyone receives once, never from themselves: anything else is not a drawing's places.
        if (!ok || receiver < 0 || receiver >= participants || receiver == giver || taken[receiver])
            return {};
        // As many receivers as givers and none taken twice means that each place is used exactly
        // once.
        taken[receiver] = true;
        receivers.append(receiver);
    }
    return receivers;
}
