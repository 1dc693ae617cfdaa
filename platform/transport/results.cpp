#include "platform/transport/results.h"

#include "platform/protocol/rpcerror.h"

#include <algorithm>
#include <cstring>

namespace zi::rpc {

Reader::Reader(std::shared_ptr<const dataset::Table> table)
    : m_table(table ? std::move(table) : std::make_shared<const dataset::Table>())
{}

void Reader::check(int column) const
{
    if (column < 0 || column >= m_table->columnCount())
        throw Error(Error::Kind::Usage, QStringLiteral("Sonuçta %1 numaralı sütun yok.").arg(column));
    if (m_row < 0 || m_row >= m_table->rowCount())
        throw Error(Error::Kind::Usage, QStringLiteral("Okuyucu bir satırda değil."));
}

QString Reader::columnName(int column) const
{
    if (column < 0 || column >= m_table->columnCount())
        throw Error(Error::Kind::Usage, QStringLiteral("Sonuçta %1 numaralı sütun yok.").arg(column));
    return m_table->columnName(column);
}

dataset::FieldType Reader::columnType(int column) const
{
    if (column < 0 || column >= m_table->columnCount())
        throw Error(Error::Kind::Usage, QStringLiteral("Sonuçta %1 numaralı sütun yok.").arg(column));
    return m_table->columnType(column);
}

int Reader::columnIndex(QStringView name) const
{
    const int index = m_table->columnIndex(name);
    if (index < 0)
        throw Error(Error::Kind::Usage, QStringLiteral("Sonuçta \"%1\" sütunu yok.").arg(name));
    return index;
}

bool Reader::next()
{
    if (m_row + 1 >= m_table->rowCount()) {
        m_row = m_table->rowCount();
        return false;
    }
    ++m_row;
    return true;
}

bool Reader::isNull(int column) const
{
    check(column);
    return m_table->isNull(m_row, column);
}

QString Reader::getString(int column) const
{
    check(column);
    return m_table->string(m_row, column);
}

std::int32_t Reader::getInt32(int column) const
{
    check(column);
    return m_table->int32(m_row, column);
}

std::int64_t Reader::getInt64(int column) const
{
    check(column);
    return m_table->int64(m_row, column);
}

double Reader::getDouble(int column) const
{
    check(column);
    return m_table->toDouble(m_row, column);
}

bool Reader::getBoolean(int column) const
{
    check(column);
    return m_table->toBool(m_row, column);
}

QByteArray Reader::getBytes(int column) const
{
    check(column);
    return m_table->blob(m_row, column);
}

QVariant Reader::value(int column) const
{
    check(column);
    return m_table->value(m_row, column);
}

void ByteStream::seek(std::int64_t position)
{
    m_position = std::clamp<std::int64_t>(position, 0, size());
}

std::int64_t ByteStream::read(char *buffer, std::int64_t count)
{
    const std::int64_t n = std::clamp<std::int64_t>(size() - m_position, 0, std::max<std::int64_t>(count, 0));
    if (n > 0)
        std::memcpy(buffer, m_bytes.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

} // namespace zi::rpc
