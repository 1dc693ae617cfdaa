#include "platform/protocol/answer.h"

#include "platform/dataset/table.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/jsonread.h"
#include "platform/protocol/rawtext.h"
#include "platform/protocol/tablescan.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zi::rpc {

using namespace simdjson;
using jsonread::fail;
using jsonread::toQString;

static_assert(kAnswerPadding >= SIMDJSON_PADDING);

namespace {

QString expectName(Expect e)
{
    switch (e) {
    case Expect::String:
        return QStringLiteral("metin");
    case Expect::Int32:
    case Expect::Int64:
        return QStringLiteral("tam sayı");
    case Expect::Double:
        return QStringLiteral("sayı");
    case Expect::Boolean:
        return QStringLiteral("mantıksal değer");
    case Expect::Object:
        return QStringLiteral("nesne");
    case Expect::Array:
        return QStringLiteral("JSON dizisi");
    case Expect::Stream:
        return QStringLiteral("bayt akışı");
    case Expect::Table:
        return QStringLiteral("tablo");
    }
    return {};
}

dataset::FieldType fieldType(ColumnType t)
{
    switch (t) {
    case ColumnType::String:
        return dataset::FieldType::String;
    case ColumnType::Int32:
        return dataset::FieldType::Int32;
    case ColumnType::Int64:
        return dataset::FieldType::Int64;
    case ColumnType::Double:
        return dataset::FieldType::Double;
    case ColumnType::Bool:
        return dataset::FieldType::Bool;
    case ColumnType::DateTime:
        return dataset::FieldType::DateTime;
    case ColumnType::Blob:
        return dataset::FieldType::Blob;
    }
    return dataset::FieldType::String;
}

QByteArray decodeBase64(std::string_view text)
{
    auto result = QByteArray::fromBase64Encoding(QByteArray::fromRawData(text.data(), qsizetype(text.size())),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        fail(QStringLiteral("Bayt verisi geçerli base64 değil."));
    return std::move(*result);
}

std::int64_t wholeNumber(dom::element v)
{
    if (v.type() != dom::element_type::INT64)
        fail(QStringLiteral("Tam sayı beklenen yerde başka bir sayı var."));
    return v.get_int64();
}

bool isNumber(dom::element_type t)
{
    return t == dom::element_type::INT64 || t == dom::element_type::DOUBLE || t == dom::element_type::UINT64;
}

void readColumns(dom::array columns, dataset::Table &table, std::vector<ColumnType> &types)
{
    for (dom::element element : columns) {
        QString name;
        std::string_view typeName;
        bool haveName = false;
        bool haveType = false;
        for (auto [key, value] : dom::object(element.get_object())) {
            if (key == "name" && !haveName) {
                name = toQString(value.get_string());
                haveName = true;
            } else if (key == "type" && !haveType) {
                typeName = value.get_string();
                haveType = true;
            } else {
                fail(QStringLiteral("Sütun tanımında beklenmeyen ya da yinelenen alan: %1")
                         .arg(toQString(key)));
            }
        }
        if (!haveName || !haveType)
            fail(QStringLiteral("Sütun tanımında \"name\" ya da \"type\" eksik."));
        if (name.isEmpty())
            fail(QStringLiteral("Sütun adı boş olamaz."));
        ColumnType t;
        if (!columnTypeFromName(QByteArrayView(typeName.data(), qsizetype(typeName.size())), &t))
            fail(QStringLiteral("Bilinmeyen sütun türü: %1").arg(toQString(typeName)));
        if (table.addColumn(name, fieldType(t)) < 0)
            fail(QStringLiteral("Tabloda iki kez aynı sütun: %1").arg(name));
        types.push_back(t);
    }
}

[[noreturn]] void badCell(const dataset::Table &table, int column, ColumnType type, dom::element cell)
{
    fail(QStringLiteral("%1 sütununa (%2) uymayan değer: %3")
             .arg(table.columnName(column), QString::fromLatin1(columnTypeName(type)),
                  jsonread::typeName(cell.type())));
}

[[noreturn]] void tooLarge(const dataset::Table &table, int column)
{
    fail(QStringLiteral("%1 sütunundaki metinler bir tabloda tutulamayacak kadar büyük.")
             .arg(table.columnName(column)));
}

// Hot: runs once per cell of every table. Each getter checks the tape's type
// itself, so the cell's kind is only looked at when the getter refuses it.
void readCell(dom::element cell, dataset::Table::Loader &loader, const dataset::Table &table, int row,
              int column, ColumnType type)
{
    switch (type) {
    case ColumnType::String: {
        std::string_view s;
        if (cell.get_string().get(s) == SUCCESS) {
            if (!loader.setUtf8(row, column, QByteArrayView(s.data(), qsizetype(s.size()))))
                tooLarge(table, column);
            return;
        }
        break;
    }
    case ColumnType::Int32: {
        std::int64_t n = 0;
        if (cell.get_int64().get(n) == SUCCESS) {
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
                fail(QStringLiteral("%1 sütunundaki %2, int32 aralığının dışında.")
                         .arg(table.columnName(column))
                         .arg(n));
            loader.setInt32(row, column, std::int32_t(n));
            return;
        }
        break;
    }
    case ColumnType::Int64: {
        std::int64_t n = 0;
        if (cell.get_int64().get(n) == SUCCESS) {
            loader.setInt64(row, column, n);
            return;
        }
        break;
    }
    case ColumnType::Double:
    case ColumnType::DateTime: {
        double d = 0;
        if (cell.get_double().get(d) == SUCCESS) {
            loader.setDouble(row, column, d);
            return;
        }
        break;
    }
    case ColumnType::Bool: {
        bool b = false;
        if (cell.get_bool().get(b) == SUCCESS) {
            loader.setBool(row, column, b);
            return;
        }
        break;
    }
    case ColumnType::Blob: {
        std::string_view s;
        if (cell.get_string().get(s) == SUCCESS) {
            if (!loader.setBlob(row, column, decodeBase64(s)))
                tooLarge(table, column);
            return;
        }
        break;
    }
    }
    if (cell.is_null())
        return; // the loader made every cell null
    if (isNumber(cell.type()) && (type == ColumnType::Int32 || type == ColumnType::Int64))
        fail(QStringLiteral("%1 sütununda tam sayı beklenen yerde başka bir sayı var.")
                 .arg(table.columnName(column)));
    badCell(table, column, type, cell);
}

// The tape keeps an array's length only up to 24 bits; beyond that it has to
// be counted.
size_t elementCount(dom::array array)
{
    const size_t size = array.size();
    if (size < 0xFFFFFF)
        return size;
    size_t n = 0;
    for ([[maybe_unused]] dom::element element : array)
        ++n;
    return n;
}

// Checks every row's shape; returns the number of rows.
// One row, checked to be an array of exactly `columns` cells.
dom::array checkedRow(dom::element rowElement, size_t columns)
{
    dom::array row;
    if (rowElement.get_array().get(row) != SUCCESS)
        fail(QStringLiteral("Tablo satırı bir JSON dizisi olmalı."));
    const size_t cells = elementCount(row);
    if (cells > columns)
        fail(QStringLiteral("Tablo satırında sütun sayısından (%1) fazla hücre var.").arg(columns));
    if (cells != columns)
        fail(QStringLiteral("Tablo satırında %1 hücre var, %2 olmalı.").arg(cells).arg(columns));
    return row;
}

size_t checkedRowCount(dom::array rows, size_t columns)
{
    size_t count = 0;
    for (dom::element rowElement : rows) {
        checkedRow(rowElement, columns);
        ++count;
    }
    return count;
}

// Storage for all rows is sized once, then every cell goes straight into
// it. The row count is taken on trust only when the parsed document has room
// for that many full rows (each needs its brackets and a tape slot per cell),
// so a lying or truncated table can never make us allocate more than a small
// multiple of its own size; otherwise every row is checked first.
void readRows(dom::array rows, dataset::Table &table, const std::vector<ColumnType> &types)
{
    const size_t columns = types.size();
    size_t count = elementCount(rows);
    if (count > 0 && rows.number_of_slots() / count < columns + 2)
        count = checkedRowCount(rows, columns);
    if (count > size_t(std::numeric_limits<int>::max() - table.rowCount()))
        fail(QStringLiteral("Tabloda çok fazla satır var."));
    dataset::Table::Loader loader(table, int(count));
    int r = loader.firstRow();
    for (dom::element rowElement : rows) {
        const dom::array row = checkedRow(rowElement, columns);
        int c = 0;
        for (dom::element cell : row) {
            readCell(cell, loader, table, r, c, types[size_t(c)]);
            ++c;
        }
        ++r;
    }
}

std::shared_ptr<dataset::Table> readTable(dom::element value)
{
    if (value.type() != dom::element_type::OBJECT)
        fail(QStringLiteral("Tablo değeri {\"table\":{…}} biçiminde olmalı."));
    const dom::object outer = value.get_object();
    if (outer.size() != 1 || (*outer.begin()).key != "table" ||
        (*outer.begin()).value.type() != dom::element_type::OBJECT)
        fail(QStringLiteral("Tablo değeri {\"table\":{…}} biçiminde olmalı."));
    auto table = std::make_shared<dataset::Table>();
    std::vector<ColumnType> types;
    bool seenColumns = false;
    bool seenRows = false;
    for (auto [key, part] : dom::object((*outer.begin()).value.get_object())) {
        if (key == "columns" && !seenColumns) {
            readColumns(part.get_array(), *table, types);
            seenColumns = true;
        } else if (key == "rows" && seenColumns && !seenRows) {
            readRows(part.get_array(), *table, types);
            seenRows = true;
        } else {
            fail(QStringLiteral("Tabloda \"columns\" ve ardından \"rows\" olmalı; gelen: %1")
                     .arg(toQString(key)));
        }
    }
    if (!seenRows)
        fail(QStringLiteral("Tabloda \"columns\" ya da \"rows\" eksik."));
    return table;
}

QByteArray readStream(dom::object outer)
{
    if (outer.size() != 1 || (*outer.begin()).key != "stream" ||
        (*outer.begin()).value.type() != dom::element_type::STRING)
        fail(QStringLiteral("Bayt akışı {\"stream\":\"…\"} biçiminde olmalı."));
    return decodeBase64((*outer.begin()).value.get_string());
}

Value readValue(dom::element v, Expect expect, int position)
{
    const dom::element_type jt = v.type();
    auto wrong = [&] {
        fail(QStringLiteral("Yanıtın %1. değeri %2 olmalıydı, %3 geldi.")
                 .arg(position + 1)
                 .arg(expectName(expect), jsonread::typeName(jt)));
    };
    if (jt == dom::element_type::NULL_VALUE) {
        if (expect == Expect::Object || expect == Expect::Array)
            return Value();
        if (expect == Expect::Stream)
            return Value::stream({});
        wrong();
    }
    switch (expect) {
    case Expect::String:
        if (jt != dom::element_type::STRING)
            wrong();
        return Value::string(toQString(v.get_string()));
    case Expect::Int32:
    case Expect::Int64: {
        if (!isNumber(jt))
            wrong();
        const std::int64_t n = wholeNumber(v);
        if (expect == Expect::Int32 &&
            (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()))
            fail(QStringLiteral("Yanıtın %1. değeri (%2) 32 bitlik tam sayıya sığmıyor.")
                     .arg(position + 1)
                     .arg(n));
        return Value::integer(n);
    }
    case Expect::Double:
        if (!isNumber(jt))
            wrong();
        return Value::number(v.get_double());
    case Expect::Boolean:
        if (jt != dom::element_type::BOOL)
            wrong();
        return Value::boolean(v.get_bool());
    case Expect::Object:
        // A data object is taken from the answer's own text (readObjectAnswer), never from the
        // tape, whose numbers have lost the text the server wrote. Here it is the wrong kind.
        break;
    case Expect::Array:
        if (jt != dom::element_type::ARRAY)
            wrong();
        return Value::arrayJson(jsonread::jsonText(v));
    case Expect::Stream:
        if (jt != dom::element_type::OBJECT)
            wrong();
        return Value::stream(readStream(v.get_object()));
    case Expect::Table:
        return Value::table(readTable(v));
    }
    wrong();
    return Value();
}

// A parser keeps its buffers between documents, which saves the page faults
// of fresh ones. Small answers use one parser per thread; large ones share a
// single cached parser, so that at most one large set of buffers stays alive,
// and one grown by an exceptionally large answer is let go.
template<class Parser>
class ParserLease
{
public:
    explicit ParserLease(size_t size)
    {
        if (size <= kSmall)
            return;
        std::lock_guard lock(s_mutex);
        m_big = std::move(s_cached);
        if (!m_big)
            m_big = std::make_unique<Parser>();
    }
    ~ParserLease()
    {
        if (!m_big)
            return;
        if (m_big->capacity() > kCacheLimit)
            return;
        std::lock_guard lock(s_mutex);
        if (!s_cached)
            s_cached = std::move(m_big);
    }
    ParserLease(const ParserLease &) = delete;
    ParserLease &operator=(const ParserLease &) = delete;

    Parser &parser()
    {
        thread_local Parser small;
        return m_big ? *m_big : small;
    }

private:
    static constexpr size_t kSmall = 256 * 1024;
    static constexpr size_t kCacheLimit = 48 * 1024 * 1024;
    static inline std::mutex s_mutex;
    static inline std::unique_ptr<Parser> s_cached;
    std::unique_ptr<Parser> m_big;
};

// The answer's members, whichever front end reads them: its request number
// (when it carries one), one "values" or one "error", and nothing else.
class Members
{
public:
    enum Kind { Id, Values, ServerError };

    explicit Members(RequestId expected)
        : m_expected(expected)
    {}

    Kind next(std::string_view key)
    {
        if (!m_seenId && key == "id") {
            m_seenId = true;
            return Id;
        }
        if (!m_seen && key == "values") {
            m_seen = true;
            return Values;
        }
        if (!m_seen && key == "error") {
            m_seen = true;
            return ServerError;
        }
        fail(QStringLiteral("Yanıtta beklenmeyen ya da yinelenen alan: %1").arg(toQString(key)));
    }
    // Checked where it stands (first, as we write it), so that a stray answer is
    // named as such before its values are read as this call's.
    template<class JsonValue>
    void id(JsonValue &value)
    {
        std::int64_t id = 0;
        if (value.get_int64().get(id) != SUCCESS || id < 1)
            fail(QStringLiteral("Yanıttaki istek numarası 1 ya da daha büyük bir tam sayı olmalı."));
        m_id = id;
        if (m_expected != 0 && id != m_expected)
            fail(QStringLiteral("Sunucudan gelen yanıt başka bir isteğe ait (%1 numaralı isteğin yanıtı "
                                "beklenirken %2 numaralının yanıtı geldi).")
                     .arg(m_expected)
                     .arg(id));
    }
    void finish(const std::optional<QString> &serverError) const
    {
        if (!m_seen)
            fail(QStringLiteral("Yanıtta \"values\" ya da \"error\" yok."));
        if (m_expected == 0 || m_id != 0)
            return;
        if (serverError)
            fail(QStringLiteral("Sunucu isteği okuyamadı: %1").arg(*serverError));
        fail(QStringLiteral("Sunucudan gelen yanıtta istek numarası yok."));
    }

    [[noreturn]] static void notAnObject() { fail(QStringLiteral("Yanıt bir JSON nesnesi olmalı.")); }
    [[noreturn]] static void valuesNotAnArray()
    {
        fail(QStringLiteral("Yanıttaki \"values\" bir JSON dizisi olmalı."));
    }
    [[noreturn]] static void errorNotAString()
    {
        fail(QStringLiteral("Yanıttaki \"error\" bir metin olmalı."));
    }
    static void checkCount(size_t count, std::span<const Expect> expected)
    {
        if (count != expected.size())
            fail(QStringLiteral("Yanıtta %1 değer var, %2 olmalı.").arg(count).arg(expected.size()));
    }

private:
    RequestId m_expected;
    RequestId m_id = 0;
    bool m_seenId = false;
    bool m_seen = false;
};

std::vector<Value> readAnswer(const char *data, size_t size, bool padded, std::span<const Expect> expected,
                              RequestId id, std::optional<QString> &serverError)
{
    ParserLease<dom::parser> lease(size);
    const dom::element root = lease.parser().parse(data, size, !padded);
    if (root.type() != dom::element_type::OBJECT)
        Members::notAnObject();
    std::vector<Value> out;
    Members members(id);
    for (auto [key, value] : dom::object(root.get_object())) {
        const Members::Kind kind = members.next(key);
        if (kind == Members::Id) {
            members.id(value);
            continue;
        }
        if (kind == Members::ServerError) {
            if (value.type() != dom::element_type::STRING)
                Members::errorNotAString();
            serverError = toQString(value.get_string());
            continue;
        }
        if (value.type() != dom::element_type::ARRAY)
            Members::valuesNotAnArray();
        const dom::array array = value.get_array();
        Members::checkCount(array.size(), expected);
        out.reserve(expected.size());
        int position = 0;
        for (dom::element element : array) {
            out.push_back(readValue(element, expected[size_t(position)], position));
            ++position;
        }
    }
    members.finish(serverError);
    return out;
}

// --- Answers that hold data objects ------------------------------------------
//
// The wire reader decides what a number in a data object means for its field,
// so it gets the server's own text, byte for byte: a string field keeps
// "12.50" and a code of more than 64 bits, which the DOM front end would have
// re-written or refused. Such answers are read on demand, which can hand out a
// value's text (rawtext.h); every other value in them is read from its own
// text by the same code as above.

namespace od = simdjson::ondemand;

// `data` is readable kAnswerPadding bytes past its end.
std::vector<Value> readObjectAnswer(const char *data, size_t size, std::span<const Expect> expected,
                                    RequestId id, std::optional<QString> &serverError)
{
    ParserLease<od::parser> lease(size);
    ParserLease<dom::parser> valueLease(size);
    od::document document = lease.parser().iterate(data, size, size + kAnswerPadding);
    if (od::json_type(document.type()) != od::json_type::object)
        Members::notAnObject();
    od::object root = document.get_object();
    // Only blanks may follow the answer.
    const std::string_view rootText = rawtext::withoutTrailingBlanks(root.raw_json());
    const std::string_view toEnd(rootText.data(), size_t(data + size - rootText.data()));
    if (rawtext::withoutTrailingBlanks(toEnd).size() != rootText.size())
        throw simdjson_error(TRAILING_CONTENT);
    (void)bool(root.reset());
    std::vector<Value> out;
    Members members(id);
    for (auto member : root) {
        od::field field(std::move(member));
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        const Members::Kind kind = members.next(key);
        if (kind == Members::Id) {
            members.id(value);
            continue;
        }
        if (kind == Members::ServerError) {
            if (od::json_type(value.type()) != od::json_type::string)
                Members::errorNotAString();
            serverError = toQString(value.get_string());
            continue;
        }
        if (od::json_type(value.type()) != od::json_type::array)
            Members::valuesNotAnArray();
        od::array array = value.get_array();
        Members::checkCount(array.count_elements(), expected);
        out.reserve(expected.size());
        int position = 0;
        for (auto item : array) {
            od::value element(std::move(item));
            const Expect expect = expected[size_t(position)];
            if (expect == Expect::Object && od::json_type(element.type()) == od::json_type::object) {
                const std::string_view text = rawtext::checkedObjectText(element);
                out.push_back(Value::objectJson(QByteArray(text.data(), qsizetype(text.size()))));
            } else {
                // The text lies inside the padded answer, so the parser may read past its end.
                const std::string_view text = rawtext::valueText(element);
                out.push_back(
                    readValue(valueLease.parser().parse(text.data(), text.size(), false), expect, position));
            }
            ++position;
        }
    }
    members.finish(serverError);
    return out;
}

std::vector<Value> decode(const char *data, size_t size, bool padded, std::span<const Expect> expected,
                          RequestId id)
{
    // The commonest large answer, a single table, is read in one pass when it
    // has the form our servers write; any other answer, and every failure, goes
    // through the general decoder.
    if (expected.size() == 1 && expected[0] == Expect::Table) {
        if (std::shared_ptr<dataset::Table> table = scanTableAnswer(data, size, id)) {
            std::vector<Value> values;
            values.push_back(Value::table(std::move(table)));
            return values;
        }
    }
    std::optional<QString> serverError;
    std::vector<Value> values = jsonread::guarded([&] {
        if (std::find(expected.begin(), expected.end(), Expect::Object) == expected.end())
            return readAnswer(data, size, padded, expected, id, serverError);
        if (padded)
            return readObjectAnswer(data, size, expected, id, serverError);
        auto copy = std::make_unique_for_overwrite<char[]>(size + kAnswerPadding);
        std::memcpy(copy.get(), data, size);
        return readObjectAnswer(copy.get(), size, expected, id, serverError);
    });
    if (serverError)
        throw Error(Error::Kind::Server, *serverError);
    return values;
}

} // namespace

std::vector<Value> decodeAnswer(QByteArrayView payload, std::span<const Expect> expected, RequestId id)
{
    return decode(payload.data(), size_t(payload.size()), false, expected, id);
}

std::vector<Value> decodeAnswerPadded(const char *data, std::size_t size, std::span<const Expect> expected,
                                      RequestId id)
{
    return decode(data, size, true, expected, id);
}

dataset::Table decodeTable(QByteArrayView tableValue)
{
    return jsonread::guarded([&] {
        dom::parser parser;
        const dom::element root = parser.parse(tableValue.data(), size_t(tableValue.size()), true);
        std::shared_ptr<dataset::Table> table = readTable(root);
        return std::move(*table);
    });
}

} // namespace zi::rpc
