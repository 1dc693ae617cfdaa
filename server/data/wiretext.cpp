#include "wiretext.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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
// This runs over every picture of an answer, so it takes 32 digits a step.
bool decodeHex(const char *in, qsizetype n, char *out, unsigned &cases)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i below0 = _mm_set1_epi8('0' - 1), above9 = _mm_set1_epi8('9' + 1);
    const __m128i belowA = _mm_set1_epi8('a' - 1), aboveF = _mm_set1_epi8('f' + 1);
    const __m128i lowerBit = _mm_set1_epi8(0x20), digitBias = _mm_set1_epi8('0');
    const __m128i letterBias = _mm_set1_epi8('a' - 10), lowByte = _mm_set1_epi16(0x00FF);
    __m128i upperSeen = _mm_setzero_si128(), lowerSeen = _mm_setzero_si128();
    // The nibbles of 16 digits as 8 bytes in the low half of each 16-bit lane; ok false when a
    // character is no digit (bytes above 0x7F compare as negative and fail both ranges).
    const auto nibbles = [&](__m128i v, bool &ok) {
        const __m128i isDigit = _mm_and_si128(_mm_cmpgt_epi8(v, below0), _mm_cmplt_epi8(v, above9));
        const __m128i folded = _mm_or_si128(v, lowerBit);
        const __m128i isLetter =
            _mm_and_si128(_mm_cmpgt_epi8(folded, belowA), _mm_cmplt_epi8(folded, aboveF));
        ok = _mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)) == 0xFFFF;
        const __m128i isLower = _mm_and_si128(isLetter, _mm_cmpeq_epi8(_mm_and_si128(v, lowerBit), lowerBit));
        lowerSeen = _mm_or_si128(lowerSeen, isLower);
        upperSeen = _mm_or_si128(upperSeen, _mm_andnot_si128(isLower, isLetter));
        const __m128i value = _mm_or_si128(_mm_and_si128(isDigit, _mm_sub_epi8(v, digitBias)),
                                           _mm_and_si128(isLetter, _mm_sub_epi8(folded, letterBias)));
        // Little-endian lanes hold the high digit in the low byte.
        return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(value, lowByte), 4), _mm_srli_epi16(value, 8));
    };
    for (; i + 32 <= n; i += 32) {
        bool ok1 = false, ok2 = false;
        const __m128i a = nibbles(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i)), ok1);
        const __m128i b = nibbles(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 16)), ok2);
        if (!(ok1 && ok2))
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i / 2), _mm_packus_epi16(a, b));
    }
    if (_mm_movemask_epi8(upperSeen))
        cases |= Upper;
    if (_mm_movemask_epi8(lowerSeen))
        cases |= Lower;
#endif
    for (; i < n; i += 2) {
        const int high = hexValue(static_cast<unsigned char>(in[i]), cases);
        const int low = hexValue(static_cast<unsigned char>(in[i + 1]), cases);
        if (high < 0 || low < 0)
            return false;
        out[i / 2] = char(high << 4 | low);
    }
    return true;
}

bool isAscii(const char *p, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
    if (_mm_movemask_epi8(any))
        return false;
#endif
    for (; i < n; ++i)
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
