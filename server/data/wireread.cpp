// Reading the wire object form: strict, since its text comes from the network, and fast, since
// the lists of pictures are megabytes of it.

#include "server/data/wireform.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <simdjson.h>
#include <string>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

namespace od = simdjson::ondemand;

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Wire text is mostly ASCII (hexadecimal pictures above all), which widens to UTF-16 in one
// pass at about twice the speed of the general UTF-8 decoder; simdjson has already checked that
// the text is valid UTF-8, so the first byte above 0x7F hands the whole text to the decoder.
QString wireText(std::string_view text)
{
    const qsizetype n = qsizetype(text.size());
    const char *const src = text.data();
    QString out(n, Qt::Uninitialized);
    char16_t *const dst = reinterpret_cast<char16_t *>(out.data());
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        if (_mm_movemask_epi8(bytes))
            return utf8(text);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(src[i]);
        if (byte > 0x7F)
            return utf8(text);
        dst[i] = byte;
    }
    return out;
}

[[noreturn]] void fail(QString message)
{
    throw WireError(std::move(message));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (y >= 'a' && y <= 'z')
            y = char(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

const char *typeName(WireKind kind)
{
    switch (kind) {
    case WireKind::String:
    case WireKind::Text:
        return "string";
    case WireKind::Integer:
        return "Integer";
    case WireKind::Double:
        return "Double";
    case WireKind::Date:
        return "TDate";
    case WireKind::Boolean:
        return "Boolean";
    case WireKind::ObjectArray:
        return "array";
    }
    return "";
}

qint32 toInteger(std::string_view text)
{
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && isDigit(digits[1]))
        digits.remove_prefix(1);
    long long value = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size() ||
        value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        fail(QStringLiteral("'%1' is not a valid integer value").arg(utf8(text)));
    return qint32(value);
}

double toDouble(std::string_view text)
{
    // Decimal text with "." and an optional exponent; no "inf", "nan", hexadecimal or blanks.
    std::string_view s = text;
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    // About the power of ten of the value (its sign is all that counts), to tell a value too small
    // for a double (which is 0, as the JSON parser reads it) from one too large (which fails).
    long long magnitude = 0;
    bool significant = false;
    std::size_t i = 0, mantissaDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++mantissaDigits) {
        significant = significant || s[i] != '0';
        if (significant)
            ++magnitude;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++mantissaDigits) {
            if (!significant)
                --magnitude;
            significant = significant || s[i] != '0';
        }
    }
    bool ok = mantissaDigits > 0;
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        ok = i < s.size() && isDigit(s[i]);
        long long exponent = 0;
        if (std::from_chars(s.data() + i, s.data() + s.size(), exponent).ec != std::errc())
            exponent = std::numeric_limits<long long>::max() / 2; // saturated: only its sign counts
        magnitude += negativeExponent ? -exponent : exponent;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    double value = 0;
    if (ok && i == s.size()) {
        const char *begin = text.data() + (text.front() == '+' ? 1 : 0);
        const auto res = std::from_chars(begin, text.data() + text.size(), value);
        if (res.ec == std::errc::result_out_of_range && res.ptr == text.data() + text.size() && magnitude < 0)
            value = negative ? -0.0 : 0.0;
        else
            ok = res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(value);
    } else {
        ok = false;
    }
    if (!ok)
        fail(QStringLiteral("'%1' is not a valid floating point value").arg(utf8(text)));
    return value;
}

bool toBoolean(std::string_view text)
{
    if (sameIgnoringAsciiCase(text, "true"))
        return true;
    if (sameIgnoringAsciiCase(text, "false"))
        return false;
    fail(QStringLiteral("'%1' is not a valid boolean value").arg(utf8(text)));
}

[[noreturn]] void invalidJson(simdjson::error_code error)
{
    fail(QStringLiteral("Invalid JSON: %1").arg(QString::fromUtf8(simdjson::error_message(error))));
}

// The parser reads lazily: a value is checked when it is visited, so every reading below either
// visits a value or walks it with walk(); a parser error anywhere is a failure of the whole value.
template<class T>
T ok(simdjson::simdjson_result<T> &&result)
{
    T value{};
    if (const auto error = std::move(result).get(value))
        invalidJson(error);
    return value;
}

void appendEscaped(std::string &out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    out += '"';
}

// A scalar value's text in the JSON, without the blanks that may follow it.
std::string_view rawToken(od::value &value)
{
    std::string_view token = value.raw_json_token();
    while (!token.empty() &&
           (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r'))
        token.remove_suffix(1);
    return token;
}

// A number's own text, as the sender wrote it: a string field takes it unchanged (a long code
// sent as a number keeps every digit) and a failure shows it. The number is parsed only to
// check it.
std::string numberText(od::value &value)
{
    const std::string_view token = rawToken(value);
    // An integer beyond 64 bits is still a sound number, which the parser reads only as a double.
    if (value.get_int64().error() && value.get_uint64().error())
        ok(value.get_double());
    return std::string(token);
}

constexpr int kMaxDepth = 1024;

// Checks a whole value and, when asked, writes it out compact (for failure texts).
void walk(od::value value, std::string *out, int depth)
{
    if (depth > kMaxDepth)
        invalidJson(simdjson::DEPTH_ERROR);
    switch (ok(value.type())) {
    case od::json_type::object: {
        od::object object = ok(value.get_object());
        if (out)
            *out += '{';
        bool first = true;
        for (auto item : object) {
            od::field member = ok(std::move(item));
            const std::string_view key = ok(member.unescaped_key());
            if (out) {
                if (!first)
                    *out += ',';
                appendEscaped(*out, key);
                *out += ':';
            }
            first = false;
            walk(member.value(), out, depth + 1);
        }
        if (out)
            *out += '}';
        return;
    }
    case od::json_type::array: {
        od::array array = ok(value.get_array());
        if (out)
            *out += '[';
        bool first = true;
        for (auto item : array) {
            od::value element = ok(std::move(item));
            if (out && !first)
                *out += ',';
            first = false;
            walk(element, out, depth + 1);
        }
        if (out)
            *out += ']';
        return;
    }
    case od::json_type::string: {
        const std::string_view text = ok(value.get_string());
        if (out)
            appendEscaped(*out, text);
        return;
    }
    case od::json_type::number: {
        const std::string text = numberText(value);
        if (out)
            *out += text;
        return;
    }
    case od::json_type::boolean: {
        const bool b = ok(value.get_bool());
        if (out)
            *out += b ? "true" : "false";
        return;
    }
    case od::json_type::null:
        if (!ok(value.is_null()))
            invalidJson(simdjson::N_ATOM_ERROR);
        if (out)
            *out += "null";
        return;
    }
}

std::string jsonText(od::value value)
{
    std::string out;
    walk(value, &out, 1);
    return out;
}

// A scalar's text as a field would take it: a string's own text, a number's text; any other
// value's JSON text. The value's JSON text also goes to *json.
std::string scalarText(od::value &value, std::string *json = nullptr)
{
    std::string text;
    switch (ok(value.type())) {
    case od::json_type::string:
        text = std::string(ok(value.get_string()));
        if (json)
            appendEscaped(*json, text);
        return text;
    case od::json_type::number:
        text = numberText(value);
        break;
    default:
        walk(value, &text, 1);
        break;
    }
    if (json)
        *json += text;
    return text;
}

class Reader
{
public:
    std::unique_ptr<WireObject> readRoot(od::object root)
    {
        const Header header = readHeader(root);
        if (!header.id)
            failUnresolved(root, header); // nothing is remembered before the first object
        const WireClass &cls = instantiable(header);
        std::unique_ptr<WireObject> object = cls.create();
        remember(header, object.get(), nullptr);
        readFields(root, header, *object, cls);
        return object;
    }

private:
    struct Header
    {
        std::string typeText;
        std::optional<std::string> id;
        std::optional<std::string> ref;
        // The first "fields", by its place among the members; read after the others.
        std::optional<std::size_t> fieldsAt;
        // The other members' JSON text, for the failure that shows the whole object.
        std::vector<std::string> memberTexts;
    };

    struct Known
    {
        WireObject *object;
        std::shared_ptr<WireObject> shared; // null for the root, which the caller owns alone
    };

    // The first "type", "id" and "ref", in whatever order the members come; every member but
    // the first "fields" is checked here. Each key and string is unescaped once only: the
    // parser's buffer for them holds no more than the text.
    static Header readHeader(od::object &object)
    {
        Header header;
        bool hasType = false;
        std::size_t ordinal = 0;
        for (auto item : object) {
            od::field member = ok(std::move(item));
            const std::string_view key = ok(member.unescaped_key());
            if (key == "fields" && !header.fieldsAt) {
                header.fieldsAt = ordinal++;
                continue;
            }
            ++ordinal;
            // The object's text is shown only when it has no "id": stop keeping it once one is met.
            std::string text;
            std::string *json = header.id ? nullptr : &text;
            if (json) {
                appendEscaped(text, key);
                text += ':';
            }
            if (key == "type" && !hasType) {
                hasType = true;
                header.typeText = scalarText(member.value(), json);
            } else if (key == "id" && !header.id) {
                header.id = scalarText(member.value(), json);
            } else if (key == "ref" && !header.ref) {
                header.ref = scalarText(member.value(), json);
            } else {
                walk(member.value(), json, 1);
            }
            if (header.id)
                header.memberTexts.clear();
            else
                header.memberTexts.push_back(std::move(text));
        }
        return header;
    }

    // Calls visit with the value of the first "fields", then goes on to the object's end.
    template<class Visit>
    static void visitFields(od::object &object, const Header &header, Visit &&visit)
    {
        if (!header.fieldsAt)
            return;
        ok(object.reset());
        std::size_t ordinal = 0;
        for (auto item : object) {
            od::field member = ok(std::move(item));
            if (ordinal++ == *header.fieldsAt)
                visit(member.value());
        }
    }

    static const WireClass &instantiable(const Header &header)
    {
        const WireClass *cls = findWireClass(header.typeText);
        if (!cls)
            fail(QStringLiteral("Internal: Cannot instantiate type %1").arg(utf8(header.typeText)));
        return *cls;
    }

    void remember(const Header &header, WireObject *object, std::shared_ptr<WireObject> shared)
    {
        if (!m_known.emplace(*header.id, Known{object, std::move(shared)}).second)
            fail(QStringLiteral("Internal: Duplicate id %1").arg(utf8(*header.id)));
    }

    [[noreturn]] static void failUnresolved(od::object &object, const Header &header)
    {
        if (header.ref)
            fail(QStringLiteral("Internal: Object type %1 not found for id: %2")
                     .arg(utf8(header.typeText), utf8(*header.ref)));
        std::vector<std::string> members = header.memberTexts;
        visitFields(object, header, [&](od::value value) {
            std::string text = "\"fields\":";
            walk(value, &text, 1);
            members.insert(members.begin() + std::ptrdiff_t(*header.fieldsAt), std::move(text));
        });
        std::string text = "{";
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i)
                text += ',';
            text += members[i];
        }
        text += '}';
        fail(QStringLiteral("Internal: Invalid pair name %1: expected %2 or %3")
                 .arg(utf8(text), QStringLiteral("type"), QStringLiteral("ref")));
    }

    // An element of an array field: a new object, or one met before in this value.
    std::shared_ptr<WireObject> readElement(od::object object, const WireClass &expected)
    {
        const Header header = readHeader(object);
        if (header.id) {
            const WireClass &cls = instantiable(header);
            if (&cls != &expected)
                failValue(utf8(header.typeText));
            std::shared_ptr<WireObject> element(cls.create());
            remember(header, element.get(), element);
            readFields(object, header, *element, cls);
            return element;
        }
        const auto known = header.ref ? m_known.find(*header.ref) : m_known.end();
        if (known == m_known.end())
            failUnresolved(object, header);
        // The root is never an element of its own arrays, and another class would be stored
        // as the wrong type.
        if (!known->second.shared || &known->second.object->wireClass() != &expected)
            failValue(utf8(header.typeText));
        skipFields(object, header);
        return known->second.shared;
    }

    // A reference's "fields", if it has any, is not read but must still be sound JSON.
    static void skipFields(od::object &object, const Header &header)
    {
        visitFields(object, header, [](od::value value) { walk(value, nullptr, 1); });
    }

    void readFields(od::object &object, const Header &header, WireObject &target, const WireClass &cls)
    {
        visitFields(object, header, [&](od::value value) {
            if (ok(value.type()) != od::json_type::object) {
                walk(value, nullptr, 1);
                fail(QStringLiteral("The input value is not a valid Object"));
            }
            od::object fields = ok(value.get_object());
            std::size_t cursor = 0;
            for (auto item : fields) {
                od::field member = ok(std::move(item));
                const std::string_view key = ok(member.unescaped_key());
                const WireField *field = findField(cls, key, cursor);
                if (!field)
                    fail(QStringLiteral("Internal: Field %1 cannot be found in type %2")
                             .arg(utf8(key), QString::fromLatin1(cls.className)));
                m_field = field;
                m_class = &cls;
                setField(target, *field, key, member.value());
            }
        });
    }

    static const WireField *findField(const WireClass &cls, std::string_view key, std::size_t &cursor)
    {
        // Senders write the fields in declaration order: try the next one first.
        const std::size_t n = cls.fields.size();
        if (cursor < n && sameIgnoringAsciiCase(cls.fields[cursor].name, key))
            return &cls.fields[cursor++];
        for (std::size_t i = 0; i < n; ++i)
            if (sameIgnoringAsciiCase(cls.fields[i].name, key)) {
                cursor = i + 1;
                return &cls.fields[i];
            }
        return nullptr;
    }

    void setField(WireObject &object, const WireField &field, std::string_view key, od::value value)
    {
        void *target = field.write(object);
        switch (ok(value.type())) {
        case od::json_type::null:
            if (!ok(value.is_null()))
                invalidJson(simdjson::N_ATOM_ERROR);
            setEmpty(object, field, target);
            return;
        case od::json_type::boolean: {
            const bool b = ok(value.get_bool());
            if (field.kind != WireKind::Boolean)
                failValue(b ? QStringLiteral("true") : QStringLiteral("false"));
            *static_cast<bool *>(target) = b;
            return;
        }
        case od::json_type::number:
            setFromText(field, target, numberText(value));
            return;
        case od::json_type::string:
            if (field.kind == WireKind::Text)
                *static_cast<WireText *>(target) = readText(value);
            else
                setFromText(field, target, ok(value.get_string()));
            return;
        case od::json_type::object:
            failValue(utf8(jsonText(value)));
        case od::json_type::array:
            if (field.kind != WireKind::ObjectArray) {
                walk(value, nullptr, 1);
                fail(QStringLiteral(
                         "Cannot set value for field %1 as it is expected to be an array instead of %2")
                         .arg(utf8(key), QString::fromLatin1(typeName(field.kind))));
            }
            readArray(object, field, ok(value.get_array()));
            return;
        }
    }

    // A long text (a picture) is taken straight from the JSON text when it has no escapes,
    // without the parser's copy of it.
    static WireText readText(od::value &value)
    {
        const std::string_view token = rawToken(value);
        if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
            const std::string_view content = token.substr(1, token.size() - 2);
            if (content.find('\\') == std::string_view::npos) {
                ok(value.get_raw_json_string()); // moves past the string, unread
                return WireText::fromUtf8(content);
            }
        }
        return WireText::fromUtf8(ok(value.get_string()));
    }

    void setFromText(const WireField &field, void *target, std::string_view text)
    {
        switch (field.kind) {
        case WireKind::String:
            *static_cast<QString *>(target) = wireText(text);
            return;
        case WireKind::Text:
            *static_cast<WireText *>(target) = WireText::fromUtf8(text);
            return;
        case WireKind::Integer:
            *static_cast<qint32 *>(target) = toInteger(text);
            return;
        case WireKind::Double:
        case WireKind::Date:
            *static_cast<double *>(target) = toDouble(text);
            return;
        case WireKind::Boolean:
            *static_cast<bool *>(target) = toBoolean(text);
            return;
        case WireKind::ObjectArray:
            failValue(utf8(text));
        }
    }

    static void setEmpty(WireObject &object, const WireField &field, void *target)
    {
        switch (field.kind) {
        case WireKind::String:
            static_cast<QString *>(target)->clear();
            return;
        case WireKind::Text:
            *static_cast<WireText *>(target) = WireText();
            return;
        case WireKind::Integer:
            *static_cast<qint32 *>(target) = 0;
            return;
        case WireKind::Double:
        case WireKind::Date:
            *static_cast<double *>(target) = 0;
            return;
        case WireKind::Boolean:
            *static_cast<bool *>(target) = false;
            return;
        case WireKind::ObjectArray:
            field.arrayAssign(object, {});
            return;
        }
    }

    void readArray(WireObject &object, const WireField &field, od::array array)
    {
        const WireClass &expected = *field.elementClass();
        const WireClass &owner = *m_class;
        std::vector<std::shared_ptr<WireObject>> elements;
        for (auto item : array) {
            od::value element = ok(std::move(item));
            switch (ok(element.type())) {
            case od::json_type::null:
                if (!ok(element.is_null()))
                    invalidJson(simdjson::N_ATOM_ERROR);
                elements.push_back(nullptr);
                break;
            case od::json_type::object:
                elements.push_back(readElement(ok(element.get_object()), expected));
                // Reading the element pointed these at its own fields.
                m_field = &field;
                m_class = &owner;
                break;
            default:
                failValue(utf8(scalarText(element)));
            }
        }
        field.arrayAssign(object, std::move(elements));
    }

    [[noreturn]] void failValue(const QString &text) const
    {
        fail(QStringLiteral("Internal: Value %1 cannot be converted to be assigned to field %2 in type %3")
                 .arg(text, QString::fromLatin1(m_field->name), QString::fromLatin1(m_class->className)));
    }

    std::unordered_map<std::string, Known> m_known;
    const WireField *m_field = nullptr;
    const WireClass *m_class = nullptr;
};

// The parser and a copy of the text with the padding that the parser reads past its end.
struct ParseBuffers
{
    od::parser parser;
    std::unique_ptr<char[]> text;
    std::size_t capacity = 0;

    std::size_t size() const { return capacity; }
    const char *load(std::string_view json)
    {
        if (capacity < json.size() + simdjson::SIMDJSON_PADDING) {
            capacity = json.size() + simdjson::SIMDJSON_PADDING;
            text = std::make_unique_for_overwrite<char[]>(capacity);
        }
        std::memcpy(text.get(), json.data(), json.size());
        std::memset(text.get() + json.size(), 0, simdjson::SIMDJSON_PADDING);
        return text.get();
    }
};

// Fresh buffers cost more than the parse itself: the kernel has to supply and clear every page.
// Each thread keeps buffers for the usual small values; a large value (a list of pictures)
// borrows the one large set the process keeps, so that reading the list again reuses its
// pages, while at most one such set outlives its reading.
class LargeBufferSlot
{
public:
    std::unique_ptr<ParseBuffers> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_spare ? std::move(m_spare) : std::make_unique<ParseBuffers>();
    }
    void giveBack(std::unique_ptr<ParseBuffers> buffers)
    {
        if (buffers->size() > kMaxKeptCapacity)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare)
            m_spare = std::move(buffers);
    }

private:
    static constexpr std::size_t kMaxKeptCapacity = std::size_t(64) << 20;
    std::mutex m_mutex;
    std::unique_ptr<ParseBuffers> m_spare;
};

LargeBufferSlot &largeBuffers()
{
    static LargeBufferSlot slot;
    return slot;
}

// Only blanks may follow the value that the JSON text holds.
void checkNothingAfter(std::string_view value, std::string_view whole)
{
    for (const char *p = value.data() + value.size(); p < whole.data() + whole.size(); ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            invalidJson(simdjson::TRAILING_CONTENT);
}

std::unique_ptr<WireObject> readValue(ParseBuffers &buffers, std::string_view json)
{
    const std::string_view text(buffers.load(json), json.size());
    od::document document = ok(buffers.parser.iterate(text.data(), text.size(), buffers.size()));
    switch (ok(document.type())) {
    case od::json_type::object:
        break;
    case od::json_type::array: {
        // Only sound JSON that is not an object gets the object failure.
        od::array array = ok(document.get_array());
        checkNothingAfter(ok(array.raw_json()), text);
        ok(array.reset());
        for (auto item : array)
            walk(ok(std::move(item)), nullptr, 1);
        fail(QStringLiteral("The input value is not a valid Object"));
    }
    case od::json_type::string:
        ok(document.get_string());
        fail(QStringLiteral("The input value is not a valid Object"));
    case od::json_type::number:
        ok(document.get_double());
        fail(QStringLiteral("The input value is not a valid Object"));
    case od::json_type::boolean:
        ok(document.get_bool());
        fail(QStringLiteral("The input value is not a valid Object"));
    case od::json_type::null:
        if (!ok(document.is_null()))
            invalidJson(simdjson::N_ATOM_ERROR);
        fail(QStringLiteral("The input value is not a valid Object"));
    }
    od::object root = ok(document.get_object());
    checkNothingAfter(ok(root.raw_json()), text);
    ok(root.reset());
    Reader reader;
    return reader.readRoot(root);
}

} // namespace

std::unique_ptr<WireObject> Unmarshal(std::string_view json)
{
    constexpr std::size_t kSmallValue = 1 << 20;
    if (json.size() <= kSmallValue) {
        thread_local ParseBuffers kept;
        return readValue(kept, json);
    }
    std::unique_ptr<ParseBuffers> buffers = largeBuffers().take();
    struct GiveBack
    {
        std::unique_ptr<ParseBuffers> &buffers;
        ~GiveBack() { largeBuffers().giveBack(std::move(buffers)); }
    } giveBack{buffers};
    return readValue(*buffers, json);
}
