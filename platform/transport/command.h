#pragma once

// A remote-method command: a text naming the server method, a parameter list
// addressed by ordinal (the method's parameters in declaration order, out
// parameters included, then the result), and an execution that sends the
// inputs and fills the outputs.
//
// Ownership: readers, streams and JSON arrays a parameter returns with
// reader()/stream()/jsonArray() stay the command's and live until the next
// execution, the command's end or the connection's close; the take...()
// variants hand them to the caller. freeOnExecute() registers any object for
// the same lifetime.

#include "platform/protocol/value.h"
#include "platform/transport/results.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace zi::rpc {

class Session;

enum class DataType : std::uint8_t {
    String,
    Int32,
    Int64,
    Double,
    Boolean,
    Object,     // a data object as its JSON text, or null
    Callback,   // input only
    Reader,     // result only
    DataPacket, // result only: a whole table, the caller's
    Stream,     // result only
    JsonArray,  // result only
};

enum class Direction : std::uint8_t { In, Out, Result };

struct ParameterInfo
{
    QString name;
    DataType type = DataType::String;
    Direction direction = Direction::In;
};

// An input callback. This protocol never calls back; the marker travels so
// that the server sees the parameter.
class Callback
{
public:
    virtual ~Callback() = default;
};

class Parameter
{
public:
    explicit Parameter(ParameterInfo info)
        : m_info(std::move(info))
    {}

    const ParameterInfo &info() const { return m_info; }

    // Writing; each checks the parameter's declared type and throws Error
    // (Usage) on a mismatch, so a wrong call site fails before anything is sent.
    void setString(const QString &value);
    void setInt32(std::int32_t value);
    void setDouble(double value);
    void setBoolean(bool value);
    void setNull();
    // The JSON text of a data object (as Marshal writes it).
    void setJsonValue(QByteArray json);
    void setCallback(Callback *callback);

    // Reading; each checks the declared type. A null scalar throws.
    bool isNull() const;
    QString getString() const;
    std::int32_t getInt32() const;
    std::int64_t getInt64() const;
    double getDouble() const;
    bool getBoolean() const;
    // The JSON text of an object or array value; empty when null.
    QByteArray getJsonValue() const;
    Reader *reader();
    std::unique_ptr<Reader> takeReader();
    ByteStream *stream();
    std::unique_ptr<ByteStream> takeStream();
    JsonArray *jsonArray();
    std::unique_ptr<JsonArray> takeJsonArray();
    // The whole table of a data packet; a plain value, moved to the caller.
    dataset::Table takeDataPacket();

    // Used by the command.
    const Value &value() const { return m_value; }
    void assignResult(Value value);
    void clearResult();

private:
    void expectType(DataType type, const char *operation) const;

    ParameterInfo m_info;
    Value m_value;
    std::unique_ptr<Reader> m_reader;
    std::unique_ptr<ByteStream> m_stream;
    std::unique_ptr<JsonArray> m_array;
};

class Command
{
public:
    ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    // The only type this transport runs: "DataSnap.ServerMethod".
    void setCommandType(const QString &type) { m_type = type; }
    QString commandType() const { return m_type; }
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }

    // Sets the parameter list (inputs, outs and the result, in declaration
    // order, result last). Local: costs no round trip. A method the server
    // does not have fails at its first execution.
    void prepare(std::vector<ParameterInfo> parameters);
    bool isPrepared() const { return m_prepared; }
    int parameterCount() const { return int(m_parameters.size()); }
    // Throws Error (Usage) for an ordinal out of range.
    Parameter &parameter(int ordinal);

    // Frees what the previous execution registered, sends the inputs, waits
    // for the answer and fills the outs and the result. Throws Error.
    void executeUpdate();

    template<class T>
    T *freeOnExecute(std::unique_ptr<T> object)
    {
        T *raw = object.get();
        m_owned.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

    // False once the connection has been closed under the command.
    bool isAttached() const { return m_session != nullptr; }

private:
    friend class Session;
    explicit Command(Session *session)
        : m_session(session)
    {}
    void releaseResults();
    void detach();

    Session *m_session;
    QString m_type;
    QString m_text;
    bool m_prepared = false;
    std::vector<std::unique_ptr<Parameter>> m_parameters;
    std::vector<std::shared_ptr<void>> m_owned;
};

} // namespace zi::rpc
