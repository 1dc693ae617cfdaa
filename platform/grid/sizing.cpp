#include "platform/grid/sizing.h"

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

} // namespace zi::grid
