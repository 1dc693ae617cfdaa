#include "platform/grid/sizing.h"

#include <algorithm>

namespace zi::grid {

int weightUnit(int gridWidth, int weightSum)
{
    if (weightSum <= 0 || gridWidth <= 30)
        return 0;
    return (gridWidth - 30) / weightSum;
}

QList<int> weightedWidths(int gridWidth, const QList<int> &weights)
{
    int sum = 0;
    for (int w : weights)
        sum += qMax(0, w);
    const int unit = weightUnit(gridWidth, sum);
    QList<int> widths;
    widths.reserve(weights.size());
    for (int w : weights)
        widths.append(qMax(0, w) * unit);
    return widths;
}

QList<int> fitWithinFloors(const QList<int> &widths, const QList<ColumnLimit> &limits, int available)
{
    QList<int> fitted;
    fitted.reserve(widths.size());
    qint64 total = 0;
    qint64 room = 0; // what the columns can give
    QList<int> canGive;
    canGive.reserve(widths.size());
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const ColumnLimit limit = i < limits.size() ? limits[i] : ColumnLimit{};
        const int w = std::max(widths[i], limit.floor);
        fitted.append(w);
        total += w;
        const int give = std::max(0, w - std::max(limit.floor, std::min(w, limit.give)));
        canGive.append(give);
        room += give;
    }
    qint64 excess = total - available;
    if (excess <= 0 || room <= 0)
        return fitted;
    // Each gives its share of the excess, rounded down; what the rounding left is taken one pixel at a
    // time from the first columns that can still give.
    const qint64 taken = std::min(excess, room);
    qint64 left = taken;
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        const int share = int(canGive[i] * taken / room);
        fitted[i] -= share;
        canGive[i] -= share;
        left -= share;
    }
    for (qsizetype i = 0; left > 0; i = (i + 1) % fitted.size()) {
        if (canGive[i] > 0) {
            --fitted[i];
            --canGive[i];
            --left;
        }
    }
    return fitted;
}

} // namespace zi::grid
