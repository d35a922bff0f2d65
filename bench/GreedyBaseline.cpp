/*
 * Builds an assignment by trial, with the result column doubling as the record of receivers
 * already taken. A giver that runs out of tries discards the whole pass, and the next pass begins
 * with an empty column and a new seed. When it gives up, the caller is left with n empty texts.
 */
#include "GreedyBaseline.h"

#include <QDateTime>

#include <random>

namespace {
bool isReceiverAssigned(const QList<QString>& column, int k) {
    if (k == 0)
        return false;
    const QString text = QString::number(k);
    for (const QString& cell : column)
        if (cell == text)
            return true;
    return false;
}
} // namespace

bool GreedyBaseline::draw(const QList<QString>& numbers, const QList<QString>& exclusions,
                          QList<QString>& result) {
    const int n = int(numbers.size());
    int restarts = 0;
    std::mt19937 random;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    while (true) {
        result = QList<QString>(n);
        if (restarts > 100)
            return false;
        // The restart count shifts the seed, so two passes that begin in the same millisecond
        // still draw different numbers.
        random.seed(quint32(QDateTime::currentMSecsSinceEpoch()) + quint32(restarts) * 7919u);
        bool restarted = false;
        for (int g = 0; g < n && !restarted; ++g) {
            const int self = numbers[g].toInt();
            // Commas at both ends make the search match whole numbers: ",1," is not found in
            // ",12,".
            const QString list = QLatin1Char(',') + exclusions[g] + QLatin1Char(',');
            // unit stays below 1, so r runs from 1 to n.
            int r = int(unit(random) * n + 1);
            int tries = 0;
            while (true) {
                const QString key = QLatin1Char(',') + QString::number(r) + QLatin1Char(',');
                if (!list.contains(key) && r != self && !isReceiverAssigned(result, r))
                    break;
                if (tries > 100) {
                    ++restarts;
                    restarted = true;
                    break;
                }
                r = int(unit(random) * n + 1);
                ++tries;
            }
            if (!restarted)
                result[g] = QString::number(r);
        }
        if (!restarted)
            return true;
    }
}
