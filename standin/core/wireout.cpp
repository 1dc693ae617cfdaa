#include "standin/core/wireout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace standin {

QByteArray wireNumber(double value)
{
    if (!std::isfinite(value))
        return "0";
    if (value == 0)
        return "0";
    // Far more digits than kept, so that a half at the sixteenth digit is told from a hair more or less:
    // the wire form rounds a half away from zero, where printf would round it to even.
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(value));
    // Split into digits and exponent, round to 15 digits, then drop trailing zeros of the mantissa.
    const char *e = std::strchr(buf, 'e');
    int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char *p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const bool up = digits.size() > 15 && digits[15] >= '5';
    digits.resize(15);
    for (size_t k = digits.size(); up; --k) {
        if (k == 0) { // 999... carried into the next power of ten
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
            break;
        }
        if (digits[k - 1] != '9') {
            ++digits[k - 1];
            break;
        }
        digits[k - 1] = '0';
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Built by appending in place: temporaries joined with operator+ trip GCC 12's -Wrestrict at -O3.
    QByteArray out;
    out.reserve(32);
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
    } else if (exponent >= 0) {
        const size_t intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out.append(digits.data(), qsizetype(digits.size()));
            out.append(qsizetype(intLen - digits.size()), '0');
        } else {
            out.append(digits.data(), qsizetype(intLen));
            out += '.';
            out.append(digits.data() + intLen, qsizetype(digits.size() - intLen));
        }
    } else {
        out += "0.";
        out.append(qsizetype(-exponent - 1), '0');
        out.append(digits.data(), qsizetype(digits.size()));
    }
    return out;
}

QByteArray jsonString(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", u);
                out += esc;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

WireWriter::WireWriter(const char *type)
    : WireWriter(type, nullptr)
{}

WireWriter::WireWriter(const char *type, int *counter)
    : m_counter(counter ? counter : &m_ownCounter)
{
    const int id = ++*m_counter;
    m_out = "{\"type\":" + jsonString(QString::fromLatin1(type)) + ",\"id\":" + QByteArray::number(id) +
            ",\"fields\":{";
}

void WireWriter::key(const char *field)
{
    if (!m_first)
        m_out += ',';
    m_first = false;
    m_out += '"';
    m_out += field;
    m_out += "\":";
}

WireWriter &WireWriter::str(const char *field, const QString &value)
{
    key(field);
    m_out += jsonString(value);
    return *this;
}

WireWriter &WireWriter::integer(const char *field, qint64 value)
{
    key(field);
    m_out += QByteArray::number(value);
    return *this;
}

WireWriter &WireWriter::number(const char *field, double value)
{
    key(field);
    m_out += wireNumber(value);
    return *this;
}

WireWriter &WireWriter::boolean(const char *field, bool value)
{
    key(field);
    m_out += value ? "true" : "false";
    return *this;
}

WireWriter &WireWriter::objects(const char *field, int count,
                                const std::function<void(WireWriter &, int)> &element,
                                const char *elementType)
{
    key(field);
    m_out += '[';
    for (int i = 0; i < count; ++i) {
        if (i)
            m_out += ',';
        WireWriter nested(elementType, m_counter);
        element(nested, i);
        m_out += nested.finish();
    }
    m_out += ']';
    return *this;
}

QByteArray WireWriter::finish()
{
    return m_out + "}}";
}

} // namespace standin
