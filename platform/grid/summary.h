#pragma once

// Footer summaries (row count, sum, average, minimum, maximum) over a set of
// dataset rows, and their text in the column's display format.

#include "platform/grid/gridcolumn.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace zi::dataset {
class Table;
}

namespace zi::grid {

class DatasetModel;

struct SummaryValue
{
    Summary kind = Summary::None;
    // Count: the number of rows; the others: the value over non-null cells
    // (null when every cell was null).
    QVariant value;
};

SummaryValue computeSummary(const DatasetModel &model, int column, Summary kind,
                            const QList<int> &datasetRows);
// The same over a field of a table read directly: for a copy of the dataset's
// table read away from the GUI thread (the Excel export).
SummaryValue computeSummary(const zi::dataset::Table &table, int field, Summary kind,
                            const QList<int> &datasetRows);
// Summaries over every row of the model's dataset, without a row list.
SummaryValue computeSummaryAll(const DatasetModel &model, int column, Summary kind);
QString summaryText(const DatasetModel &model, int column, const SummaryValue &summary);

} // namespace zi::grid
