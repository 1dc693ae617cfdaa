// "Duyurular" against the stand-in: the list with its pictures, an empty list, an unreachable server, a
// failing call, and what a double click on an announcement does.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/data/baglantiu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/announcements/duyurudenetcisi.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/sekmeyukleyici.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

class Duyurular : public ::testing::Test
{
protected:
    Duyurular()
    {
        auto *l = new QVBoxLayout(&pencere);
        l->addWidget(&gifduyuru);
        l->addWidget(&sekmeler);
        for (QWidget **s : {&sstoklistesi, &syeniler, &skampanyali, &sTabSheetduyuru}) {
            *s = new QWidget;
            sekmeler.addTab(*s, QStringLiteral("sekme"));
        }
        sekmeler.setTabText(3, QStringLiteral("3=Duyurular"));
        cxGridduyuru = new zi::grid::GridView(sTabSheetduyuru);
        (new QVBoxLayout(sTabSheetduyuru))->addWidget(cxGridduyuru);
        gifduyuru.hide();
        denetci = std::make_unique<DuyuruDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = oturum.baglam()},
            DuyuruDenetcisi::Kontroller{.sPageControl1 = &sekmeler,
                                        .sTabSheetduyuru = sTabSheetduyuru,
                                        .syeniler = syeniler,
                                        .skampanyali = skampanyali,
                                        .gifduyuru = &gifduyuru,
                                        .cxGridduyuru = cxGridduyuru},
            nullptr);
        denetci->AramaBaslat = [this](const QString &m) { aramalar.append(m); };
        pencere.resize(1000, 700);
        pencere.show();
    }

    // Shows the tab as the user does, coming from the stock list; the load has begun when it returns.
    void Goster()
    {
        sekmeler.setCurrentWidget(sstoklistesi);
        sekmeler.setCurrentWidget(sTabSheetduyuru);
    }

    // Shows the tab with the connection pointed at `port` and waits for the load to end.
    bool Yukle(quint16 port)
    {
        oturum.bagc.setParam(QStringLiteral("Port"), QString::number(port));
        QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
        Goster();
        return bitti.wait(60000);
    }

    QStringList Basliklar() const
    {
        QStringList l;
        const zi::dataset::Dataset &k = denetci->Kayitlar();
        for (int r = 0; r < k.recordCount(); ++r)
            l << k.table().string(r, 1);
        return l;
    }

    zi::test::IstemKaydi istemler;
    zi::test::StandinOturumu oturum; // the demo data, started by the test that needs it
    QWidget pencere;
    TMesgulGosterge gifduyuru{&pencere};
    QTabWidget sekmeler{&pencere};
    QWidget *sstoklistesi = nullptr, *syeniler = nullptr, *skampanyali = nullptr, *sTabSheetduyuru = nullptr;
    zi::grid::GridView *cxGridduyuru = nullptr;
    std::unique_ptr<DuyuruDenetcisi> denetci;
    QStringList aramalar;
};

const QStringList kDemoBasliklari{QStringLiteral("Bahar Kampanyası Başladı"),
                                  QStringLiteral("Yeni Gelen Ürünler"),
                                  QStringLiteral("Filtrelerde Büyük İndirim")};

TEST_F(Duyurular, ShowsTheServersAnnouncementsWithTheirPicturesAndActions)
{
    ASSERT_TRUE(oturum.baslat()) << oturum.hata().toStdString();
    QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
    Goster();
    EXPECT_TRUE(gifduyuru.isVisible());
    EXPECT_FALSE(cxGridduyuru->isEnabled());
    EXPECT_TRUE(cxGridduyuru->isLocked());
    ASSERT_TRUE(bitti.wait(60000));

    EXPECT_EQ(Basliklar(), kDemoBasliklari);
    const zi::dataset::Table &t = denetci->Kayitlar().table();
    EXPECT_EQ(t.string(0, 2), QStringLiteral("#KAMPANYA#"));
    EXPECT_EQ(t.string(1, 2), QStringLiteral("#YENİ#"));
    EXPECT_EQ(t.string(2, 2), QStringLiteral("FILTRE"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(QImage::fromData(t.blob(r, 0)).size(), QSize(480, 320)) << r;
    EXPECT_EQ(cxGridduyuru->visibleRowCount(), 3);
    EXPECT_EQ(cxGridduyuru->rowHeight(), 405);
    EXPECT_EQ(cxGridduyuru->columnWidth(u"duyuru"), 605);
    EXPECT_TRUE(cxGridduyuru->isEnabled());
    EXPECT_FALSE(cxGridduyuru->isLocked());
    EXPECT_FALSE(gifduyuru.isVisible());
    // The caption is the start-up's; the tab's own load writes none.
    EXPECT_EQ(sekmeler.tabText(3), QStringLiteral("3=Duyurular"));
    EXPECT_TRUE(istemler.istemler.isEmpty());

    // An empty list empties the view.
    zi::test::StandinProcess bos(QStringList{});
    ASSERT_TRUE(bos.start()) << bos.errorString().toStdString();
    ASSERT_TRUE(Yukle(bos.port()));
    EXPECT_EQ(denetci->Kayitlar().recordCount(), 0);
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(Duyurular, AFailedLoadLeavesTheEarlierAnnouncements)
{
    zi::test::StandinProcess hatali({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                     QStringLiteral("AcilisEkranlarVer2=Duyuru hatası")});
    ASSERT_TRUE(oturum.baslat()) << oturum.hata().toStdString();
    ASSERT_TRUE(hatali.start()) << hatali.errorString().toStdString();
    ASSERT_TRUE(Yukle(oturum.standin().port()));

    // The call fails: its error is reported, once.
    ASSERT_TRUE(Yukle(hatali.port()));
    ASSERT_EQ(istemler.istemler.size(), 1);
    EXPECT_EQ(istemler.istemler[0].metin, QStringLiteral("Duyuru hatası"));
    EXPECT_EQ(Basliklar(), kDemoBasliklari);
    EXPECT_TRUE(cxGridduyuru->isEnabled());

    // The server cannot be reached: its tries, then the failure, once.
    istemler.temizle();
    oturum.erisilemez();
    QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
    Goster();
    ASSERT_TRUE(bitti.wait(60000));
    ASSERT_EQ(istemler.istemler.size(), 12);
    EXPECT_EQ(istemler.denemeler(), 11);
    EXPECT_EQ(istemler.istemler[11].metin, zi::test::kBaglantiKurulamiyor);
    EXPECT_EQ(Basliklar(), kDemoBasliklari);
    EXPECT_TRUE(cxGridduyuru->isEnabled());
    EXPECT_EQ(cxGridduyuru->visibleRowCount(), 3);
}

TEST_F(Duyurular, ADoubleClickOpensATabOrSearchesForTheAction)
{
    const QStringList eylemler{QStringLiteral(" \t "),       QStringLiteral("#YENİ#"),
                               QStringLiteral("#KAMPANYA#"), QStringLiteral("#kampanya#"),
                               QStringLiteral(" FILTRE"),    QString()};
    // The tab shown as the user shows it, and then records of the test's own.
    ASSERT_TRUE(oturum.baslat()) << oturum.hata().toStdString();
    ASSERT_TRUE(Yukle(oturum.standin().port()));
    zi::dataset::Table t(denetci->Kayitlar().table().columns());
    for (const QString &e : eylemler) {
        t.beginRow();
        t.setString(1, QStringLiteral("başlık"));
        t.setString(2, e);
        t.endRow();
    }
    denetci->Kayitlar().setData(std::move(t));

    // The grid's own double click reaches it.
    QTableView *v = cxGridduyuru->tableView();
    cxGridduyuru->focusRow(4);
    const QModelIndex resim = v->model()->index(v->currentIndex().row(), 0);
    v->scrollTo(resim);
    const QRect hucre = v->visualRect(resim);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucre.center());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_EQ(aramalar, QStringList{QStringLiteral(" FILTRE")});

    const struct
    {
        int satir;
        bool kampanyaGizli;
        QWidget *sekme; // the active tab afterwards (the stock list: unchanged)
        QStringList aramalar;
    } durumlar[] = {
        {0, false, sstoklistesi, {}},
        {1, false, syeniler, {}},
        {2, false, skampanyali, {}},
        {3, false, sstoklistesi, {QStringLiteral("#kampanya#")}},
        {4, false, sstoklistesi, {QStringLiteral(" FILTRE")}},
        {5, false, sstoklistesi, {}},
        // The campaigns a customer type hides stay closed.
        {2, true, sstoklistesi, {}},
    };
    for (const auto &d : durumlar) {
        sekmeler.setCurrentWidget(sstoklistesi); // a tab without a load of its own: the records stay
        sekmeler.setTabVisible(2, !d.kampanyaGizli);
        aramalar.clear();
        cxGridduyuru->focusRow(d.satir);
        denetci->cxGridduyuruBandedDuyuruDblClick();
        EXPECT_EQ(sekmeler.currentWidget(), d.sekme) << d.satir;
        EXPECT_EQ(aramalar, d.aramalar) << d.satir;
    }
}

} // namespace
