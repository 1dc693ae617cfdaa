#pragma once

// What a call can hand back besides plain values: a forward-only reader over a
// result table, a byte stream and a JSON array.

#include "platform/dataset/rowsource.h"
#include "platform/dataset/table.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace zi::rpc {

// Forward-only reader with named, typed columns. It starts before the first
// row; next() moves on. Reading a cell when not on a row, or a column that
// does not exist, throws Error (Usage) naming it, so a result with missing
// columns fails the caller's conversation instead of reading garbage.
class Reader final : public dataset::RowSource
{
public:
    explicit Reader(std::shared_ptr<const dataset::Table> table);

    int columnCount() const { return m_table->columnCount(); }
    QString columnName(int column) const;
    dataset::FieldType columnType(int column) const;
    // Throws when there is no column of that name (letter case ignored).
    int columnIndex(QStringView name) const;
    // -1 when there is none.
    int findColumn(QStringView name) const { return m_table->columnIndex(name); }
    int rowCount() const { return m_table->rowCount(); }

    bool next() override;
    bool isNull(int column) const;
    QString getString(int column) const;
    std::int32_t getInt32(int column) const;
    std::int64_t getInt64(int column) const;
    double getDouble(int column) const;
    bool getBoolean(int column) const;
    QByteArray getBytes(int column) const;

    // Ends the reading; next() answers false from then on.
    void close() { m_row = m_table->rowCount(); }

    // The whole result, for copying it into a dataset in one go.
    const dataset::Table &table() const { return *m_table; }

    // dataset::RowSource
    QList<dataset::ColumnInfo> columns() const override { return m_table->columns(); }
    QVariant value(int column) const override;
    const dataset::Table *sourceTable() const override { return m_table.get(); }
    // At the end (next() answered false, or closed) nothing is left to copy.
    int nextRowIndex() const override { return std::min(m_row + 1, m_table->rowCount()); }
    void skipToEnd() override { close(); }

private:
    void check(int column) const;

    std::shared_ptr<const dataset::Table> m_table;
    int m_row = -1;
};

// Bytes that a call returned, read like a file.
class ByteStream
{
public:
    explicit ByteStream(QByteArray bytes = {})
        : m_bytes(std::move(bytes))
    {}

    std::int64_t size() const { return m_bytes.size(); }
    std::int64_t position() const { return m_position; }
    // Clamped to [0, size].
    void seek(std::int64_t position);
    // Copies at most count bytes from the position on; returns how many.
    std::int64_t read(char *buffer, std::int64_t count);
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    std::int64_t m_position = 0;
};

class JsonArray
{
public:
    explicit JsonArray(QByteArray json)
        : m_json(std::move(json))
    {}
    const QByteArray &json() const { return m_json; }

private:
    QByteArray m_json;
};

} // namespace zi::rpc
