#include "platform/protocol/tablescan.h"

#include "platform/dataset/table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <simdjson.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sched.h>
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

// Hot: inlined into both row readers.
[[gnu::always_inline]] inline void readCell(Scanner &in, dataset::Table::Loader &loader, int row, int column,
                                            dataset::FieldType type)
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
void readRowsInTurn(Scanner &in, dataset::Table &table, const std::vector<dataset::FieldType> &types)
{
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

// --- Rows read by several threads ---------------------------------------------
//
// A large table is read by column groups, each on its own thread, so that the
// cells of a group go into columns (and text arenas) no other thread touches.
// A first pass finds where each row and each group begins; since a text with
// an escape is not read here, every quote opens or closes a text, and the
// brackets and commas outside texts are the rows' structure.

// Bytes of structure the first pass looks for, one bit per byte of a block.
struct BlockMasks
{
    std::uint64_t quotes = 0;
    std::uint64_t commas = 0;
    std::uint64_t brackets = 0; // '[' and ']'
    std::uint64_t backslashes = 0;
};

BlockMasks masksOf(const char *block)
{
    BlockMasks m;
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i open = _mm_set1_epi8('[');
    const __m128i close = _mm_set1_epi8(']');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * i));
        const auto bits = [&](__m128i v) {
            return std::uint64_t(unsigned(_mm_movemask_epi8(v))) << (16 * i);
        };
        m.quotes |= bits(_mm_cmpeq_epi8(bytes, quote));
        m.commas |= bits(_mm_cmpeq_epi8(bytes, comma));
        m.brackets |= bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, close)));
        m.backslashes |= bits(_mm_cmpeq_epi8(bytes, backslash));
    }
#else
    for (int i = 0; i < 64; ++i) {
        const char c = block[i];
        const std::uint64_t bit = std::uint64_t(1) << i;
        m.quotes |= c == '"' ? bit : 0;
        m.commas |= c == ',' ? bit : 0;
        m.brackets |= (c == '[' || c == ']') ? bit : 0;
        m.backslashes |= c == '\\' ? bit : 0;
    }
#endif
    return m;
}

// Each bit set from an opening quote up to its closing quote.
std::uint64_t insideTexts(std::uint64_t quotes)
{
    for (int shift = 1; shift < 64; shift *= 2)
        quotes ^= quotes << shift;
    return quotes;
}

// Where the rows are: for row r, starts[r * groups + g] is the offset from
// `base` at which group g's cells begin (just after the row's '[' for the
// first group, at the ',' before its first cell for the others).
struct RowMap
{
    std::vector<std::uint32_t> starts;
    int rows = 0;
    const char *closing = nullptr; // the rows' own ']'
};

class RowMapper
{
public:
    RowMapper(const char *base, const char *end, int columns, const std::vector<int> &groupFirst)
        : m_base(base)
        , m_end(end)
        , m_columns(columns)
        , m_groupFirst(groupFirst)
    {}

    // From just after the rows' '['.
    RowMap map(const char *p)
    {
        m_map.starts.reserve(std::size_t(m_end - p) / std::size_t(8 * m_columns) * m_groupFirst.size());
        const char *row = skipBlanks(p);
        if (row == m_end || *row != '[')
            leave();
        std::uint64_t carry = 0; // all ones while a text runs on from the last block
        for (const char *block = p; block < m_end && !m_map.closing; block += 64) {
            BlockMasks m;
            if (m_end - block >= 64) {
                m = masksOf(block);
            } else {
                char tail[64] = {};
                std::memcpy(tail, block, std::size_t(m_end - block));
                m = masksOf(tail);
            }
            if (m.backslashes)
                leave();
            const std::uint64_t inside = insideTexts(m.quotes) ^ carry;
            carry = inside >> 63 ? ~std::uint64_t(0) : 0;
            // Most structure is the commas between cells: they are counted a
            // run at a time, and only the brackets are looked at one by one.
            std::uint64_t commas = m.commas & ~inside;
            for (std::uint64_t brackets = m.brackets & ~inside; !m_map.closing; brackets &= brackets - 1) {
                const std::uint64_t before = brackets ? commas & ((brackets & (~brackets + 1)) - 1) : commas;
                cellEnds(block, before);
                commas &= ~before;
                if (!brackets)
                    break;
                bracket(block + std::countr_zero(brackets));
            }
        }
        if (!m_map.closing)
            leave();
        return std::move(m_map);
    }

private:
    const char *skipBlanks(const char *p) const
    {
        while (p < m_end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
        return p;
    }
    std::uint32_t offset(const char *p) const { return std::uint32_t(p - m_base); }

    // Commas outside texts, in one block, before its next bracket.
    void cellEnds(const char *block, std::uint64_t commas)
    {
        if (!m_inRow)
            return; // the one between rows, already checked
        int count = std::popcount(commas);
        while (m_nextGroup < m_groupFirst.size() && m_cell + count >= m_groupFirst[m_nextGroup]) {
            for (int skip = m_groupFirst[m_nextGroup] - m_cell; skip > 1; --skip)
                commas &= commas - 1;
            m_map.starts.push_back(offset(block + std::countr_zero(commas)));
            commas &= commas - 1;
            m_cell = m_groupFirst[m_nextGroup++];
            count = std::popcount(commas);
        }
        m_cell += count;
    }

    void bracket(const char *at)
    {
        if (*at == '[') {
            if (m_inRow || m_map.rows == std::numeric_limits<int>::max())
                leave();
            m_inRow = true;
            m_cell = 0;
            m_nextGroup = 1;
            m_map.starts.push_back(offset(at + 1));
            return;
        }
        if (!m_inRow || m_cell != m_columns - 1)
            leave();
        m_inRow = false;
        ++m_map.rows;
        // Between rows only a comma and blanks; the rows end at a second ']'.
        const char *next = skipBlanks(at + 1);
        if (next < m_end && *next == ']') {
            m_map.closing = next;
            return;
        }
        if (next == m_end || *next != ',')
            leave();
        next = skipBlanks(next + 1);
        if (next == m_end || *next != '[')
            leave();
    }

    const char *m_base;
    const char *m_end;
    int m_columns;
    const std::vector<int> &m_groupFirst;
    RowMap m_map;
    bool m_inRow = false;
    int m_cell = 0;
    std::size_t m_nextGroup = 1;
};

// Contiguous column groups of about equal work: a text costs most to read,
// a number with a fraction more than a whole one.
std::vector<int> columnGroups(const std::vector<dataset::FieldType> &types, int groups)
{
    const auto weight = [](dataset::FieldType t) {
        using dataset::FieldType;
        return t == FieldType::String ? 4 : t == FieldType::Double || t == FieldType::DateTime ? 3 : 2;
    };
    int total = 0;
    for (dataset::FieldType t : types)
        total += weight(t);
    std::vector<int> first{0};
    int sum = 0;
    for (int c = 0; c < int(types.size()) && int(first.size()) < groups; ++c) {
        sum += weight(types[std::size_t(c)]);
        if (sum * groups >= total * int(first.size()) && c + 1 < int(types.size()))
            first.push_back(c + 1);
    }
    return first;
}

// One group's cells of every row.
void readGroup(const char *base, const char *end, const RowMap &map, std::size_t group,
               const std::vector<int> &groupFirst, dataset::Table::Loader &loader,
               const std::vector<dataset::FieldType> &types)
{
    const std::size_t groups = groupFirst.size();
    const int from = groupFirst[group];
    const int to = group + 1 < groups ? groupFirst[group + 1] : int(types.size());
    for (int r = 0; r < map.rows; ++r) {
        const std::size_t at = std::size_t(r) * groups + group;
        Scanner in(base + map.starts[at], std::size_t(end - base - map.starts[at]));
        for (int c = from; c < to; ++c) {
            if (c > 0)
                in.expect(',');
            readCell(in, loader, loader.firstRow() + r, c, types[std::size_t(c)]);
        }
        // The group ends where the next one begins, or at the row's ']'.
        if (group + 1 < groups) {
            in.blanks();
            if (in.position() != base + map.starts[at + 1])
                leave();
        } else {
            in.expect(']');
        }
    }
}

// Reads the rows' array, from just after its '[', with `threads` threads.
void readRowsTogether(Scanner &in, const char *base, dataset::Table &table,
                      const std::vector<dataset::FieldType> &types, int threads)
{
    const std::vector<int> groupFirst = columnGroups(types, threads);
    const RowMap map = RowMapper(base, in.end(), int(types.size()), groupFirst).map(in.position());
    if (map.starts.size() != std::size_t(map.rows) * groupFirst.size())
        leave(); // every row has every group's start, or the groups would read past them
    if (map.rows > std::numeric_limits<int>::max() - table.rowCount())
        leave();
    {
        dataset::Table::Loader loader(table, map.rows);
        std::vector<std::exception_ptr> failures(groupFirst.size());
        const auto run = [&](std::size_t group) {
            try {
                readGroup(base, in.end(), map, group, groupFirst, loader, types);
            } catch (...) {
                failures[group] = std::current_exception();
            }
        };
        std::vector<std::thread> helpers;
        for (std::size_t g = 1; g < groupFirst.size(); ++g) {
            try {
                helpers.emplace_back(run, g);
            } catch (const std::system_error &) {
                run(g); // no thread to be had: this one reads the group
            }
        }
        run(0);
        for (std::thread &helper : helpers)
            helper.join();
        for (const std::exception_ptr &failure : failures)
            if (failure)
                std::rethrow_exception(failure);
    }
    in = Scanner(map.closing + 1, std::size_t(in.end() - map.closing - 1));
}

// Below this, starting threads costs more than they save.
constexpr std::size_t kTogetherFrom = 4 * 1024 * 1024;

// The processors this process may run on: more threads than that only take
// turns on them.
unsigned processorsAtHand()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

int threadsFor(std::size_t size, std::size_t columns)
{
    if (size < kTogetherFrom || columns < 8)
        return 1;
    return int(std::clamp(processorsAtHand(), 1u, 4u));
}

void readRows(Scanner &in, const char *base, dataset::Table &table,
              const std::vector<dataset::FieldType> &types, int threads)
{
    in.expect('[');
    if (in.accept(']'))
        return;
    threads = std::min(threads, int(types.size()));
    if (threads > 1)
        readRowsTogether(in, base, table, types, threads);
    else
        readRowsInTurn(in, table, types);
}

std::shared_ptr<dataset::Table> readTable(Scanner &in, const char *base, int threads)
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
    readRows(in, base, *table, types,
             threads ? threads : threadsFor(std::size_t(in.end() - base), types.size()));
    in.expect('}');
    in.expect('}');
    return table;
}

// The table of the answer, or null when it is not of the form read here; its
// UTF-8 is checked by the caller.
std::shared_ptr<dataset::Table> readAnswer(const char *data, std::size_t size, RequestId id, int threads)
{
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
                table = readTable(in, data, threads);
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

} // namespace

std::shared_ptr<dataset::Table> scanTableAnswer(const char *data, std::size_t size, RequestId id, int threads)
{
    if (threads == 1 || (threads == 0 && size < kTogetherFrom)) {
        if (!simdjson::validate_utf8(data, size))
            return nullptr;
        return readAnswer(data, size, id, threads);
    }
    // A large answer's text is checked on a thread of its own while it is read.
    bool valid = false;
    std::shared_ptr<dataset::Table> table;
    {
        std::jthread checker;
        try {
            checker = std::jthread([&] { valid = simdjson::validate_utf8(data, size); });
        } catch (const std::system_error &) {
            valid = simdjson::validate_utf8(data, size);
        }
        table = readAnswer(data, size, id, threads);
    }
    return valid ? table : nullptr;
}

} // namespace zi::rpc
