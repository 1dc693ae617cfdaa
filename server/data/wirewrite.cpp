// Writing the wire object form: the key order and the number text are part of the form, so the
// JSON is built here by hand rather than through a JSON library.

#include "server/data/wireform.h"

#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

constexpr int kWireDigits = 15;
// The exact decimal value of a double has at most this many significant digits.
constexpr int kExactDigits = 767;

// A magnitude to `count` significant digits, correctly rounded: the digits, and the power of ten of
// the first.
std::string significantDigits(double magnitude, int count, int &exponent)
{
    char text[kExactDigits + 16];
    const auto res =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, count - 1);
    const std::string_view s(text, std::size_t(res.ptr - text));
    const std::size_t ePos = s.find('e');
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    std::string digits(1, s[0]);
    if (ePos > 1)
        digits.append(s.substr(2, ePos - 2));
    return digits;
}

// True when a magnitude lies exactly half-way between two 15-digit numbers. to_chars settles such a
// half to the even digit, while this system rounds halves away from zero everywhere else (money,
// the grid), so the wire form does too.
bool isExactHalf(double magnitude)
{
    int exponent = 0;
    const std::string near = significantDigits(magnitude, kWireDigits + 2, exponent);
    if (near[kWireDigits] != '5' || near[kWireDigits + 1] != '0')
        return false; // not within a hair of a half: the usual case, decided cheaply
    const std::string exact = significantDigits(magnitude, kExactDigits, exponent);
    return exact[kWireDigits] == '5' && exact.find_first_not_of('0', kWireDigits + 1) == std::string::npos;
}

// The 15 significant digits of the form and the power of ten of the first, halves rounded away
// from zero.
std::string wireDigits(double magnitude, int &exponent)
{
    if (!isExactHalf(magnitude))
        return significantDigits(magnitude, kWireDigits, exponent);
    std::string digits = significantDigits(magnitude, kWireDigits + 1, exponent); // exact
    digits.pop_back();
    int i = kWireDigits - 1;
    while (i >= 0 && digits[std::size_t(i)] == '9')
        digits[std::size_t(i--)] = '0';
    if (i >= 0) {
        ++digits[std::size_t(i)];
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return digits;
}

} // namespace

QByteArray wireDoubleText(double value)
{
    // Non-finite values have no JSON number; null reads back as 0.
    if (!std::isfinite(value))
        return QByteArrayLiteral("null");
    if (value == 0)
        return QByteArrayLiteral("0");

    int exponent = 0;
    std::string digits = wireDigits(std::fabs(value), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QByteArray out;
    if (value < 0)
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

// One ASCII character of a JSON string, escaped where JSON asks for it.
void appendJsonAscii(QByteArray &out, char c)
{
    static const char hex[] = "0123456789abcdef";
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (c >= 0x20) {
        out += c;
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
        const auto code = static_cast<unsigned char>(c);
        out += "\\u00";
        out += hex[code >> 4];
        out += hex[code & 0xf];
    }
}

void appendUtf8(QByteArray &out, char32_t cp)
{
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

void appendJsonString(QByteArray &out, QStringView text)
{
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            appendJsonAscii(out, char(c));
            continue;
        }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            cp = QChar::surrogateToUcs4(c, *p++);
        else if (QChar::isSurrogate(c))
            cp = 0xFFFD; // a lone half cannot be written as valid UTF-8
        appendUtf8(out, cp);
    }
    out += '"';
}

// Latin-1 text, one byte per character.
void appendJsonLatin1(QByteArray &out, const QByteArray &text)
{
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80)
            appendUtf8(out, c);
        else
            appendJsonAscii(out, ch);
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
