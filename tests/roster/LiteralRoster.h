#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The removal and renumbering rules written out step by step on plain texts, exactly as the grid
// would run them cell by cell. The roster's own single-pass removal must agree with it in every cell.
struct LiteralRoster {
    QList<QString> number;     // "#" of data rows 1..n, at index row - 1
    QList<QString> exclusions; // "Exclusion #" of data rows

    int rowCount() const { return int(number.size()) + 1; }

    // Every token equal to the removed participant's "#" goes; every token naming a participant after
    // it, written as that participant's number, follows the participant to its new number.
    void removeParticipant(int selectedRow) {
        const QString key = number[selectedRow - 1];
        number.removeAt(selectedRow - 1);
        exclusions.removeAt(selectedRow - 1);
        QHash<QString, QString> moved;
        for (int i = selectedRow; i < rowCount(); ++i) {
            bool ok = false;
            const int old = number[i - 1].toInt(&ok);
            if (ok && old == i + 1) {
                moved.insert(number[i - 1], QString::number(i));
                number[i - 1] = QString::number(i);
            }
        }
        for (QString& list : exclusions) {
            if (list.isEmpty())
                continue;
            QStringList kept;
            for (const QString& token : list.split(QLatin1Char(',')))
                if (token != key)
                    kept.append(moved.value(token, token));
            list = kept.join(QLatin1Char(','));
        }
    }
};
