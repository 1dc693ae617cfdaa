// The dealer's main road through the real main window against the stand-in: search, add, add again, the
// totals, the selection, the order; then the same road with the server gone, an order whose answer is lost,
// and the actions whose failures must be told.
#include "platform/edit/amountedit.h"
#include "tests/ui/basket/sepetfixture.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace zi::ui;

using namespace sepettest;

namespace {

TEST_F(SepetYolu, SearchAddAddAgainUntickSendAndTheServerHoldsExactlyTheTickedLines)
{
    sepetiGoster();
    const int ilkSatirlar = y().sepet->recordCount();
    ASSERT_GT(ilkSatirlar, 0);
    EXPECT_EQ(y().sPageControl1->tabText(1), QString::number(ilkSatirlar) + QStringLiteral("=Sepet"));
    const double ilkToplam = genelToplam();

    ara(QString());
    int satir = -1;
    for (int s = 0; s < y().stok->recordCount() && satir < 0; ++s) {
        if (satirBul(*y().sepet, u"STOKNO", deger(*y().stok, s, u"STOK_STOKNO")) < 0)
            satir = s;
    }
    ASSERT_GE(satir, 0);
    const int stokno = deger(*y().stok, satir, u"STOK_STOKNO").toInt();

    // A new line.
    QString barkod;
    stokYaniti = [&](Tstokayarinti &d) {
        barkod = d.barkod->text();
        return adetGir(d, QStringLiteral("2"));
    };
    ciftTikla(y().cxGrid1, satir, u"ADI");
    EXPECT_EQ(barkod, deger(*y().stok, satir, u"BARKOD").toString());
    ASSERT_EQ(y().sepet->recordCount(), ilkSatirlar + 1);
    const int yeni = satirBul(*y().sepet, u"STOKNO", stokno);
    ASSERT_GE(yeni, 0);
    EXPECT_EQ(deger(*y().sepet, yeni, u"MIKTAR").toDouble(), 2);
    EXPECT_EQ(y().sPageControl1->tabText(1), QString::number(ilkSatirlar + 1) + QStringLiteral("=Sepet"));
    // The totals follow the reload that the add made: the order confirmation shows what will be ordered.
    const auto satirToplami = [&](int s) {
        return deger(*y().sepet, s, u"NETTUTAR").toDouble() + deger(*y().sepet, s, u"VERGITUTARI").toDouble();
    };
    EXPECT_NEAR(genelToplam(), ilkToplam + satirToplami(yeni), 0.005);

    // The same item again edits its line.
    int gosterilenAdet = 0;
    stokYaniti = [&](Tstokayarinti &d) {
        gosterilenAdet = d.adet->value();
        return adetGir(d, QStringLiteral("5"));
    };
    ciftTikla(y().cxGrid1, satir, u"ADI");
    EXPECT_EQ(gosterilenAdet, 2);
    ASSERT_EQ(y().sepet->recordCount(), ilkSatirlar + 1);
    const int duzenlenen = satirBul(*y().sepet, u"STOKNO", stokno);
    EXPECT_EQ(deger(*y().sepet, duzenlenen, u"MIKTAR").toDouble(), 5);
    EXPECT_NEAR(genelToplam(), ilkToplam + satirToplami(duzenlenen), 0.005);

    // Untick the new line in the basket: on screen, in the totals and on the server.
    sepetiGoster();
    const int isaretli = satirBul(*y().sepet, u"STOKNO", stokno);
    ASSERT_EQ(deger(*y().sepet, isaretli, u"SEC").toInt(), 1);
    ciftTikla(y().cxGrid2, isaretli, u"SEC");
    EXPECT_EQ(deger(*y().sepet, satirBul(*y().sepet, u"STOKNO", stokno), u"SEC").toInt(), 0);
    EXPECT_NEAR(genelToplam(), ilkToplam, 0.005);
    const auto [secili, secilmemis] = ekrandakiSepet();
    ASSERT_FALSE(secili.empty());
    EXPECT_EQ(sunucudakiSepet(true), secili);

    const std::set<int> onceki = siparisler();
    const QString not_ = QString(4990, QLatin1Char('x')) + QStringLiteral("\"a'\n\r\nş");
    onayYaniti = [&](TONAYSIP &d) {
        d.show();
        d.kargoSecimi->button(1)->click(); // one carrier: taken at once
        d.aciklamagir->setPlainText(not_);
        d.Button1->click();
        return d.result();
    };
    istemler.temizle();
    dugme("Button1")->click();
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Siparişiniz Gönderildi !")});

    std::set<int> sonra = siparisler();
    ASSERT_EQ(sonra.size(), onceki.size() + 1);
    for (int i : onceki)
        sonra.erase(i);
    EXPECT_EQ(siparisSatirlari(*sonra.begin()), secili);
    EXPECT_EQ(sunucudakiSepet(true), std::multiset<Satir>{});
    EXPECT_EQ(sunucudakiSepet(false), secilmemis);
    EXPECT_EQ(ekrandakiSepet().second, secilmemis) << "the basket was reloaded";
    EXPECT_EQ(genelToplam(), 0);
}

TEST_F(SepetYolu, WithTheServerGoneEveryStepSaysSoAndNothingIsSentOrLost)
{
    sepetiGoster();
    ara(QString());
    const auto ekranda = ekrandakiSepet();
    const double toplam = genelToplam();
    const QString baslik = y().sPageControl1->tabText(1);
    ASSERT_FALSE(ekranda.first.empty());
    int satir = -1;
    for (int s = 0; s < y().stok->recordCount() && satir < 0; ++s) {
        if (satirBul(*y().sepet, u"STOKNO", deger(*y().stok, s, u"STOK_STOKNO")) < 0)
            satir = s;
    }
    ASSERT_GE(satir, 0);
    sunucu->standin().stop();
    const auto birKezSoylendi = [&] {
        EXPECT_EQ(denemeler(), kBaglantiDenemeSayisi) << "each try's own text";
        EXPECT_EQ(metinler(), QStringList{kBaglantiKurulamiyor});
        istemler.temizle();
    };

    // Add: the dialog confirms, the send cannot connect.
    stokYaniti = [](Tstokayarinti &d) { return adetGir(d, QStringLiteral("3")); };
    ciftTikla(y().cxGrid1, satir, u"ADI");
    birKezSoylendi();
    EXPECT_EQ(ekrandakiSepet(), ekranda);

    // The basket tab: the reload and the warning each try, one failure message, the basket as it was.
    y().sPageControl1->setCurrentWidget(y().sstoklistesi);
    y().sPageControl1->setCurrentWidget(y().ssepet);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return denemeler() == 2 * kBaglantiDenemeSayisi && !metinler().isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return y().cxGrid2->isEnabled(); }, 10000));
    EXPECT_EQ(metinler(), QStringList{kBaglantiKurulamiyor});
    istemler.temizle();
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(y().sPageControl1->tabText(1), baslik);

    // The selection of a line, and of all: the ticks stay as the server holds them.
    const int secili = satirBul(*y().sepet, u"SEC", 1);
    ciftTikla(y().cxGrid2, secili, u"SEC");
    birKezSoylendi();
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    dugme("Button5")->click();
    birKezSoylendi();
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(genelToplam(), toplam);

    // Deleting a line.
    ciftTikla(y().cxGrid2, secili, u"STOKADI");
    istemler.temizle(); // the line dialog was not answered: nothing happened
    y().cxGrid2->focusRow(secili);
    y().SatrSil1->trigger();
    EXPECT_EQ(metinler().first(), QStringLiteral("Satırı silmek istiyor musunuz "));
    istemler.istemler.removeFirst();
    birKezSoylendi();

    // The order: the dialog comes up empty, "Evet" stops at the first check, "Hayır" leaves.
    bool onaySoruldu = false;
    onayYaniti = [&](TONAYSIP &d) {
        onaySoruldu = true;
        d.Button1->click();
        d.Button2->click();
        return d.result();
    };
    dugme("Button1")->click();
    EXPECT_TRUE(onaySoruldu);
    EXPECT_EQ(denemeler(), kBaglantiDenemeSayisi);
    EXPECT_EQ(metinler(),
              (QStringList{kBaglantiKurulamiyor, QStringLiteral("Lütfen Teslim Durumu Seçiniz !")}));
    istemler.temizle();

    // The search: the list empties.
    ara(QStringLiteral("FREN"));
    birKezSoylendi();
    EXPECT_EQ(y().stok->recordCount(), 0);
    EXPECT_EQ(y().sPageControl1->tabText(0), QStringLiteral("Stok Listesi"));
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

class SiparisReddi : public SepetYolu
{
protected:
    SiparisReddi()
    {
        standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--fail"),
                              QStringLiteral("SiparisKaydet=Sipariş şu an alınamıyor")};
    }
};

// The server's error is what the dealer is told, once; the basket keeps its lines and ticks.
TEST_F(SiparisReddi, TheServersErrorIsToldOnce)
{
    sepetiGoster();
    const auto ekranda = ekrandakiSepet();
    ASSERT_FALSE(ekranda.first.empty());
    onayYaniti = [&](TONAYSIP &d) {
        d.kargoSecimi->button(1)->click();
        d.Button1->click();
        return d.result();
    };
    dugme("Button1")->click();
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Sipariş şu an alınamıyor")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(sunucudakiSepet(true), ekranda.first);
}

class GecikmeliSunucu : public SepetYolu
{
protected:
    GecikmeliSunucu()
    {
        standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("150")};
    }
};

TEST_F(GecikmeliSunucu, AnOrderWhoseAnswerIsLostIsNeverSentTwice)
{
    sepetiGoster();
    const auto [secili, secilmemis] = ekrandakiSepet();
    ASSERT_FALSE(secili.empty());
    const std::set<int> onceki = siparisler();

    onayYaniti = [&](TONAYSIP &d) {
        d.kargoSecimi->button(1)->click();
        // The order's own call outlasts the client's patience; the server stores it all the same.
        ana->pencere().bagc->setParam(QStringLiteral("CommunicationTimeout"), QStringLiteral("50"));
        d.Button1->click();
        return d.result();
    };
    dugme("Button1")->click();
    ASSERT_FALSE(metinler().isEmpty());
    EXPECT_TRUE(metinler().first().startsWith(QStringLiteral("Sipariş gönderilirken bağlantı kesildi")));
    EXPECT_FALSE(metinler().contains(QStringLiteral("Siparişiniz Gönderildi !")));
    EXPECT_FALSE(metinler().contains(QStringLiteral("Sipariş Göndermede Hata")));
    ASSERT_EQ(siparisler().size(), onceki.size() + 1) << "the server did store it";
    istemler.temizle();

    // The dealer presses "Gönder" again: the basket is reloaded first and shows the order gone.
    ana->pencere().bagc->setParam(QStringLiteral("CommunicationTimeout"), QStringLiteral("30000"));
    bool onaySoruldu = false;
    onayYaniti = [&](TONAYSIP &) {
        onaySoruldu = true;
        return int(QDialog::Rejected);
    };
    dugme("Button1")->click();
    EXPECT_FALSE(onaySoruldu);
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Gönderilecek Parça Yok ")});
    EXPECT_EQ(siparisler().size(), onceki.size() + 1);
    EXPECT_EQ(ekrandakiSepet().second, secilmemis);
    EXPECT_TRUE(ekrandakiSepet().first.empty());
}

} // namespace
