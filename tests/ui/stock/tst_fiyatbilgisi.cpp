// The text of the stock list's owner-drawn price cell.
#include "platform/dataset/dataset.h"
#include "ui/stock/fiyatbilgisi.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zi::ui;

namespace {

TEST(FiyatBilgisi, ListsThePricesWithTheCampaignLineOnlyForACampaignPriceTheCustomerMaySee)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const struct
    {
        double kampanya;
        bool gorur;
        const char *beklenen;
    } durumlar[] = {
        {0, true, "Liste Fiyatı: 1.234,50\r\nNetFiyat: 1.000,00\r\nKDV li Fiyat: 1.200,00\r\n"},
        {-5, true, "Liste Fiyatı: 1.234,50\r\nNetFiyat: 1.000,00\r\nKDV li Fiyat: 1.200,00\r\n"},
        {999.999, true,
         "Liste Fiyatı: 1.234,50\r\nKampanyalı Fiyat: 1.000,00\r\nNetFiyat: 1.000,00\r\nKDV li Fiyat: "
         "1.200,00\r\n"},
        {999.999, false, "Liste Fiyatı: 1.234,50\r\nNetFiyat: 1.000,00\r\nKDV li Fiyat: 1.200,00\r\n"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(zi::ui::FiyatBilgisiMetni(1234.5, d.kampanya, 1000, 1200, d.gorur, tr),
                  QString::fromUtf8(d.beklenen))
            << d.kampanya << ' ' << d.gorur;
}

TEST(FiyatBilgisi, AnEmptyOrMissingPriceReadsAsZero)
{
    zi::dataset::Table t({{QStringLiteral("LISTEFIYAT1"), zi::dataset::FieldType::Double},
                          {QStringLiteral("KDVDAHIL"), zi::dataset::FieldType::Double}});
    t.beginRow();
    t.setNull(0);
    t.setDouble(1, 12);
    t.endRow();
    zi::dataset::Dataset stok;
    stok.setData(std::move(t));
    EXPECT_EQ(zi::ui::FiyatBilgisiMetni(stok, 0, true),
              QStringLiteral("Liste Fiyatı: 0.00\r\nNetFiyat: 0.00\r\nKDV li Fiyat: 12.00\r\n"));
}

} // namespace
