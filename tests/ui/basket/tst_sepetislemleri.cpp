// The basket's actions and what they tell: the three lists' dialogs, the overdue warning, the export, a
// refused selection, selecting all or none and the search box's focus after it, a refused add, a line
// another client deleted meanwhile, and deleting all.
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
    for (zi::dataset::Dataset *liste : {y().YENILER, y().kampstok})
        liste->setData(y().stok->table().clone());
    int satir = -1;
    for (int s = 0; s < y().stok->recordCount() && satir < 0; ++s) {
        if (satirBul(*y().sepet, u"STOKNO", deger(*y().stok, s, u"STOK_STOKNO")) < 0 &&
            !deger(*y().stok, s, u"INDIRIMYAZI").toString().isEmpty())
            satir = s;
    }
    ASSERT_GE(satir, 0);
    const QString oran = deger(*y().stok, satir, u"INDIRIMYAZI").toString();
    const double fiyat = deger(*y().stok, satir, u"FIYAT").toDouble();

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
        {"stock, list price", y().cxGrid1, y().stok,
         [&] { Q_EMIT y().cxGrid1->rowDoubleClicked(y().cxGrid1->focusedRow(), 0); }, 0,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim: %") + oran, true},
        {"stock, campaign", y().cxGrid1, y().stok, [&] { y().S2->trigger(); }, 1,
         QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
        {"stock, no flag", y().cxGrid1, y().stok,
         [&] { Q_EMIT y().cxGrid1->rowDoubleClicked(y().cxGrid1->focusedRow(), 0); }, -1,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim:"), false},
        {"new items", y().cxGrid6, y().YENILER,
         [&] { Q_EMIT y().cxGrid6->rowDoubleClicked(y().cxGrid6->focusedRow(), 0); }, 0,
         QStringLiteral("Fiyat:"), QStringLiteral("İndirim:  % ") + oran, true},
        {"new items, campaign", y().cxGrid6, y().YENILER,
         [&] { Q_EMIT y().cxGrid6->rowDoubleClicked(y().cxGrid6->focusedRow(), 0); }, 1,
         QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
        {"campaign items", y().cxkampanyali, y().kampstok,
         [&] { Q_EMIT y().cxkampanyali->rowDoubleClicked(y().cxkampanyali->focusedRow(), 0); }, 0,
         QStringLiteral("Kampanyalı Fiyat:"), QStringLiteral("Kampanyalı ") + oran, true},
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
    EXPECT_TRUE(sessiz());
}

TEST_F(SepetYolu, TheTabShowsTheOverdueWarningAndExportsTheBasket)
{
    sepetiGoster();
    QString uyari;
    sunucu->sor([&](TServerMethods1Client &c) { uyari = c.CariVadeGunGecmismiBul(bilgi().CARINO()); });
    ASSERT_FALSE(uyari.isEmpty()) << "the demo dealer is overdue";
    auto *etiket = y().ssepet->findChild<QLabel *>(QStringLiteral("lbluyarbakiye"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiket->text() == uyari; }, 10000));

    QTemporaryDir klasor;
    const QString yazilan = klasor.filePath(QStringLiteral("sepetim"));
    zi::grid::setSaveFileNameHook([&](QWidget *, const QString &, const QString &) { return yazilan; });
    QSignalSpy yazildi(y().cxGrid2, &zi::grid::GridView::excelSaved);
    dugme("Button2")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return yazildi.count() == 1; }, 10000));
    zi::grid::setSaveFileNameHook({});
    EXPECT_TRUE(QFileInfo(yazilan + QStringLiteral(".xls")).size() > 0);
    EXPECT_TRUE(sessiz());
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
    ciftTikla(y().cxGrid2, 0, u"SEC");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Seçim kaydedilemedi")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
    EXPECT_EQ(genelToplam(), toplam);
    istemler.temizle();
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
    EXPECT_TRUE(y().araedit->hasFocus());
    dugme("Button5")->click();
    EXPECT_TRUE(ekrandakiSepet().first.empty());
    EXPECT_EQ(sunucudakiSepet(true), std::multiset<Satir>{});
    EXPECT_EQ(genelToplam(), 0);
    EXPECT_TRUE(sessiz());
}

TEST_F(SepetYolu, SelectingAllOrNoneGivesTheSearchBoxTheFocusBackWithItsTextSelected)
{
    sepetiGoster();
    QLineEdit *araedit = y().araedit;
    araedit->setText(QStringLiteral("FREN"));
    QWidget *izgara = y().cxGrid2->tableView();
    for (const char *ad : {"Button4", "Button5"}) {
        // The dealer was working in the basket grid.
        izgara->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->hasFocus(); }, 5000)) << ad;
        araedit->deselect();
        QTest::mouseClick(dugme(ad), Qt::LeftButton);
        EXPECT_TRUE(araedit->hasFocus()) << ad;
        EXPECT_EQ(araedit->selectedText(), QStringLiteral("FREN")) << ad;
    }
    EXPECT_TRUE(sessiz());
}

TEST_F(SepetYolu, AnAddTheServerRefusesIsToldAndTheBasketStays)
{
    sepetiGoster();
    ara(QString());
    const auto ekranda = ekrandakiSepet();
    // An item the catalogue no longer has.
    y().stok->setCurrentRow(0);
    y().stok->setValue(u"STOK_STOKNO", 99999999);
    ASSERT_TRUE(y().stok->post());
    stokYaniti = [](Tstokayarinti &d) { return adetGir(d, QStringLiteral("1")); };
    ciftTikla(y().cxGrid1, 0, u"ADI");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Ürün sepete eklenemedi !")});
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

TEST_F(SepetYolu, AnEditOfALineAnotherClientDeletedIsToldAndTheBasketShowsItGone)
{
    sepetiGoster();
    const int sirano = deger(*y().sepet, 0, u"SIRANO").toInt();
    stokYaniti = [&](Tstokayarinti &d) {
        sunucu->sor([&](TServerMethods1Client &c) {
            EXPECT_EQ(c.SepetSatirSil(Kopya(bilgi()), sirano, QStringLiteral("başka istemci")), 1);
        });
        return adetGir(d, QStringLiteral("4"));
    };
    ciftTikla(y().cxGrid2, 0, u"STOKADI");
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Sepet satırı güncellenemedi !")});
    EXPECT_EQ(satirBul(*y().sepet, u"SIRANO", sirano), -1);
}

TEST_F(SepetYolu, DeletesTellWhatTheServerDid)
{
    sepetiGoster();
    ASSERT_GE(y().sepet->recordCount(), 2);
    const int satirSayisi = y().sepet->recordCount();

    // Another client deletes the first line; this one then tries.
    const int baskasi = deger(*y().sepet, 0, u"SIRANO").toInt();
    const int stokno = deger(*y().sepet, 0, u"STOKNO").toInt();
    int silindi = 0;
    sunucu->sor([&](TServerMethods1Client &c) {
        silindi = c.SepetSatirSil(Kopya(bilgi()), baskasi, QStringLiteral("başka istemci"));
    });
    ASSERT_EQ(silindi, 1);
    y().cxGrid2->focusRow(0);
    y().SatrSil1->trigger();
    // What the dealer asked for holds: the line is not in the basket.
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                       QStringLiteral("Satır silindi !")}));
    EXPECT_EQ(y().sepet->recordCount(), satirSayisi - 1) << "the basket shows what the server holds";
    EXPECT_EQ(satirBul(*y().sepet, u"SIRANO", baskasi), -1);
    istemler.temizle();

    y().cxGrid2->focusRow(0);
    y().SatrSil1->trigger();
    EXPECT_EQ(metinler().last(), QStringLiteral("Satır silindi !"));
    EXPECT_EQ(y().sepet->recordCount(), satirSayisi - 2);

    // Two lines more, from another client, for deleting all.
    QList<int> eklendi;
    sunucu->sor([&](TServerMethods1Client &c) {
        for (int i = 0; i < 2; ++i)
            eklendi << c.SepetEkle2(Kopya(bilgi()), bilgi().CARINO(), stokno, QString(), QString(), 1, 20, 10,
                                    0, bilgi().Sirano(), 0, 0, 0, 0);
    });
    ASSERT_EQ(eklendi, (QList<int>{1, 1}));
    sepetiGoster();
    ASSERT_GE(y().sepet->recordCount(), 2);
    const int kalan = y().sepet->recordCount();
    istemler.temizle();
    soruYaniti = TModalResult::mrNo;
    y().HepsiniSil1->trigger();
    EXPECT_EQ(y().sepet->recordCount(), kalan);
    EXPECT_EQ(sunucudakiSepet(true).size() + sunucudakiSepet(false).size(), std::size_t(kalan));
    soruYaniti = TModalResult::mrYes;
    istemler.temizle();
    y().HepsiniSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "),
                                       QStringLiteral("Sepet Silindi !")}));
    EXPECT_EQ(y().sepet->recordCount(), 0);
    EXPECT_EQ(y().sPageControl1->tabText(1), QStringLiteral("0=Sepet"));
    EXPECT_EQ(genelToplam(), 0);
    istemler.temizle();
    y().HepsiniSil1->trigger();
    EXPECT_TRUE(sessiz()) << "an empty basket asks nothing";
}

// A line that holds more than the stock has left (another client put it there): the dialog shows what the
// line holds, the cut to the stock is told before anything goes, and the server then holds what the dealer
// was told.
TEST_F(SepetYolu, AnEditedLineAboveTheStockShowsItsQuantityAndTheCutIsToldBeforeItIsSent)
{
    sepetiGoster();
    int satir = -1;
    for (int s = 0; s < y().sepet->recordCount() && satir < 0; ++s) {
        if (deger(*y().sepet, s, u"KALAN").toDouble() >= 1)
            satir = s;
    }
    ASSERT_GE(satir, 0) << "a basket line of an item in stock";
    const int sirano = deger(*y().sepet, satir, u"SIRANO").toInt();
    const int stokno = deger(*y().sepet, satir, u"STOKNO").toInt();
    const int kalan = int(deger(*y().sepet, satir, u"KALAN").toDouble());
    const int fazla = kalan + 8;
    sunucu->sor([&](TServerMethods1Client &c) {
        ASSERT_EQ(c.SepetGuncelle2(Kopya(bilgi()), bilgi().CARINO(), 0, QString(), QString(), fazla,
                                   deger(*y().sepet, satir, u"KDV").toDouble(),
                                   deger(*y().sepet, satir, u"BIRIMFIYAT").toDouble(), 0, bilgi().Sirano(),
                                   sirano, 0, 0, 0),
                  1);
    });
    sepetiGoster();
    satir = satirBul(*y().sepet, u"SIRANO", sirano);
    ASSERT_EQ(deger(*y().sepet, satir, u"MIKTAR").toDouble(), fazla);

    QString gosterilen, kesilen;
    bool acikKaldi = false;
    stokYaniti = [&](Tstokayarinti &d) {
        d.show();
        d.adet->setFocus();
        gosterilen = d.adet->text();
        QTest::keyClick(d.adet, Qt::Key_Return);
        acikKaldi = d.isVisible();
        kesilen = d.adet->text();
        QTest::keyClick(d.adet, Qt::Key_Return);
        return d.result();
    };
    ciftTikla(y().cxGrid2, satir, u"STOKADI");
    EXPECT_EQ(gosterilen, QString::number(fazla)) << "the box shows what the line holds";
    EXPECT_TRUE(acikKaldi);
    EXPECT_EQ(kesilen, QString::number(kalan));
    EXPECT_EQ(metinler(),
              QStringList{QStringLiteral("İstenen adet (%1) stokta kalandan fazla: adet %2 olarak "
                                         "düzeltildi !")
                              .arg(fazla)
                              .arg(kalan)});
    const auto sunucuda = sunucudakiSepet(true);
    const auto secilmemis = sunucudakiSepet(false);
    const bool tutuyor =
        sunucuda.contains(Satir{stokno, double(kalan)}) || secilmemis.contains(Satir{stokno, double(kalan)});
    EXPECT_TRUE(tutuyor) << "the server holds the quantity the dealer was told";
    EXPECT_EQ(deger(*y().sepet, satirBul(*y().sepet, u"SIRANO", sirano), u"MIKTAR").toDouble(), kalan);
}

// A server that answers the delete's integer otherwise (0 when it deleted the line, 1 when it had nothing to
// delete): the dealer is told what the basket then holds.
class BaskaYanitlar : public SepetYolu
{
protected:
    BaskaYanitlar() { standinSecenekleri = {QStringLiteral("--demo"), QStringLiteral("--other-answers")}; }
};

TEST_F(BaskaYanitlar, DeletesAreToldByWhatTheBasketThenHolds)
{
    sepetiGoster();
    ASSERT_GE(y().sepet->recordCount(), 2);
    const QString soru = QStringLiteral("Satırı silmek istiyor musunuz ");
    const int sirano = deger(*y().sepet, 0, u"SIRANO").toInt();
    y().cxGrid2->focusRow(0);
    y().SatrSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{soru, QStringLiteral("Satır silindi !")}));
    EXPECT_EQ(satirBul(*y().sepet, u"SIRANO", sirano), -1);

    istemler.temizle();
    y().HepsiniSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "),
                                       QStringLiteral("Sepet Silindi !")}));
    EXPECT_EQ(y().sepet->recordCount(), 0);
    EXPECT_EQ(sunucudakiSepet(true).size() + sunucudakiSepet(false).size(), 0u);
}

// A server that keeps the line and answers 1: the dealer is not told that it was deleted.
TEST_F(SepetYolu, ADeleteTheServerQuietlyRefusesIsToldAsNotDone)
{
    sepetiGoster();
    zi::rpc::test::TestServer onunde(
        OnundekiSunucu(sunucu->standin().port(), [](const QString &yontem) -> std::optional<QByteArray> {
            if (yontem == QLatin1String("TServerMethods1.SepetSatirSil"))
                return TamSayiCevabi(1);
            return std::nullopt;
        }));
    ana->pencere().bagc->setParam(QStringLiteral("Port"), QString::number(onunde.port()));
    const int satirSayisi = y().sepet->recordCount();
    const int sirano = deger(*y().sepet, 0, u"SIRANO").toInt();
    y().cxGrid2->focusRow(0);
    y().SatrSil1->trigger();
    EXPECT_EQ(metinler(), (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                       QStringLiteral("Satır silinemedi !")}));
    EXPECT_GE(satirBul(*y().sepet, u"SIRANO", sirano), 0);
    EXPECT_EQ(y().sepet->recordCount(), satirSayisi);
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
    y().sPageControl1->setCurrentWidget(y().sstoklistesi);
    y().sPageControl1->setCurrentWidget(y().ssepet);
    QTest::qWait(1500);
    dugme(secimVar ? "Button5" : "Button4")->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return y().cxGrid2->isEnabled() && y().cxGrid2->isAttached(); }, 30000));
    const auto [secili, secilmemis] = ekrandakiSepet();
    EXPECT_TRUE(secimVar ? secili.empty() : secilmemis.empty());
    EXPECT_EQ(sunucudakiSepet(true), secili);
    EXPECT_EQ(sunucudakiSepet(false), secilmemis);
    EXPECT_TRUE(sessiz());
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
    y().HepsiniSil1->trigger();
    EXPECT_TRUE(metinler().contains(QStringLiteral("Sepet şu an silinemiyor")));
    EXPECT_FALSE(metinler().contains(QStringLiteral("Sepet Silindi !")));
    EXPECT_EQ(ekrandakiSepet(), ekranda);
}

} // namespace
