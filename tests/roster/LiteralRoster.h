#pragma once

#include <QList>
#include <QString>

// The removal and renumbering rules written out step by step on plain texts, exactly as the grid
// would run them cell by cell. The roster's own single-pass removal must agree with it in every cell.
struct LiteralRoster {
    QList<QString> number;     // "#" of data rows 1..n, at index row - 1
    QList<QString> exclusions; // "Exclusion #" of data rows

    int rowCount() const { return int(number.size()) + 1; }

    void removeParticipant(int selectedRow) {
        const QString key = QStringLiteral(",") + number[selectedRow - 1] + QStringLiteral(",");
        number.removeAt(selectedRow - 1);
        exclusions.removeAt(selectedRow - 1);
        for (int i = 1; i < rowCount(); ++i) {
            const QString list = QStringLiteral(",") + exclusions[i - 1] + QStringLiteral(",");
            const qsizetype at = list.indexOf(key);
            if (at < 0)
                continue;
            if (list.size() == key.size()) {
                exclusions[i - 1] = QString();
            } else {
                const QString joined = list.left(at) + list.mid(at + key.size() - 1);
                exclusions[i - 1] = joined.mid(1, joined.size() - 2);
            }
        }
        reOrderParticipants();
    }

    void reOrderParticipants() {
        for (int i = 1; i < rowCount(); ++i) {
            bool ok = false;
            const int old = number[i - 1].toInt(&ok);
            if (!ok || old == i)
                continue;
            number[i - 1] = QString::number(i);
            const QString from = QStringLiteral(",") + QString::number(old) + QStringLiteral(",");
            const QString to = QStringLiteral(",") + QString::number(i) + QStringLiteral(",");
            for (int j = 1; j < rowCount(); ++j) {
                QString list = QStringLiteral(",") + exclusions[j - 1] + QStringLiteral(",");
                const qsizetype at = list.indexOf(from);
                if (at < 0)
                    continue;
                list.replace(at, from.size(), to);
                exclusions[j - 1] = list.mid(1, list.size() - 2);
            }
        }
    }
};
