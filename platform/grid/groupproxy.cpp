#include "platform/grid/groupproxy.h"

#include "platform/grid/datasetmodel.h"

#include <QMap>
#include <algorithm>

namespace zi::grid {

namespace {

bool isNumber(const QVariant &v)
{
    const int t = v.typeId();
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool;
}

// Groups sort ascending: blanks first, numbers by value, text by locale.
bool keyLess(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return a.isNull();
    if (isNumber(a) && isNumber(b))
        return a.toDouble() < b.toDouble();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

} // namespace

GroupProxy::GroupProxy(QObject *parent)
    : QAbstractProxyModel(parent)
{}

void GroupProxy::setSource(QAbstractItemModel *source, const DatasetModel *model)
{
    beginResetModel();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    m_model = model;
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        auto begin = [this] { beginRebuild(); };
        auto end = [this] { endRebuild(); };
        m_connections = {
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, begin),
            connect(source, &QAbstractItemModel::modelReset, this, end),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin),
            connect(source, &QAbstractItemModel::layoutChanged, this, end),
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin),
            connect(source, &QAbstractItemModel::rowsInserted, this, end),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin),
            connect(source, &QAbstractItemModel::rowsRemoved, this, end),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, begin),
            connect(source, &QAbstractItemModel::rowsMoved, this, end),
            connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, begin),
            connect(source, &QAbstractItemModel::columnsInserted, this, end),
            connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin),
            connect(source, &QAbstractItemModel::columnsRemoved, this, end),
            connect(source, &QAbstractItemModel::dataChanged, this, &GroupProxy::onSourceDataChanged),
            // Columns are the source's; rows are this model's own, so a
            // change of the source's row headers names rows that are not ours.
            connect(source, &QAbstractItemModel::headerDataChanged, this,
                    [this](Qt::Orientation orientation, int first, int last) {
                        if (orientation == Qt::Horizontal)
                            Q_EMIT headerDataChanged(orientation, first, last);
                    }),
        };
    }
    rebuildGroups();
    endResetModel();
}

void GroupProxy::beginRebuild()
{
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void GroupProxy::endRebuild()
{
    if (!m_resetting)
        return;
    rebuildGroups();
    m_resetting = false;
    endResetModel();
}

void GroupProxy::setGroupColumn(int sourceColumn)
{
    beginResetModel();
    m_groupColumn = sourceColumn;
    rebuildGroups();
    endResetModel();
}

void GroupProxy::rebuildGroups()
{
    // Keep the expanded state of groups that survive the rebuild.
    QList<QPair<QVariant, bool>> previous;
    for (const Group &g : std::as_const(m_groups))
        previous.append({g.key, g.expanded});
    m_groups.clear();
    if (m_source && m_groupColumn >= 0 && m_groupColumn < m_source->columnCount()) {
        QList<QPair<QVariant, int>> keyed;
        const int rows = m_source->rowCount();
        keyed.reserve(rows);
        for (int r = 0; r < rows; ++r)
            keyed.append({m_source->index(r, m_groupColumn).data(DatasetModel::RawValueRole), r});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return keyLess(a.first, b.first); });
        for (const auto &[key, row] : keyed) {
            if (m_groups.isEmpty() || keyLess(m_groups.last().key, key) ||
                keyLess(key, m_groups.last().key)) {
                Group g;
                g.key = key;
                g.text = m_source->index(row, m_groupColumn).data(DatasetModel::TextRole).toString();
                for (const auto &[oldKey, expanded] : std::as_const(previous)) {
                    if (!keyLess(oldKey, key) && !keyLess(key, oldKey))
                        g.expanded = expanded;
                }
                m_groups.append(g);
            }
            m_groups.last().sourceRows.append(row);
        }
    }
    rebuildEntries();
}

bool GroupProxy::hasGroupFooter() const
{
    if (!m_model)
        return false;
    for (const GridColumn &c : m_model->columns()) {
        if (c.groupFooter != Summary::None)
            return true;
    }
    return false;
}

void GroupProxy::rebuildEntries()
{
    m_entries.clear();
    // Ungrouped there is nothing to map, and asking the source for its rows
    // would make the filter map all of them.
    m_sourceToRow.fill(-1, m_source && !m_groups.isEmpty() ? m_source->rowCount() : 0);
    const bool footers = hasGroupFooter();
    for (int g = 0; g < m_groups.size(); ++g) {
        m_entries.append({GroupRow, g, -1});
        if (m_groups[g].expanded) {
            for (int row : std::as_const(m_groups[g].sourceRows)) {
                m_sourceToRow[row] = int(m_entries.size());
                m_entries.append({DataRow, g, row});
            }
        }
        if (footers)
            m_entries.append({GroupFooterRow, g, -1});
    }
}

QString GroupProxy::groupText(int group) const
{
    if (group < 0 || group >= m_groups.size() || !m_model)
        return {};
    return m_model->column(m_groupColumn).title() + QStringLiteral(" : ") + m_groups[group].text;
}

bool GroupProxy::isExpanded(int group) const
{
    return group >= 0 && group < m_groups.size() && m_groups[group].expanded;
}

void GroupProxy::setExpanded(int group, bool expanded)
{
    if (group < 0 || group >= m_groups.size() || m_groups[group].expanded == expanded)
        return;
    // Rows appear or vanish right under the group row: tell the view exactly,
    // so that it keeps its scroll position and selection.
    int groupRow = 0;
    while (groupRow < m_entries.size() &&
           !(m_entries[groupRow].kind == GroupRow && m_entries[groupRow].group == group))
        ++groupRow;
    const int count = int(m_groups[group].sourceRows.size());
    if (count == 0) {
        m_groups[group].expanded = expanded;
        return;
    }
    if (expanded)
        beginInsertRows({}, groupRow + 1, groupRow + count);
    else
        beginRemoveRows({}, groupRow + 1, groupRow + count);
    m_groups[group].expanded = expanded;
    rebuildEntries();
    if (expanded)
        endInsertRows();
    else
        endRemoveRows();
}

void GroupProxy::expandAll()
{
    for (int g = 0; g < m_groups.size(); ++g)
        setExpanded(g, true);
}

void GroupProxy::collapseAll()
{
    for (int g = 0; g < m_groups.size(); ++g)
        setExpanded(g, false);
}

GroupProxy::RowKind GroupProxy::rowKind(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries[row].kind : DataRow;
}

int GroupProxy::groupOfRow(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries[row].group : -1;
}

QList<int> GroupProxy::groupSourceRows(int group) const
{
    return group >= 0 && group < m_groups.size() ? m_groups[group].sourceRows : QList<int>();
}

QString GroupProxy::groupFooterText(int group, int column) const
{
    if (!m_model || !m_source || group < 0 || group >= m_groups.size() || column < 0 ||
        column >= m_model->columnCount())
        return {};
    const Summary kind = m_model->column(column).groupFooter;
    if (kind == Summary::None)
        return {};
    QList<int> datasetRows;
    for (int row : m_groups[group].sourceRows)
        datasetRows.append(m_source->index(row, 0).data(DatasetModel::DatasetRowRole).toInt());
    return summaryText(*m_model, column, computeSummary(*m_model, column, kind, datasetRows));
}

QModelIndex GroupProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GroupProxy::parent(const QModelIndex &) const
{
    return {};
}

int GroupProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int GroupProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->columnCount();
}

bool GroupProxy::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_entries.isEmpty();
}

QModelIndex GroupProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !m_source || proxyIndex.row() >= m_entries.size())
        return {};
    const Entry &e = m_entries[proxyIndex.row()];
    return e.kind == DataRow ? m_source->index(e.sourceRow, proxyIndex.column()) : QModelIndex();
}

QModelIndex GroupProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.row() >= m_sourceToRow.size())
        return {};
    const int row = m_sourceToRow[sourceIndex.row()];
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant GroupProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index))
        return {};
    const Entry &e = m_entries[index.row()];
    if (role == RowKindRole)
        return int(e.kind);
    if (role == GroupRole)
        return e.group;
    switch (e.kind) {
    case DataRow:
        return mapToSource(index).data(role);
    case GroupRow:
        return role == Qt::DisplayRole || role == DatasetModel::TextRole ? QVariant(groupText(e.group))
                                                                         : QVariant();
    case GroupFooterRow:
        if (role == Qt::DisplayRole || role == DatasetModel::TextRole)
            return groupFooterText(e.group, index.column());
        if (role == Qt::TextAlignmentRole)
            return int((Qt::AlignRight | Qt::AlignVCenter).toInt());
        return {};
    }
    return {};
}

Qt::ItemFlags GroupProxy::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index))
        return Qt::NoItemFlags;
    const Entry &e = m_entries[index.row()];
    if (e.kind == DataRow)
        return mapToSource(index).flags();
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant GroupProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && m_source)
        return m_source->headerData(section, orientation, role);
    return {};
}

bool GroupProxy::groupKeyChanged(int firstSourceRow, int lastSourceRow) const
{
    // An edit touches a row; wide changes (new formats, resets) rebuild.
    if (lastSourceRow - firstSourceRow >= 64)
        return true;
    // A row's group is found through its place in the entries; a row of a
    // collapsed group has none there, so the groups are searched instead.
    for (int row = firstSourceRow; row <= lastSourceRow; ++row) {
        if (row < 0 || row >= m_sourceToRow.size())
            return true;
        int group = m_sourceToRow[row] >= 0 ? m_entries[m_sourceToRow[row]].group : -1;
        for (int g = 0; group < 0 && g < m_groups.size(); ++g) {
            if (m_groups[g].sourceRows.contains(row))
                group = g;
        }
        if (group < 0)
            return true;
        const QVariant key = m_source->index(row, m_groupColumn).data(DatasetModel::RawValueRole);
        const QVariant &stored = m_groups[group].key;
        if (keyLess(key, stored) || keyLess(stored, key))
            return true;
    }
    return false;
}

void GroupProxy::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_entries.isEmpty())
        return;
    if (topLeft.column() <= m_groupColumn && m_groupColumn <= bottomRight.column() &&
        groupKeyChanged(topLeft.row(), bottomRight.row())) {
        beginRebuild();
        endRebuild();
        return;
    }
    // Values changed: the rows and the footers may show other texts.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace zi::grid
