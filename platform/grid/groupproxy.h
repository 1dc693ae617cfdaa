#pragma once

// Grouping by one column: a flat model that puts, for each value of the
// group column (ascending), a group row, the group's rows when the group is
// expanded, and a group footer row with the columns' group summaries. The
// view uses it only while a group column is set; it rebuilds on every
// structural change of its source, which grouped grids (reports) can afford.

#include "platform/grid/summary.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QVariant>

namespace zi::grid {

class DatasetModel;

class GroupProxy final : public QAbstractProxyModel
{
    Q_OBJECT

public:
    enum RowKind { DataRow, GroupRow, GroupFooterRow };
    enum Role { RowKindRole = Qt::UserRole + 40, GroupRole };

    explicit GroupProxy(QObject *parent = nullptr);

    // The source is the filter proxy over `model`; summaries read `model`.
    void setSource(QAbstractItemModel *source, const DatasetModel *model);
    void setGroupColumn(int sourceColumn);
    int groupColumn() const { return m_groupColumn; }

    int groupCount() const { return int(m_groups.size()); }
    QString groupText(int group) const;
    bool isExpanded(int group) const;
    void setExpanded(int group, bool expanded);
    void expandAll();
    void collapseAll();
    RowKind rowKind(int row) const;
    int groupOfRow(int row) const;
    // Rows of the source (filter proxy) in the group, in source order.
    QList<int> groupSourceRows(int group) const;
    QString groupFooterText(int group, int column) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The rows are this model's own: group rows exist while the source's rows
    // are being removed, so the source cannot answer for them.
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Group
    {
        QVariant key;
        QString text;
        QList<int> sourceRows;
        bool expanded = true;
    };
    struct Entry
    {
        RowKind kind;
        int group;
        int sourceRow;
    };

    void beginRebuild();
    void endRebuild();
    void rebuildGroups();
    void rebuildEntries();
    bool hasGroupFooter() const;
    bool groupKeyChanged(int firstSourceRow, int lastSourceRow) const;
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    QAbstractItemModel *m_source = nullptr;
    const DatasetModel *m_model = nullptr;
    QList<QMetaObject::Connection> m_connections;
    int m_groupColumn = -1;
    QList<Group> m_groups;
    QList<Entry> m_entries;
    QList<int> m_sourceToRow;
    bool m_resetting = false;
};

} // namespace zi::grid
