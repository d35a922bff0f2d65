#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Who gives to whom as a drawing's history list file keeps it: one giver and receiver by name for each
// participant, in the file's order, which is the roster's row order when the drawing was kept. Every
// notice is compared with it before it leaves, so that a roster changed since, or a file read back
// differently, can never make a notice name someone the history does not.
class DrawnPairs {
    Q_DECLARE_TR_FUNCTIONS(DrawnPairs)

public:
    struct Pair {
        QString giver;
        QString receiver;
    };

    // Reads the pairs of a history list file; false, with the reason in `error`, when it cannot be read
    // or holds no drawing.
    bool read(const QString& listFile, QString* error = nullptr);

    qsizetype size() const { return m_pairs.size(); }
    // A name corrected since the drawing was kept: the notices may use the new one.
    void rename(const QString& from, const QString& to);
    // Why a notice for roster row `row` (from 0) that names `giver` as the giver and `receiver` as whom
    // they give to disagrees with the history; empty when it agrees.
    QString disagreement(int row, const QString& giver, const QString& receiver) const;

private:
    QList<Pair> m_pairs;
};
