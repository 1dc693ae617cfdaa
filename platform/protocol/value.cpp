#include "platform/protocol/value.h"

#include "platform/protocol/rpcerror.h"

#include <cmath>
#include <limits>

namespace zi::rpc {

QString valueKindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Null:
        return QStringLiteral("null");
    case ValueKind::Boolean:
        return QStringLiteral("mantıksal değer");
    case ValueKind::Integer:
        return QStringLiteral("tam sayı");
    case ValueKind::Double:
        return QStringLiteral("ondalıklı sayı");
    case ValueKind::String:
        return QStringLiteral("metin");
    case ValueKind::Object:
        return QStringLiteral("nesne");
    case ValueKind::Array:
        return QStringLiteral("JSON dizisi");
    case ValueKind::Stream:
        return QStringLiteral("bayt akışı");
    case ValueKind::Table:
        return QStringLiteral("tablo");
    case ValueKind::Callback:
        return QStringLiteral("geri çağırma");
    }
    return QStringLiteral("?");
}

Value Value::make(ValueKind kind, Data data)
{
    Value v;
    v.m_kind = kind;
    v.m_data = std::move(data);
    return v;
}

Value Value::boolean(bool value)
{
    return make(ValueKind::Boolean, value);
}
Value Value::integer(std::int64_t value)
{
    return make(ValueKind::Integer, value);
}
Value Value::number(double value)
{
    return make(ValueKind::Double, value);
}
Value Value::string(QString value)
{
    return make(ValueKind::String, std::move(value));
}
Value Value::objectJson(QByteArray json)
{
    return make(ValueKind::Object, std::move(json));
}
Value Value::arrayJson(QByteArray json)
{
    return make(ValueKind::Array, std::move(json));
}
Value Value::stream(QByteArray bytes)
{
    return make(ValueKind::Stream, std::move(bytes));
}
Value Value::table(std::shared_ptr<dataset::Table> table)
{
    return make(ValueKind::Table, std::move(table));
}
Value Value::callback()
{
    return make(ValueKind::Callback, {});
}

void Value::wrongKind(ValueKind wanted) const
{
    throw Error(Error::Kind::Usage,
                QStringLiteral("Beklenen %1, gelen %2.").arg(valueKindName(wanted), valueKindName(m_kind)));
}

bool Value::toBool() const
{
    if (m_kind != ValueKind::Boolean)
        wrongKind(ValueKind::Boolean);
    return std::get<bool>(m_data);
}

std::int64_t Value::toInt64() const
{
    if (m_kind == ValueKind::Integer)
        return std::get<std::int64_t>(m_data);
    if (m_kind == ValueKind::Double) {
        const double d = std::get<double>(m_data);
        // 2^63 is exactly representable; anything at or beyond it is not an int64.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return std::int64_t(d);
        throw Error(Error::Kind::Usage,
                    QStringLiteral("%1 bir tam sayı değil.").arg(QString::number(d, 'g', 17)));
    }
    wrongKind(ValueKind::Integer);
}

std::int32_t Value::toInt32() const
{
    const std::int64_t v = toInt64();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw Error(Error::Kind::Usage, QStringLiteral("%1, 32 bitlik tam sayı aralığının dışında.").arg(v));
    return std::int32_t(v);
}

double Value::toDouble() const
{
    if (m_kind == ValueKind::Double)
        return std::get<double>(m_data);
    if (m_kind == ValueKind::Integer)
        return double(std::get<std::int64_t>(m_data));
    wrongKind(ValueKind::Double);
}

QString Value::toString() const
{
    if (m_kind != ValueKind::String)
        wrongKind(ValueKind::String);
    return std::get<QString>(m_data);
}

const QByteArray &Value::json() const
{
    if (m_kind != ValueKind::Object && m_kind != ValueKind::Array)
        wrongKind(ValueKind::Object);
    return std::get<QByteArray>(m_data);
}

const QByteArray &Value::bytes() const
{
    if (m_kind != ValueKind::Stream)
        wrongKind(ValueKind::Stream);
    return std::get<QByteArray>(m_data);
}

const std::shared_ptr<dataset::Table> &Value::tableData() const
{
    if (m_kind != ValueKind::Table)
        wrongKind(ValueKind::Table);
    return std::get<std::shared_ptr<dataset::Table>>(m_data);
}

} // namespace zi::rpc
