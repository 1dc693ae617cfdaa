// What each customer type of the login record sees: the one table every screen reads.
#include "ui/common/musteritipi.h"

#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

TEST(MusteriTipi, EachTypeSeesItsRowAndAnyOtherValueTheLayoutsSettings)
{
    const struct
    {
        qint32 tip;
        bool cariSecer, stokMiktarlariniGorur, fiyatlariDegistirir, durumuGorur, kampanyalariGorur;
    } durumlar[] = {
        {qint32(MusteriTipi::Temsilci), true, true, false, true, true},
        {qint32(MusteriTipi::Yonetici), true, true, true, true, true},
        {qint32(MusteriTipi::Bayi), false, false, false, false, true},
        {qint32(MusteriTipi::KampanyasizBayi), false, false, false, true, false},
        // Outside 1 to 4: the layout as it is.
        {0, false, false, false, true, true},
        {5, false, false, false, true, true},
        {-1, false, false, false, true, true},
    };
    for (const auto &d : durumlar) {
        const TipGorunumu &g = Gorunum(d.tip);
        EXPECT_EQ(g.cariSecer, d.cariSecer) << d.tip;
        EXPECT_EQ(g.stokMiktarlariniGorur, d.stokMiktarlariniGorur) << d.tip;
        EXPECT_EQ(g.fiyatlariDegistirir, d.fiyatlariDegistirir) << d.tip;
        EXPECT_EQ(g.durumuGorur, d.durumuGorur) << d.tip;
        EXPECT_EQ(g.kampanyalariGorur, d.kampanyalariGorur) << d.tip;
    }
    // The login record carries the types as these numbers.
    EXPECT_EQ(qint32(MusteriTipi::Temsilci), 1);
    EXPECT_EQ(qint32(MusteriTipi::Yonetici), 2);
    EXPECT_EQ(qint32(MusteriTipi::Bayi), 3);
    EXPECT_EQ(qint32(MusteriTipi::KampanyasizBayi), 4);
}

} // namespace
