#include "platform/grid/summary.h"

#include "platform/dataset/floatformat.h"
#include "platform/grid/datasetmodel.h"

#include <QLocale>
#include <limits>

namespace zi::grid {

namespace {

// The table is null, and the value with it, for a column without a field.
template<typename Rows>
SummaryValue summarise(const zi::dataset::Table *table, int field, Summary kind, const Rows &rows, int count)
{
    SummaryValue result{kind, {}};
    if (kind == Summary::None)
        return result;
    if (kind == Summary::Count) {
        result.value = count;
        return result;
    }
    if (!table || field < 0)
        return result;
    double sum = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    int seen = 0;
    rows([&](int row) {
        if (table->isNull(row, field))
            return;
        const double v = table->toDouble(row, field);
        sum += v;
        low = qMin(low, v);
        high = qMax(high, v);
        ++seen;
    });
    if (seen == 0)
        return result;
    switch (kind) {
    case Summary::Sum:
        result.value = sum;
        break;
    case Summary::Average:
        result.value = sum / seen;
        break;
    case Summary::Min:
        result.value = low;
        break;
    case Summary::Max:
        result.value = high;
        break;
    default:
        break;
    }
    return result;
}

const zi::dataset::Table *tableOf(const DatasetModel &model)
{
    return model.dataset() ? &model.dataset()->table() : nullptr;
}

} // namespace

SummaryValue computeSummary(const DatasetModel &model, int column, Summary kind,
                            const QList<int> &datasetRows)
{
    auto each = [&](auto &&visit) {
        for (int row : datasetRows)
            visit(row);
    };
    return summarise(tableOf(model), model.fieldOf(column), kind, each, int(datasetRows.size()));
}

SummaryValue computeSummary(const zi::dataset::Table &table, int field, Summary kind,
                            const QList<int> &datasetRows)
{
    auto each = [&](auto &&visit) {
        for (int row : datasetRows)
            visit(row);
    };
    return summarise(&table, field, kind, each, int(datasetRows.size()));
}

SummaryValue computeSummaryAll(const DatasetModel &model, int column, Summary kind)
{
    const int count = model.dataset() && model.isAttached() ? model.dataset()->recordCount() : 0;
    auto each = [&](auto &&visit) {
        for (int row = 0; row < count; ++row)
            visit(row);
    };
    return summarise(tableOf(model), model.fieldOf(column), kind, each, count);
}

QString summaryText(const DatasetModel &model, int column, const SummaryValue &summary)
{
    if (summary.kind == Summary::None || summary.value.isNull())
        return {};
    if (summary.kind == Summary::Count)
        return QString::number(summary.value.toInt());
    QString format = model.column(column).displayFormat;
    const int field = model.fieldOf(column);
    if (format.isEmpty() && model.dataset() && field >= 0)
        format = model.dataset()->displayFormat(field);
    if (format.isEmpty()) {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(summary.value.toDouble(), 'g', 15);
    }
    return zi::dataset::formatFloat(summary.value.toDouble(), format);
}

} // namespace zi::grid
