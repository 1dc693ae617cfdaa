#include "server/shared/klasor.h"
#include "server/shared/para.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ParaYuvarla, HalvesAwayFromZeroOnEighteenDigits)
{
    struct Durum
    {
        double girdi, beklenen;
    };
    const Durum durumlar[] = {
        {1.005, 1.00}, // stored as 1.00499999999999989: the half is not reached
        {0.125, 0.13}, // exact half: away from zero
        {-0.125, -0.13}, {0.5, 0.5},
        {2.675, 2.67},   {1.115, 1.11},
        {8.345, 8.35},   {0.015, 0.01},
        {0.004, 0.0},    {0.005, 0.01},
        {9.995, 9.99},   {99.995, 100.0},
        {19.995, 20.0},  {1234567.895, 1234567.90},
        {0.995, 0.99},   {123456789012.345, 123456789012.35},
        {1e17, 1e17},    {1e-20, 0.0},
        {-0.001, 0.0},   {0.0, 0.0},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(ParaYuvarla(d.girdi), d.beklenen) << d.girdi;
    EXPECT_TRUE(std::isnan(ParaYuvarla(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ParaYuvarla(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(ParaBicimle, GroupsThousandsAndAlwaysShowsTwoDecimals)
{
    const QLocale c = QLocale::c();
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    struct Durum
    {
        double girdi;
        const char *c, *tr;
    };
    const Durum durumlar[] = {
        {0.0, "0.00", "0,00"},
        {0.5, "0.50", "0,50"},
        {1.005, "1.00", "1,00"},
        {0.125, "0.13", "0,13"},
        {999.995, "1,000.00", "1.000,00"},
        {1234567.895, "1,234,567.90", "1.234.567,90"},
        {-1234.5, "-1,234.50", "-1.234,50"},
        {-0.001, "0.00", "0,00"},
        {123.0, "123.00", "123,00"},
        // From 1E16 up the places past the 18 decided digits are zeros, grouped like any others.
        {1e16, "10,000,000,000,000,000.00", "10.000.000.000.000.000,00"},
        {1e17, "100,000,000,000,000,000.00", "100.000.000.000.000.000,00"},
        {123456789012345678.0, "123,456,789,012,345,680.00", "123.456.789.012.345.680,00"}, // nearest double
        {-1e16, "-10,000,000,000,000,000.00", "-10.000.000.000.000.000,00"},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(ParaBicimle(d.girdi, c), QString::fromUtf8(d.c)) << d.girdi;
        EXPECT_EQ(ParaBicimle(d.girdi, tr), QString::fromUtf8(d.tr)) << d.girdi;
    }
    // The largest values: their 18 decided digits, then zeros.
    const QString binler = QStringLiteral(".000");
    EXPECT_EQ(ParaBicimle(1e300, tr), QString("1.000.000.000.000.000.050" + binler.repeated(94) + ",00"));
    EXPECT_EQ(ParaBicimle(std::numeric_limits<double>::max(), tr),
              QString("179.769.313.486.231.571" + binler.repeated(97) + ",00"));
}

TEST(Klasorler, DataFolderIsCreatedOnceAndDocumentsHasNoTrailingSeparator)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString taban = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir(taban + "/ziruririzo").removeRecursively();

    const QString ilk = VeriKlasoruAl();
    EXPECT_EQ(ilk, taban + "/ziruririzo");
    EXPECT_TRUE(QFileInfo(ilk).isDir());
    EXPECT_EQ(VeriKlasoruAl(), ilk);
    QDir(ilk).removeRecursively();

    const QString belgeler = BelgelerKlasoruAl();
    EXPECT_FALSE(belgeler.isEmpty());
    EXPECT_FALSE(belgeler.endsWith('/'));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
