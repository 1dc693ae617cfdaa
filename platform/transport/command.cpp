#include "platform/transport/command.h"

#include "platform/protocol/answer.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"

namespace zi::rpc {

namespace {

QString typeName(DataType type)
{
    switch (type) {
    case DataType::String:
        return QStringLiteral("string");
    case DataType::Int32:
        return QStringLiteral("Integer");
    case DataType::Int64:
        return QStringLiteral("Int64");
    case DataType::Double:
        return QStringLiteral("Double");
    case DataType::Boolean:
        return QStringLiteral("Boolean");
    case DataType::Object:
        return QStringLiteral("nesne");
    case DataType::Callback:
        return QStringLiteral("geri çağırma");
    case DataType::Reader:
        return QStringLiteral("okuyucu");
    case DataType::DataPacket:
        return QStringLiteral("veri paketi");
    case DataType::Stream:
        return QStringLiteral("bayt akışı");
    case DataType::JsonArray:
        return QStringLiteral("JSON dizisi");
    }
    return QStringLiteral("?");
}

Expect expectFor(const ParameterInfo &info)
{
    switch (info.type) {
    case DataType::String:
        return Expect::String;
    case DataType::Int32:
        return Expect::Int32;
    case DataType::Int64:
        return Expect::Int64;
    case DataType::Double:
        return Expect::Double;
    case DataType::Boolean:
        return Expect::Boolean;
    case DataType::Object:
        return Expect::Object;
    case DataType::Reader:
    case DataType::DataPacket:
        return Expect::Table;
    case DataType::Stream:
        return Expect::Stream;
    case DataType::JsonArray:
        return Expect::Array;
    case DataType::Callback:
        break;
    }
    throw Error(Error::Kind::Usage, QStringLiteral("%1 parametresi çıktı olamaz.").arg(info.name));
}

[[noreturn]] void usage(const QString &text)
{
    throw Error(Error::Kind::Usage, text);
}

} // namespace

// --- Parameter ----------------------------------------------------------------

void Parameter::expectType(DataType type, const char *operation) const
{
    if (m_info.type != type)
        usage(QStringLiteral("%1 parametresi %2 türünde; %3 kullanılamaz.")
                  .arg(m_info.name, typeName(m_info.type), QString::fromLatin1(operation)));
}

void Parameter::setString(const QString &value)
{
    expectType(DataType::String, "SetWideString");
    m_value = Value::string(value);
}

void Parameter::setInt32(std::int32_t value)
{
    expectType(DataType::Int32, "SetInt32");
    m_value = Value::integer(value);
}

void Parameter::setDouble(double value)
{
    expectType(DataType::Double, "SetDouble");
    m_value = Value::number(value);
}

void Parameter::setBoolean(bool value)
{
    expectType(DataType::Boolean, "SetBoolean");
    m_value = Value::boolean(value);
}

void Parameter::setNull()
{
    m_value = Value();
}

void Parameter::setJsonValue(QByteArray json)
{
    expectType(DataType::Object, "SetJSONValue");
    m_value = Value::objectJson(std::move(json));
}

void Parameter::setCallback(Callback *callback)
{
    expectType(DataType::Callback, "SetCallbackValue");
    m_value = callback ? Value::callback() : Value();
}

bool Parameter::isNull() const
{
    switch (m_info.type) {
    case DataType::Reader:
        return !m_reader;
    case DataType::Stream:
        return !m_stream;
    case DataType::JsonArray:
        return !m_array;
    default:
        return m_value.isNull();
    }
}

QString Parameter::getString() const
{
    expectType(DataType::String, "GetWideString");
    return m_value.toString();
}

std::int32_t Parameter::getInt32() const
{
    expectType(DataType::Int32, "GetInt32");
    return m_value.toInt32();
}

std::int64_t Parameter::getInt64() const
{
    if (m_info.type != DataType::Int32)
        expectType(DataType::Int64, "GetInt64");
    return m_value.toInt64();
}

double Parameter::getDouble() const
{
    expectType(DataType::Double, "GetDouble");
    return m_value.toDouble();
}

bool Parameter::getBoolean() const
{
    expectType(DataType::Boolean, "GetBoolean");
    return m_value.toBool();
}

QByteArray Parameter::getJsonValue() const
{
    if (m_info.type == DataType::JsonArray)
        return m_array ? m_array->json() : QByteArray();
    expectType(DataType::Object, "GetJSONValue");
    return m_value.isNull() ? QByteArray() : m_value.json();
}

Reader *Parameter::reader()
{
    expectType(DataType::Reader, "GetDBXReader");
    return m_reader.get();
}

std::unique_ptr<Reader> Parameter::takeReader()
{
    expectType(DataType::Reader, "GetDBXReader");
    return std::move(m_reader);
}

ByteStream *Parameter::stream()
{
    expectType(DataType::Stream, "GetStream");
    return m_stream.get();
}

std::unique_ptr<ByteStream> Parameter::takeStream()
{
    expectType(DataType::Stream, "GetStream");
    return std::move(m_stream);
}

JsonArray *Parameter::jsonArray()
{
    expectType(DataType::JsonArray, "GetJSONValue");
    return m_array.get();
}

std::unique_ptr<JsonArray> Parameter::takeJsonArray()
{
    expectType(DataType::JsonArray, "GetJSONValue");
    return std::move(m_array);
}

dataset::Table Parameter::takeDataPacket()
{
    expectType(DataType::DataPacket, "GetAsVariant");
    if (m_value.kind() != ValueKind::Table || !m_value.tableData())
        usage(QStringLiteral("%1 parametresinde veri paketi yok.").arg(m_info.name));
    dataset::Table table = std::move(*m_value.tableData());
    m_value = Value();
    return table;
}

void Parameter::assignResult(Value value)
{
    clearResult();
    switch (m_info.type) {
    case DataType::Reader:
        m_reader = std::make_unique<Reader>(value.tableData());
        return;
    case DataType::Stream:
        m_stream = std::make_unique<ByteStream>(value.bytes());
        return;
    case DataType::JsonArray:
        if (!value.isNull())
            m_array = std::make_unique<JsonArray>(value.json());
        return;
    default:
        m_value = std::move(value);
    }
}

void Parameter::clearResult()
{
    m_reader.reset();
    m_stream.reset();
    m_array.reset();
    m_value = Value();
}

// --- Command ----------------------------------------------------------------

Command::~Command()
{
    if (m_session)
        m_session->forget(this);
}

void Command::prepare(std::vector<ParameterInfo> parameters)
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        const ParameterInfo &p = parameters[i];
        if (p.direction == Direction::Result && i + 1 != parameters.size())
            usage(QStringLiteral("Sonuç parametresi listenin sonunda olmalı."));
        if (p.direction != Direction::In)
            expectFor(p); // refuses a callback as an output
    }
    m_parameters.clear();
    m_parameters.reserve(parameters.size());
    for (ParameterInfo &p : parameters)
        m_parameters.push_back(std::make_unique<Parameter>(std::move(p)));
    m_prepared = true;
}

Parameter &Command::parameter(int ordinal)
{
    if (ordinal < 0 || ordinal >= int(m_parameters.size()))
        usage(QStringLiteral("%1 komutunda %2 sıra numaralı parametre yok.").arg(m_text).arg(ordinal));
    return *m_parameters[size_t(ordinal)];
}

void Command::releaseResults()
{
    m_owned.clear();
    for (auto &p : m_parameters)
        if (p->info().direction != Direction::In)
            p->clearResult();
}

void Command::detach()
{
    releaseResults();
    m_session = nullptr;
}

void Command::executeUpdate()
{
    if (!m_session)
        throw Error(Error::Kind::Connection, QStringLiteral("Bağlantı kapalı; komut çalıştırılamaz."));
    if (m_type != QLatin1String("DataSnap.ServerMethod"))
        usage(QStringLiteral("Desteklenmeyen komut türü: %1").arg(m_type));
    if (!m_prepared)
        usage(QStringLiteral("%1 komutu hazırlanmadan çalıştırıldı.").arg(m_text));

    releaseResults();
    std::vector<Value> args;
    std::vector<Expect> expected;
    std::vector<Parameter *> outputs;
    for (auto &p : m_parameters) {
        if (p->info().direction == Direction::In) {
            args.push_back(p->value());
        } else {
            expected.push_back(expectFor(p->info()));
            outputs.push_back(p.get());
        }
    }
    std::vector<Value> values = m_session->call(m_text, args, expected);
    for (size_t i = 0; i < outputs.size(); ++i)
        outputs[i]->assignResult(std::move(values[i]));
}

} // namespace zi::rpc
