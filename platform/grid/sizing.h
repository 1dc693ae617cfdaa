#pragma once

// Column widths by width weights: every visible column gets its weight times
// the whole part of (grid width - 30) / (sum of the visible weights). And the
// rule that keeps numbers whole: a column may not go below its floor (a number
// column's widest text); what the floors add is taken from the columns that
// can give, and what they cannot give scrolls.

#include <QList>

namespace zi::grid {

// The width of one weight unit; 0 when there is nothing to share (no
// visible weight, or a grid too narrow to hold the margin).
int weightUnit(int gridWidth, int weightSum);
// Widths for the given weights (visible columns only), in their order.
QList<int> weightedWidths(int gridWidth, const QList<int> &weights);

// What a column may be narrowed to when the columns share a width.
struct ColumnLimit
{
    // Never narrower: a number column's widest value and footer (0 for none).
    int floor = 0;
    // Narrower only down to this (never below the floor), and only to make
    // room for the floors: a text column gives up width down to a stub; a
    // column of pictures or icons gives up none (INT_MAX).
    int give = 0;
};

// The widths of `widths` (in column order) with every column at least at its
// floor, fitted into `available` pixels where they can be: the columns above
// their `give` limit give up what the floors take, in proportion to what each
// can give. Where even that is not enough the total passes `available`, and
// the grid scrolls sideways instead of cutting a number.
QList<int> fitWithinFloors(const QList<int> &widths, const QList<ColumnLimit> &limits, int available);

} // namespace zi::grid
