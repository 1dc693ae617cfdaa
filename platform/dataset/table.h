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
#include <cstring>
#include <memory>
#include <utility>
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

    // Bulk appending for decoders that know the row count up front; much
    // cheaper per cell than beginRow and the setters (see below).
    class Loader;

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
    // Leaves new elements uninitialised when a vector grows by resize, so
    // that a loader writes each cell once instead of zeroing it first; every
    // other way of adding elements gives them a value as usual.
    template<class T>
    struct Uninitialised : std::allocator<T>
    {
        template<class U>
        struct rebind
        {
            using other = Uninitialised<U>;
        };
        Uninitialised() = default;
        template<class U>
        Uninitialised(const Uninitialised<U> &) noexcept
        {}
        template<class U>
        void construct(U *p) noexcept
        {
            ::new (static_cast<void *>(p)) U;
        }
        template<class U, class... Args>
        void construct(U *p, Args &&...args)
        {
            ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
        }
    };
    template<class T>
    using Cells = std::vector<T, Uninitialised<T>>;

    // Where one text or blob cell lies in its column's arena. No default
    // member values: a loader's fresh cells stay unwritten until filled.
    struct Span
    {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Column
    {
        QString name;
        FieldType type = FieldType::String;
        std::vector<std::uint64_t> nulls; // one bit per row, set = null
        Cells<std::int32_t> i32;
        Cells<std::int64_t> i64;
        Cells<double> f64;         // Double and DateTime
        Cells<std::uint8_t> flags; // Bool
        Cells<Span> spans;         // String and Blob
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

// Appends `rows` rows of nulls at once; their cells are then written by
// table row, in any order, and a cell left unwritten stays null. Setters
// follow the column's exact type (a text or number of the wrong kind is
// refused with false) and are meant for the hot loop of a decoder, so the
// table must not be read or changed in any other way while the loader lives:
// its new cells are only made whole (the unwritten ones null and zero) when
// the loader ends. Text goes straight into the column arenas; spare capacity
// is given back at the end.
class Table::Loader
{
public:
    Loader(Table &table, int rows);
    ~Loader();
    Loader(const Loader &) = delete;
    Loader &operator=(const Loader &) = delete;

    int firstRow() const { return m_first; }
    int rowCount() const { return m_rows; }

    bool setUtf8(int row, int column, QByteArrayView utf8)
    {
        return setBytes(row, column, FieldType::String, utf8);
    }
    bool setBlob(int row, int column, QByteArrayView bytes)
    {
        return setBytes(row, column, FieldType::Blob, bytes);
    }
    bool setInt32(int row, int column, std::int32_t value)
    {
        Column *c = target(row, column, FieldType::Int32);
        if (!c)
            return false;
        c->i32[std::size_t(row)] = value;
        present(*c, row);
        return true;
    }
    bool setInt64(int row, int column, std::int64_t value)
    {
        Column *c = target(row, column, FieldType::Int64);
        if (!c)
            return false;
        c->i64[std::size_t(row)] = value;
        present(*c, row);
        return true;
    }
    // Double and date-time columns.
    bool setDouble(int row, int column, double value)
    {
        Column *c = target(row, column, FieldType::Double);
        if (!c)
            return false;
        c->f64[std::size_t(row)] = value;
        present(*c, row);
        return true;
    }
    bool setBool(int row, int column, bool value)
    {
        Column *c = target(row, column, FieldType::Bool);
        if (!c)
            return false;
        c->flags[std::size_t(row)] = value ? 1 : 0;
        present(*c, row);
        return true;
    }

private:
    // Write position in a text column's arena: the arena is kept at its
    // capacity while loading and cut to `used` at the end.
    struct Cursor
    {
        char *data = nullptr;
        qsizetype start = 0; // the arena's size before loading
        qsizetype used = 0;
        qsizetype capacity = 0;
    };

    Q_ALWAYS_INLINE Column *target(int row, int column, FieldType type)
    {
        if (unsigned(row - m_first) >= unsigned(m_rows) ||
            std::size_t(unsigned(column)) >= m_table.m_columns.size())
            return nullptr;
        Column &c = m_table.m_columns[std::size_t(column)];
        const bool fits = c.type == type || (type == FieldType::Double && c.type == FieldType::DateTime);
        return fits ? &c : nullptr;
    }
    static void present(Column &c, int row)
    {
        const auto index = std::size_t(row);
        c.nulls[index / 64] &= ~(std::uint64_t(1) << (index % 64));
    }
    // Most cells are short codes and names: copied inline, without a call.
    static void copyBytes(char *to, const char *from, std::size_t n)
    {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
        } else if (n >= 4) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + n - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    bool setBytes(int row, int column, FieldType type, QByteArrayView bytes)
    {
        Column *c = target(row, column, type);
        if (!c)
            return false;
        Cursor &cursor = m_cursors[std::size_t(column)];
        Span &span = c->spans[std::size_t(row)];
        const auto index = std::size_t(row);
        const std::uint64_t bit = std::uint64_t(1) << (index % 64);
        // Only a cell written before has a span worth reading; a fresh one
        // is still null, and its span is not set until it is written.
        if (!(c->nulls[index / 64] & bit))
            c->garbage += span.length;
        Span written{};
        if (!bytes.isEmpty()) {
            if (bytes.size() > cursor.capacity - cursor.used && !grow(*c, cursor, bytes.size(), row))
                return false;
            copyBytes(cursor.data + cursor.used, bytes.data(), std::size_t(bytes.size()));
            written = {std::uint32_t(cursor.used), std::uint32_t(bytes.size())};
            cursor.used += bytes.size();
        }
        span = written;
        c->nulls[index / 64] &= ~bit;
        return true;
    }
    bool grow(Column &column, Cursor &cursor, qsizetype needed, int row);

    Table &m_table;
    int m_first = 0;
    int m_rows = 0;
    std::vector<Cursor> m_cursors;
};

} // namespace zi::dataset
