// Edits of a table checked against a plain reference: any sequence of row
// appends, cell writes, nulls, inserts, removals, copies, compaction and
// clearing must leave every cell (and its null flag) where the reference has
// it. The same bytes also drive the float formatter with arbitrary patterns.

#include "platform/dataset/floatformat.h"
#include "platform/dataset/table.h"

#include <QList>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace zi::dataset;

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {}
    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }
    int small(int bound) { return bound <= 0 ? 0 : byte() % bound; }
    double number()
    {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | byte();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QByteArray bytes(int max)
    {
        QByteArray out;
        const int n = small(max);
        for (int i = 0; i < n; ++i)
            out.append(char(byte()));
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

const QList<ColumnInfo> kColumns = {
    {"S", FieldType::String}, {"I", FieldType::Int32},    {"L", FieldType::Int64}, {"D", FieldType::Double},
    {"B", FieldType::Bool},   {"T", FieldType::DateTime}, {"X", FieldType::Blob}};

QVariant randomValue(Input &in, FieldType type)
{
    if (in.small(4) == 0)
        return {};
    switch (type) {
    case FieldType::String:
        return QString::fromUtf8(in.bytes(40));
    case FieldType::Int32:
        return int(int8_t(in.byte())) * 1000;
    case FieldType::Int64:
        return qlonglong(in.number() != 0) << 40;
    case FieldType::Double:
    case FieldType::DateTime: {
        const double v = in.number();
        return v == v ? QVariant(v) : QVariant(1.5); // NaN never equals itself
    }
    case FieldType::Bool:
        return bool(in.byte() & 1);
    case FieldType::Blob:
        return in.bytes(60);
    }
    return {};
}

void check(const Table &table, const QList<QList<QVariant>> &reference)
{
    if (table.rowCount() != reference.size())
        std::abort();
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QVariant &want = reference[r][c];
            if (table.isNull(r, c) != want.isNull())
                std::abort();
            if (!want.isNull() && table.value(r, c) != want)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    Table table(kColumns);
    QList<QList<QVariant>> reference;
    const QList<QVariant> nullRow(kColumns.size());
    int steps = 0;
    while (!in.empty() && ++steps < 400) {
        switch (in.small(9)) {
        case 0: {
            if (reference.size() >= 300)
                break;
            QList<QVariant> row(kColumns.size());
            table.beginRow();
            for (int c = 0; c < kColumns.size(); ++c) {
                row[c] = randomValue(in, kColumns[c].type);
                if (!row[c].isNull() && !table.setValue(table.rowCount() - 1, c, row[c]))
                    std::abort();
            }
            table.endRow();
            reference.append(row);
            break;
        }
        case 1: {
            if (reference.isEmpty())
                break;
            const int r = in.small(int(reference.size()));
            const int c = in.small(int(kColumns.size()));
            const QVariant v = randomValue(in, kColumns[c].type);
            if (!table.setValue(r, c, v))
                std::abort();
            reference[r][c] = v;
            break;
        }
        case 2: {
            // A value of the wrong kind is refused and changes nothing.
            if (reference.isEmpty())
                break;
            const int r = in.small(int(reference.size()));
            if (table.setValue(r, 1, QStringLiteral("metin")) || table.setValue(r, 4, 2.5))
                std::abort();
            break;
        }
        case 3:
            if (reference.size() < 300) {
                const int r = in.small(int(reference.size()) + 1);
                table.insertRow(r);
                reference.insert(r, nullRow);
            }
            break;
        case 4:
            if (!reference.isEmpty()) {
                const int r = in.small(int(reference.size()));
                table.removeRow(r);
                reference.removeAt(r);
            }
            break;
        case 5: {
            const Table copy = table.clone();
            const int first = in.small(int(reference.size()) + 1);
            const int count = in.small(int(reference.size()) - first + 1);
            if (reference.size() + count > 300)
                break;
            if (!table.appendRows(copy, first, count))
                std::abort();
            reference.append(reference.mid(first, count));
            break;
        }
        case 6:
            table.squeeze();
            break;
        case 7:
            if (in.small(8) == 0) {
                table.clearRows();
                reference.clear();
            }
            break;
        case 8: {
            const QString pattern = QString::fromUtf8(in.bytes(24));
            const QString text = formatFloat(in.number(), pattern, QLocale::c());
            if (text.size() > 4096)
                std::abort();
            break;
        }
        }
        check(table, reference);
    }
    return 0;
}
