// The footer panel that the open balances and the order details share: the totals of the lines, rounded
// after every addition, in the user's locale, and the order's footer with the seller's note.
#include "platform/dataset/table.h"
#include "server/data/baglantiu.h"
#include "ui/balances/siparisaltpaneli.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace zi::ui;

namespace {

using zi::dataset::FieldType;
using zi::dataset::Table;

// Lines with TUTAR and INDIRIMTUTAR; nullopt writes a null cell.
Table satirlar(const std::vector<std::pair<std::optional<double>, std::optional<double>>> &degerler)
{
    Table t(
        {{QStringLiteral("TUTAR"), FieldType::Double}, {QStringLiteral("INDIRIMTUTAR"), FieldType::Double}});
    for (const auto &[tutar, indirim] : degerler) {
        t.beginRow();
        if (tutar)
            t.setDouble(0, *tutar);
        if (indirim)
            t.setDouble(1, *indirim);
        t.endRow();
    }
    return t;
}

struct ToplamDurumu
{
    const char *ad;
    std::vector<std::pair<std::optional<double>, std::optional<double>>> satirlar;
    const char *toplam, *indirim, *ara, *vergi, *genel;
};

TEST(SiparisToplamlari, ShowsTheFiveTotalsOfTheLinesInTheTurkishLocale)
{
    const ToplamDurumu durumlar[] = {
        {"two lines", {{100, 10}, {200, 20}}, "300,00", "30,00", "270,00", "54,00", "324,00"},
        {"no line", {}, "0,00", "0,00", "0,00", "0,00", "00,00"},
        {"a grand total below ten keeps two integer digits",
         {{7, 0}},
         "7,00",
         "0,00",
         "7,00",
         "1,40",
         "08,40"},
        // 0.125 rounds to 0.13 before the next line is added: 0.13 + 0.125 = 0.255, rounded 0.26 (a sum
        // rounded once at the end would give 0.25).
        {"rounded after every addition", {{0.125, 0}, {0.125, 0}}, "0,26", "0,00", "0,26", "0,05", "00,31"},
        {"thousands grouped",
         {{12345.5, 345.5}},
         "12.345,50",
         "345,50",
         "12.000,00",
         "2.400,00",
         "14.400,00"},
        {"an empty amount counts as nothing",
         {{std::nullopt, 5}, {50, std::nullopt}},
         "50,00",
         "5,00",
         "45,00",
         "9,00",
         "54,00"},
    };
    TSiparisAltPaneli panel(nullptr);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (const ToplamDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        panel.ToplamYaz(SiparisToplamlariHesapla(satirlar(d.satirlar)), tr);
        EXPECT_EQ(panel.aratoplaml->text(), QString::fromUtf8(d.toplam));
        EXPECT_EQ(panel.indiriml->text(), QString::fromUtf8(d.indirim));
        EXPECT_EQ(panel.nettutarl->text(), QString::fromUtf8(d.ara));
        EXPECT_EQ(panel.vergil->text(), QString::fromUtf8(d.vergi));
        EXPECT_EQ(panel.geneltoplaml->text(), QString::fromUtf8(d.genel));
    }
}

TEST(SiparisToplamlari, ReadsZeroForAListWithoutAmountColumns)
{
    const SiparisToplamlari t =
        SiparisToplamlariHesapla(Table({{QStringLiteral("BARKOD"), FieldType::String}}));
    EXPECT_EQ(t.genel, 0);
}

TEST(SiparisAltPaneli, AddsTheSellersNoteUnderTheSellersMessageOnlyWhereAskedAndWhenItHasText)
{
    struct Durum
    {
        const char *ad;
        const char *bizim, *saticiNotu;
        bool saticiNotuyla;
        const char *beklenen;
    };
    const Durum durumlar[] = {
        {"a note with text", "Siparişiniz işleme alındı.", "  Eksikler sonra gelecek ", true,
         "Siparişiniz işleme alındı.\n----------------------\nSatıcı Notu:\n  Eksikler sonra gelecek "},
        {"a note of blanks only", "Siparişiniz işleme alındı.", " \t ", true, "Siparişiniz işleme alındı."},
        {"no message of the seller", "", "Kargo yarın", true,
         "----------------------\nSatıcı Notu:\nKargo yarın"},
        {"the balances dialog shows no note", "Alındı", "Kargo yarın", false, "Alındı"},
    };
    TSiparisAltPaneli panel(nullptr);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TSiparisDipAyrinti dip;
        dip.setBizimMesaj(QString::fromUtf8(d.bizim));
        dip.setSaticiNotu(QString::fromUtf8(d.saticiNotu));
        dip.setDurumu(QStringLiteral("Onaylandı"));
        dip.setSizinMesaj(QStringLiteral("Acele"));
        panel.DipYaz(dip, d.saticiNotuyla);
        EXPECT_EQ(panel._bizim->toPlainText(), QString::fromUtf8(d.beklenen));
        EXPECT_EQ(panel._sipdurun->text(), QStringLiteral("Onaylandı"));
        EXPECT_EQ(panel._sizin->toPlainText(), QStringLiteral("Acele"));
    }
}

} // namespace
