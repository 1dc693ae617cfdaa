#include "platform/protocol/tablescan.h"

#include "platform/dataset/table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <simdjson.h>
#include <string_view>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zi::rpc {

namespace {

// The answer is not of the form read here; the general decoder takes over.
struct NotThisForm
{};

[[noreturn]] void leave()
{
    throw NotThisForm{};
}

bool isDigit(char c)
{
    return unsigned(c - '0') < 10;
}

// The closing quote of a text that starts at `p`. A text with an escape or a
// control character is left to the general decoder, which unescapes or
// refuses it.
const char *textEnd(const char *p, const char *end)
{
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                         _mm_cmpeq_epi8(_mm_min_epu8(bytes, control), bytes));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(stop))) {
            p += std::countr_zero(mask);
            if (*p != '"')
                leave();
            return p;
        }
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            return p;
        if (c == '\\' || c < 0x20)
            leave();
    }
    leave();
}

// How many times `c` occurs in [p, end).
std::size_t occurrences(const char *p, const char *end, char c)
{
    std::size_t n = 0;
#ifdef __SSE2__
    // Each lane counts its matches (0xFF is -1) for at most 255 blocks, then the lanes are summed.
    const __m128i wanted = _mm_set1_epi8(c);
    while (end - p >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int block = 0; block < 255 && end - p >= 16; ++block, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        n += std::size_t(_mm_cvtsi128_si32(sums)) + std::size_t(_mm_extract_epi16(sums, 4));
    }
#endif
    return n + std::size_t(std::count(p, end, c));
}

class Scanner
{
public:
    Scanner(const char *data, std::size_t size)
        : m_p(data)
        , m_end(data + size)
    {}

    void blanks()
    {
        // Our writers put no blanks between tokens: one comparison for the usual case.
        while (m_p < m_end && static_cast<unsigned char>(*m_p) <= ' ' &&
               (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool accept(char c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        blanks();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    void expect(char c)
    {
        if (!accept(c))
            leave();
    }
    bool atEnd()
    {
        blanks();
        return m_p == m_end;
    }
    // Consumes "null" when it stands next.
    bool null()
    {
        blanks();
        if (m_end - m_p >= 4 && std::memcmp(m_p, "null", 4) == 0) {
            m_p += 4;
            return true;
        }
        return false;
    }
    bool boolean()
    {
        blanks();
        if (m_end - m_p >= 4 && std::memcmp(m_p, "true", 4) == 0) {
            m_p += 4;
            return true;
        }
        if (m_end - m_p >= 5 && std::memcmp(m_p, "false", 5) == 0) {
            m_p += 5;
            return false;
        }
        leave();
    }
    // A text's bytes, between its quotes.
    std::string_view text()
    {
        expect('"');
        const char *start = m_p;
        m_p = textEnd(m_p, m_end);
        const std::string_view bytes(start, std::size_t(m_p - start));
        ++m_p;
        return bytes;
    }
    std::string_view key()
    {
        const std::string_view name = text();
        expect(':');
        return name;
    }
    // The sign and the digits before any fraction of the number that stands
    // next; its value wraps beyond 19 digits, which the callers refuse first.
    struct Whole
    {
        const char *start;
        const char *digits;
        const char *end;
        std::uint64_t value;
        bool negative;
        std::ptrdiff_t count() const { return end - digits; }
    };
    Whole whole()
    {
        blanks();
        Whole w{m_p, m_p, m_p, 0, m_p < m_end && *m_p == '-'};
        if (w.negative)
            ++w.digits;
        w.end = w.digits;
        while (w.end < m_end && isDigit(*w.end))
            w.value = w.value * 10 + std::uint64_t(*w.end++ - '0');
        if (w.count() == 0 || (w.count() > 1 && *w.digits == '0'))
            leave();
        return w;
    }
    // A whole number as JSON writes it, of at most 18 digits (so it fits
    // without a check); "-0" and numbers with a fraction or an exponent are
    // the general decoder's.
    std::int64_t integer()
    {
        const Whole w = whole();
        if (w.count() > 18 || (w.negative && w.value == 0))
            leave();
        const char *p = w.end;
        if (p < m_end && (*p == '.' || *p == 'e' || *p == 'E'))
            leave();
        m_p = p;
        return w.negative ? -std::int64_t(w.value) : std::int64_t(w.value);
    }
    // A number as JSON writes it, rounded once to the nearest double, as the
    // general decoder reads it. Whole numbers of more than 18 digits, values
    // beyond the double range and negative zero are the general decoder's.
    double number()
    {
        const Whole w = whole();
        const char *start = w.start;
        const char *p = w.end;
        const bool negative = w.negative;
        std::uint64_t mantissa = w.value;
        auto significant = w.count();
        int scale = 0; // the value is mantissa * 10^scale
        bool plain = true;
        if (p < m_end && *p == '.') {
            plain = false;
            const char *fraction = ++p;
            while (p < m_end && isDigit(*p))
                mantissa = mantissa * 10 + std::uint64_t(*p++ - '0');
            if (p == fraction)
                leave();
            significant += p - fraction;
            scale = -int(p - fraction);
        }
        bool exponent = false;
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            plain = false;
            exponent = true;
            ++p;
            if (p < m_end && (*p == '+' || *p == '-'))
                ++p;
            const char *exponentDigits = p;
            while (p < m_end && isDigit(*p))
                ++p;
            if (p == exponentDigits)
                leave();
        }
        if (plain && w.count() > 18)
            leave();
        double value = 0;
        // The common short decimal: both parts are exact doubles, so one
        // multiplication or division rounds once, as a full parser would.
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (!exponent && significant <= 19 && mantissa <= (std::uint64_t(1) << 53) && scale >= -22) {
            value = double(mantissa);
            value = scale < 0 ? value / kPowers[-scale] : value;
            if (negative)
                value = -value;
        } else {
            const auto [end, error] = std::from_chars(start, p, value);
            if (error != std::errc() || end != p)
                leave();
        }
        if (value == 0 && negative)
            leave();
        m_p = p;
        return value;
    }
    const char *position() const { return m_p; }
    const char *end() const { return m_end; }

private:
    const char *m_p;
    const char *m_end;
};

bool fieldTypeOf(std::string_view name, dataset::FieldType *type)
{
    using dataset::FieldType;
    static constexpr std::pair<std::string_view, FieldType> kTypes[] = {
        {"string", FieldType::String}, {"int32", FieldType::Int32}, {"int64", FieldType::Int64},
        {"double", FieldType::Double}, {"bool", FieldType::Bool},   {"datetime", FieldType::DateTime},
    };
    for (const auto &[text, t] : kTypes)
        if (text == name) {
            *type = t;
            return true;
        }
    return false; // blobs too: they are rare and want base64
}

void readColumns(Scanner &in, dataset::Table &table, std::vector<dataset::FieldType> &types)
{
    in.expect('[');
    if (in.accept(']'))
        leave(); // a table without columns has rows of nothing
    do {
        in.expect('{');
        if (in.key() != "name")
            leave();
        const std::string_view name = in.text();
        in.expect(',');
        if (in.key() != "type")
            leave();
        dataset::FieldType type;
        if (!fieldTypeOf(in.text(), &type))
            leave();
        in.expect('}');
        if (name.empty() || table.addColumn(QString::fromUtf8(name.data(), qsizetype(name.size())), type) < 0)
            leave();
        types.push_back(type);
    } while (in.accept(','));
    in.expect(']');
}

void readCell(Scanner &in, dataset::Table::Loader &loader, int row, int column, dataset::FieldType type)
{
    using dataset::FieldType;
    if (in.null())
        return; // the loader made every cell null
    bool stored = true;
    switch (type) {
    case FieldType::String: {
        const std::string_view bytes = in.text();
        stored = loader.setUtf8(row, column, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        break;
    }
    case FieldType::Int32: {
        const std::int64_t n = in.integer();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            leave();
        stored = loader.setInt32(row, column, std::int32_t(n));
        break;
    }
    case FieldType::Int64:
        stored = loader.setInt64(row, column, in.integer());
        break;
    case FieldType::Double:
    case FieldType::DateTime:
        stored = loader.setDouble(row, column, in.number());
        break;
    case FieldType::Bool:
        stored = loader.setBool(row, column, in.boolean());
        break;
    case FieldType::Blob:
        leave();
    }
    if (!stored)
        leave();
}

// Reads the rows' array. Every row ends with a ']', so their count bounds the
// rows; the few spare rows (the answer's own closing brackets, any ']' inside a
// text) are removed at the end.
void readRows(Scanner &in, dataset::Table &table, const std::vector<dataset::FieldType> &types)
{
    in.expect('[');
    if (in.accept(']'))
        return;
    const auto bound = qsizetype(occurrences(in.position(), in.end(), ']'));
    if (bound > std::numeric_limits<int>::max() - table.rowCount())
        leave();
    int rows = 0;
    {
        dataset::Table::Loader loader(table, int(bound));
        const int first = loader.firstRow();
        const int columns = int(types.size());
        do {
            in.expect('[');
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    in.expect(',');
                readCell(in, loader, first + rows, c, types[std::size_t(c)]);
            }
            in.expect(']');
            ++rows;
        } while (in.accept(','));
        in.expect(']');
    }
    for (auto spare = bound - rows; spare > 0; --spare)
        table.removeRow(table.rowCount() - 1);
}

std::shared_ptr<dataset::Table> readTable(Scanner &in)
{
    in.expect('{');
    if (in.key() != "table")
        leave();
    in.expect('{');
    if (in.key() != "columns")
        leave();
    auto table = std::make_shared<dataset::Table>();
    std::vector<dataset::FieldType> types;
    readColumns(in, *table, types);
    in.expect(',');
    if (in.key() != "rows")
        leave();
    readRows(in, *table, types);
    in.expect('}');
    in.expect('}');
    return table;
}

} // namespace

std::shared_ptr<dataset::Table> scanTableAnswer(const char *data, std::size_t size, RequestId id)
{
    if (!simdjson::validate_utf8(data, size))
        return nullptr;
    try {
        Scanner in(data, size);
        std::shared_ptr<dataset::Table> table;
        bool seenId = false;
        in.expect('{');
        do {
            const std::string_view key = in.key();
            if (key == "id" && !seenId) {
                const std::int64_t n = in.integer();
                if (n < 1 || (id != 0 && n != id))
                    leave();
                seenId = true;
            } else if (key == "values" && !table) {
                in.expect('[');
                table = readTable(in);
                in.expect(']');
            } else {
                leave();
            }
        } while (in.accept(','));
        in.expect('}');
        if (!table || (id != 0 && !seenId) || !in.atEnd())
            return nullptr;
        return table;
    } catch (const NotThisForm &) {
        return nullptr;
    }
}

} // namespace zi::rpc
