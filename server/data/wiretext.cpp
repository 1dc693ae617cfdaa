#include "server/data/wiretext.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

enum LetterCase : unsigned { NoLetters = 0, Upper = 1, Lower = 2 };

// A hexadecimal digit's value and letter case, or -1.
int hexValue(unsigned char c, unsigned &cases)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F') {
        cases |= Upper;
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        cases |= Lower;
        return c - 'a' + 10;
    }
    return -1;
}

// Decodes n (even) hexadecimal digits into n / 2 bytes; false at the first other character.
// This runs over every picture of an answer, so it takes a vector of digits a step: a digit is
// valid when c - '0' is at most 9 or (c | 0x20) - 'a' at most 5 (unsigned), and its value is
// its low four bits, plus 9 for a letter.
bool decodeHexScalar(const char *in, qsizetype n, char *out, unsigned &cases)
{
    for (qsizetype i = 0; i < n; i += 2) {
        const int high = hexValue(static_cast<unsigned char>(in[i]), cases);
        const int low = hexValue(static_cast<unsigned char>(in[i + 1]), cases);
        if (high < 0 || low < 0)
            return false;
        out[i / 2] = char(high << 4 | low);
    }
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZI_HEX_AVX2 1
__attribute__((target("avx2"))) bool decodeHexAvx2(const char *in, qsizetype n, char *out, unsigned &cases)
{
    const __m256i zero = _mm256_setzero_si256(), bit20 = _mm256_set1_epi8(0x20);
    const __m256i digit0 = _mm256_set1_epi8('0'), letterA = _mm256_set1_epi8('a');
    const __m256i nine = _mm256_set1_epi8(9), five = _mm256_set1_epi8(5), low4 = _mm256_set1_epi8(0x0F);
    const __m256i highFirst = _mm256_set1_epi16(0x0110); // 16 * high digit + low digit
    __m256i lowerSeen = zero, upperSeen = zero;
    qsizetype i = 0;
    for (; i + 64 <= n; i += 64) {
        __m256i pairs[2];
        for (int h = 0; h < 2; ++h) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i + 32 * h));
            const __m256i isDigit =
                _mm256_cmpeq_epi8(_mm256_subs_epu8(_mm256_sub_epi8(v, digit0), nine), zero);
            const __m256i isLetter = _mm256_cmpeq_epi8(
                _mm256_subs_epu8(_mm256_sub_epi8(_mm256_or_si256(v, bit20), letterA), five), zero);
            if (unsigned(_mm256_movemask_epi8(_mm256_or_si256(isDigit, isLetter))) != 0xFFFFFFFFu)
                return false;
            lowerSeen = _mm256_or_si256(lowerSeen, _mm256_and_si256(isLetter, v));
            upperSeen = _mm256_or_si256(upperSeen, _mm256_andnot_si256(v, isLetter));
            const __m256i value =
                _mm256_add_epi8(_mm256_and_si256(v, low4), _mm256_and_si256(isLetter, nine));
            pairs[h] = _mm256_maddubs_epi16(value, highFirst);
        }
        // packus works per 128-bit lane; put the four quarters back in order.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(pairs[0], pairs[1]), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i / 2), bytes);
    }
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(lowerSeen, bit20), bit20)))
        cases |= Lower;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(upperSeen, bit20), bit20)))
        cases |= Upper;
    return decodeHexScalar(in + i, n - i, out + i / 2, cases);
}
#endif

bool decodeHex(const char *in, qsizetype n, char *out, unsigned &cases)
{
#ifdef ZI_HEX_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return decodeHexAvx2(in, n, out, cases);
#endif
    return decodeHexScalar(in, n, out, cases);
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) > 0x7F)
            return false;
    return true;
}

template<class Char>
void spell(const QByteArray &bytes, bool upper, Char *out)
{
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (const char b : bytes) {
        const auto v = static_cast<unsigned char>(b);
        *out++ = Char(digits[v >> 4]);
        *out++ = Char(digits[v & 0xF]);
    }
}

} // namespace

WireText WireText::latin1(QByteArray bytes)
{
    WireText t;
    t.m_length = bytes.size();
    if (t.m_length % 2 == 0 && t.m_length > 0) {
        QByteArray decoded(t.m_length / 2, Qt::Uninitialized);
        unsigned cases = NoLetters;
        if (decodeHex(bytes.constData(), bytes.size(), decoded.data(), cases) && cases != (Upper | Lower)) {
            t.m_form = cases == Lower ? Form::HexLower : Form::HexUpper;
            t.m_bytes = std::move(decoded);
            return t;
        }
    }
    t.m_bytes = std::move(bytes);
    return t;
}

WireText::WireText(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF) {
            m_form = Form::Utf16;
            m_utf16 = text.toString();
            m_length = text.size();
            return;
        }
    *this = latin1(text.toLatin1());
}

WireText WireText::fromUtf8(std::string_view text)
{
    const auto n = qsizetype(text.size());
    if (n % 2 == 0 && n > 0) {
        // Try the picture form straight from the parser's bytes, without a copy in between.
        QByteArray decoded(n / 2, Qt::Uninitialized);
        unsigned cases = NoLetters;
        if (decodeHex(text.data(), n, decoded.data(), cases) && cases != (Upper | Lower)) {
            WireText t;
            t.m_form = cases == Lower ? Form::HexLower : Form::HexUpper;
            t.m_bytes = std::move(decoded);
            t.m_length = n;
            return t;
        }
    }
    if (isAscii(text.data(), n)) {
        WireText t;
        t.m_bytes = QByteArray(text.data(), n);
        t.m_length = n;
        return t;
    }
    return WireText(QString::fromUtf8(text.data(), n));
}

QString WireText::toString() const
{
    switch (m_form) {
    case Form::Latin1:
        return QString::fromLatin1(m_bytes);
    case Form::Utf16:
        return m_utf16;
    case Form::HexUpper:
    case Form::HexLower:
        break;
    }
    QString out(m_length, Qt::Uninitialized);
    spellHex(reinterpret_cast<char16_t *>(out.data()));
    return out;
}

void WireText::spellHex(char *out) const
{
    spell(m_bytes, m_form == Form::HexUpper, out);
}

void WireText::spellHex(char16_t *out) const
{
    spell(m_bytes, m_form == Form::HexUpper, out);
}
