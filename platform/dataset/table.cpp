#include "platform/dataset/table.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zi::dataset {

namespace {

struct TypeName
{
    FieldType type;
    const char *name;
};

constexpr TypeName kTypeNames[] = {
    {FieldType::String, "string"}, {FieldType::Int32, "int32"}, {FieldType::Int64, "int64"},
    {FieldType::Double, "double"}, {FieldType::Bool, "bool"},   {FieldType::DateTime, "datetime"},
    {FieldType::Blob, "blob"},
};

constexpr qint64 kMsecsPerDay = 86400000;
const QDate kDayZero(1899, 12, 30);

bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Blob;
}

bool isReal(FieldType type)
{
    return type == FieldType::Double || type == FieldType::DateTime;
}

// Whether a double holds a whole number that an int64 can represent exactly
// enough to round-trip (the bounds are the powers of two around the range).
bool wholeInt64(double v, std::int64_t *out)
{
    if (!std::isfinite(v) || std::trunc(v) != v || v < -9223372036854775808.0 || v >= 9223372036854775808.0)
        return false;
    *out = static_cast<std::int64_t>(v);
    return true;
}

} // namespace

QString fieldTypeName(FieldType type)
{
    for (const auto &entry : kTypeNames) {
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

bool fieldTypeFromName(QStringView name, FieldType *type)
{
    for (const auto &entry : kTypeNames) {
        if (name == QLatin1StringView(entry.name)) {
            *type = entry.type;
            return true;
        }
    }
    return false;
}

double dayNumberFromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double days = double(kDayZero.daysTo(dateTime.date()));
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    // Before day zero the fraction still counts forward from midnight, so
    // the time of day is added to the magnitude.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime dateTimeFromDayNumber(double dayNumber)
{
    if (!std::isfinite(dayNumber) || dayNumber < -693594.0 || dayNumber >= 2958466.0)
        return {};
    double whole = std::trunc(dayNumber);
    qint64 msecs = qRound64(std::fabs(dayNumber - whole) * double(kMsecsPerDay));
    if (msecs >= kMsecsPerDay) {
        if (dayNumber >= 0) {
            whole += 1;
            msecs = 0;
        } else {
            msecs = kMsecsPerDay - 1;
        }
    }
    const QDate date = kDayZero.addDays(qint64(whole));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

Table::Table() = default;

Table::Table(const QList<ColumnInfo> &columns)
{
    for (const ColumnInfo &info : columns)
        addColumn(info.name, info.type);
}

Table::~Table() = default;
Table::Table(Table &&other) noexcept
    : m_columns(std::move(other.m_columns))
    , m_rowCount(std::exchange(other.m_rowCount, 0))
    , m_inRow(std::exchange(other.m_inRow, false))
{}

Table &Table::operator=(Table &&other) noexcept
{
    m_columns = std::move(other.m_columns);
    other.m_columns.clear();
    m_rowCount = std::exchange(other.m_rowCount, 0);
    m_inRow = std::exchange(other.m_inRow, false);
    return *this;
}

Table Table::clone() const
{
    Table copy;
    copy.m_columns = m_columns;
    copy.m_rowCount = m_rowCount;
    return copy;
}

int Table::addColumn(const QString &name, FieldType type)
{
    if (columnIndex(name) >= 0)
        return -1;
    Column column;
    column.name = name;
    column.type = type;
    for (int row = 0; row < m_rowCount; ++row)
        appendNullCell(column);
    m_columns.push_back(std::move(column));
    return int(m_columns.size()) - 1;
}

int Table::columnIndex(QStringView name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (name.compare(m_columns[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString Table::columnName(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[std::size_t(column)].name : QString();
}

FieldType Table::columnType(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[std::size_t(column)].type : FieldType::String;
}

QList<ColumnInfo> Table::columns() const
{
    QList<ColumnInfo> result;
    result.reserve(columnCount());
    for (const Column &column : m_columns)
        result.append({column.name, column.type});
    return result;
}

void Table::reserve(int rows)
{
    if (rows <= 0)
        return;
    const auto n = std::size_t(rows);
    for (Column &column : m_columns) {
        column.nulls.reserve((n + 63) / 64);
        switch (column.type) {
        case FieldType::Int32:
            column.i32.reserve(n);
            break;
        case FieldType::Int64:
            column.i64.reserve(n);
            break;
        case FieldType::Double:
        case FieldType::DateTime:
            column.f64.reserve(n);
            break;
        case FieldType::Bool:
            column.flags.reserve(n);
            break;
        case FieldType::String:
        case FieldType::Blob:
            column.spans.reserve(n);
            break;
        }
    }
}

void Table::squeeze()
{
    for (Column &column : m_columns) {
        column.nulls.shrink_to_fit();
        column.i32.shrink_to_fit();
        column.i64.shrink_to_fit();
        column.f64.shrink_to_fit();
        column.flags.shrink_to_fit();
        column.spans.shrink_to_fit();
        if (column.garbage > 0)
            compact(column);
        column.arena.squeeze();
    }
}

void Table::clearRows()
{
    for (Column &column : m_columns) {
        Column empty;
        empty.name = std::move(column.name);
        empty.type = column.type;
        column = std::move(empty);
    }
    m_rowCount = 0;
    m_inRow = false;
}

void Table::clear()
{
    m_columns.clear();
    m_rowCount = 0;
    m_inRow = false;
}

void Table::appendNullCell(Column &column)
{
    switch (column.type) {
    case FieldType::Int32:
        column.i32.push_back(0);
        break;
    case FieldType::Int64:
        column.i64.push_back(0);
        break;
    case FieldType::Double:
    case FieldType::DateTime:
        column.f64.push_back(0.0);
        break;
    case FieldType::Bool:
        column.flags.push_back(0);
        break;
    case FieldType::String:
    case FieldType::Blob:
        column.spans.push_back({});
        break;
    }
    // The row just appended is the column's last one; its index is the
    // number of cells now held minus one.
    std::size_t index = 0;
    switch (column.type) {
    case FieldType::Int32:
        index = column.i32.size() - 1;
        break;
    case FieldType::Int64:
        index = column.i64.size() - 1;
        break;
    case FieldType::Double:
    case FieldType::DateTime:
        index = column.f64.size() - 1;
        break;
    case FieldType::Bool:
        index = column.flags.size() - 1;
        break;
    case FieldType::String:
    case FieldType::Blob:
        index = column.spans.size() - 1;
        break;
    }
    if (index / 64 >= column.nulls.size())
        column.nulls.push_back(0);
    column.nulls[index / 64] |= std::uint64_t(1) << (index % 64);
}

void Table::markNull(Column &column, int row, bool null)
{
    const auto index = std::size_t(row);
    const std::uint64_t bit = std::uint64_t(1) << (index % 64);
    if (null)
        column.nulls[index / 64] |= bit;
    else
        column.nulls[index / 64] &= ~bit;
}

void Table::beginRow()
{
    Q_ASSERT(!m_inRow);
    for (Column &column : m_columns)
        appendNullCell(column);
    ++m_rowCount;
    m_inRow = true;
}

void Table::endRow()
{
    Q_ASSERT(m_inRow);
    m_inRow = false;
}

bool Table::setString(int column, QStringView value)
{
    if (!m_inRow || column < 0 || column >= columnCount() ||
        m_columns[std::size_t(column)].type != FieldType::String)
        return false;
    return storeBytes(m_columns[std::size_t(column)], m_rowCount - 1, value.toUtf8());
}

bool Table::setUtf8(int column, QByteArrayView utf8)
{
    if (!m_inRow || column < 0 || column >= columnCount() ||
        m_columns[std::size_t(column)].type != FieldType::String)
        return false;
    return storeBytes(m_columns[std::size_t(column)], m_rowCount - 1, utf8);
}

bool Table::setBlob(int column, QByteArrayView bytes)
{
    if (!m_inRow || column < 0 || column >= columnCount() ||
        m_columns[std::size_t(column)].type != FieldType::Blob)
        return false;
    return storeBytes(m_columns[std::size_t(column)], m_rowCount - 1, bytes);
}

bool Table::setInt32(int column, std::int32_t value)
{
    return setInt64(column, value);
}

bool Table::setInt64(int column, std::int64_t value)
{
    if (!m_inRow || column < 0 || column >= columnCount())
        return false;
    return storeInteger(m_columns[std::size_t(column)], m_rowCount - 1, value);
}

bool Table::setDouble(int column, double value)
{
    if (!m_inRow || column < 0 || column >= columnCount())
        return false;
    return storeDouble(m_columns[std::size_t(column)], m_rowCount - 1, value);
}

bool Table::setBool(int column, bool value)
{
    if (!m_inRow || column < 0 || column >= columnCount() ||
        m_columns[std::size_t(column)].type != FieldType::Bool)
        return false;
    Column &c = m_columns[std::size_t(column)];
    c.flags[std::size_t(m_rowCount - 1)] = value ? 1 : 0;
    markNull(c, m_rowCount - 1, false);
    return true;
}

void Table::setNull(int column)
{
    if (m_inRow && column >= 0 && column < columnCount())
        setNull(m_rowCount - 1, column);
}

bool Table::storeBytes(Column &column, int row, QByteArrayView bytes)
{
    if (!isText(column.type))
        return false;
    Span &span = column.spans[std::size_t(row)];
    if (qsizetype(column.arena.size()) + bytes.size() > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return false;
    column.garbage += span.length;
    span = {};
    if (!bytes.isEmpty()) {
        span.offset = std::uint32_t(column.arena.size());
        span.length = std::uint32_t(bytes.size());
        column.arena.append(bytes);
    }
    markNull(column, row, false);
    if (column.garbage > 4096 && column.garbage > column.arena.size() / 2)
        compact(column);
    return true;
}

bool Table::storeInteger(Column &column, int row, std::int64_t value)
{
    const auto index = std::size_t(row);
    switch (column.type) {
    case FieldType::Int32:
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return false;
        column.i32[index] = std::int32_t(value);
        break;
    case FieldType::Int64:
        column.i64[index] = value;
        break;
    case FieldType::Double:
    case FieldType::DateTime:
        column.f64[index] = double(value);
        break;
    default:
        return false;
    }
    markNull(column, row, false);
    return true;
}

bool Table::storeDouble(Column &column, int row, double value)
{
    if (isReal(column.type)) {
        column.f64[std::size_t(row)] = value;
        markNull(column, row, false);
        return true;
    }
    std::int64_t whole = 0;
    if ((column.type == FieldType::Int32 || column.type == FieldType::Int64) && wholeInt64(value, &whole))
        return storeInteger(column, row, whole);
    return false;
}

bool Table::store(Column &column, int row, const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        if (isText(column.type)) {
            column.garbage += column.spans[std::size_t(row)].length;
            column.spans[std::size_t(row)] = {};
        }
        markNull(column, row, true);
        return true;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        if (column.type != FieldType::String)
            return false;
        return storeBytes(column, row, value.toString().toUtf8());
    case QMetaType::QByteArray:
        return storeBytes(column, row, value.toByteArray());
    case QMetaType::Bool:
        if (column.type != FieldType::Bool)
            return false;
        column.flags[std::size_t(row)] = value.toBool() ? 1 : 0;
        markNull(column, row, false);
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return storeInteger(column, row, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        if (v > qulonglong(std::numeric_limits<std::int64_t>::max()))
            return false;
        return storeInteger(column, row, std::int64_t(v));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return storeDouble(column, row, value.toDouble());
    case QMetaType::QDateTime:
        if (!isReal(column.type) || !value.toDateTime().isValid())
            return false;
        return storeDouble(column, row, dayNumberFromDateTime(value.toDateTime()));
    case QMetaType::QDate:
        if (!isReal(column.type) || !value.toDate().isValid())
            return false;
        return storeDouble(column, row, dayNumberFromDateTime(QDateTime(value.toDate(), QTime(0, 0))));
    default:
        return false;
    }
}

void Table::compact(Column &column)
{
    QByteArray arena;
    arena.reserve(column.arena.size() - column.garbage);
    for (Span &span : column.spans) {
        if (span.length == 0)
            continue;
        const auto offset = std::uint32_t(arena.size());
        arena.append(column.arena.constData() + span.offset, span.length);
        span.offset = offset;
    }
    column.arena = std::move(arena);
    column.garbage = 0;
}

namespace {

void setBits(std::vector<std::uint64_t> &bits, std::size_t from, std::size_t to)
{
    for (; from < to && from % 64 != 0; ++from)
        bits[from / 64] |= std::uint64_t(1) << (from % 64);
    for (; to - from >= 64; from += 64)
        bits[from / 64] = ~std::uint64_t(0);
    for (; from < to; ++from)
        bits[from / 64] |= std::uint64_t(1) << (from % 64);
}

} // namespace

Table::Loader::Loader(Table &table, int rows)
    : m_table(table)
    , m_first(table.m_rowCount)
{
    Q_ASSERT(!table.m_inRow);
    if (rows <= 0 || table.m_inRow)
        return;
    m_rows = std::min(rows, std::numeric_limits<int>::max() - m_first);
    const std::size_t total = std::size_t(m_first) + std::size_t(m_rows);
    m_cursors.resize(table.m_columns.size());
    for (std::size_t i = 0; i < table.m_columns.size(); ++i) {
        Column &column = table.m_columns[i];
        switch (column.type) {
        case FieldType::Int32:
            column.i32.resize(total);
            break;
        case FieldType::Int64:
            column.i64.resize(total);
            break;
        case FieldType::Double:
        case FieldType::DateTime:
            column.f64.resize(total);
            break;
        case FieldType::Bool:
            column.flags.resize(total);
            break;
        case FieldType::String:
        case FieldType::Blob: {
            column.spans.resize(total);
            // The arenas grow as the text comes: reserving for the
            // largest text an answer could hold inflates the heap, and
            // freeing that much at once makes the allocator hand the
            // pages back, to be faulted in afresh by the next answer.
            Cursor &cursor = m_cursors[i];
            cursor.start = cursor.used = column.arena.size();
            cursor.capacity = cursor.used; // the first text grows it
            cursor.data = nullptr;
            break;
        }
        }
        column.nulls.resize((total + 63) / 64);
        setBits(column.nulls, std::size_t(m_first), total);
    }
    table.m_rowCount = int(total);
}

Table::Loader::~Loader()
{
    if (m_rows == 0)
        return;
    const auto from = std::size_t(m_first);
    const auto to = from + std::size_t(m_rows);
    for (std::size_t i = 0; i < m_table.m_columns.size(); ++i) {
        Column &column = m_table.m_columns[i];
        // Cells never written still hold what the allocator left there, and
        // a null cell has to read as zero.
        for (std::size_t word = from / 64; word * 64 < to; ++word) {
            std::uint64_t bits = column.nulls[word];
            while (bits) {
                const std::size_t index = word * 64 + std::size_t(std::countr_zero(bits));
                bits &= bits - 1;
                if (index < from || index >= to)
                    continue;
                switch (column.type) {
                case FieldType::Int32:
                    column.i32[index] = 0;
                    break;
                case FieldType::Int64:
                    column.i64[index] = 0;
                    break;
                case FieldType::Double:
                case FieldType::DateTime:
                    column.f64[index] = 0.0;
                    break;
                case FieldType::Bool:
                    column.flags[index] = 0;
                    break;
                case FieldType::String:
                case FieldType::Blob:
                    column.spans[index] = {0, 0};
                    break;
                }
            }
        }
        if (!isText(column.type))
            continue;
        column.arena.resize(m_cursors[i].used);
        if (column.garbage > 0)
            m_table.compact(column);
        column.arena.squeeze();
    }
}

bool Table::Loader::grow(Column &column, Cursor &cursor, qsizetype needed, int row)
{
    // Spans hold 32-bit offsets.
    constexpr auto limit = qsizetype(std::numeric_limits<std::uint32_t>::max());
    if (needed > limit - cursor.used)
        return false;
    const qsizetype want = cursor.used + needed;
    qsizetype capacity = std::max({cursor.capacity * 2, want, qsizetype(4096)});
    // Rows mostly come in order, so the text of the rows so far, spread over
    // all of them, is a fair guess of the whole; going straight there saves
    // copying the arena at every doubling. A guess from the first few rows
    // may be far off, so one step grows at most eightfold.
    const double share = double(m_rows) / double(row - m_first + 1);
    const double guess = double(cursor.start) + double(want - cursor.start) * share * 1.1;
    if (guess > double(capacity))
        capacity = qsizetype(std::min(guess, double(capacity) * 8));
    capacity = std::min(capacity, limit);
    column.arena.resize(capacity);
    cursor.data = column.arena.data();
    cursor.capacity = capacity;
    return true;
}

bool Table::setValue(int row, int column, const QVariant &value)
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        return false;
    return store(m_columns[std::size_t(column)], row, value);
}

void Table::setNull(int row, int column)
{
    setValue(row, column, QVariant());
}

void Table::insertRow(int row)
{
    if (row < 0 || row > m_rowCount)
        return;
    for (Column &column : m_columns) {
        const auto at = std::size_t(row);
        switch (column.type) {
        case FieldType::Int32:
            column.i32.insert(column.i32.begin() + qsizetype(at), 0);
            break;
        case FieldType::Int64:
            column.i64.insert(column.i64.begin() + qsizetype(at), 0);
            break;
        case FieldType::Double:
        case FieldType::DateTime:
            column.f64.insert(column.f64.begin() + qsizetype(at), 0.0);
            break;
        case FieldType::Bool:
            column.flags.insert(column.flags.begin() + qsizetype(at), std::uint8_t(0));
            break;
        case FieldType::String:
        case FieldType::Blob:
            column.spans.insert(column.spans.begin() + qsizetype(at), Span{});
            break;
        }
        if (std::size_t(m_rowCount) / 64 >= column.nulls.size())
            column.nulls.push_back(0);
        for (int i = m_rowCount; i > row; --i) {
            const auto prev = std::size_t(i - 1);
            markNull(column, i, (column.nulls[prev / 64] >> (prev % 64)) & 1);
        }
        markNull(column, row, true);
    }
    ++m_rowCount;
}

void Table::removeRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    for (Column &column : m_columns) {
        const auto at = qsizetype(row);
        switch (column.type) {
        case FieldType::Int32:
            column.i32.erase(column.i32.begin() + at);
            break;
        case FieldType::Int64:
            column.i64.erase(column.i64.begin() + at);
            break;
        case FieldType::Double:
        case FieldType::DateTime:
            column.f64.erase(column.f64.begin() + at);
            break;
        case FieldType::Bool:
            column.flags.erase(column.flags.begin() + at);
            break;
        case FieldType::String:
        case FieldType::Blob:
            column.garbage += column.spans[std::size_t(row)].length;
            column.spans.erase(column.spans.begin() + at);
            break;
        }
        for (int i = row; i + 1 < m_rowCount; ++i) {
            const auto next = std::size_t(i + 1);
            markNull(column, i, (column.nulls[next / 64] >> (next % 64)) & 1);
        }
        if (std::size_t(m_rowCount - 1) % 64 == 0)
            column.nulls.pop_back();
        if (isText(column.type) && column.garbage > 4096 && column.garbage > column.arena.size() / 2)
            compact(column);
    }
    --m_rowCount;
    if (m_rowCount == 0)
        m_inRow = false;
}

bool Table::appendRows(const Table &source, int first, int count)
{
    if (&source == this || m_inRow || first < 0 || count < 0 || first > source.m_rowCount - count ||
        source.columnCount() != columnCount())
        return false;
    for (int c = 0; c < columnCount(); ++c) {
        if (source.m_columns[std::size_t(c)].type != m_columns[std::size_t(c)].type)
            return false;
    }
    for (int c = 0; c < columnCount(); ++c) {
        const Column &from = source.m_columns[std::size_t(c)];
        Column &to = m_columns[std::size_t(c)];
        if (isText(to.type)) {
            qsizetype bytes = 0;
            for (int r = first; r < first + count; ++r)
                bytes += from.spans[std::size_t(r)].length;
            if (to.arena.size() + bytes > qsizetype(std::numeric_limits<std::uint32_t>::max()))
                return false;
        }
    }
    for (int c = 0; c < columnCount(); ++c) {
        const Column &from = source.m_columns[std::size_t(c)];
        Column &to = m_columns[std::size_t(c)];
        const auto b = qsizetype(first), e = qsizetype(first + count);
        switch (to.type) {
        case FieldType::Int32:
            to.i32.insert(to.i32.end(), from.i32.begin() + b, from.i32.begin() + e);
            break;
        case FieldType::Int64:
            to.i64.insert(to.i64.end(), from.i64.begin() + b, from.i64.begin() + e);
            break;
        case FieldType::Double:
        case FieldType::DateTime:
            to.f64.insert(to.f64.end(), from.f64.begin() + b, from.f64.begin() + e);
            break;
        case FieldType::Bool:
            to.flags.insert(to.flags.end(), from.flags.begin() + b, from.flags.begin() + e);
            break;
        case FieldType::String:
        case FieldType::Blob:
            for (int r = first; r < first + count; ++r) {
                Span span = from.spans[std::size_t(r)];
                if (span.length > 0) {
                    to.arena.append(from.arena.constData() + span.offset, span.length);
                    span.offset = std::uint32_t(to.arena.size() - span.length);
                }
                to.spans.push_back(span);
            }
            break;
        }
        for (int r = 0; r < count; ++r) {
            const auto src = std::size_t(first + r);
            const auto dst = std::size_t(m_rowCount + r);
            if (dst / 64 >= to.nulls.size())
                to.nulls.push_back(0);
            markNull(to, int(dst), (from.nulls[src / 64] >> (src % 64)) & 1);
        }
    }
    m_rowCount += count;
    return true;
}

const Table::Column *Table::cell(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        return nullptr;
    return &m_columns[std::size_t(column)];
}

bool Table::isNull(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c)
        return true;
    const auto index = std::size_t(row);
    return (c->nulls[index / 64] >> (index % 64)) & 1;
}

QByteArrayView Table::utf8(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c || !isText(c->type))
        return {};
    const Span span = c->spans[std::size_t(row)];
    return QByteArrayView(c->arena.constData() + span.offset, span.length);
}

QString Table::string(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c || isNull(row, column))
        return {};
    if (c->type == FieldType::String)
        return QString::fromUtf8(utf8(row, column));
    return value(row, column).toString();
}

std::int64_t Table::int64(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c)
        return 0;
    const auto index = std::size_t(row);
    switch (c->type) {
    case FieldType::Int32:
        return c->i32[index];
    case FieldType::Int64:
        return c->i64[index];
    case FieldType::Double:
    case FieldType::DateTime: {
        const double v = std::trunc(c->f64[index]);
        std::int64_t whole = 0;
        return wholeInt64(v, &whole) ? whole : 0;
    }
    case FieldType::Bool:
        return c->flags[index];
    default:
        return 0;
    }
}

std::int32_t Table::int32(int row, int column) const
{
    const std::int64_t v = int64(row, column);
    return v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()
               ? 0
               : std::int32_t(v);
}

double Table::toDouble(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c)
        return 0.0;
    const auto index = std::size_t(row);
    switch (c->type) {
    case FieldType::Int32:
        return c->i32[index];
    case FieldType::Int64:
        return double(c->i64[index]);
    case FieldType::Double:
    case FieldType::DateTime:
        return c->f64[index];
    case FieldType::Bool:
        return c->flags[index];
    default:
        return 0.0;
    }
}

bool Table::toBool(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c)
        return false;
    if (c->type == FieldType::Bool)
        return c->flags[std::size_t(row)] != 0;
    if (isText(c->type))
        return false;
    return toDouble(row, column) != 0.0;
}

QByteArray Table::blob(int row, int column) const
{
    return utf8(row, column).toByteArray();
}

QVariant Table::value(int row, int column) const
{
    const Column *c = cell(row, column);
    if (!c || isNull(row, column))
        return {};
    const auto index = std::size_t(row);
    switch (c->type) {
    case FieldType::String:
        return QString::fromUtf8(utf8(row, column));
    case FieldType::Blob:
        return blob(row, column);
    case FieldType::Int32:
        return int(c->i32[index]);
    case FieldType::Int64:
        return qlonglong(c->i64[index]);
    case FieldType::Double:
    case FieldType::DateTime:
        return c->f64[index];
    case FieldType::Bool:
        return c->flags[index] != 0;
    }
    return {};
}

qsizetype Table::memoryUsage() const
{
    qsizetype bytes = qsizetype(sizeof(Table) + m_columns.capacity() * sizeof(Column));
    for (const Column &c : m_columns) {
        bytes += qsizetype(c.nulls.capacity() * sizeof(std::uint64_t));
        bytes += qsizetype(c.i32.capacity() * sizeof(std::int32_t));
        bytes += qsizetype(c.i64.capacity() * sizeof(std::int64_t));
        bytes += qsizetype(c.f64.capacity() * sizeof(double));
        bytes += qsizetype(c.flags.capacity());
        bytes += qsizetype(c.spans.capacity() * sizeof(Span));
        bytes += c.arena.capacity() + c.name.capacity() * 2;
    }
    return bytes;
}

} // namespace zi::dataset
