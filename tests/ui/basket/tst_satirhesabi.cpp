// The money of a basket line and of the selected lines: the discount cascade, the rounding of every box,
// and the totals that never let amounts below a cent add up.
#include "platform/dataset/dataset.h"
#include "server/shared/para.h"
#include "ui/basket/satirhesabi.h"
#include "ui/basket/sepettoplam.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <vector>

using namespace zi::ui;

namespace {

TEST(SatirHesabi, WorksOutTheDiscountTheVatIncludedPriceAndTheTotalBoxByBox)
{
    const struct
    {
        const char *durum;
        int adet;
        double fiyat;
        IndirimOranlari oranlar;
        double kdv;
        double indirim, kdvdahil, toplam;
    } durumlar[] = {
        {"the worked example", 2, 100, {10, 5, 0, 0}, 20, 29.00, 102.60, 205.20},
        {"every box rounds before the next reads it", 3, 10, {33.33, 0, 0, 0}, 20, 10.00, 8.00, 24.00},
        {"halves away from zero", 1, 0.5, {0, 0, 0, 0}, 25, 0, 0.63, 0.63},
        {"a negative rate is skipped", 1, 100, {-5, 10, 0, 0}, 20, 10, 108, 108},
        {"all four rates in turn", 1, 1000, {10, 10, 10, 10}, 0, 343.90, 656.10, 656.10},
        {"quantity 0 gives 0, not a failure", 0, 100, {10, 0, 0, 0}, 20, 0, 0, 0},
        {"a price with many decimals", 3, 19.999999, {0, 0, 0, 0}, 18, 0, 23.60, 70.80},
        {"a rate above 100 goes below zero", 1, 100, {150, 0, 0, 0}, 20, 150, -60, -60},
    };
    for (const auto &d : durumlar) {
        const SatirTutarlari s = SatirHesapla(d.adet, d.fiyat, d.oranlar, d.kdv);
        EXPECT_DOUBLE_EQ(s.indtutar, d.indirim) << d.durum;
        EXPECT_DOUBLE_EQ(s.kdvdahiltutar, d.kdvdahil) << d.durum;
        EXPECT_DOUBLE_EQ(s.geneltutar, d.toplam) << d.durum;
    }
}

// Every box and total rounds by the money rule; the basket's own rounding takes a shorter way for most
// amounts and must land on the very same double (sign included) for every one, near a half cent above all.
TEST(SatirHesabi, RoundsEveryAmountExactlyAsTheMoneyRule)
{
    std::vector<double> degerler = {0.0,   -0.0,   0.005,        0.015,          1.005,    2.675,
                                    0.125, -0.125, 1e-20,        -0.001,         0.004999, 99.995,
                                    9.995, 19.995, 1234567.895,  9999999999.995, 1e10,     1e10 + 0.005,
                                    1e12,  1e17,   -1234.564999, 0.1 + 0.2,      77.7 * 3, 123456789.125};
    // Amounts as a basket adds them up: two-decimal prices times quantities, discounts and VAT, summed one
    // line after another; each also a hair either side of the nearest half cent.
    double toplam = 0;
    for (int i = 0; i < 20000; ++i) {
        const double fiyat = 10.0 + (i % 9973) * 0.37;
        const double tutar = fiyat * (1 + i % 7) * (1 - (i % 13) / 100.0) * 1.2;
        toplam += tutar;
        for (double d : {tutar, -tutar, toplam, tutar / 3, fiyat * 1.18}) {
            degerler.push_back(d);
            const double yarim = (std::floor(d * 100) + 0.5) / 100;
            degerler.push_back(yarim);
            degerler.push_back(std::nextafter(yarim, 0.0));
            degerler.push_back(std::nextafter(yarim, 1e300));
        }
    }
    for (double d : degerler) {
        const double beklenen = ParaYuvarla(d);
        const double bulunan = IkiHaneYuvarla(d);
        ASSERT_EQ(bulunan, beklenen) << std::setprecision(20) << d;
        ASSERT_EQ(std::signbit(bulunan), std::signbit(beklenen)) << std::setprecision(20) << d;
    }
}

TEST(SatirHesabi, TheDiscountRowShowsOnlyForRatesAddingUpToMoreThanOne)
{
    const struct
    {
        IndirimOranlari oranlar;
        bool var;
    } durumlar[] = {
        {{0.5, 0.5, 0, 0}, false}, {{0.5, 0.6, 0, 0}, true}, {{1, 0, 0, 0}, false},
        {{-5, 7, 0, 0}, true},     {{-5, 5.5, 0, 0}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(IndirimVarmi(d.oranlar), d.var) << d.oranlar[0] << ' ' << d.oranlar[1];
}

TEST(SatirHesabi, F4TakesTheVatOutOfThePriceAndTheQuantityTextCountsAsOneUnlessWhole)
{
    EXPECT_DOUBLE_EQ(KdvCikar(120), 100.00);
    EXPECT_DOUBLE_EQ(KdvCikar(100), 83.33);
    EXPECT_DOUBLE_EQ(KdvCikar(0), 0);
    const struct
    {
        const char *metin;
        int adet;
    } adetler[] = {{"12", 12}, {" 7 ", 7}, {"0", 0}, {"", 1}, {"abc", 1}, {"1.5", 1}, {"-3", -3}};
    for (const auto &a : adetler)
        EXPECT_EQ(AdetOku(QString::fromLatin1(a.metin)), a.adet) << a.metin;
}

// A basket with the columns the totals read, one row per line.
std::unique_ptr<zi::dataset::Dataset> sepet(const QList<QList<QVariant>> &satirlar, bool tutarKolonu = true)
{
    using zi::dataset::FieldType;
    QList<zi::dataset::ColumnInfo> kolonlar{{QStringLiteral("SEC"), FieldType::Int32},
                                            {QStringLiteral("INDIRIMTUTAR"), FieldType::Double},
                                            {QStringLiteral("VERGITUTARI"), FieldType::Double}};
    if (tutarKolonu)
        kolonlar.append({QStringLiteral("TUTAR"), FieldType::Double});
    zi::dataset::Table t(kolonlar);
    for (const QList<QVariant> &s : satirlar) {
        t.beginRow();
        t.endRow();
        for (int k = 0; k < t.columnCount(); ++k)
            t.setValue(t.rowCount() - 1, k, s.value(k));
    }
    auto d = std::make_unique<zi::dataset::Dataset>();
    d->setData(std::move(t));
    return d;
}

TEST(SepetToplam, AddsTheSelectedLinesRoundingAfterEveryAddition)
{
    const struct
    {
        const char *durum;
        QList<QList<QVariant>> satirlar; // SEC, INDIRIMTUTAR, VERGITUTARI, TUTAR
        double ara, ind, vergi, net, genel;
    } durumlar[] = {
        {"three lines of 0.004 add up to nothing",
         {{1, 0.004, 0.004, 0.004}, {1, 0.004, 0.004, 0.004}, {1, 0.004, 0.004, 0.004}},
         0,
         0,
         0,
         0,
         0},
        {"no line selected", {{0, 5.0, 18.0, 100.0}, {0, 1.0, 2.0, 3.0}}, 0, 0, 0, 0, 0},
        {"only the lines whose SEC is 1",
         {{1, 10.05, 16.19, 100.10}, {0, 1.0, 1.0, 50.0}, {QVariant(), 1.0, 1.0, 30.0}, {1, 0.0, 3.6, 20.0}},
         120.10,
         10.05,
         19.79,
         110.05,
         129.84},
        {"an empty basket", {}, 0, 0, 0, 0, 0},
    };
    for (const auto &d : durumlar) {
        const SepetToplamlari t = SepetToplamHesapla(*sepet(d.satirlar));
        EXPECT_DOUBLE_EQ(t.ara, d.ara) << d.durum;
        EXPECT_DOUBLE_EQ(t.ind, d.ind) << d.durum;
        EXPECT_DOUBLE_EQ(t.vergi, d.vergi) << d.durum;
        EXPECT_DOUBLE_EQ(t.net, d.net) << d.durum;
        EXPECT_DOUBLE_EQ(t.genel, d.genel) << d.durum;
    }
}

TEST(SepetToplam, AMissingColumnCountsAsZeroAndTheCursorStays)
{
    std::unique_ptr<zi::dataset::Dataset> veri = sepet({{1, 2.0, 3.6}, {1, 0.0, 1.0}}, false);
    veri->setCurrentRow(0);
    const SepetToplamlari t = SepetToplamHesapla(*veri);
    EXPECT_DOUBLE_EQ(t.ara, 0);
    EXPECT_DOUBLE_EQ(t.ind, 2);
    EXPECT_DOUBLE_EQ(t.vergi, 4.6);
    EXPECT_DOUBLE_EQ(t.genel, 2.6);
    EXPECT_EQ(veri->currentRow(), 0);
    EXPECT_DOUBLE_EQ(SepetToplamHesapla(zi::dataset::Dataset()).genel, 0) << "a basket never loaded";
}

} // namespace
