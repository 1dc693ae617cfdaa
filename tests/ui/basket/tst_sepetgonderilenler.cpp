// What the basket's screens send, read where it shows: in what the server holds afterwards, and in the
// stand-in's request log where the server ignores or tolerates an argument (an edit's stock number, the
// description of a deleted line, how many selection calls go out). The order: the choices it carries, a
// refusal, and the total its summary shows.
#include "platform/edit/amountedit.h"
#include "tests/ui/basket/sepetfixture.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QJsonArray>
#include <QLocale>

using namespace zi::ui;

using namespace sepettest;

namespace {

// The basket line the server holds for an item, by column name; empty for none.
QVariantMap SunucudakiSatir(zi::test::StandinOturumu &sunucu, int carino, int stokno)
{
    zi::dataset::Table t;
    sunucu.sor([&](TServerMethods1Client &c) { t = c.SepetVer2(carino); });
    QVariantMap satir;
    const int r = zi::test::SatirBul(t, u"STOKNO", stokno);
    for (int c = 0; r >= 0 && c < t.columnCount(); ++c)
        satir.insert(t.columnName(c), t.value(r, c));
    return satir;
}

TEST_F(SepetYolu, ANewLinesVatGoesOutAsAWholeNumberHalvesToTheEvenOne)
{
    sepetiGoster();
    ara(QString());
    const struct
    {
        double listede;
        double sunucuda;
    } durumlar[] = {{18.5, 18}, {19.5, 20}, {7.6, 8}, {8.4, 8}};
    int satir = -1;
    for (const auto &d : durumlar) {
        satir = sepetteOlmayan(satir + 1);
        ASSERT_GE(satir, 0);
        const int stokno = deger(*y().stok, satir, u"STOK_STOKNO").toInt();
        y().stok->setCurrentRow(satir);
        y().stok->setValue(u"KDV", d.listede);
        ASSERT_TRUE(y().stok->post());
        stokYaniti = [](Tstokayarinti &diyalog) { return adetGir(diyalog, QStringLiteral("1")); };
        ciftTikla(y().cxGrid1, satir, u"ADI");
        EXPECT_EQ(SunucudakiSatir(*sunucu, bilgi().CARINO(), stokno).value(QStringLiteral("KDV")).toDouble(),
                  d.sunucuda)
            << d.listede;
    }
    EXPECT_TRUE(sessiz());
}

// The item is in the basket at a price and rates of its own (another client put it there); the dealer
// double-clicks it in the stock list, sees that line and changes its quantity.
TEST_F(SepetYolu, AnItemAlreadyInTheBasketOpensWithItsLineAndTheEditSendsTheLinesOwnValues)
{
    sepetiGoster();
    ara(QString());
    const int yeni = sepetteOlmayan();
    ASSERT_GE(yeni, 0);
    const int stokno = deger(*y().stok, yeni, u"STOK_STOKNO").toInt();
    sunucu->sor([&](TServerMethods1Client &c) {
        ASSERT_EQ(c.SepetEkle2(Kopya(bilgi()), bilgi().CARINO(), stokno, QString(), QString(), 3, 18.5, 12.34,
                               10, bilgi().Sirano(), 0, 5, 0, 2.5),
                  1);
    });
    sepetiGoster();
    ara(QString());
    const int satir = satirBul(*y().stok, u"STOK_STOKNO", stokno);
    ASSERT_GE(satir, 0);
    ASSERT_NE(deger(*y().stok, satir, u"FIYAT").toDouble(), 12.34);
    int adet = 0;
    double fiyat = 0;
    IndirimOranlari oranlar{};
    stokYaniti = [&](Tstokayarinti &d) {
        adet = d.adet->value();
        fiyat = d.birimfiyat->value();
        oranlar = d.Oranlar();
        // Rates put into the dialog are not the line's: they do not go out.
        d.edindirim1->setValue(50);
        d.edindirim2->setValue(0);
        return adetGir(d, QStringLiteral("4"));
    };
    gunluk.isaretle();
    ciftTikla(y().cxGrid1, satir, u"ADI");
    EXPECT_EQ(adet, 3);
    EXPECT_EQ(fiyat, 12.34) << "the line's price, not the list price";
    EXPECT_EQ(oranlar, (IndirimOranlari{10, 5, 0, 2.5}));

    EXPECT_TRUE(gunluk.cagrilar(u"SepetEkle2").isEmpty());
    const QList<QJsonArray> cagrilar = gunluk.cagrilar(u"SepetGuncelle2");
    ASSERT_EQ(cagrilar.size(), 1);
    const QJsonArray &a = cagrilar.first();
    const int b = satirBul(*y().sepet, u"STOKNO", stokno);
    ASSERT_GE(b, 0);
    EXPECT_EQ(a.at(2).toInt(-1), 0) << "an edit sends no stock number";
    EXPECT_EQ(a.at(3).toString(), y().sepet->displayText(b, y().sepet->fieldIndex(u"BARKOD")));
    EXPECT_EQ(a.at(4).toString(), y().sepet->displayText(b, y().sepet->fieldIndex(u"STOKADI")));
    const QVariantMap sunucuda = SunucudakiSatir(*sunucu, bilgi().CARINO(), stokno);
    EXPECT_EQ(sunucuda.value(QStringLiteral("MIKTAR")).toDouble(), 4);
    EXPECT_EQ(sunucuda.value(QStringLiteral("BIRIMFIYAT")).toDouble(), 12.34);
    EXPECT_EQ(sunucuda.value(QStringLiteral("KDV")).toDouble(), 18);
    EXPECT_EQ((IndirimOranlari{sunucuda.value(QStringLiteral("INDIRIMORANI1")).toDouble(),
                               sunucuda.value(QStringLiteral("INDIRIMORANI2")).toDouble(),
                               sunucuda.value(QStringLiteral("INDIRIMORANI3")).toDouble(),
                               sunucuda.value(QStringLiteral("INDIRIMORANI4")).toDouble()}),
              (IndirimOranlari{10, 5, 0, 2.5}));
    EXPECT_TRUE(sessiz());
}

TEST_F(SepetYolu, DeletingALineSendsItsBarcodeAndNameAndOnlyYesSendsAnything)
{
    sepetiGoster();
    ASSERT_GT(y().sepet->recordCount(), 0);
    const int sirano = deger(*y().sepet, 0, u"SIRANO").toInt();
    y().sepet->setCurrentRow(0);
    y().sepet->setValue(u"BARKOD", QStringLiteral("4711"));
    y().sepet->setValue(u"STOKADI", QStringLiteral("FILTRE"));
    ASSERT_TRUE(y().sepet->post());
    const struct
    {
        TModalResult yanit;
        bool gider;
    } durumlar[] = {
        {TModalResult::mrNo, false}, {TModalResult::mrCancel, false}, {TModalResult::mrYes, true}};
    for (const auto &d : durumlar) {
        soruYaniti = d.yanit;
        gunluk.isaretle();
        y().cxGrid2->focusRow(satirBul(*y().sepet, u"SIRANO", sirano));
        y().SatrSil1->trigger();
        const QList<QJsonArray> cagrilar = gunluk.cagrilar(u"SepetSatirSil");
        if (!d.gider) {
            EXPECT_TRUE(cagrilar.isEmpty()) << int(d.yanit);
            continue;
        }
        ASSERT_EQ(cagrilar.size(), 1);
        EXPECT_EQ(cagrilar[0].at(1).toInt(), sirano);
        EXPECT_EQ(cagrilar[0].at(2).toString(), QStringLiteral("4711-FILTRE"));
    }
    EXPECT_EQ(satirBul(*y().sepet, u"SIRANO", sirano), -1);
}

TEST_F(SepetYolu, SelectingAllOrNoneOfFiveLinesIsOneCallForEachLine)
{
    sunucudaSepetKur({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}});
    sepetiGoster();
    ASSERT_EQ(y().sepet->recordCount(), 5);
    std::multiset<int> siranolar;
    for (int s = 0; s < 5; ++s)
        siranolar.insert(deger(*y().sepet, s, u"SIRANO").toInt());
    for (const auto &[dugmeAdi, secim] : {std::pair{"Button5", 0}, std::pair{"Button4", 1}}) {
        gunluk.isaretle();
        dugme(dugmeAdi)->click();
        std::multiset<int> gidenler;
        for (const QJsonArray &a : gunluk.cagrilar(u"SepetSecimGuncelle")) {
            gidenler.insert(a.at(0).toInt());
            EXPECT_EQ(a.at(1).toInt(), secim) << dugmeAdi;
        }
        EXPECT_EQ(gidenler, siranolar) << dugmeAdi;
    }
    EXPECT_TRUE(sessiz());
}

// The delivery state and the cargo type the dealer picks have different ids, so that the order shows it if
// one went out in the other's place.
TEST_F(SepetYolu, TheOrderCarriesTheDeliveryStateCargoTypeAndCarrierTheDealerChose)
{
    sepetiGoster();
    ASSERT_FALSE(ekrandakiSepet().first.empty());
    const std::set<int> onceki = siparisler();
    QString teslim, tur, kargo;
    onayYaniti = [&](TONAYSIP &d) {
        d.show();
        d.teslimSecimi->button(0)->click();
        d.kargoSecimi->button(2)->click();
        d.kargocombo->setCurrentIndex(2);
        Q_EMIT d.kargocombo->activated(2);
        teslim = d.teslimSecimi->checkedButton()->text();
        tur = d.kargoSecimi->checkedButton()->text();
        kargo = d.kargocombo->currentText();
        d.Button1->click();
        EXPECT_NE(d.td, d.kt);
        return d.result();
    };
    dugme("Button1")->click();
    ASSERT_EQ(metinler(), QStringList{QStringLiteral("Siparişiniz Gönderildi !")});

    std::set<int> yeni = siparisler();
    for (int i : onceki)
        yeni.erase(i);
    ASSERT_EQ(yeni.size(), 1u);
    const int carino = bilgi().CARINO();
    const zi::dataset::Table t =
        sunucu->tablo([carino](TServerMethods1Client &c) { return c.OncekiSiparisler(carino); });
    const int r = zi::test::SatirBul(t, u"IDNO", *yeni.begin());
    ASSERT_GE(r, 0);
    EXPECT_EQ(t.value(r, t.columnIndex(u"TESLIM")).toString(), teslim);
    EXPECT_EQ(t.value(r, t.columnIndex(u"KARGO")).toString(), tur);
    EXPECT_EQ(t.value(r, t.columnIndex(u"KARGOADI")).toString(), kargo);
}

TEST_F(SepetYolu, AnOrderTheServerRefusesIsToldAndTheBasketIsNotReloaded)
{
    sepetiGoster();
    const auto ekranda = ekrandakiSepet();
    ASSERT_FALSE(ekranda.first.empty());
    const std::set<int> onceki = siparisler();
    // Meanwhile another client unticks every line: the server has nothing to order.
    sunucu->sor([&](TServerMethods1Client &c) {
        for (int s = 0; s < y().sepet->recordCount(); ++s)
            c.SepetSecimGuncelle(deger(*y().sepet, s, u"SIRANO").toInt(), 0);
    });
    onayYaniti = [](TONAYSIP &d) {
        d.kargoSecimi->button(1)->click();
        d.Button1->click();
        return d.result();
    };
    gunluk.isaretle();
    dugme("Button1")->click();
    ASSERT_TRUE(gunluk.uyeler().contains(QStringLiteral("SiparisKaydet")));
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Sipariş Göndermede Hata")});
    EXPECT_EQ(siparisler(), onceki);
    EXPECT_FALSE(gunluk.uyeler().contains(QStringLiteral("SepetVer2")));
    EXPECT_EQ(ekrandakiSepet(), ekranda) << "the ticks the server no longer holds still show";
}

// The summary's amount is the basket's general total as the tab worked it out, in the user's number format.
TEST_F(SepetYolu, TheOrderSummaryShowsTheGeneralTotalInTheUsersNumberFormat)
{
    struct YerelKapsami
    {
        YerelKapsami() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
        ~YerelKapsami() { QLocale::setDefault(QLocale::c()); }
    } turkce;
    // One line of 1028.75 with 20 % VAT: 1234.50 in all.
    sunucudaSepetKur({{1, 1028.75}});
    sepetiGoster();
    QString ozet;
    onayYaniti = [&](TONAYSIP &d) {
        ozet = d.Label2->text();
        return int(QDialog::Rejected);
    };
    dugme("Button1")->click();
    EXPECT_TRUE(ozet.endsWith(QStringLiteral("\nTutar    : 1.234,50"))) << ozet.toStdString();
}

} // namespace
