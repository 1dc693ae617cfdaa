// "Yeni Stoklar" and "Kampanyalı Stoklar" against the stand-in: each showing loads the list in the
// background and writes the count into the caption; an unreachable server leaves the rows; a second
// showing while a load runs starts no second writer; the campaign list is not sized while it loads.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/sekmeyukleyici.h"
#include "ui/newitems/yenistokdenetcisi.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

const QString kBaglantiYok = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

class YeniStoklar : public ::testing::Test
{
protected:
    YeniStoklar()
    {
        auto *l = new QVBoxLayout(&pencere);
        l->addWidget(&gifyeniler);
        l->addWidget(&gifkampanyali);
        l->addWidget(&sekmeler);
        sekmeler.addTab(new QWidget, QStringLiteral("Stok Listesi"));
        for (auto [sekme, izgara, baslik] : {std::tuple{&syeniler, &cxGrid6, "Yeni Stoklar"},
                                             std::tuple{&skampanyali, &cxkampanyali, "Kampanyalı Stoklar"}}) {
            *sekme = new QWidget;
            *izgara = new zi::grid::GridView(*sekme);
            (new QVBoxLayout(*sekme))->addWidget(*izgara);
            sekmeler.addTab(*sekme, QString::fromUtf8(baslik));
        }
        gifyeniler.hide();
        gifkampanyali.hide();
        bagc.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        sbilgi.setCARINO(1001);
        sbilgi.setMusteriTipi(3);
        denetci = std::make_unique<YeniStokDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = {.bag = &bagc, .bilgi = &sbilgi}},
            YeniStokDenetcisi::Kontroller{.sPageControl1 = &sekmeler,
                                          .syeniler = syeniler,
                                          .skampanyali = skampanyali,
                                          .gifyeniler = &gifyeniler,
                                          .gifkampanyali = &gifkampanyali,
                                          .cxGrid6 = cxGrid6,
                                          .cxkampanyali = cxkampanyali,
                                          .YENILER = &YENILER,
                                          .kampstok = &kampstok},
            nullptr);
        pencere.resize(1000, 600);
        pencere.show();
    }

    bool baslat(zi::test::StandinProcess &s)
    {
        if (!s.start())
            return false;
        bagc.setParam(QStringLiteral("Port"), QString::number(s.port()));
        return true;
    }

    // Shows the tab of `hangi` (0 new items, 1 campaign items) and waits for its load to end.
    bool goster(int hangi)
    {
        zi::ui::SekmeYukleyici &y =
            hangi == 0 ? denetci->YenilerYukleyicisi() : denetci->KampanyalilarYukleyicisi();
        QSignalSpy bitti(&y, &zi::ui::SekmeYukleyici::bitti);
        hangi == 0 ? denetci->syenilerShow() : denetci->skampanyaliShow();
        return bitti.wait(60000);
    }

    QString baslik(QWidget *sekme) const { return sekmeler.tabText(sekmeler.indexOf(sekme)); }

    QWidget pencere;
    TMesgulGosterge gifyeniler{&pencere}, gifkampanyali{&pencere};
    QTabWidget sekmeler{&pencere};
    QWidget *syeniler = nullptr, *skampanyali = nullptr;
    zi::grid::GridView *cxGrid6 = nullptr, *cxkampanyali = nullptr;
    zi::dataset::Dataset YENILER, kampstok;
    zi::rpc::Connection bagc;
    TSonucBilgisi sbilgi;
    std::unique_ptr<YeniStokDenetcisi> denetci;
    QList<Istem> istemler;
    IstemYanitlayiciKapsami yanitlayici{[this](const Istem &i) {
        istemler.append(i);
        return int(TModalResult::mrOk);
    }};
    BaglantiBeklemesiKapsami bekleme{0};
};

TEST_F(YeniStoklar, EachShowingLoadsTheListAndWritesItsCount)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(baslat(standin)) << standin.errorString().toStdString();
    const struct
    {
        int hangi;
        QWidget *sekme;
        zi::dataset::Dataset *veri;
        zi::grid::GridView *izgara;
        TMesgulGosterge *animasyon;
        const char *baslik;
    } durumlar[] = {
        {0, syeniler, &YENILER, cxGrid6, &gifyeniler, "=Yeni Stoklar"},
        {1, skampanyali, &kampstok, cxkampanyali, &gifkampanyali, "=Kampanyalı"},
    };
    for (const auto &d : durumlar) {
        zi::ui::SekmeYukleyici &y =
            d.hangi == 0 ? denetci->YenilerYukleyicisi() : denetci->KampanyalilarYukleyicisi();
        QSignalSpy bitti(&y, &zi::ui::SekmeYukleyici::bitti);
        d.hangi == 0 ? denetci->syenilerShow() : denetci->skampanyaliShow();
        EXPECT_TRUE(d.animasyon->isVisible());
        EXPECT_FALSE(d.izgara->isEnabled());
        ASSERT_TRUE(bitti.wait(60000));
        EXPECT_GT(d.veri->recordCount(), 0);
        EXPECT_EQ(baslik(d.sekme), QString::number(d.veri->recordCount()) + QString::fromUtf8(d.baslik));
        EXPECT_TRUE(d.izgara->isEnabled());
        EXPECT_FALSE(d.animasyon->isVisible());
        // Prices show "#,###,##0.00".
        const int kdvdahil = d.veri->table().columnIndex(u"KDVDAHIL");
        ASSERT_GE(kdvdahil, 0);
        const QString fiyat = d.veri->displayText(0, kdvdahil);
        EXPECT_TRUE(fiyat.contains(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})*\\.\\d\\d$"))))
            << fiyat.toStdString();
    }
    EXPECT_TRUE(istemler.isEmpty());
}

TEST_F(YeniStoklar, AnEmptyCampaignListWritesZero)
{
    zi::test::StandinProcess bos(QStringList{}); // no demo data: no stock at all
    ASSERT_TRUE(baslat(bos)) << bos.errorString().toStdString();
    ASSERT_TRUE(goster(1));
    EXPECT_EQ(kampstok.recordCount(), 0);
    EXPECT_EQ(baslik(skampanyali), QStringLiteral("0=Kampanyalı"));
}

TEST_F(YeniStoklar, AnUnreachableServerShowsItsTriesAndOneFailureAndLeavesTheRows)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(baslat(standin)) << standin.errorString().toStdString();
    ASSERT_TRUE(goster(0));
    ASSERT_TRUE(goster(1));
    const int yeniler = YENILER.recordCount(), kampanyalilar = kampstok.recordCount();
    const QString yeniBaslik = baslik(syeniler), kampanyaBaslik = baslik(skampanyali);
    standin.stop();

    for (int hangi : {0, 1}) {
        istemler.clear();
        ASSERT_TRUE(goster(hangi));
        ASSERT_EQ(istemler.size(), 12) << hangi;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(istemler[i].tur, Istem::Tur::DuzMesaj) << hangi;
        EXPECT_EQ(istemler[11].metin, kBaglantiYok);
        EXPECT_EQ(istemler[11].tip, TMsgDlgType::mtError);
    }
    EXPECT_EQ(YENILER.recordCount(), yeniler);
    EXPECT_EQ(kampstok.recordCount(), kampanyalilar);
    EXPECT_EQ(baslik(syeniler), yeniBaslik);
    EXPECT_EQ(baslik(skampanyali), kampanyaBaslik);
    EXPECT_TRUE(cxGrid6->isEnabled());
    EXPECT_TRUE(cxkampanyali->isEnabled());
    EXPECT_TRUE(cxGrid6->isAttached());
    EXPECT_EQ(cxGrid6->visibleRowCount(), yeniler);
}

TEST_F(YeniStoklar, ASecondShowingWhileTheListLoadsStartsNoSecondLoad)
{
    zi::test::StandinProcess yavas(
        {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("300")});
    ASSERT_TRUE(baslat(yavas)) << yavas.errorString().toStdString();
    QSignalSpy bitti(&denetci->YenilerYukleyicisi(), &zi::ui::SekmeYukleyici::bitti);
    denetci->syenilerShow();
    denetci->syenilerShow();
    sekmeler.setCurrentWidget(syeniler); // the user clicks the tab too: nothing more
    ASSERT_TRUE(bitti.wait(60000));
    // Let a second load, had one started, come back too.
    QSignalSpy sonraki(&denetci->YenilerYukleyicisi(), &zi::ui::SekmeYukleyici::bitti);
    denetci->skampanyaliShow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !denetci->KampanyalilarYukleyicisi().Yukleniyor(); }, 60000));
    EXPECT_EQ(bitti.size(), 1);
    EXPECT_TRUE(sonraki.isEmpty());
    EXPECT_GT(YENILER.recordCount(), 0);
}

TEST_F(YeniStoklar, ColumnsAreSizedOnResizeButTheCampaignsNotWhileTheyLoad)
{
    zi::test::StandinProcess yavas(
        {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("200")});
    ASSERT_TRUE(baslat(yavas)) << yavas.errorString().toStdString();
    // A width no sizing rule gives; the offscreen screen is narrow, so the rule is the best fit.
    const auto bozuk = [](zi::grid::GridView *g) { return g->columnWidth(u"ADI") == 333; };
    // A hidden grid gets its resize only once shown: each is resized while its tab is the current one.
    const auto boyutla = [this](zi::grid::GridView *g) {
        g->setColumnWidth(u"ADI", 333);
        pencere.resize(pencere.width() - 10, pencere.height());
        QCoreApplication::sendPostedEvents();
    };
    // Showing a tab loads it: each grid is resized once its load has ended.
    for (zi::grid::GridView *g : {cxkampanyali, cxGrid6}) {
        QSignalSpy bitti(g == cxGrid6 ? &denetci->YenilerYukleyicisi() : &denetci->KampanyalilarYukleyicisi(),
                         &zi::ui::SekmeYukleyici::bitti);
        sekmeler.setCurrentWidget(g->parentWidget());
        ASSERT_TRUE(bitti.wait(60000));
        boyutla(g);
        EXPECT_FALSE(bozuk(g)) << "resized while idle";
    }

    // The new items shown again are sized while they load; the campaigns not.
    sekmeler.setCurrentWidget(skampanyali);
    sekmeler.setCurrentWidget(syeniler);
    boyutla(cxGrid6);
    EXPECT_FALSE(bozuk(cxGrid6)) << "the new items are sized always";
    QSignalSpy bitti(&denetci->KampanyalilarYukleyicisi(), &zi::ui::SekmeYukleyici::bitti);
    sekmeler.setCurrentWidget(skampanyali);
    boyutla(cxkampanyali);
    EXPECT_TRUE(bozuk(cxkampanyali)) << "the campaigns are not sized while they load";
    ASSERT_TRUE(bitti.wait(60000));
    boyutla(cxkampanyali);
    EXPECT_FALSE(bozuk(cxkampanyali)) << "sized again once back";
}

} // namespace
