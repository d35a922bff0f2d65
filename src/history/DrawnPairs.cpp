/*
 * Reads the names of givers and receivers from a kept list file and checks planned notices against
 * them by row and exact spelling. read() has to succeed first: until then, and after a failure,
 * there are no pairs and disagreement() objects to whatever row it is asked about.
 */
#include "DrawnPairs.h"

#include "common/FileBytes.h"
#include "common/TextEncoding.h"
#include "storage/ListFile.h"
#include "storage/ListRecordReader.h"

#include <QDir>

bool DrawnPairs::read(const QString& listFile, QString* error) {
    m_pairs.clear();
    QByteArray bytes;
    QString why;
    if (!FileBytes::read(listFile, bytes, &why)) {
        if (error)
            *error = tr("The drawing's history file %1 could not be read: %2")
                         .arg(QDir::toNativeSeparators(listFile), why);
        return false;
    }
    ListRecordReader reader(TextEncoding::decode(bytes));
    bytes.clear();
    QStringList fields;
    while (reader.next(fields)) {
        if (fields.size() < 5 || fields[3].isEmpty()) {
            if (error)
                *error = tr("The drawing's history file %1 does not hold a drawing on line %2.")
                             .arg(QDir::toNativeSeparators(listFile))
                             .arg(m_pairs.size() + 1);
            m_pairs.clear();
            return false;
        }
        m_pairs.append({fields[1], fields[3]});
    }
    return true;
}

// A participant gives in one pair and receives in another, so both sides are compared.
void DrawnPairs::rename(const QString& from, const QString& to) {
    for (Pair& pair : m_pairs) {
        if (pair.giver == from)
            pair.giver = to;
        if (pair.receiver == from)
            pair.receiver = to;
    }
}

QString DrawnPairs::disagreement(int row, const QString& giver, const QString& receiver) const {
    if (row < 0 || row >= m_pairs.size())
        return tr("%1 is not part of the drawing kept in the history.").arg(giver);
    // The giver is checked first, since a shifted row would make a comparison of receivers
    // meaningless.
    const Pair& kept = m_pairs[row];
    if (kept.giver != giver)
        return tr("The history keeps %1 in the place of %2.").arg(kept.giver, giver);
    // Two participants may share a name, so a giver and receiver of one name can be two people.
    if (kept.receiver != receiver)
        return tr("The notice for %1 would name %2, but the history says %1 gives to %3.")
            .arg(giver, receiver, kept.receiver);
    return {};
}
