// The basket's actions and what they tell: the three lists' dialogs, the overdue warning, the export, a
// refused selection, a refused add, a line another client deleted meanwhile, and deleting all.
#include "platform/edit/amountedit.h"
#include "platform/grid/savedialog.h"
#include "tests/ui/basket/sepetfixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace zi::ui;

using namespace sepettest;

namespace {

TEST_F(SepetYolu, EachListOpensTheDialogWithItsOwnCaptionsAndPrices)
{
    sepetiGoster();
    ara(QString());
    // The new-items and campaign lists with rows of the same shape as the stock list's.
    for (zi::dataset::Dataset *liste : {f->Yerlesim().YENILER, f->Yerlesim().kampstok})
        liste->setData(f->Yerlesim().stok->table().clone());
    int satir = -1;
    for (int s = 0; s < f->Yerlesim().stok->recordCount() && satir < 0; ++s) {
        if (satirBul(*f->Yerlesim().sepet, u"STOKNO", deger(*f->Yerlesim().stok, s, u"STOK_STOKNO")) < 0 &&
            !deger(*f->Yerlesim().stok, s, u"INDIRIMYAZI").toString().isEmpty())
            satir = s;
    }
    ASSERT_GE(satir, 0);
    const QString oran = deger(*f->Yerlesim().stok, satir, u"INDIRIMYAZI").toString();
    const double fiyat = deger(*f->Yerlesim().stok, satir, u"FIYAT").toDouble();

    const struct
    {
        const char *liste;
        zi::grid::GridView *izgara;
        zi::dataset::Dataset *veri;
        std::function<void()> cift;
        int k;
        QString fiyatBasligi, indirimBasligi;
        bool fiyatVar;
    } durumlar[] = {
        {"stock, list price", f->Yerlesim().cxGrid1, f->Yerlesim().stok,
         [&] { Q_EMIT f->Yerlesim().cxGrid1->rowDoubleClicked(f->Yerlesim().cxGrid1->focusedRow(), 0); }, 0,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim: %") + oran, true},
        {"stock, campaign", f->Yerlesim().cxGrid1, f->Yerlesim().stok, [&] { f->Yerlesim().S2->trigger(); },
         1, QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
        {"stock, no flag", f->Yerlesim().cxGrid1, f->Yerlesim().stok,
         [&] { Q_EMIT f->Yerlesim().cxGrid1->rowDoubleClicked(f->Yerlesim().cxGrid1->focusedRow(), 0); }, -1,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim:"), false},
        {"new items", f->Yerlesim().cxGrid6, f->Yerlesim().YENILER,
         [&] { Q_EMIT f->Yerlesim().cxGrid6->rowDoubleClicked(f->Yerlesim().cxGrid6->focusedRow(), 0); }, 0,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim:  % ") + oran, true},
        {"new items, campaign", f->Yerlesim().cxGrid6, f->Yerlesim().YENILER,
         [&] { Q_EMIT f->Yerlesim().cxGrid6->rowDoubleClicked(f->Yerlesim().cxGrid6->focusedRow(), 0); }, 1,
         QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
        {"campaign items", f->Yerlesim().cxkampanyali, f->Yerlesim().kampstok,
         [&] {
             Q_EMIT f->Yerlesim().cxkampanyali->rowDoubleClicked(f->Yerlesim().cxkampanyali->focusedRow(), 0);
         },
         0, QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
    };
    for (const auto &d : durumlar) {
        d.veri->setCurrentRow(satir);
        d.veri->setValue(u"K", d.k);
        ASSERT_TRUE(d.veri->post());
        d.izgara->focusRow(satir);
        bool soruldu = false;
        stokYaniti = [&](Tstokayarinti &diyalog) {
            soruldu = true;
            diyalog.show();
            EXPECT_EQ(diyalog.Label2->text(), d.fiyatBasligi) << d.liste;
            EXPECT_EQ(diyalog.indirimoran->text(), d.indirimBasligi) << d.liste;
            EXPECT_DOUBLE_EQ(diyalog.birimfiyat->value(), d.fiyatVar ? fiyat : 0) << d.liste;
            EXPECT_TRUE(diyalog.birimfiyat->isReadOnly()) << "a dealer does not type prices";
            EXPECT_FALSE(diyalog.GridPanel2->isVisible());
            return int(QDialog::Rejected);
        };
        d.cift();
        EXPECT_TRUE(soruldu) << d.liste;
    }
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(SepetYolu, TheTabShowsTheOverdueWarningAndExportsTheBasket)
{
    sepetiGoster();
    QString uyari;
    {
        TServerMethods1Client c(*goz);
        uyari = c.CariVadeGunGecmismiBul(f->sbilgi->CARINO());
    }
    ASSERT_FALSE(uyari.isEmpty()) << "the demo dealer is overdue";
    auto *etiket = f->Yerlesim().ssepet->findChild<QLabel *>(QStringLiteral("lbluyarbakiye"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiket->text() == uyari; }, 10000));

    QTemporaryDir klasor;
    const QString yazilan = klasor.filePath(QStringLiteral("sepetim"));
    zi::grid::setSaveFileNameHook([&](QWidget *, const QString &, const QString &) { return yazilan; });
    QSignalSpy yazildi(f->Yerlesim().cxGrid2, &zi::grid::GridView::excelSaved);
    dugme("Button2")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return yazildi.count() == 1; }, 10000));
    zi::grid::setSaveFileNameHook({});
    EXPECT_TRUE(QFileInfo(yazilan + QStringLiteral(".xls")).size() > 0);
    EXPECT_TRUE(mesajlar.isEmpty());
}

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
    ciftTikla(f->Yerlesim().cxGrid2, 0, u"SEC");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Seçim kaydedilemedi")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(genelToplam(), toplam);
    mesajlar.clear();
    dugme("Button4")->click();
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Seçim kaydedilemedi")}) << "told once";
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
    EXPECT_TRUE(f->Yerlesim().araedit->hasFocus());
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
    f->Yerlesim().stok->setCurrentRow(0);
    f->Yerlesim().stok->setValue(u"STOK_STOKNO", 99999999);
    ASSERT_TRUE(f->Yerlesim().stok->post());
    stokYaniti = [](Tstokayarinti &d) { return adetGir(d, QStringLiteral("1")); };
    ciftTikla(f->Yerlesim().cxGrid1, 0, u"ADI");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Ürün sepete eklenemedi !")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

TEST_F(SepetYolu, AnEditOfALineAnotherClientDeletedIsToldAndTheBasketShowsItGone)
{
    sepetiGoster();
    const int sirano = deger(*f->Yerlesim().sepet, 0, u"SIRANO").toInt();
    stokYaniti = [&](Tstokayarinti &d) {
        TServerMethods1Client c(*goz);
        EXPECT_EQ(c.SepetSatirSil(kopya(), sirano, QStringLiteral("başka istemci")), 1);
        return adetGir(d, QStringLiteral("4"));
    };
    ciftTikla(f->Yerlesim().cxGrid2, 0, u"STOKADI");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Sepet satırı güncellenemedi !")});
    EXPECT_EQ(satirBul(*f->Yerlesim().sepet, u"SIRANO", sirano), -1);
}

TEST_F(SepetYolu, DeletesTellWhatTheServerDid)
{
    sepetiGoster();
    ASSERT_GE(f->Yerlesim().sepet->recordCount(), 2);
    const int satirSayisi = f->Yerlesim().sepet->recordCount();

    // Another client deletes the first line; this one then tries.
    const int baskasi = deger(*f->Yerlesim().sepet, 0, u"SIRANO").toInt();
    const int stokno = deger(*f->Yerlesim().sepet, 0, u"STOKNO").toInt();
    {
        TServerMethods1Client c(*goz);
        ASSERT_EQ(c.SepetSatirSil(kopya(), baskasi, QStringLiteral("başka istemci")), 1);
    }
    f->Yerlesim().cxGrid2->focusRow(0);
    f->Yerlesim().SatrSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                       QStringLiteral("Satır silinemedi !")}));
    EXPECT_EQ(f->Yerlesim().sepet->recordCount(), satirSayisi - 1)
        << "the basket shows what the server holds";
    EXPECT_EQ(satirBul(*f->Yerlesim().sepet, u"SIRANO", baskasi), -1);
    mesajlar.clear();

    f->Yerlesim().cxGrid2->focusRow(0);
    f->Yerlesim().SatrSil1->trigger();
    EXPECT_EQ(metinler().last(), QStringLiteral("Satır silindi !"));
    EXPECT_EQ(f->Yerlesim().sepet->recordCount(), satirSayisi - 2);

    // Two lines more, from another client, for deleting all.
    {
        TServerMethods1Client c(*goz);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(c.SepetEkle2(kopya(), f->sbilgi->CARINO(), stokno, QString(), QString(), 1, 20, 10, 0,
                                   f->sbilgi->Sirano(), 0, 0, 0, 0),
                      1);
    }
    sepetiGoster();
    ASSERT_GE(f->Yerlesim().sepet->recordCount(), 2);
    const int kalan = f->Yerlesim().sepet->recordCount();
    mesajlar.clear();
    soruYaniti = TModalResult::mrNo;
    f->Yerlesim().HepsiniSil1->trigger();
    EXPECT_EQ(f->Yerlesim().sepet->recordCount(), kalan);
    EXPECT_EQ(sunucudakiSepet(true).size() + sunucudakiSepet(false).size(), std::size_t(kalan));
    soruYaniti = TModalResult::mrYes;
    mesajlar.clear();
    f->Yerlesim().HepsiniSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "),
                                       QStringLiteral("Sepet Silindi !")}));
    EXPECT_EQ(f->Yerlesim().sepet->recordCount(), 0);
    EXPECT_EQ(f->Yerlesim().sPageControl1->tabText(1), QStringLiteral("0=Sepet"));
    EXPECT_EQ(genelToplam(), 0);
    mesajlar.clear();
    f->Yerlesim().HepsiniSil1->trigger();
    EXPECT_TRUE(mesajlar.isEmpty()) << "an empty basket asks nothing";
}

class YavasSepet : public SepetYolu
{
protected:
    YavasSepet()
    {
        standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("1000")};
    }
};

TEST_F(YavasSepet, AReloadAskedForBeforeATickNeverUndoesIt)
{
    sepetiGoster();
    const bool secimVar = !ekrandakiSepet().first.empty();
    // Showing the tab again starts a reload; by the time the ticks change the server has read the basket,
    // and its answer, a second on its way, comes while they are being sent.
    f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().sstoklistesi);
    f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().ssepet);
    QTest::qWait(1500);
    dugme(secimVar ? "Button5" : "Button4")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f->Yerlesim().cxGrid2->isEnabled() && f->Yerlesim().cxGrid2->isAttached(); }, 30000));
    const auto [secili, secilmemis] = ekrandakiSepet();
    EXPECT_TRUE(secimVar ? secili.empty() : secilmemis.empty());
    EXPECT_EQ(sunucudakiSepet(true), secili);
    EXPECT_EQ(sunucudakiSepet(false), secilmemis);
    EXPECT_TRUE(mesajlar.isEmpty());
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
    f->Yerlesim().HepsiniSil1->trigger();
    EXPECT_TRUE(metinler().contains(QStringLiteral("Sepet şu an silinemiyor")));
    EXPECT_FALSE(metinler().contains(QStringLiteral("Sepet Silindi !")));
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

} // namespace
