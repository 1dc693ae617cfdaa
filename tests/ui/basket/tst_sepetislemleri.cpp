// The basket's actions whose failures must be told: a refused selection, a refused add, a line another
// client deleted meanwhile, and deleting all.
#include "tests/ui/basket/sepetfixture.h"

using namespace sepettest;

namespace {

class SecimReddi : public SepetYolu
{
protected:
    SecimReddi()
    {
        standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--fail"),
                              QStringLiteral("SepetSecimGuncelle=Seçim kaydedilemedi")};
    }
};

TEST_F(SecimReddi, ARefusedSelectionLeavesTheTicksAsTheServerHoldsThem)
{
    sepetiGoster();
    const auto ekranda = ekrandakiSepet();
    const double toplam = genelToplam();
    ciftTikla(f->cxGrid2, 0, u"SEC");
    EXPECT_EQ(metinler(Istem::Tur::DuzMesaj), QStringList{QStringLiteral("Seçim kaydedilemedi")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(genelToplam(), toplam);
    mesajlar.clear();
    dugme("Button4")->click();
    EXPECT_EQ(metinler(Istem::Tur::DuzMesaj), QStringList{QStringLiteral("Seçim kaydedilemedi")})
        << "told once";
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(sunucudakiSepet(true), ekranda.first);
}

TEST_F(SepetYolu, SelectAllTicksEveryLineOnTheServerAndNoneClearsThem)
{
    sepetiGoster();
    dugme("Button4")->click();
    EXPECT_TRUE(ekrandakiSepet().second.empty());
    EXPECT_EQ(sunucudakiSepet(false), std::multiset<Satir>{});
    EXPECT_GT(genelToplam(), 0);
    EXPECT_TRUE(f->araedit->hasFocus());
    dugme("Button5")->click();
    EXPECT_TRUE(ekrandakiSepet().first.empty());
    EXPECT_EQ(sunucudakiSepet(true), std::multiset<Satir>{});
    EXPECT_EQ(genelToplam(), 0);
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(SepetYolu, AnAddTheServerRefusesIsToldAndTheBasketStays)
{
    sepetiGoster();
    ara(QString());
    const auto ekranda = ekrandakiSepet();
    // An item the catalogue no longer has.
    f->stok->setCurrentRow(0);
    f->stok->setValue(u"STOK_STOKNO", 99999999);
    ASSERT_TRUE(f->stok->post());
    stokYaniti = [](Tstokayarinti &d) { return adetGir(d, QStringLiteral("1")); };
    ciftTikla(f->cxGrid1, 0, u"ADI");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Ürün sepete eklenemedi !")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

TEST_F(SepetYolu, DeletesTellWhatTheServerDid)
{
    sepetiGoster();
    ASSERT_GE(f->sepet->recordCount(), 2);
    const int satirSayisi = f->sepet->recordCount();

    // Another client deletes the first line; this one then tries.
    const int baskasi = deger(*f->sepet, 0, u"SIRANO").toInt();
    const int stokno = deger(*f->sepet, 0, u"STOKNO").toInt();
    {
        TServerMethods1Client c(*goz);
        ASSERT_EQ(c.SepetSatirSil(kopya(), baskasi, QStringLiteral("başka istemci")), 1);
    }
    f->cxGrid2->focusRow(0);
    f->SatrSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                       QStringLiteral("Satır silinemedi !")}));
    EXPECT_EQ(f->sepet->recordCount(), satirSayisi - 1) << "the basket shows what the server holds";
    EXPECT_EQ(satirBul(*f->sepet, u"SIRANO", baskasi), -1);
    mesajlar.clear();

    f->cxGrid2->focusRow(0);
    f->SatrSil1->trigger();
    EXPECT_EQ(metinler().last(), QStringLiteral("Satır silindi !"));
    EXPECT_EQ(f->sepet->recordCount(), satirSayisi - 2);

    // Two lines more, from another client, for deleting all.
    {
        TServerMethods1Client c(*goz);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(c.SepetEkle2(kopya(), f->sbilgi->CARINO(), stokno, QString(), QString(), 1, 20, 10, 0,
                                   f->sbilgi->Sirano(), 0, 0, 0, 0),
                      1);
    }
    sepetiGoster();
    ASSERT_GE(f->sepet->recordCount(), 2);
    const int kalan = f->sepet->recordCount();
    mesajlar.clear();
    soruYaniti = TModalResult::mrNo;
    f->HepsiniSil1->trigger();
    EXPECT_EQ(f->sepet->recordCount(), kalan);
    EXPECT_EQ(sunucudakiSepet(true).size() + sunucudakiSepet(false).size(), std::size_t(kalan));
    soruYaniti = TModalResult::mrYes;
    mesajlar.clear();
    f->HepsiniSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "),
                                       QStringLiteral("Sepet Silindi !")}));
    EXPECT_EQ(f->sepet->recordCount(), 0);
    EXPECT_EQ(f->sPageControl1->tabText(1), QStringLiteral("0=Sepet"));
    EXPECT_EQ(genelToplam(), 0);
    mesajlar.clear();
    f->HepsiniSil1->trigger();
    EXPECT_TRUE(mesajlar.isEmpty()) << "an empty basket asks nothing";
}

class HepsiniSilReddi : public SepetYolu
{
protected:
    HepsiniSilReddi()
    {
        standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--fail"),
                              QStringLiteral("SepetHepsiniSil=Sepet şu an silinemiyor")};
    }
};

TEST_F(HepsiniSilReddi, IsNotAnnouncedAsDone)
{
    sepetiGoster();
    const auto ekranda = ekrandakiSepet();
    f->HepsiniSil1->trigger();
    EXPECT_EQ(metinler(Istem::Tur::DuzMesaj), QStringList{QStringLiteral("Sepet şu an silinemiyor")});
    EXPECT_FALSE(metinler().contains(QStringLiteral("Sepet Silindi !")));
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

} // namespace
