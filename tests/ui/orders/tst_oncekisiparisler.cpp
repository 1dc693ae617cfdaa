// The previous orders against the stand-in: the tab and its background load, an order's details with its
// footer and the seller's note, the order lines of every item and of the focused stock item, the stock
// movements, and each of them with the server unreachable or failing.
#include "platform/dataset/dataset.h"
#include "platform/dataset/floatformat.h"
#include "platform/grid/gridview.h"
#include "server/shared/baglantiac.h"
#include "standin/core/demoaccounts.h"
#include "tests/platform/grid/wholenumbers.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/balances/siparisaltpaneli.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/orders/ayrinti_siparis.h"
#include "ui/orders/hareket_stok.h"
#include "ui/orders/oncekisiparisdenetcisi.h"
#include "ui/orders/tumsiparisler.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

using zi::dataset::FieldType;
using zi::dataset::Table;
using zi::test::kBaglantiKurulamiyor;
using zi::test::SatirBul;

class OncekiSiparisler : public ::testing::Test
{
protected:
    explicit OncekiSiparisler(QStringList arguments = {QStringLiteral("--demo")})
        : oturum(std::move(arguments))
    {
        sekmeler.addTab(sstok, QStringLiteral("Stok Listesi"));
        sekmeler.addTab(sonceki, QStringLiteral("Önceki Siparişler"));
        sekmeler.resize(1000, 700);
        zi::grid::GridColumn ad;
        ad.field = QStringLiteral("ADI");
        cxGrid1->setColumns({ad});
        cxGrid1->setDataset(&stok);
    }

    // The stand-in started and the dealer's record as the login leaves it.
    bool baslat()
    {
        if (!oturum.baslat())
            return false;
        oturum.girisYap(standin::demo::kMachineDealer);
        denetci = std::make_unique<OncekiSiparisDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &sekmeler,
                                     .baglam = {.bag = &oturum.bagc, .bilgi = &oturum.sbilgi}},
            OncekiSiparisDenetcisi::Kontroller{.sPageControl1 = &sekmeler,
                                               .sonceki = sonceki,
                                               .gifoncekiler = &gif,
                                               .cxGrid3 = cxGrid3,
                                               .ONCEKILER = &ONCEKILER,
                                               .cxGrid1 = cxGrid1,
                                               .stok = &stok,
                                               .S1 = &S1,
                                               .T1 = &T1,
                                               .S3 = &S3,
                                               .StokHareketleri1 = &StokHareketleri1},
            nullptr);
        return true;
    }

    // The tab shown and its load ended (the grid usable again).
    void sekmeyiGoster()
    {
        denetci->soncekiShow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return cxGrid3->isEnabled() && !gif.isVisible(); }, 20000));
    }

    // The stock list with one row of the given stock number (null for none).
    void stokSatiri(std::optional<int> stokno)
    {
        Table t(
            {{QStringLiteral("STOK_STOKNO"), FieldType::Int32}, {QStringLiteral("ADI"), FieldType::String}});
        t.beginRow();
        if (stokno)
            t.setInt32(0, *stokno);
        t.setString(1, QStringLiteral("Fren Balatası"));
        t.endRow();
        stok.setData(std::move(t));
        cxGrid1->focusRow(0);
    }

    // A stock item the dealer was invoiced for: its movements are not empty.
    int faturaliStok()
    {
        const int carino = oturum.sbilgi.CARINO();
        const Table ekstre = oturum.tablo([&](TServerMethods1Client &c) { return c.CariEkstreVer(carino); });
        const int r = SatirBul(ekstre, u"TURADI", QStringLiteral("Satış Faturası"));
        const int idno = ekstre.int32(r, ekstre.columnIndex(u"IDNO"));
        const Table fatura =
            oturum.tablo([&](TServerMethods1Client &c) { return c.FaturaGetir(carino, idno); });
        const QString barkod = fatura.string(0, fatura.columnIndex(u"BARKOD"));
        Table bulunan;
        oturum.sor([&](TServerMethods1Client &c) { bulunan = c.StokAraGetir(barkod, Kopya(oturum.sbilgi)); });
        return bulunan.int32(0, bulunan.columnIndex(u"STOK_STOKNO"));
    }

    zi::test::StandinOturumu oturum;
    zi::test::IstemKaydi istemler;
    QTabWidget sekmeler;
    QWidget *sstok = new QWidget;
    QWidget *sonceki = new QWidget;
    TMesgulGosterge gif;
    zi::grid::GridView *cxGrid3 = new zi::grid::GridView(sonceki);
    zi::grid::GridView *cxGrid1 = new zi::grid::GridView(sstok);
    zi::dataset::Dataset ONCEKILER, stok;
    QAction S1, T1, S3, StokHareketleri1;
    std::unique_ptr<OncekiSiparisDenetcisi> denetci;
};

TEST_F(OncekiSiparisler, TheTabListsTheAccountsOrdersAnOrderSentThroughTheBasketFirst)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    // The demo basket has selected lines: the dealer sends them.
    oturum.sor([&](TServerMethods1Client &c) {
        ASSERT_TRUE(c.SiparisKaydet(Kopya(oturum.sbilgi), oturum.sbilgi.CARINO(), 2, 1,
                                    QStringLiteral("Sabah teslim"), 0, 1));
    });
    sekmeyiGoster();
    ASSERT_GE(ONCEKILER.recordCount(), 7) << "the six demo orders and the new one";
    EXPECT_EQ(ONCEKILER.value(0, ONCEKILER.fieldIndex(u"VERENINNOTU")).toString(),
              QStringLiteral("Sabah teslim"));
    EXPECT_EQ(ONCEKILER.value(0, ONCEKILER.fieldIndex(u"DURUM")).toString(), QStringLiteral("Alındı"));
    EXPECT_EQ(ONCEKILER.displayFormat(ONCEKILER.fieldIndex(u"TUTAR")), QStringLiteral("#,###,##0.00"));
    EXPECT_TRUE(cxGrid3->isAttached());
    EXPECT_EQ(cxGrid3->columnWidth(u"VERENINNOTU"), 200);
    EXPECT_EQ(cxGrid3->columnWidth(u"ALANNOTU"), 200);
    EXPECT_EQ(sekmeler.tabText(1), QStringLiteral("Önceki Siparişler")) << "no count before the caption";
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(OncekiSiparisler, AnOrdersDetailsShowItsLinesTotalsAndFooterWithTheSellersNote)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    // The demo order that carries a seller's note.
    int satir = -1;
    QString not_;
    for (int r = 0; r < ONCEKILER.recordCount() && satir < 0; ++r) {
        const int idno = ONCEKILER.value(r, ONCEKILER.fieldIndex(u"IDNO")).toInt();
        oturum.sor([&](TServerMethods1Client &c) {
            if (const TSiparisDipAyrinti *d = c.SiparisAytintisiDip(0, idno);
                d && !d->SaticiNotu().isEmpty()) {
                satir = r;
                not_ = d->SaticiNotu();
            }
        });
    }
    ASSERT_GE(satir, 0);
    const int idno = ONCEKILER.value(satir, ONCEKILER.fieldIndex(u"IDNO")).toInt();
    const Table satirlar = oturum.tablo(
        [&](TServerMethods1Client &c) { return c.SiparisAyrintisi2(oturum.sbilgi.CARINO(), idno); });

    bool gosterildi = false;
    istemler.diyalog(QStringLiteral("ayrinti_siparis"), [&](QDialog &q) {
        auto &d = static_cast<Tayrinti_siparis &>(q);
        gosterildi = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sipariş Ayrıntısı"));
        EXPECT_EQ(d.sepet->recordCount(), satirlar.rowCount());
        EXPECT_EQ(d.Panel1->_sipdurun->text(),
                  ONCEKILER.value(satir, ONCEKILER.fieldIndex(u"DURUM")).toString());
        EXPECT_TRUE(d.Panel1->_bizim->toPlainText().endsWith(QStringLiteral("Satıcı Notu:\n") + not_));
        const SiparisToplamlari t = SiparisToplamlariHesapla(satirlar);
        EXPECT_EQ(d.Panel1->geneltoplaml->text(), zi::dataset::formatFloat(t.genel, u"#,###,##00.00"));
        EXPECT_EQ(d.cxGrid2->look(), QStringLiteral("VS2010"));
        return int(QDialog::Rejected);
    });
    cxGrid3->focusRow(satir);
    // A double click on the list does what the menu item does.
    Q_EMIT cxGrid3->rowDoubleClicked(satir, 0);
    EXPECT_TRUE(gosterildi);
    gosterildi = false;
    S1.trigger();
    EXPECT_TRUE(gosterildi);
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(OncekiSiparisler, ListsTheOrderLinesOfEveryItemOrOfTheFocusedStockItemWithTheColumnsOfTheType)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    const int carino = oturum.sbilgi.CARINO();
    const Table hepsi = oturum.tablo([&](TServerMethods1Client &c) { return c.TumSiparislerVer(carino, 0); });
    ASSERT_GT(hepsi.rowCount(), 1);
    const int stokno = hepsi.int32(0, hepsi.columnIndex(u"STOK_STOKNO"));

    struct Durum
    {
        qint32 tip;
        bool eldeki, durum;
    };
    for (const Durum &t : {Durum{1, true, true}, Durum{2, true, true}, Durum{3, false, false}}) {
        SCOPED_TRACE(t.tip);
        oturum.sbilgi.setMusteriTipi(t.tip);
        QList<int> satirSayilari;
        istemler.diyalog(QStringLiteral("tumsiparisler"), [&](QDialog &q) {
            auto &d = static_cast<Ttumsiparisler &>(q);
            satirSayilari << d.bakiyesepet->recordCount();
            EXPECT_EQ(d.cxGrid1->isColumnVisible(u"ELDEKI"), t.eldeki);
            EXPECT_EQ(d.cxGrid1->isColumnVisible(u"DURUM"), t.durum);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Sipariş Hareketleri"));
            if (d.stokno != 0) {
                const Table &l = d.bakiyesepet->table();
                for (int r = 0; r < l.rowCount(); ++r)
                    EXPECT_EQ(l.int32(r, l.columnIndex(u"STOK_STOKNO")), stokno);
            }
            return int(QDialog::Rejected);
        });
        stok.setData(Table());
        T1.trigger(); // needs no focused stock row
        stokSatiri(stokno);
        S3.trigger();
        ASSERT_EQ(satirSayilari.size(), 2);
        EXPECT_EQ(satirSayilari[0], hepsi.rowCount());
        EXPECT_GE(satirSayilari[1], 1);
        EXPECT_LT(satirSayilari[1], hepsi.rowCount());
    }
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(OncekiSiparisler, TheDetailsOfEveryOrderAndAllOrderLinesShowEveryAmountWholeOnA1024By768Screen)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    // Both windows keep 100 pixels of the screen's width and 150 of its height.
    const QSize boyut(1024 - 100, 768 - 150);
    int gosterilen = 0;
    for (const char *ad : {"ayrinti_siparis", "tumsiparisler"}) {
        istemler.diyalog(QString::fromLatin1(ad), [&](QDialog &q) {
            ++gosterilen;
            const QStringList kesilen = gridtest::cutNumbersShown(q, boyut);
            EXPECT_TRUE(kesilen.isEmpty()) << q.objectName().toStdString() << "\n"
                                           << kesilen.join(u'\n').toStdString();
            return int(QDialog::Rejected);
        });
    }
    ASSERT_GT(ONCEKILER.recordCount(), 0);
    for (int r = 0; r < ONCEKILER.recordCount(); ++r) {
        cxGrid3->focusRow(r);
        S1.trigger();
    }
    stok.setData(Table());
    T1.trigger();
    EXPECT_EQ(gosterilen, ONCEKILER.recordCount() + 1);
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(OncekiSiparisler, StockMovementsShowTheServersPacketAsItIs)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    stokSatiri(faturaliStok());
    bool gosterildi = false;
    istemler.diyalog(QStringLiteral("hareket_stok"), [&](QDialog &q) {
        auto &d = static_cast<Thareket_stok &>(q);
        gosterildi = true;
        EXPECT_GE(d.har->recordCount(), 1);
        EXPECT_EQ(d.har->value(0, d.har->fieldIndex(u"TURU")).toString(), QStringLiteral("Satış Faturası"));
        EXPECT_TRUE(d.har->displayFormat(d.har->fieldIndex(u"NETTLTUTAR")).isEmpty());
        EXPECT_TRUE(d.cxGrid1DBTableView1->isColumnVisible(u"KDVDAHILTUTAR"));
        EXPECT_FALSE(d.cxGrid1DBTableView1->isColumnVisible(u"BARKOD"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stok Hareketleri"));
        return int(QDialog::Rejected);
    });
    StokHareketleri1.trigger();
    EXPECT_TRUE(gosterildi);
}

TEST_F(OncekiSiparisler, WithoutAFocusedRowOrWithAnEmptyNumberNothingIsLoaded)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    S1.trigger();
    S3.trigger();
    StokHareketleri1.trigger();
    EXPECT_TRUE(istemler.istemler.isEmpty());

    const QString bos =
        QStringLiteral("Seçili satırın STOK_STOKNO değeri boş ya da geçersiz; işlem yapılamadı !");
    stokSatiri(std::nullopt);
    S3.trigger();
    StokHareketleri1.trigger();
    EXPECT_EQ(istemler.mesajlar(true), (QStringList{bos, bos}));
    EXPECT_TRUE(istemler.diyaloglar().isEmpty());
}

class OncekiSiparislerUlasilamaz : public OncekiSiparisler
{
protected:
    // A list as an earlier load left it.
    void oncekiListe()
    {
        Table t({{QStringLiteral("IDNO"), FieldType::Int32}, {QStringLiteral("TARIH"), FieldType::String}});
        t.beginRow();
        t.setInt32(0, 12);
        t.setString(1, QStringLiteral("01.03.2026"));
        t.endRow();
        ONCEKILER.setData(std::move(t));
    }
};

TEST_F(OncekiSiparislerUlasilamaz, EachPartShowsTheTriesAndItsFailureAndNoWindow)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    oturum.erisilemez();
    oncekiListe();
    sekmeyiGoster();
    EXPECT_EQ(istemler.denemeler(), kBaglantiDenemeSayisi);
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
    EXPECT_EQ(ONCEKILER.recordCount(), 1) << "the list keeps what it held";
    EXPECT_TRUE(cxGrid3->isAttached());

    struct Durum
    {
        const char *ad;
        QAction *oge;
        int denemeler;
        QStringList mesajlar;
    };
    const Durum durumlar[] = {
        {"an order's details", &S1, kBaglantiDenemeSayisi, {kBaglantiKurulamiyor}},
        {"stock movements: the tries only", &StokHareketleri1, kBaglantiDenemeSayisi, {}},
    };
    cxGrid3->focusRow(0);
    stokSatiri(7);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        istemler.istemler.clear();
        d.oge->trigger();
        EXPECT_EQ(istemler.denemeler(), d.denemeler);
        EXPECT_EQ(istemler.mesajlar(), d.mesajlar);
        EXPECT_TRUE(istemler.diyaloglar().isEmpty());
    }
    // The order lines open their own clone once, without tries, and show the failure's own text.
    istemler.istemler.clear();
    T1.trigger();
    EXPECT_EQ(istemler.denemeler(), 0);
    ASSERT_EQ(istemler.mesajlar().size(), 1);
    EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtError);
    EXPECT_TRUE(istemler.diyaloglar().isEmpty());
}

class OncekiSiparislerBozuk : public OncekiSiparisler
{
protected:
    OncekiSiparislerBozuk()
        : OncekiSiparisler({QStringLiteral("--demo"), QStringLiteral("--fail"),
                            QStringLiteral("SiparisAyrintisi2=Sipariş bulunamadı"), QStringLiteral("--fail"),
                            QStringLiteral("OncekiSiparisler=Veritabanı meşgul")})
    {}
};

TEST_F(OncekiSiparislerBozuk, AFailedCallIsReportedAndShowsNoWindow)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor})
        << "a failed call ends the load as a failed connection";
    EXPECT_TRUE(cxGrid3->isEnabled());

    Table t({{QStringLiteral("IDNO"), FieldType::Int32}});
    t.beginRow();
    t.setInt32(0, 1);
    t.endRow();
    ONCEKILER.setData(std::move(t));
    cxGrid3->focusRow(0);
    istemler.istemler.clear();
    S1.trigger();
    ASSERT_EQ(istemler.mesajlar().size(), 1);
    EXPECT_TRUE(istemler.mesajlar()[0].contains(QStringLiteral("Sipariş bulunamadı")));
    EXPECT_TRUE(istemler.diyaloglar().isEmpty());
}

} // namespace
