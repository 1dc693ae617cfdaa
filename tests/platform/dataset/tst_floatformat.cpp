#include "platform/dataset/floatformat.h"

#include <cfloat>
#include <gtest/gtest.h>

using zi::dataset::formatFloat;

TEST(FloatFormat, PatternsInTurkishAndPlainLocales)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale c = QLocale::c();
    struct Case
    {
        double value;
        const char16_t *pattern;
        const QLocale *locale;
        const char16_t *expected;
    };
    const Case cases[] = {
        {1234567.891, u"#,###,##0.00", &tr, u"1.234.567,89"},
        {1234567.891, u"#,###,##0.00", &c, u"1,234,567.89"},
        {0.0, u"#,###,##0.00", &tr, u"0,00"},
        {-0.004, u"#,###,##0.00", &tr, u"0,00"}, // rounds to zero: no minus sign
        {-1234.5, u"#,###,##0.00", &tr, u"-1.234,50"},
        {999.995, u"#,###,##0.00", &c, u"1,000.00"},
        {1.005, u"#,###,##.00", &c, u"1.00"}, // nearest double lies below 1.005
        {0.125, u"#,###,##.00", &c, u".13"},  // exact half: away from zero
        {0.5, u"#,###,##.00", &c, u".50"},
        {-2.675, u"0.00", &c, u"-2.67"}, // 2.67499999... as a double
        {1e20, u"#,##0", &c, u"100,000,000,000,000,000,000"},
        {12.5, u",0.00 TL;-,0.00 TL", &tr, u"12,50 TL"},
        {-12.5, u",0.00 TL;-,0.00 TL", &tr, u"-12,50 TL"},
        {0.0, u"0.00;-0.00;'sıfır'", &c, u"sıfır"},
        {3.14159, u"0.0##", &c, u"3.142"},
        {3.1, u"0.0##", &c, u"3.1"},
        {7.0, u"", &c, u"7"},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(formatFloat(k.value, QStringView(k.pattern), *k.locale), QStringView(k.expected))
            << k.value << " " << QString::fromUtf16(k.pattern).toStdString();
    }

    // From 1E16 up the decimals lie past the 18 digits that are decided: they are zeros, as are
    // the integer digits past the 18th, grouped like any others.
    const QString thousands = QStringLiteral(",000");
    const struct
    {
        double value;
        QString expected;
    } large[] = {
        {1e16, QStringLiteral("10,000,000,000,000,000.00")},
        {1e17, QStringLiteral("100,000,000,000,000,000.00")},
        {123456789012345678.0, QStringLiteral("123,456,789,012,345,680.00")}, // the nearest double
        {-1e16, QStringLiteral("-10,000,000,000,000,000.00")},
        {1e300, QStringLiteral("1,000,000,000,000,000,050") + thousands.repeated(94) + QStringLiteral(".00")},
        {DBL_MAX, QStringLiteral("179,769,313,486,231,571") + thousands.repeated(97) + QStringLiteral(".00")},
    };
    for (const auto &k : large)
        EXPECT_EQ(formatFloat(k.value, u"#,###,##0.00", c), k.expected) << k.value;
    EXPECT_EQ(formatFloat(1e16, u"#,###,##0.00", tr), QStringLiteral("10.000.000.000.000.000,00"));
    EXPECT_EQ(formatFloat(1.5, u"0.00000000000000000000", c), QStringLiteral("1.50000000000000000000"));
}
