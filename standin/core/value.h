#pragma once
// Values that the stand-in's methods take and give back, independent of how
// the protocol puts them on the wire.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

namespace standin {

enum class ColType { Integer, Double, String, Date, Boolean };

struct Column
{
    QString name;
    ColType type;
};

// A result table: typed columns and rows of values (null as an invalid QVariant).
struct Table
{
    std::vector<Column> columns;
    std::vector<std::vector<QVariant>> rows;

    int indexOf(const QString &name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
};

// A data object already written in the wire object form (JSON text); empty = null.
struct WireObject
{
    QByteArray json;
    bool isNull() const { return json.isEmpty(); }
};

struct Stream
{
    QByteArray bytes;
};

// Table kinds differ on the wire only in name: a reader or a data packet.
struct Reader
{
    Table table;
};
struct DataPacket
{
    Table table;
};

using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, QString, Stream, Reader,
                           DataPacket, WireObject>;

struct Answer
{
    std::vector<Value> outs;
    Value result;
};

// Raised by a method: the text goes back to the caller as the call's error.
class MethodError : public std::runtime_error
{
public:
    explicit MethodError(const QString &text)
        : std::runtime_error(text.toStdString())
    {}
    QString text() const { return QString::fromStdString(what()); }
};

} // namespace standin
