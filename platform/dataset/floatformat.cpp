#include "platform/dataset/floatformat.h"

#include <QList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zi::dataset {

namespace {

struct Section
{
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasDigits = false;
};

// Splits on ';' outside quotes.
QList<QStringView> splitSections(QStringView pattern)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(pattern.mid(start));
    return sections;
}

bool isNumberChar(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Prefix text, then one run of number characters, then suffix text.
Section parseSection(QStringView text)
{
    Section s;
    enum { Prefix, Number, Suffix } part = Prefix;
    bool inDecimals = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (part == Prefix ? s.prefix : s.suffix).append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            if (part == Number)
                part = Suffix;
            continue;
        }
        if (part != Suffix && isNumberChar(c)) {
            part = Number;
            s.hasDigits = true;
            if (c == u'.' && !inDecimals) {
                inDecimals = true;
            } else if (c == u',') {
                s.grouping = s.grouping || !inDecimals;
            } else if (inDecimals && c != u'.') {
                ++s.maxDecimals;
                if (c == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (c == u'0') {
                ++s.minInteger;
            }
            continue;
        }
        if (part == Number)
            part = Suffix;
        (part == Prefix ? s.prefix : s.suffix).append(c);
    }
    return s;
}

// Decimal digits of |value| rounded half away from zero to `decimals`
// places, decided on 18 significant digits. Returns the integer digits and
// the decimal digits separately (integer part at least "0").
void roundDigits(double value, int decimals, std::string *integerPart, std::string *fractionPart)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    // buffer: d.ddddddddddddddddde[+-]x
    std::string digits;
    digits.push_back(buffer[0]);
    const char *p = buffer + 2;
    while (*p && *p != 'e')
        digits.push_back(*p++);
    const int exponent = std::atoi(p + 1);
    // Position of the decimal point within `digits`.
    int point = exponent + 1;
    if (point < 0) {
        digits.insert(0, std::size_t(-point), '0');
        point = 0;
    }
    const int keep = point + decimals;
    // Places past the 18 decided digits are zeros: the integer digits of large values, and the
    // decimals from 1E16 up (with two decimals).
    if (int(digits.size()) < keep)
        digits.append(std::size_t(keep - int(digits.size())), '0');
    bool carry = keep < int(digits.size()) && digits[std::size_t(keep)] >= '5';
    digits.resize(std::size_t(keep));
    for (int i = keep - 1; carry && i >= 0; --i) {
        if (digits[std::size_t(i)] == '9') {
            digits[std::size_t(i)] = '0';
        } else {
            ++digits[std::size_t(i)];
            carry = false;
        }
    }
    if (carry) {
        digits.insert(digits.begin(), '1');
        ++point;
    }
    *integerPart = digits.substr(0, std::size_t(point));
    *fractionPart = digits.substr(std::size_t(point));
    const auto firstNonZero = integerPart->find_first_not_of('0');
    integerPart->erase(0, firstNonZero == std::string::npos ? integerPart->size() : firstNonZero);
}

QString formatSection(double value, const Section &s, const QLocale &locale, bool withMinus)
{
    std::string integerDigits;
    std::string fraction;
    roundDigits(value, s.maxDecimals, &integerDigits, &fraction);
    while (int(fraction.size()) > s.minDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (int(integerDigits.size()) < s.minInteger)
        integerDigits.insert(0, std::size_t(s.minInteger - int(integerDigits.size())), '0');

    const bool isZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;
    QString result;
    if (withMinus && !isZero)
        result.append(locale.negativeSign());
    result.append(s.prefix);
    const QString group = locale.groupSeparator();
    const int n = int(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        if (s.grouping && i > 0 && (n - i) % 3 == 0)
            result.append(group);
        result.append(QLatin1Char(integerDigits[std::size_t(i)]));
    }
    if (!fraction.empty()) {
        result.append(locale.decimalPoint());
        result.append(QLatin1StringView(fraction.data(), qsizetype(fraction.size())));
    }
    result.append(s.suffix);
    return result;
}

} // namespace

QString formatFloat(double value, QStringView pattern, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (pattern.isEmpty())
        return locale.toString(value, 'g', 15);
    const QList<QStringView> parts = splitSections(pattern);
    const Section positive = parseSection(parts[0]);
    if (value == 0.0 && parts.size() > 2 && !parts[2].isEmpty())
        return formatSection(0.0, parseSection(parts[2]), locale, false);
    if (value < 0 && parts.size() > 1 && !parts[1].isEmpty())
        return formatSection(value, parseSection(parts[1]), locale, false);
    return formatSection(value, positive, locale, value < 0);
}

} // namespace zi::dataset
