#include "platform/protocol/codec.h"

#include "platform/protocol/jsonread.h"
#include "platform/protocol/jsonwrite.h"

#include <limits>

namespace zi::rpc {

using namespace simdjson;
using jsonread::fail;
using jsonread::toQString;

namespace jsonread {

std::string_view firstKey(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    if (i >= text.size() || text[i] != '{')
        return {};
    ++i;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    if (i >= text.size() || text[i] != '"')
        return {};
    const size_t start = ++i;
    while (i < text.size() && text[i] != '"' && text[i] != '\\')
        ++i;
    if (i >= text.size() || text[i] != '"')
        return {};
    return text.substr(start, i - start);
}

} // namespace jsonread

namespace {

constexpr std::string_view kHello = "zi-rpc";

dom::element parse(dom::parser &parser, QByteArrayView payload)
{
    return parser.parse(payload.data(), size_t(payload.size()), true);
}

Value decodeGeneric(dom::element v)
{
    switch (v.type()) {
    case dom::element_type::NULL_VALUE:
        return Value();
    case dom::element_type::BOOL:
        return Value::boolean(v.get_bool());
    case dom::element_type::INT64:
        return Value::integer(v.get_int64());
    case dom::element_type::UINT64:
        fail(QStringLiteral("Sayı 64 bitlik tam sayı aralığının dışında."));
    case dom::element_type::DOUBLE:
        return Value::number(v.get_double());
    case dom::element_type::STRING:
        return Value::string(toQString(v.get_string()));
    case dom::element_type::ARRAY:
        return Value::arrayJson(jsonread::jsonText(v));
    case dom::element_type::OBJECT: {
        const dom::object obj = v.get_object();
        if (obj.size() == 1) {
            const std::string_view key = (*obj.begin()).key;
            if (key == "callback")
                return Value::callback();
            if (key == "stream" || key == "table")
                fail(QStringLiteral("İstekte bayt akışı ya da tablo gönderilemez."));
        }
        return Value::objectJson(jsonread::jsonText(v));
    }
    }
    fail(QStringLiteral("Bilinmeyen JSON değeri."));
}

void appendRequestValue(QByteArray &out, const Value &value)
{
    switch (value.kind()) {
    case ValueKind::Null:
        json::appendNull(out);
        return;
    case ValueKind::Boolean:
        json::appendBool(out, value.toBool());
        return;
    case ValueKind::Integer:
        json::appendInt(out, value.toInt64());
        return;
    case ValueKind::Double:
        json::appendDouble(out, value.toDouble());
        return;
    case ValueKind::String:
        json::appendString(out, value.toString());
        return;
    case ValueKind::Object:
    case ValueKind::Array:
        out.append(value.json());
        return;
    case ValueKind::Callback:
        out.append("{\"callback\":true}");
        return;
    case ValueKind::Stream:
    case ValueKind::Table:
        break;
    }
    throw Error(Error::Kind::Usage,
                QStringLiteral("Bir istekte %1 gönderilemez.").arg(valueKindName(value.kind())));
}

} // namespace

// --- greeting ---------------------------------------------------------------

QByteArray encodeGreeting(const Greeting &greeting)
{
    QByteArray out = "{\"hello\":\"zi-rpc\",\"version\":";
    json::appendInt(out, kProtocolVersion);
    out.append(",\"protocol\":");
    json::appendString(out, greeting.protocol);
    out.append(",\"context\":");
    json::appendString(out, greeting.context);
    out.append('}');
    return out;
}

Greeting decodeGreeting(QByteArrayView payload)
{
    return jsonread::guarded([&] {
        dom::parser parser;
        Greeting g;
        bool hello = false;
        std::int64_t version = 0;
        for (auto [key, v] : dom::object(parse(parser, payload))) {
            if (key == "hello")
                hello = std::string_view(v.get_string()) == kHello;
            else if (key == "version")
                version = v.get_int64();
            else if (key == "protocol")
                g.protocol = toQString(v.get_string());
            else if (key == "context")
                g.context = toQString(v.get_string());
            else
                fail(QStringLiteral("Selamlaşmada bilinmeyen alan: %1").arg(toQString(key)));
        }
        if (!hello)
            fail(QStringLiteral("Karşı taraf bu protokolü konuşmuyor."));
        if (version != kProtocolVersion)
            fail(QStringLiteral("Protokol sürümü %1 desteklenmiyor.").arg(version));
        return g;
    });
}

QByteArray greetingAnswer()
{
    return QByteArray("{\"hello\":\"zi-rpc\",\"version\":") + QByteArray::number(kProtocolVersion) + '}';
}

void checkGreetingAnswer(QByteArrayView payload)
{
    QString serverError;
    const bool ok = jsonread::guarded([&] {
        dom::parser parser;
        bool hello = false;
        std::int64_t version = 0;
        for (auto [key, v] : dom::object(parse(parser, payload))) {
            if (key == "hello")
                hello = std::string_view(v.get_string()) == kHello;
            else if (key == "version")
                version = v.get_int64();
            else if (key == "error")
                serverError = toQString(v.get_string());
        }
        return hello && version == kProtocolVersion;
    });
    if (!serverError.isNull())
        throw Error(Error::Kind::Server, serverError);
    if (!ok)
        fail(QStringLiteral("Karşı taraf bu protokolü konuşmuyor ya da sürümü uyuşmuyor."));
}

// --- requests ---------------------------------------------------------------

namespace {

void appendId(QByteArray &out, RequestId id)
{
    if (id == 0)
        return;
    out.append("\"id\":");
    json::appendInt(out, id);
    out.append(',');
}

RequestId readId(dom::element v)
{
    std::int64_t id = 0;
    if (v.get_int64().get(id) != SUCCESS || id < 1)
        fail(QStringLiteral("İstek numarası 1 ya da daha büyük bir tam sayı olmalı."));
    return id;
}

} // namespace

QByteArray encodeRequest(QStringView method, std::span<const Value> args, RequestId id)
{
    QByteArray out;
    out.reserve(80 + method.size());
    out.append('{');
    appendId(out, id);
    out.append("\"method\":");
    json::appendString(out, method);
    out.append(",\"args\":[");
    bool first = true;
    for (const Value &value : args) {
        if (!first)
            out.append(',');
        first = false;
        appendRequestValue(out, value);
    }
    out.append("]}");
    return out;
}

Request decodeRequest(QByteArrayView payload)
{
    return jsonread::guarded([&] {
        dom::parser parser;
        Request request;
        bool haveMethod = false;
        bool haveArgs = false;
        for (auto [key, v] : dom::object(parse(parser, payload))) {
            if (key == "id" && request.id == 0) {
                request.id = readId(v);
            } else if (key == "method" && !haveMethod) {
                request.method = toQString(v.get_string());
                haveMethod = true;
            } else if (key == "args" && !haveArgs) {
                for (dom::element element : dom::array(v.get_array()))
                    request.args.push_back(decodeGeneric(element));
                haveArgs = true;
            } else {
                fail(QStringLiteral("İstekte beklenmeyen ya da yinelenen alan: %1").arg(toQString(key)));
            }
        }
        if (!haveMethod || !haveArgs)
            fail(QStringLiteral("İstekte \"method\" ya da \"args\" eksik."));
        return request;
    });
}

RequestId requestIdOf(QByteArrayView payload)
{
    dom::parser parser;
    dom::object request;
    if (parser.parse(payload.data(), size_t(payload.size()), true).get_object().get(request) != SUCCESS)
        return 0;
    std::int64_t id = 0;
    if (request["id"].get_int64().get(id) != SUCCESS || id < 1)
        return 0;
    return id;
}

// --- answers ----------------------------------------------------------------

QByteArrayView columnTypeName(ColumnType type)
{
    switch (type) {
    case ColumnType::String:
        return "string";
    case ColumnType::Int32:
        return "int32";
    case ColumnType::Int64:
        return "int64";
    case ColumnType::Double:
        return "double";
    case ColumnType::Bool:
        return "bool";
    case ColumnType::DateTime:
        return "datetime";
    case ColumnType::Blob:
        return "blob";
    }
    return "string";
}

bool columnTypeFromName(QByteArrayView name, ColumnType *type)
{
    for (auto t : {ColumnType::String, ColumnType::Int32, ColumnType::Int64, ColumnType::Double,
                   ColumnType::Bool, ColumnType::DateTime, ColumnType::Blob}) {
        if (columnTypeName(t) == name) {
            *type = t;
            return true;
        }
    }
    return false;
}

namespace {

[[noreturn]] void misuse(const QString &text)
{
    throw Error(Error::Kind::Usage, text);
}

} // namespace

AnswerWriter::AnswerWriter(RequestId id)
    : m_out("{")
{
    appendId(m_out, id);
    m_out.append("\"values\":[");
}

void AnswerWriter::separate()
{
    if (m_inTable)
        misuse(QStringLiteral("Tablo kapatılmadan yeni değer yazılamaz."));
    if (m_values++ > 0)
        m_out.append(',');
}

void AnswerWriter::addNull()
{
    separate();
    json::appendNull(m_out);
}

void AnswerWriter::addBool(bool value)
{
    separate();
    json::appendBool(m_out, value);
}

void AnswerWriter::addInt(std::int64_t value)
{
    separate();
    json::appendInt(m_out, value);
}

void AnswerWriter::addDouble(double value)
{
    separate();
    json::appendDouble(m_out, value);
}

void AnswerWriter::addString(QStringView value)
{
    separate();
    json::appendString(m_out, value);
}

void AnswerWriter::addUtf8(QByteArrayView value)
{
    separate();
    json::appendUtf8String(m_out, value);
}

void AnswerWriter::addObject(QByteArrayView wireJson)
{
    if (jsonread::firstKey(std::string_view(wireJson.data(), size_t(wireJson.size()))).empty())
        misuse(QStringLiteral("Nesne değeri bir JSON nesnesi olmalı."));
    separate();
    m_out.append(wireJson.data(), wireJson.size());
}

void AnswerWriter::addArray(QByteArrayView jsonArray)
{
    QByteArrayView trimmed = jsonArray.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        misuse(QStringLiteral("JSON dizisi '[' ile başlayıp ']' ile bitmeli."));
    separate();
    m_out.append(jsonArray.data(), jsonArray.size());
}

void AnswerWriter::addStream(QByteArrayView bytes)
{
    separate();
    m_out.append("{\"stream\":");
    json::appendBase64String(m_out, bytes);
    m_out.append('}');
}

void AnswerWriter::addValue(const Value &value)
{
    switch (value.kind()) {
    case ValueKind::Null:
        addNull();
        return;
    case ValueKind::Boolean:
        addBool(value.toBool());
        return;
    case ValueKind::Integer:
        addInt(value.toInt64());
        return;
    case ValueKind::Double:
        addDouble(value.toDouble());
        return;
    case ValueKind::String:
        addString(value.toString());
        return;
    case ValueKind::Object:
        addObject(value.json());
        return;
    case ValueKind::Array:
        addArray(value.json());
        return;
    case ValueKind::Stream:
        addStream(value.bytes());
        return;
    case ValueKind::Table:
    case ValueKind::Callback:
        break;
    }
    misuse(
        QStringLiteral("Bu değer türü yanıta addValue ile yazılamaz: %1").arg(valueKindName(value.kind())));
}

void AnswerWriter::beginTable(std::span<const TableColumn> columns)
{
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (columns[i].name.compare(columns[j].name, Qt::CaseInsensitive) == 0)
                misuse(QStringLiteral("Tabloda iki kez aynı sütun: %1").arg(columns[i].name));
    separate();
    m_inTable = true;
    m_rows = 0;
    m_columns.clear();
    m_out.append("{\"table\":{\"columns\":[");
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            m_out.append(',');
        m_out.append("{\"name\":");
        json::appendString(m_out, columns[i].name);
        m_out.append(",\"type\":\"");
        const QByteArrayView type = columnTypeName(columns[i].type);
        m_out.append(type.data(), type.size());
        m_out.append("\"}");
        m_columns.push_back(columns[i].type);
    }
    m_out.append("],\"rows\":[");
}

void AnswerWriter::beginRow()
{
    if (!m_inTable || m_inRow)
        misuse(QStringLiteral("Satır, açık bir tablonun içinde ve bir önceki kapatılmışken başlar."));
    if (m_rows > 0)
        m_out.append(',');
    m_out.append('[');
    m_inRow = true;
    m_cell = 0;
}

ColumnType AnswerWriter::nextCell()
{
    if (!m_inRow)
        misuse(QStringLiteral("Hücre yazmak için satır açık olmalı."));
    if (m_cell >= int(m_columns.size()))
        misuse(QStringLiteral("Satırda sütun sayısından fazla hücre var."));
    if (m_cell > 0)
        m_out.append(',');
    return m_columns[size_t(m_cell++)];
}

void AnswerWriter::cellNull()
{
    nextCell();
    json::appendNull(m_out);
}

void AnswerWriter::cellString(QStringView value)
{
    if (nextCell() != ColumnType::String)
        misuse(QStringLiteral("Metin hücresi metin olmayan sütuna yazılamaz."));
    json::appendString(m_out, value);
}

void AnswerWriter::cellUtf8(QByteArrayView value)
{
    if (nextCell() != ColumnType::String)
        misuse(QStringLiteral("Metin hücresi metin olmayan sütuna yazılamaz."));
    json::appendUtf8String(m_out, value);
}

void AnswerWriter::cellInt(std::int64_t value)
{
    const ColumnType type = nextCell();
    if (type == ColumnType::Int32 && (value < std::numeric_limits<std::int32_t>::min() ||
                                      value > std::numeric_limits<std::int32_t>::max()))
        misuse(QStringLiteral("%1, int32 sütununa sığmaz.").arg(value));
    if (type == ColumnType::Bool || type == ColumnType::String || type == ColumnType::Blob)
        misuse(QStringLiteral("Sayı hücresi sayı olmayan sütuna yazılamaz."));
    json::appendInt(m_out, value);
}

void AnswerWriter::cellDouble(double value)
{
    const ColumnType type =
        m_inRow && m_cell < int(m_columns.size()) ? m_columns[size_t(m_cell)] : ColumnType::Double;
    if (type == ColumnType::Int32 || type == ColumnType::Int64) {
        // A whole double from storage still fits an integer column.
        if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0) ||
            std::int64_t(value) != value)
            misuse(QStringLiteral("%1 bir tam sayı değil.").arg(value));
        cellInt(std::int64_t(value));
        return;
    }
    if (nextCell() != ColumnType::Double && type != ColumnType::DateTime)
        misuse(QStringLiteral("Sayı hücresi sayı olmayan sütuna yazılamaz."));
    json::appendDouble(m_out, value);
}

void AnswerWriter::cellBool(bool value)
{
    if (nextCell() != ColumnType::Bool)
        misuse(QStringLiteral("Mantıksal hücre bool olmayan sütuna yazılamaz."));
    json::appendBool(m_out, value);
}

void AnswerWriter::cellBlob(QByteArrayView bytes)
{
    if (nextCell() != ColumnType::Blob)
        misuse(QStringLiteral("Bayt hücresi blob olmayan sütuna yazılamaz."));
    json::appendBase64String(m_out, bytes);
}

void AnswerWriter::endRow()
{
    if (!m_inRow)
        misuse(QStringLiteral("Kapatılacak satır yok."));
    if (m_cell != int(m_columns.size()))
        misuse(QStringLiteral("Satırda %1 hücre var, %2 olmalı.").arg(m_cell).arg(m_columns.size()));
    m_out.append(']');
    m_inRow = false;
    ++m_rows;
}

void AnswerWriter::endTable()
{
    if (!m_inTable || m_inRow)
        misuse(QStringLiteral("Kapatılacak tablo yok ya da satır açık."));
    m_out.append("]}}");
    m_inTable = false;
}

QByteArray AnswerWriter::finish()
{
    if (m_inTable)
        misuse(QStringLiteral("Tablo kapatılmadan yanıt bitirilemez."));
    m_out.append("]}");
    return std::move(m_out);
}

QByteArray encodeError(QStringView text, RequestId id)
{
    QByteArray out = "{";
    appendId(out, id);
    out.append("\"error\":");
    json::appendString(out, text);
    out.append('}');
    return out;
}

} // namespace zi::rpc
