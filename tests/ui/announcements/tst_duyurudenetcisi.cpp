// "Duyurular" against the stand-in: the list with its pictures, an empty list, an unreachable server, a
// failing call, and what a double click on an announcement does.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"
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
        bagc.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        // The tab stands shown before its controller listens: each test starts the loads itself.
        sekmeler.setCurrentWidget(sTabSheetduyuru);
        denetci = std::make_unique<DuyuruDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = {.bag = &bagc, .bilgi = &sbilgi}},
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

    bool yukle(zi::test::StandinProcess &s)
    {
        bagc.setParam(QStringLiteral("Port"), QString::number(s.port()));
        QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
        denetci->sTabSheetduyuruShow();
        return bitti.wait(60000);
    }

    QStringList basliklar() const
    {
        QStringList l;
        const zi::dataset::Dataset &k = denetci->Kayitlar();
        for (int r = 0; r < k.recordCount(); ++r)
            l << k.table().string(r, 1);
        return l;
    }

    QWidget pencere;
    TMesgulGosterge gifduyuru{&pencere};
    QTabWidget sekmeler{&pencere};
    QWidget *sstoklistesi = nullptr, *syeniler = nullptr, *skampanyali = nullptr, *sTabSheetduyuru = nullptr;
    zi::grid::GridView *cxGridduyuru = nullptr;
    zi::rpc::Connection bagc;
    TSonucBilgisi sbilgi;
    std::unique_ptr<DuyuruDenetcisi> denetci;
    QStringList aramalar;
    QList<Istem> istemler;
    IstemYanitlayiciKapsami yanitlayici{[this](const Istem &i) {
        istemler.append(i);
        return int(TModalResult::mrOk);
    }};
    BaglantiBeklemesiKapsami bekleme{0};
};

const QStringList kDemoBasliklari{QStringLiteral("Bahar Kampanyası Başladı"),
                                  QStringLiteral("Yeni Gelen Ürünler"),
                                  QStringLiteral("Filtrelerde Büyük İndirim")};

TEST_F(Duyurular, ShowsTheServersAnnouncementsWithTheirPicturesAndActions)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
    bagc.setParam(QStringLiteral("Port"), QString::number(standin.port()));
    denetci->sTabSheetduyuruShow();
    EXPECT_TRUE(gifduyuru.isVisible());
    EXPECT_FALSE(cxGridduyuru->isEnabled());
    EXPECT_TRUE(cxGridduyuru->isLocked());
    ASSERT_TRUE(bitti.wait(60000));

    EXPECT_EQ(basliklar(), kDemoBasliklari);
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
    EXPECT_TRUE(istemler.isEmpty());

    // An empty list empties the view.
    zi::test::StandinProcess bos(QStringList{});
    ASSERT_TRUE(bos.start()) << bos.errorString().toStdString();
    ASSERT_TRUE(yukle(bos));
    EXPECT_EQ(denetci->Kayitlar().recordCount(), 0);
    EXPECT_TRUE(istemler.isEmpty());
}

TEST_F(Duyurular, AFailedLoadLeavesTheEarlierAnnouncements)
{
    zi::test::StandinProcess standin;
    zi::test::StandinProcess hatali({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                     QStringLiteral("AcilisEkranlarVer2=Duyuru hatası")});
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    ASSERT_TRUE(hatali.start()) << hatali.errorString().toStdString();
    ASSERT_TRUE(yukle(standin));

    // The call fails: its error is reported, once.
    ASSERT_TRUE(yukle(hatali));
    ASSERT_EQ(istemler.size(), 1);
    EXPECT_EQ(istemler[0].metin, QStringLiteral("Duyuru hatası"));
    EXPECT_EQ(basliklar(), kDemoBasliklari);
    EXPECT_TRUE(cxGridduyuru->isEnabled());

    // The server cannot be reached: its tries, then the failure, once.
    istemler.clear();
    const quint16 port = standin.port();
    standin.stop();
    bagc.setParam(QStringLiteral("Port"), QString::number(port));
    QSignalSpy bitti(&denetci->Yukleyici(), &zi::ui::SekmeYukleyici::bitti);
    denetci->sTabSheetduyuruShow();
    ASSERT_TRUE(bitti.wait(60000));
    ASSERT_EQ(istemler.size(), 12);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(istemler[i].tur, Istem::Tur::DuzMesaj);
    EXPECT_EQ(istemler[11].metin, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    EXPECT_EQ(basliklar(), kDemoBasliklari);
    EXPECT_TRUE(cxGridduyuru->isEnabled());
    EXPECT_EQ(cxGridduyuru->visibleRowCount(), 3);
}

TEST_F(Duyurular, ADoubleClickOpensATabOrSearchesForTheAction)
{
    const QStringList eylemler{QStringLiteral(" \t "),       QStringLiteral("#YENİ#"),
                               QStringLiteral("#KAMPANYA#"), QStringLiteral("#kampanya#"),
                               QStringLiteral(" FILTRE"),    QString()};
    zi::dataset::Table t(denetci->Kayitlar().table().columns());
    for (const QString &e : eylemler) {
        t.beginRow();
        t.setString(1, QStringLiteral("başlık"));
        t.setString(2, e);
        t.endRow();
    }
    denetci->Kayitlar().setData(std::move(t));

    // The grid's own double click reaches it (its tab stands shown).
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
        sekmeler.setCurrentWidget(sstoklistesi); // a tab without a load of its own
        sekmeler.setTabVisible(2, !d.kampanyaGizli);
        aramalar.clear();
        cxGridduyuru->focusRow(d.satir);
        denetci->cxGridduyuruBandedDuyuruDblClick();
        EXPECT_EQ(sekmeler.currentWidget(), d.sekme) << d.satir;
        EXPECT_EQ(aramalar, d.aramalar) << d.satir;
    }
}

} // namespace
