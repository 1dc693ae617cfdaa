#include "platform/grid/filterproxy.h"

#include "platform/grid/datasetmodel.h"

namespace zi::grid {

FilterProxy::FilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(DatasetModel::RawValueRole);
    setSortLocaleAware(true);
}

void FilterProxy::setColumnFilter(int sourceColumn, const QStringList &values)
{
    if (values.isEmpty()) {
        if (!m_filters.remove(sourceColumn))
            return;
    } else {
        m_filters.insert(sourceColumn, QSet<QString>(values.begin(), values.end()));
    }
    invalidateRowsFilter();
    Q_EMIT filtersChanged();
}

QStringList FilterProxy::columnFilter(int sourceColumn) const
{
    const QSet<QString> values = m_filters.value(sourceColumn);
    QStringList list(values.begin(), values.end());
    list.sort();
    return list;
}

void FilterProxy::clearFilters()
{
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    invalidateRowsFilter();
    Q_EMIT filtersChanged();
}

bool FilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filters.isEmpty())
        return true;
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        const QModelIndex cell = sourceModel()->index(sourceRow, it.key(), sourceParent);
        if (!it.value().contains(cell.data(DatasetModel::TextRole).toString()))
            return false;
    }
    return true;
}

} // namespace zi::grid
