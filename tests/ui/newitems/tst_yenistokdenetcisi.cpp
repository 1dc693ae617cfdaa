// "Yeni Stoklar" and "Kampanyalı Stoklar" against the stand-in: each showing loads the list in the
// background and writes the count into the caption; an unreachable server and a failing call leave the
// rows; a second showing while a load runs starts no second writer; the campaign list is not sized while
// it loads.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/data/baglantiu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/musteritipi.h"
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
        pencere.resize(1000, 600);
        pencere.show();
    }

    // Starts a stand-in of the test's own with `argumanlar`, and the controller on it with a dealer's
    // record.
    bool Baslat(QStringList argumanlar = {QStringLiteral("--demo")})
    {
        oturum = std::make_unique<zi::test::StandinOturumu>(std::move(argumanlar));
        if (!oturum->baslat())
            return false;
        oturum->sbilgi.setCARINO(1001);
        oturum->sbilgi.setMusteriTipi(qint32(MusteriTipi::Bayi));
        denetci = std::make_unique<YeniStokDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = oturum->baglam()},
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
        return true;
    }
    QString Hata() const { return oturum ? oturum->hata() : QString(); }

    zi::ui::SekmeYukleyici &Yukleyici(QWidget *sekme)
    {
        return sekme == syeniler ? denetci->YenilerYukleyicisi() : denetci->KampanyalilarYukleyicisi();
    }

    // Shows `sekme` as the user does, coming from the stock list, and waits for its load to end.
    bool Goster(QWidget *sekme)
    {
        QSignalSpy bitti(&Yukleyici(sekme), &zi::ui::SekmeYukleyici::bitti);
        sekmeler.setCurrentIndex(0);
        sekmeler.setCurrentWidget(sekme);
        return bitti.wait(60000);
    }

    QString Baslik(QWidget *sekme) const { return sekmeler.tabText(sekmeler.indexOf(sekme)); }

    zi::test::IstemKaydi istemler;
    QWidget pencere;
    TMesgulGosterge gifyeniler{&pencere}, gifkampanyali{&pencere};
    QTabWidget sekmeler{&pencere};
    QWidget *syeniler = nullptr, *skampanyali = nullptr;
    zi::grid::GridView *cxGrid6 = nullptr, *cxkampanyali = nullptr;
    zi::dataset::Dataset YENILER, kampstok;
    std::unique_ptr<zi::test::StandinOturumu> oturum;
    std::unique_ptr<YeniStokDenetcisi> denetci;
};

TEST_F(YeniStoklar, EachShowingLoadsTheListAndWritesItsCount)
{
    ASSERT_TRUE(Baslat()) << Hata().toStdString();
    const struct
    {
        QWidget *sekme;
        zi::dataset::Dataset *veri;
        zi::grid::GridView *izgara;
        TMesgulGosterge *animasyon;
        const char *baslik;
    } durumlar[] = {
        {syeniler, &YENILER, cxGrid6, &gifyeniler, "=Yeni Stoklar"},
        {skampanyali, &kampstok, cxkampanyali, &gifkampanyali, "=Kampanyalı"},
    };
    for (const auto &d : durumlar) {
        QSignalSpy bitti(&Yukleyici(d.sekme), &zi::ui::SekmeYukleyici::bitti);
        sekmeler.setCurrentWidget(d.sekme);
        EXPECT_TRUE(d.animasyon->isVisible());
        EXPECT_FALSE(d.izgara->isEnabled());
        ASSERT_TRUE(bitti.wait(60000));
        EXPECT_GT(d.veri->recordCount(), 0);
        EXPECT_EQ(Baslik(d.sekme), QString::number(d.veri->recordCount()) + QString::fromUtf8(d.baslik));
        EXPECT_TRUE(d.izgara->isEnabled());
        EXPECT_FALSE(d.animasyon->isVisible());
        // Prices show "#,###,##0.00".
        const int kdvdahil = d.veri->table().columnIndex(u"KDVDAHIL");
        ASSERT_GE(kdvdahil, 0);
        const QString fiyat = d.veri->displayText(0, kdvdahil);
        EXPECT_TRUE(fiyat.contains(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})*\\.\\d\\d$"))))
            << fiyat.toStdString();
    }
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(YeniStoklar, AnEmptyCampaignListWritesZero)
{
    ASSERT_TRUE(Baslat(QStringList{})) << Hata().toStdString(); // no demo data: no stock at all
    ASSERT_TRUE(Goster(skampanyali));
    EXPECT_EQ(kampstok.recordCount(), 0);
    EXPECT_EQ(Baslik(skampanyali), QStringLiteral("0=Kampanyalı"));
}

TEST_F(YeniStoklar, AnUnreachableServerShowsItsTriesAndOneFailureAndLeavesTheRows)
{
    ASSERT_TRUE(Baslat()) << Hata().toStdString();
    ASSERT_TRUE(Goster(syeniler));
    ASSERT_TRUE(Goster(skampanyali));
    const int yeniler = YENILER.recordCount(), kampanyalilar = kampstok.recordCount();
    const QString yeniBaslik = Baslik(syeniler), kampanyaBaslik = Baslik(skampanyali);
    oturum->standin().stop();

    for (QWidget *sekme : {syeniler, skampanyali}) {
        istemler.temizle();
        ASSERT_TRUE(Goster(sekme));
        ASSERT_EQ(istemler.istemler.size(), 12) << Baslik(sekme).toStdString();
        EXPECT_EQ(istemler.denemeler(), 11) << Baslik(sekme).toStdString();
        EXPECT_EQ(istemler.istemler[11].metin, zi::test::kBaglantiKurulamiyor);
        EXPECT_EQ(istemler.istemler[11].tip, TMsgDlgType::mtError);
    }
    EXPECT_EQ(YENILER.recordCount(), yeniler);
    EXPECT_EQ(kampstok.recordCount(), kampanyalilar);
    EXPECT_EQ(Baslik(syeniler), yeniBaslik);
    EXPECT_EQ(Baslik(skampanyali), kampanyaBaslik);
    EXPECT_TRUE(cxGrid6->isEnabled());
    EXPECT_TRUE(cxkampanyali->isEnabled());
    EXPECT_TRUE(cxGrid6->isAttached());
    EXPECT_EQ(cxGrid6->visibleRowCount(), yeniler);
}

TEST_F(YeniStoklar, AFailedCallIsToldByItsOwnTextAndLeavesTheRows)
{
    ASSERT_TRUE(Baslat({QStringLiteral("--demo"), QStringLiteral("--fail"),
                        QStringLiteral("YenilerVer2=Yeni stoklar alınamadı"), QStringLiteral("--fail"),
                        QStringLiteral("KampanyaliVer2=Kampanyalar alınamadı")}))
        << Hata().toStdString();
    const struct
    {
        QWidget *sekme;
        zi::dataset::Dataset *veri;
        const char *hata;
    } durumlar[] = {
        {syeniler, &YENILER, "Yeni stoklar alınamadı"},
        {skampanyali, &kampstok, "Kampanyalar alınamadı"},
    };
    for (const auto &d : durumlar) {
        zi::dataset::Table onceki({{QStringLiteral("ADI"), zi::dataset::FieldType::String}});
        onceki.beginRow();
        onceki.setString(0, QStringLiteral("Balata"));
        onceki.endRow();
        d.veri->setData(std::move(onceki));
        const QString baslik = Baslik(d.sekme);
        istemler.temizle();
        ASSERT_TRUE(Goster(d.sekme));
        EXPECT_EQ(istemler.mesajlar(true), QStringList{QString::fromUtf8(d.hata)}) << d.hata;
        EXPECT_EQ(istemler.istemler.value(0).tip, TMsgDlgType::mtError) << d.hata;
        EXPECT_EQ(d.veri->recordCount(), 1) << d.hata;
        EXPECT_EQ(Baslik(d.sekme), baslik) << d.hata;
    }
}

TEST_F(YeniStoklar, ASecondShowingWhileTheListLoadsStartsNoSecondLoad)
{
    ASSERT_TRUE(Baslat({QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("300")}))
        << Hata().toStdString();
    QSignalSpy bitti(&denetci->YenilerYukleyicisi(), &zi::ui::SekmeYukleyici::bitti);
    // Shown three times while the first load runs: one load.
    for (int i = 0; i < 3; ++i) {
        sekmeler.setCurrentIndex(0);
        sekmeler.setCurrentWidget(syeniler);
    }
    ASSERT_TRUE(bitti.wait(60000));
    // Let a second load, had one started, come back too.
    QSignalSpy sonraki(&denetci->YenilerYukleyicisi(), &zi::ui::SekmeYukleyici::bitti);
    sekmeler.setCurrentWidget(skampanyali);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !denetci->KampanyalilarYukleyicisi().Yukleniyor(); }, 60000));
    EXPECT_EQ(bitti.size(), 1);
    EXPECT_TRUE(sonraki.isEmpty());
    EXPECT_GT(YENILER.recordCount(), 0);
}

TEST_F(YeniStoklar, ColumnsAreSizedOnResizeButTheCampaignsNotWhileTheyLoad)
{
    ASSERT_TRUE(Baslat({QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("200")}))
        << Hata().toStdString();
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
        QSignalSpy bitti(&Yukleyici(g->parentWidget()), &zi::ui::SekmeYukleyici::bitti);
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
