#include "wireform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <simdjson.h>
#include <string>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---------------------------------------------------------------------------------------------
// Writing

QByteArray wireDoubleText(double value)
{
    // Non-finite values have no JSON number; null reads back as 0.
    if (!std::isfinite(value))
        return QByteArrayLiteral("null");
    if (value == 0)
        return QByteArrayLiteral("0");

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    std::string_view text(sci, std::size_t(res.ptr - sci));
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t ePos = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, ePos - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QByteArray out;
    if (negative)
        out += '-';
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits.data() + 1, qsizetype(digits.size() - 1));
        }
        out += 'E';
        out += QByteArray::number(exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(qsizetype(-exponent - 1), '0');
        out.append(digits.data(), qsizetype(digits.size()));
    } else {
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits.data(), qsizetype(digits.size()));
            out.append(qsizetype(whole - digits.size()), '0');
        } else {
            out.append(digits.data(), qsizetype(whole));
            out += '.';
            out.append(digits.data() + whole, qsizetype(digits.size() - whole));
        }
    }
    return out;
}

namespace {

void appendJsonString(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c == u'"' || c == u'\\') {
                out += '\\';
                out += char(c);
            } else if (c >= 0x20) {
                out += char(c);
            } else if (c == u'\n') {
                out += "\\n";
            } else if (c == u'\r') {
                out += "\\r";
            } else if (c == u'\t') {
                out += "\\t";
            } else if (c == u'\b') {
                out += "\\b";
            } else if (c == u'\f') {
                out += "\\f";
            } else {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            }
            continue;
        }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            cp = QChar::surrogateToUcs4(c, *p++);
        else if (QChar::isSurrogate(c))
            cp = 0xFFFD; // a lone half cannot be written as valid UTF-8
        if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    out += '"';
}

// Latin-1 text, one byte per character, escaped as appendJsonString escapes it.
void appendJsonLatin1(QByteArray &out, const QByteArray &text)
{
    static const char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20) {
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    out += '"';
}

void appendJsonText(QByteArray &out, const WireText &text)
{
    switch (text.form()) {
    case WireText::Form::Latin1:
        appendJsonLatin1(out, text.bytes());
        return;
    case WireText::Form::Utf16:
        appendJsonString(out, text.utf16());
        return;
    case WireText::Form::HexUpper:
    case WireText::Form::HexLower: {
        // Digits need no escaping.
        const qsizetype at = out.size() + 1;
        out.resize(at + text.size() + 1);
        out[at - 1] = '"';
        text.spellHex(out.data() + at);
        out[at + text.size()] = '"';
        return;
    }
    }
}

class Writer
{
public:
    QByteArray take() { return std::move(m_out); }

    void writeObject(const WireObject *object)
    {
        if (!object) {
            m_out += "null";
            return;
        }
        const WireClass &cls = object->wireClass();
        m_out += "{\"type\":\"";
        m_out += cls.qualifiedName;
        const auto known = m_ids.find(object);
        if (known != m_ids.end()) {
            m_out += "\",\"ref\":";
            m_out += QByteArray::number(known->second);
            m_out += '}';
            return;
        }
        // The id is taken before the fields, so nested objects get higher ids than their parent.
        const int id = m_nextId++;
        m_ids.emplace(object, id);
        m_out += "\",\"id\":";
        m_out += QByteArray::number(id);
        m_out += ",\"fields\":{";
        bool first = true;
        for (const WireField &field : cls.fields) {
            if (!first)
                m_out += ',';
            first = false;
            m_out += '"';
            m_out += field.name;
            m_out += "\":";
            writeValue(*object, field);
        }
        m_out += "}}";
    }

private:
    void writeValue(const WireObject &object, const WireField &field)
    {
        const void *p = field.read(object);
        switch (field.kind) {
        case WireKind::String:
            appendJsonString(m_out, *static_cast<const QString *>(p));
            break;
        case WireKind::Text:
            appendJsonText(m_out, *static_cast<const WireText *>(p));
            break;
        case WireKind::Integer:
            m_out += QByteArray::number(*static_cast<const qint32 *>(p));
            break;
        case WireKind::Double:
        case WireKind::Date:
            m_out += wireDoubleText(*static_cast<const double *>(p));
            break;
        case WireKind::Boolean:
            m_out += *static_cast<const bool *>(p) ? "true" : "false";
            break;
        case WireKind::ObjectArray: {
            m_out += '[';
            const std::size_t n = field.arraySize(object);
            for (std::size_t i = 0; i < n; ++i) {
                if (i)
                    m_out += ',';
                writeObject(field.arrayAt(object, i));
            }
            m_out += ']';
            break;
        }
        }
    }

    QByteArray m_out;
    std::unordered_map<const WireObject *, int> m_ids;
    int m_nextId = 1;
};

} // namespace

QByteArray Marshal(const WireObject &object)
{
    Writer writer;
    writer.writeObject(&object);
    return writer.take();
}

QByteArray Marshal(const WireObject *object)
{
    Writer writer;
    writer.writeObject(object);
    return writer.take();
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

namespace dom = simdjson::dom;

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

// The text of a JSON number as the sender most likely wrote it: integers exactly, other
// numbers in their shortest round-trip form, with ".0" kept on whole values so that an
// Integer field refuses them as the text would be refused.
std::string numberText(dom::element element)
{
    char buf[64];
    std::to_chars_result res{};
    switch (element.type()) {
    case dom::element_type::INT64:
        res = std::to_chars(buf, buf + sizeof buf, int64_t(element));
        break;
    case dom::element_type::UINT64:
        res = std::to_chars(buf, buf + sizeof buf, uint64_t(element));
        break;
    default: {
        const double value = double(element);
        res = std::to_chars(buf, buf + sizeof buf, value);
        std::string text(buf, res.ptr);
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0";
        return text;
    }
    }
    return std::string(buf, res.ptr);
}

std::string scalarText(dom::element element)
{
    switch (element.type()) {
    case dom::element_type::STRING:
        return std::string(std::string_view(element));
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return numberText(element);
    default:
        return simdjson::to_string(element);
    }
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
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    std::size_t i = 0, mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++mantissaDigits;
    }
    bool ok = mantissaDigits > 0;
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        ok = i < s.size() && isDigit(s[i]);
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    double value = 0;
    if (ok && i == s.size()) {
        const char *begin = text.data() + (text.front() == '+' ? 1 : 0);
        const auto res = std::from_chars(begin, text.data() + text.size(), value);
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

class Reader
{
public:
    std::unique_ptr<WireObject> readRoot(dom::object root)
    {
        const Header header = readHeader(root);
        if (!header.id)
            failUnresolved(root, header); // nothing is remembered before the first object
        const WireClass &cls = instantiable(header);
        std::unique_ptr<WireObject> object = cls.create();
        remember(header, object.get(), nullptr);
        readFields(header, *object, cls);
        return object;
    }

private:
    struct Header
    {
        std::string typeText;
        std::optional<std::string> id;
        std::optional<std::string> ref;
        std::optional<dom::element> fields;
    };

    struct Known
    {
        WireObject *object;
        std::shared_ptr<WireObject> shared; // null for the root, which the caller owns alone
    };

    static Header readHeader(dom::object object)
    {
        Header header;
        dom::element value;
        if (!object["type"].get(value))
            header.typeText = scalarText(value);
        if (!object["id"].get(value))
            header.id = scalarText(value);
        if (!object["ref"].get(value))
            header.ref = scalarText(value);
        if (!object["fields"].get(value))
            header.fields = value;
        return header;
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

    [[noreturn]] static void failUnresolved(dom::object object, const Header &header)
    {
        if (header.ref)
            fail(QStringLiteral("Internal: Object type %1 not found for id: %2")
                     .arg(utf8(header.typeText), utf8(*header.ref)));
        fail(QStringLiteral("Internal: Invalid pair name %1: expected %2 or %3")
                 .arg(utf8(simdjson::to_string(object)), QStringLiteral("type"), QStringLiteral("ref")));
    }

    // An element of an array field: a new object, or one met before in this value.
    std::shared_ptr<WireObject> readElement(dom::object object, const WireClass &expected)
    {
        const Header header = readHeader(object);
        if (header.id) {
            const WireClass &cls = instantiable(header);
            if (&cls != &expected)
                failValue(utf8(header.typeText));
            std::shared_ptr<WireObject> element(cls.create());
            remember(header, element.get(), element);
            readFields(header, *element, cls);
            return element;
        }
        const auto known = header.ref ? m_known.find(*header.ref) : m_known.end();
        if (known == m_known.end())
            failUnresolved(object, header);
        // The root is never an element of its own arrays, and another class would be stored
        // as the wrong type.
        if (!known->second.shared || &known->second.object->wireClass() != &expected)
            failValue(utf8(header.typeText));
        return known->second.shared;
    }

    void readFields(const Header &header, WireObject &object, const WireClass &cls)
    {
        if (!header.fields)
            return;
        dom::object fields;
        if (header.fields->get(fields))
            fail(QStringLiteral("The input value is not a valid Object"));
        std::size_t cursor = 0;
        for (const dom::key_value_pair member : fields) {
            const WireField *field = findField(cls, member.key, cursor);
            if (!field)
                fail(QStringLiteral("Internal: Field %1 cannot be found in type %2")
                         .arg(utf8(member.key), QString::fromLatin1(cls.className)));
            m_field = field;
            m_class = &cls;
            setField(object, *field, member.key, member.value);
        }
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

    void setField(WireObject &object, const WireField &field, std::string_view key, dom::element value)
    {
        void *target = field.write(object);
        switch (value.type()) {
        case dom::element_type::NULL_VALUE:
            setEmpty(object, field, target);
            return;
        case dom::element_type::BOOL:
            if (field.kind != WireKind::Boolean)
                failValue(bool(value) ? QStringLiteral("true") : QStringLiteral("false"));
            *static_cast<bool *>(target) = bool(value);
            return;
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE:
            setFromText(field, target, numberText(value));
            return;
        case dom::element_type::STRING:
            setFromText(field, target, std::string_view(value));
            return;
        case dom::element_type::OBJECT:
            failValue(utf8(simdjson::to_string(value)));
        case dom::element_type::ARRAY:
            if (field.kind != WireKind::ObjectArray)
                fail(QStringLiteral(
                         "Cannot set value for field %1 as it is expected to be an array instead of %2")
                         .arg(utf8(key), QString::fromLatin1(typeName(field.kind))));
            readArray(object, field, dom::array(value));
            return;
        }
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

    void readArray(WireObject &object, const WireField &field, dom::array array)
    {
        const WireClass &expected = *field.elementClass();
        const WireClass &owner = *m_class;
        std::vector<std::shared_ptr<WireObject>> elements;
        elements.reserve(array.size());
        for (const dom::element element : array) {
            switch (element.type()) {
            case dom::element_type::NULL_VALUE:
                elements.push_back(nullptr);
                break;
            case dom::element_type::OBJECT:
                elements.push_back(readElement(dom::object(element), expected));
                // Reading the element pointed these at its own fields.
                m_field = &field;
                m_class = &owner;
                break;
            default:
                failValue(utf8(element.is_string() ? scalarText(element) : simdjson::to_string(element)));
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

} // namespace

namespace {

// A parser keeps buffers of a few times the largest text it has read, and fresh buffers cost
// more than the parse itself: the kernel has to supply and clear every page. Each thread keeps
// a parser for the usual small values; a large value (a list of pictures) borrows the one large
// parser the process keeps, so that reading the list again reuses its pages, while at most one
// such set of buffers outlives its reading.
class LargeParserSlot
{
public:
    std::unique_ptr<dom::parser> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_spare ? std::move(m_spare) : std::make_unique<dom::parser>();
    }
    void giveBack(std::unique_ptr<dom::parser> parser)
    {
        if (parser->capacity() > kMaxKeptCapacity)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare)
            m_spare = std::move(parser);
    }

private:
    static constexpr std::size_t kMaxKeptCapacity = std::size_t(64) << 20;
    std::mutex m_mutex;
    std::unique_ptr<dom::parser> m_spare;
};

LargeParserSlot &largeParsers()
{
    static LargeParserSlot slot;
    return slot;
}

std::unique_ptr<WireObject> readValue(dom::parser &parser, std::string_view json)
{
    dom::element root;
    if (const auto error = parser.parse(json.data(), json.size()).get(root))
        fail(QStringLiteral("Invalid JSON: %1").arg(QString::fromUtf8(simdjson::error_message(error))));
    dom::object object;
    if (root.get(object))
        fail(QStringLiteral("The input value is not a valid Object"));
    Reader reader;
    return reader.readRoot(object);
}

} // namespace

std::unique_ptr<WireObject> Unmarshal(std::string_view json)
{
    constexpr std::size_t kSmallValue = 1 << 20;
    if (json.size() <= kSmallValue) {
        thread_local dom::parser kept;
        return readValue(kept, json);
    }
    std::unique_ptr<dom::parser> parser = largeParsers().take();
    struct GiveBack
    {
        std::unique_ptr<dom::parser> &parser;
        ~GiveBack() { largeParsers().giveBack(std::move(parser)); }
    } giveBack{parser};
    return readValue(*parser, json);
}
