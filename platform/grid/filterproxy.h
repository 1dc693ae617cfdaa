#pragma once

// The grid's value filters (the header filter buttons: keep the rows whose
// cell text is one of the chosen values) and its sorting by header clicks.

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

namespace zi::grid {

class FilterProxy final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FilterProxy(QObject *parent = nullptr);

    // Keeps only rows whose text in the source column is one of the values
    // (an empty text stands for blank cells); an empty list removes the filter.
    void setColumnFilter(int sourceColumn, const QStringList &values);
    QStringList columnFilter(int sourceColumn) const;
    bool isFiltered(int sourceColumn) const { return m_filters.contains(sourceColumn); }
    bool hasFilters() const { return !m_filters.isEmpty(); }
    void clearFilters();

Q_SIGNALS:
    void filtersChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QHash<int, QSet<QString>> m_filters;
};

} // namespace zi::grid
