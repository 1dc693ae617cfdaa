#pragma once

// One value as it travels in a request or an answer. Numbers keep whether they
// came as a whole number, so an Integer parameter refuses 1.5 instead of
// silently cutting it.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace zi::dataset {
class Table;
}

namespace zi::rpc {

enum class ValueKind : std::uint8_t {
    Null,
    Boolean,
    Integer,
    Double,
    String,
    Object,   // a data object: the JSON text of the wire object form
    Array,    // a JSON array: its JSON text
    Stream,   // bytes
    Table,    // a result table (reader or data packet)
    Callback, // an input callback marker
};

// "string", "table", ... for error texts.
QString valueKindName(ValueKind kind);

class Value
{
public:
    Value() = default; // null

    static Value boolean(bool value);
    static Value integer(std::int64_t value);
    static Value number(double value);
    static Value string(QString value);
    static Value objectJson(QByteArray json);
    static Value arrayJson(QByteArray json);
    static Value stream(QByteArray bytes);
    static Value table(std::shared_ptr<dataset::Table> table);
    static Value callback();

    ValueKind kind() const { return m_kind; }
    bool isNull() const { return m_kind == ValueKind::Null; }

    // Typed reads; each throws Error (Usage) naming the kinds when the value
    // is of another kind. Whole doubles read as integers and integers as
    // doubles; Int32 also checks the range.
    bool toBool() const;
    std::int32_t toInt32() const;
    std::int64_t toInt64() const;
    double toDouble() const;
    QString toString() const;
    // JSON text of an object or array value.
    const QByteArray &json() const;
    const QByteArray &bytes() const;
    const std::shared_ptr<dataset::Table> &tableData() const;

private:
    using Data = std::variant<std::monostate, bool, std::int64_t, double, QString, QByteArray,
                              std::shared_ptr<dataset::Table>>;
    static Value make(ValueKind kind, Data data);
    [[noreturn]] void wrongKind(ValueKind wanted) const;

    ValueKind m_kind = ValueKind::Null;
    Data m_data;
};

} // namespace zi::rpc
