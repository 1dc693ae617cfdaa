#pragma once

// A columnar in-memory table: the form in which server results (readers and
// data packets) are decoded and kept. Columns are typed and named, every cell
// may be null, and storage is compact: fixed-width values in one vector per
// column, text as UTF-8 in one arena per column. Decoders fill it row by row
// (beginRow / set... by column index / endRow); readers use the typed getters.
//
// The table is movable but not copyable: a whole result is large, so a copy
// has to be asked for with clone().

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace zi::dataset {

enum class FieldType : std::uint8_t {
    String,
    Int32,
    Int64,
    Double,
    Bool,
    // Date and time as a day number: whole days since 30 December 1899, the
    // time of day as the fraction.
    DateTime,
    Blob,
};

// "string", "int32", "int64", "double", "bool", "datetime", "blob".
QString fieldTypeName(FieldType type);
// The inverse of fieldTypeName; false for an unknown name.
bool fieldTypeFromName(QStringView name, FieldType *type);

struct ColumnInfo
{
    QString name;
    FieldType type = FieldType::String;
    friend bool operator==(const ColumnInfo &, const ColumnInfo &) = default;
};

double dayNumberFromDateTime(const QDateTime &dateTime);
// Local time; an invalid QDateTime for a value outside the years 1..9999.
QDateTime dateTimeFromDayNumber(double dayNumber);

class Table
{
public:
    Table();
    explicit Table(const QList<ColumnInfo> &columns);
    ~Table();
    Table(Table &&other) noexcept;
    Table &operator=(Table &&other) noexcept;
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    Table clone() const;

    // Schema. Column names are matched without regard to letter case, as the
    // server's field names are. A column added to a filled table is null in
    // every existing row. Returns the new column's index, or -1 when a column
    // of that name (in any letter case) already exists.
    int addColumn(const QString &name, FieldType type);
    int columnCount() const { return int(m_columns.size()); }
    int columnIndex(QStringView name) const;
    QString columnName(int column) const;
    FieldType columnType(int column) const;
    QList<ColumnInfo> columns() const;

    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }
    void reserve(int rows);
    // Gives back spare capacity; decoders call it once a result is complete.
    void squeeze();
    // Removes every row; the columns stay.
    void clearRows();
    // Removes the rows and the columns.
    void clear();

    // Appending. beginRow adds a row of nulls; the setters write into that row
    // until endRow. A setter returns false, leaving the cell null, when the
    // value does not fit the column's type (text into a number column, a
    // fraction or an out-of-range number into an integer column); whole
    // numbers fit double and date-time columns, and a double with no fraction
    // fits an integer column when in range.
    void beginRow();
    bool setString(int column, QStringView value);
    bool setUtf8(int column, QByteArrayView utf8);
    bool setInt32(int column, std::int32_t value);
    bool setInt64(int column, std::int64_t value);
    bool setDouble(int column, double value);
    bool setBool(int column, bool value);
    bool setBlob(int column, QByteArrayView bytes);
    void setNull(int column);
    void endRow();

    // Random access writes, for editing rows in place. Same fitting rules as
    // the appending setters; a null QVariant makes the cell null.
    bool setValue(int row, int column, const QVariant &value);
    void setNull(int row, int column);
    // Inserts a row of nulls before `row` (rowCount() appends).
    void insertRow(int row);
    void removeRow(int row);
    // Appends the rows [first, first + count) of a table with the same column
    // types in the same order; false (nothing appended) otherwise.
    bool appendRows(const Table &source, int first, int count);

    // Typed reads. Numbers convert between the numeric types; a null cell
    // reads as 0, false, an empty string or empty bytes.
    bool isNull(int row, int column) const;
    QString string(int row, int column) const;
    // Text cells only: the stored UTF-8 bytes, valid until the table changes.
    QByteArrayView utf8(int row, int column) const;
    std::int32_t int32(int row, int column) const;
    std::int64_t int64(int row, int column) const;
    double toDouble(int row, int column) const;
    bool toBool(int row, int column) const;
    QByteArray blob(int row, int column) const;
    // A null QVariant for a null cell; QString, int, qlonglong, double, bool
    // (date-time as its double day number) or QByteArray otherwise.
    QVariant value(int row, int column) const;

    // Bytes held by the table's storage, for memory budgets.
    qsizetype memoryUsage() const;

private:
    // Where one text or blob cell lies in its column's arena.
    struct Span
    {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Column
    {
        QString name;
        FieldType type = FieldType::String;
        std::vector<std::uint64_t> nulls; // one bit per row, set = null
        std::vector<std::int32_t> i32;
        std::vector<std::int64_t> i64;
        std::vector<double> f64;         // Double and DateTime
        std::vector<std::uint8_t> flags; // Bool
        std::vector<Span> spans;         // String and Blob
        QByteArray arena;
        qsizetype garbage = 0; // arena bytes no span points at
    };

    void appendNullCell(Column &column);
    bool store(Column &column, int row, const QVariant &value);
    bool storeBytes(Column &column, int row, QByteArrayView bytes);
    bool storeInteger(Column &column, int row, std::int64_t value);
    bool storeDouble(Column &column, int row, double value);
    void markNull(Column &column, int row, bool null);
    void compact(Column &column);
    const Column *cell(int row, int column) const;

    std::vector<Column> m_columns;
    int m_rowCount = 0;
    bool m_inRow = false;
};

} // namespace zi::dataset
