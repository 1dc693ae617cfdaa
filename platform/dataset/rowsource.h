#pragma once

// A forward-only source of rows with named, typed columns: what a dataset
// needs of a reader to copy it. A reader that keeps its rows in a Table
// offers it through sourceTable() and its position, so that copying moves
// whole column runs instead of going cell by cell.

#include "platform/dataset/table.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace zi::dataset {

class RowSource
{
public:
    virtual ~RowSource() = default;

    virtual QList<ColumnInfo> columns() const = 0;
    // Moves to the next row; false at the end. A source that fails midway
    // returns false and reports it through failed().
    virtual bool next() = 0;
    // A cell of the row next() moved to; a null QVariant for a null cell.
    virtual QVariant value(int column) const = 0;
    virtual bool failed() const { return false; }

    // Fast path: the table behind the source and the index of the row that
    // the next call of next() would move to; nullptr when there is none.
    // A copy through this path leaves the source at its end.
    virtual const Table *sourceTable() const { return nullptr; }
    virtual int nextRowIndex() const { return 0; }
    virtual void skipToEnd() {}
};

// A RowSource over the rows of a table, for tests and for callers that hold a
// whole table but are written against readers.
class TableRowSource final : public RowSource
{
public:
    explicit TableRowSource(const Table &table)
        : m_table(table)
    {}

    QList<ColumnInfo> columns() const override { return m_table.columns(); }
    bool next() override
    {
        if (m_row + 1 >= m_table.rowCount()) {
            m_row = m_table.rowCount();
            return false;
        }
        ++m_row;
        return true;
    }
    QVariant value(int column) const override { return m_table.value(m_row, column); }
    const Table *sourceTable() const override { return &m_table; }
    int nextRowIndex() const override { return std::min(m_row + 1, m_table.rowCount()); }
    void skipToEnd() override { m_row = m_table.rowCount(); }

private:
    const Table &m_table;
    int m_row = -1;
};

} // namespace zi::dataset
