#pragma once

// Column widths by width weights: every visible column gets its weight times
// the whole part of (grid width - 30) / (sum of the visible weights).

#include <QList>

namespace zi::grid {

// The width of one weight unit; 0 when there is nothing to share (no
// visible weight, or a grid too narrow to hold the margin).
int weightUnit(int gridWidth, int weightSum);
// Widths for the given weights (visible columns only), in their order.
QList<int> weightedWidths(int gridWidth, const QList<int> &weights);

} // namespace zi::grid
