#pragma once

// A table model over a dataset, shaped by a column table. Virtual: cells are
// read from the dataset when asked, nothing is held per cell except decoded
// pictures in a bounded cache. The model follows the dataset's changes and
// its suspended notifications, and can be detached from it (no rows) and
// attached again.

#include "platform/dataset/dataset.h"
#include "platform/grid/gridcolumn.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QList>
#include <QPixmap>
#include <QPointer>

namespace zi::grid {

class DatasetModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // The cell's stored value (null for null), used to sort and sum.
        RawValueRole = Qt::UserRole + 1,
        // The dataset row of the cell.
        DatasetRowRole,
        // The text the user reads for the cell, also for icon cells, used by
        // the value filters, the incremental search and the export.
        TextRole,
    };

    explicit DatasetModel(QObject *parent = nullptr);
    ~DatasetModel() override;

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int index) const { return m_columns.at(index); }
    // For flags that change neither rows nor cells (shown, offered).
    GridColumn &columnFlags(int index) { return m_columns[index]; }
    int columnIndex(QStringView fieldOrCaption) const;
    // A read-only grid refuses check changes even in editable check columns.
    void setChecksLocked(bool locked) { m_checksLocked = locked; }
    // The dataset field of a column, -1 when unbound or missing.
    int fieldOf(int column) const { return m_fields.value(column, -1); }

    void setDataset(zi::dataset::Dataset *dataset);
    zi::dataset::Dataset *dataset() const { return m_dataset; }
    void detach();
    void attach();
    bool isAttached() const { return m_attached; }

    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The user ticked or cleared a check cell; the dataset row is already posted.
    void checkToggled(int row, const QString &field, bool checked);

private:
    void connectDataset();
    void disconnectDataset();
    void resolveFields();
    void onContentReset();
    void onRowInserted(int row);
    void onRowAboutToBeRemoved(int row);
    void onRowRemoved(int row);
    void onRowChanged(int row);
    void onDisplayChanged();
    QPixmap picture(int row, int field) const;

    QList<GridColumn> m_columns;
    QList<int> m_fields;
    QPointer<zi::dataset::Dataset> m_dataset;
    QList<QMetaObject::Connection> m_connections;
    bool m_attached = true;
    bool m_checksLocked = false;
    int m_rows = 0;
    int m_removing = -1; // the row between rowAboutToBeRemoved and rowRemoved
    // Keyed by row and field, so that two picture columns never share a picture.
    mutable QCache<quint64, QPixmap> m_pictures;
};

} // namespace zi::grid
