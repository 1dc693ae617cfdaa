#include "platform/grid/datasetmodel.h"

#include "platform/dataset/floatformat.h"

namespace zi::grid {

using zi::dataset::Dataset;
using zi::dataset::FieldType;

namespace {

// Decoded pictures kept for painting, in kilobytes.
constexpr int kPictureCacheKb = 64 * 1024;

Qt::Alignment defaultAlignment(const GridColumn &column, FieldType type)
{
    if (column.alignment != Qt::Alignment())
        return column.alignment;
    switch (column.presentation) {
    case Presentation::Icon:
    case Presentation::Picture:
    case Presentation::Check:
        return Qt::AlignCenter;
    case Presentation::Number:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        break;
    }
    const bool number = type == FieldType::Double || type == FieldType::Int32 || type == FieldType::Int64;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

quint64 pictureKey(int row, int field)
{
    return quint64(quint32(row)) << 32 | quint32(field);
}

} // namespace

DatasetModel::DatasetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_pictures.setMaxCost(kPictureCacheKb);
}

DatasetModel::~DatasetModel()
{
    disconnectDataset();
}

void DatasetModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    resolveFields();
    m_pictures.clear();
    endResetModel();
}

int DatasetModel::columnIndex(QStringView fieldOrCaption) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &c = m_columns.at(i);
        if ((!c.field.isEmpty() && fieldOrCaption.compare(c.field, Qt::CaseInsensitive) == 0) ||
            (c.field.isEmpty() && fieldOrCaption == c.caption))
            return i;
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        if (fieldOrCaption == m_columns.at(i).caption)
            return i;
    }
    return -1;
}

void DatasetModel::setDataset(Dataset *dataset)
{
    beginResetModel();
    disconnectDataset();
    m_dataset = dataset;
    if (m_attached)
        connectDataset();
    resolveFields();
    m_rows = m_attached && m_dataset ? m_dataset->recordCount() : 0;
    m_pictures.clear();
    endResetModel();
}

void DatasetModel::detach()
{
    if (!m_attached)
        return;
    beginResetModel();
    disconnectDataset();
    m_attached = false;
    m_rows = 0;
    m_pictures.clear();
    endResetModel();
}

void DatasetModel::attach()
{
    if (m_attached)
        return;
    m_attached = true;
    beginResetModel();
    connectDataset();
    resolveFields();
    m_rows = m_dataset ? m_dataset->recordCount() : 0;
    endResetModel();
}

void DatasetModel::connectDataset()
{
    if (!m_dataset)
        return;
    m_connections = {
        connect(m_dataset, &Dataset::contentReset, this, &DatasetModel::onContentReset),
        connect(m_dataset, &Dataset::rowInserted, this, &DatasetModel::onRowInserted),
        connect(m_dataset, &Dataset::rowAboutToBeRemoved, this, &DatasetModel::onRowAboutToBeRemoved),
        connect(m_dataset, &Dataset::rowRemoved, this, &DatasetModel::onRowRemoved),
        connect(m_dataset, &Dataset::rowChanged, this, &DatasetModel::onRowChanged),
        connect(m_dataset, &Dataset::displayChanged, this, &DatasetModel::onDisplayChanged),
        connect(m_dataset, &QObject::destroyed, this, [this] { setDataset(nullptr); }),
    };
}

void DatasetModel::disconnectDataset()
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void DatasetModel::resolveFields()
{
    m_fields.clear();
    for (const GridColumn &c : std::as_const(m_columns))
        m_fields.append(m_dataset && !c.field.isEmpty() ? m_dataset->fieldIndex(c.field) : -1);
}

void DatasetModel::onContentReset()
{
    beginResetModel();
    resolveFields();
    m_rows = m_dataset ? m_dataset->recordCount() : 0;
    m_pictures.clear();
    endResetModel();
}

void DatasetModel::onRowInserted(int row)
{
    if (row < 0 || row > m_rows) {
        onContentReset();
        return;
    }
    beginInsertRows({}, row, row);
    ++m_rows;
    m_pictures.clear();
    endInsertRows();
}

void DatasetModel::onRowAboutToBeRemoved(int row)
{
    if (row < 0 || row >= m_rows || m_removing >= 0)
        return;
    // The row is still in the dataset: proxies that read while they drop it
    // read what they were showing.
    m_removing = row;
    beginRemoveRows({}, row, row);
}

void DatasetModel::onRowRemoved(int row)
{
    if (m_removing != row) {
        // Not announced: the rows around it have moved already, so only a
        // reset tells the truth.
        m_removing = -1;
        onContentReset();
        return;
    }
    m_removing = -1;
    --m_rows;
    m_pictures.clear();
    endRemoveRows();
}

void DatasetModel::onRowChanged(int row)
{
    if (row < 0 || row >= m_rows || m_columns.isEmpty())
        return;
    for (int field : std::as_const(m_fields))
        m_pictures.remove(pictureKey(row, field));
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DatasetModel::onDisplayChanged()
{
    if (m_rows > 0 && !m_columns.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1), {Qt::DisplayRole, TextRole});
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString DatasetModel::cellText(int row, int column) const
{
    const int field = fieldOf(column);
    if (!m_dataset || field < 0 || row < 0 || row >= m_rows)
        return {};
    const GridColumn &c = m_columns.at(column);
    switch (c.presentation) {
    case Presentation::Icon: {
        const IconEntry *entry = findIconEntry(c.icons, m_dataset->table().value(row, field));
        return entry ? entry->text : m_dataset->displayText(row, field);
    }
    case Presentation::Picture:
        return {};
    case Presentation::Number:
        if (!c.displayFormat.isEmpty() && !m_dataset->table().isNull(row, field))
            return zi::dataset::formatFloat(m_dataset->table().toDouble(row, field), c.displayFormat);
        return m_dataset->displayText(row, field);
    default:
        return m_dataset->displayText(row, field);
    }
}

QPixmap DatasetModel::picture(int row, int field) const
{
    const quint64 key = pictureKey(row, field);
    if (QPixmap *cached = m_pictures.object(key))
        return *cached;
    QPixmap pixmap;
    const QByteArrayView bytes = m_dataset->table().utf8(row, field);
    if (!bytes.isEmpty())
        pixmap.loadFromData(reinterpret_cast<const uchar *>(bytes.data()), uint(bytes.size()));
    const qint64 kb = qMax<qint64>(1, qint64(pixmap.width()) * pixmap.height() * 4 / 1024);
    m_pictures.insert(key, new QPixmap(pixmap), int(qMin<qint64>(kb, kPictureCacheKb)));
    return pixmap;
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index) || !m_dataset)
        return {};
    const int row = index.row();
    const GridColumn &c = m_columns.at(index.column());
    const int field = fieldOf(index.column());
    if (role == DatasetRowRole)
        return row;
    if (role == Qt::TextAlignmentRole)
        return int(defaultAlignment(c, field >= 0 ? m_dataset->fieldType(field) : FieldType::String).toInt());
    if (field < 0 || row >= m_dataset->recordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (c.presentation == Presentation::Check || c.presentation == Presentation::Picture ||
            c.presentation == Presentation::OwnerDrawn ||
            (c.presentation == Presentation::Icon && !c.iconText))
            return {};
        return cellText(row, index.column());
    case TextRole:
        return cellText(row, index.column());
    case RawValueRole:
        return m_dataset->table().value(row, field);
    case Qt::DecorationRole:
        if (c.presentation == Presentation::Icon) {
            const IconEntry *entry = findIconEntry(c.icons, m_dataset->table().value(row, field));
            return entry && !entry->icon.isNull() ? QVariant(entry->icon) : QVariant();
        }
        if (c.presentation == Presentation::Picture) {
            const QPixmap pixmap = picture(row, field);
            return pixmap.isNull() ? QVariant() : QVariant(pixmap);
        }
        return {};
    case Qt::CheckStateRole:
        if (c.presentation != Presentation::Check)
            return {};
        return m_dataset->table().toDouble(row, field) == 1.0 ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
        if (c.presentation == Presentation::Icon) {
            const IconEntry *entry = findIconEntry(c.icons, m_dataset->table().value(row, field));
            return entry && !entry->text.isEmpty() ? QVariant(entry->text) : QVariant();
        }
        return {};
    default:
        return {};
    }
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !checkIndex(index) || !m_dataset)
        return false;
    const GridColumn &c = m_columns.at(index.column());
    const int field = fieldOf(index.column());
    if (c.presentation != Presentation::Check || !c.editable || m_checksLocked || field < 0 ||
        index.row() >= m_dataset->recordCount())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    m_dataset->setCurrentRow(index.row());
    m_dataset->edit();
    const bool isBool = m_dataset->fieldType(field) == FieldType::Bool;
    m_dataset->setValue(field, isBool ? QVariant(checked) : QVariant(checked ? 1 : 0));
    if (!m_dataset->post()) {
        m_dataset->cancel();
        return false;
    }
    // A suspended dataset tells nobody; the cell still has to repaint.
    if (m_dataset->controlsDisabled())
        Q_EMIT dataChanged(index, index);
    Q_EMIT checkToggled(index.row(), c.field, checked);
    return true;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const GridColumn &c = m_columns.at(index.column());
    if (c.presentation == Presentation::Check && c.editable && !m_checksLocked)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows carry no numbers: the row indicator only marks the focused row.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).caption;
    return {};
}

} // namespace zi::grid
