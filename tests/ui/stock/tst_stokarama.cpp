// The stock list tab through its controller, on controls of its own, against the stand-in and against a
// server that answers a canned search.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/codec.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/shared/baglantiac.h"
#include "tests/platform/transport/testserver.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/paylasilanstandin.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/musteritipi.h"
#include "ui/stock/fiyatbilgisi.h"
#include "ui/stock/stokdenetcisi.h"
#include "ui/stock/stokkolonlari.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

using zi::test::kBaglantiKurulamiyor;

// The controls the main window hands the controller, in a host window of their own.
struct StokEkrani
{
    explicit StokEkrani(const Baglam &baglam)
    {
        pencere.resize(1350, 652);
        auto *dikey = new QVBoxLayout(&pencere);
        araedit = new QLineEdit(&pencere);
        ara = new QToolButton(&pencere);
        temizle = new QToolButton(&pencere);
        animasyon = new TMesgulGosterge(&pencere);
        sekmeler = new QTabWidget(&pencere);
        sstoklistesi = new QWidget;
        diger = new QWidget;
        sekmeler->addTab(sstoklistesi, QStringLiteral("Stok Listesi"));
        sekmeler->addTab(diger, QStringLiteral("Sepet"));
        izgara = new zi::grid::GridView(sstoklistesi);
        (new QVBoxLayout(sstoklistesi))->addWidget(izgara);
        stok = new zi::dataset::Dataset(&pencere);
        for (QWidget *w : {static_cast<QWidget *>(araedit), static_cast<QWidget *>(ara),
                           static_cast<QWidget *>(temizle), static_cast<QWidget *>(sekmeler)})
            dikey->addWidget(w);
        dikey->addWidget(animasyon);
        denetci =
            std::make_unique<StokDenetcisi>(zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = baglam},
                                            StokDenetcisi::Kontroller{.araedit = araedit,
                                                                      .SpeedButton2 = ara,
                                                                      .SpeedButton1 = temizle,
                                                                      .gifstokara = animasyon,
                                                                      .sPageControl1 = sekmeler,
                                                                      .sstoklistesi = sstoklistesi,
                                                                      .cxGrid1 = izgara,
                                                                      .stok = stok},
                                            nullptr);
    }

    QString Baslik() const { return sekmeler->tabText(0); }

    QWidget pencere;
    QLineEdit *araedit;
    QToolButton *ara;
    QToolButton *temizle;
    TMesgulGosterge *animasyon;
    QTabWidget *sekmeler;
    QWidget *sstoklistesi;
    QWidget *diger;
    zi::grid::GridView *izgara;
    zi::dataset::Dataset *stok;
    std::unique_ptr<StokDenetcisi> denetci;
};

class StokArama : public zi::test::PaylasilanStandin<StokArama>
{
public:
    // The whole demo catalogue.
    static QStringList StandinArgumanlari() { return {QStringLiteral("--demo")}; }

protected:
    void SetUp() override
    {
        PaylasilanStandin::SetUp();
        if (HasFatalFailure())
            return;
        oturum.girisYap(::standin::demo::kMachineDealer);
        ekran = std::make_unique<StokEkrani>(oturum.baglam());
        ekran->denetci->MusteriTipiUygula(oturum.sbilgi.MusteriTipi());
        ekran->pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ekran->pencere));
    }

    zi::test::IstemKaydi istemler;
    zi::test::StandinOturumu &oturum = o;

    // Points the connection at another server.
    void Baglan(quint16 port) { oturum.bagc.setParam(QStringLiteral("Port"), QString::number(port)); }

    // Enter in the box, and the wait for the search's end.
    bool AraVeBekle()
    {
        QSignalSpy bitti(ekran->denetci.get(), &StokDenetcisi::aramaBitti);
        QTest::keyClick(ekran->araedit, Qt::Key_Return);
        return QTest::qWaitFor([&] { return bitti.count() == 1; }, 60000);
    }

    void Yaz(const QString &metin)
    {
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ekran->araedit, &bas);
        }
    }

    std::unique_ptr<StokEkrani> ekran;
};

TEST_F(StokArama, TypedLettersAreMappedAndEnterOnAnEmptyBoxSearchesEverythingFromAnyTab)
{
    Yaz(QStringLiteral("şöğüçı İi"));
    EXPECT_EQ(ekran->araedit->text(), QStringLiteral("SOGUCI II"));
    ekran->araedit->clear();
    ekran->sekmeler->setCurrentWidget(ekran->diger);
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(ekran->sekmeler->currentWidget(), ekran->sstoklistesi);
    ASSERT_GT(ekran->stok->recordCount(), 0);
    EXPECT_EQ(ekran->Baslik(), QString::number(ekran->stok->recordCount()) + QStringLiteral("=Stok Listesi"));
    EXPECT_EQ(ekran->stok->displayFormat(ekran->stok->fieldIndex(u"FIYAT")), QStringLiteral("#,###,##0.00"));
    EXPECT_TRUE(ekran->araedit->isEnabled());
    EXPECT_TRUE(ekran->araedit->hasFocus());
    EXPECT_TRUE(ekran->izgara->isAttached());
    EXPECT_FALSE(ekran->animasyon->isVisible());
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(StokArama, EachSearchAndTemizleClearTheColumnFilter)
{
    ASSERT_TRUE(AraVeBekle());
    const int hepsi = ekran->izgara->visibleRowCount();
    const QString marka = ekran->izgara->filterValues(u"MARKA").value(0);
    ekran->izgara->setColumnFilter(u"MARKA", {marka});
    ASSERT_LT(ekran->izgara->visibleRowCount(), hepsi);
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(ekran->izgara->visibleRowCount(), hepsi);

    ekran->izgara->setColumnFilter(u"MARKA", {marka});
    ekran->araedit->setText(QStringLiteral("FREN"));
    ekran->sekmeler->setCurrentWidget(ekran->diger);
    ekran->temizle->click();
    EXPECT_EQ(ekran->stok->recordCount(), 0);
    EXPECT_EQ(ekran->izgara->visibleRowCount(), 0);
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("Stok Listesi"));
    EXPECT_TRUE(ekran->araedit->text().isEmpty());
    EXPECT_EQ(ekran->sekmeler->currentWidget(), ekran->sstoklistesi);
    ekran->araedit->setText(QStringLiteral("FREN"));
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(ekran->izgara->visibleRowCount(), ekran->stok->recordCount());
}

TEST_F(StokArama, OddSearchTextsGoToTheServerAsTheyStand)
{
    const QString durumlar[] = {
        QString(200, QLatin1Char('A')), QStringLiteral("\x01\x02 FREN\t\n"), QStringLiteral("     "),
        QStringLiteral("ŞAFT RULMANI"), QStringLiteral("%_\\'\""),
    };
    for (const QString &metin : durumlar) {
        ekran->araedit->setText(metin);
        ASSERT_TRUE(AraVeBekle()) << metin.left(20).toStdString();
        EXPECT_TRUE(ekran->Baslik().endsWith(QStringLiteral("=Stok Listesi")))
            << metin.left(20).toStdString();
        EXPECT_TRUE(ekran->araedit->isEnabled());
    }
    EXPECT_TRUE(istemler.istemler.isEmpty());

    // A text the server refuses as too long is the failure path, said once, and the box stays usable.
    ekran->araedit->setText(QString(10000, QLatin1Char('A')));
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("Stok Listesi"));
    EXPECT_TRUE(ekran->araedit->isEnabled());
}

// A search the server answers with no rows succeeded: the list is empty, the caption carries the count 0
// and nothing is said.
TEST_F(StokArama, ASearchThatFindsNothingShowsTheCountZero)
{
    // The first search of the run, and one after a list was shown.
    for (const bool ilk : {true, false}) {
        SCOPED_TRACE(ilk ? "first search" : "after a list");
        if (!ilk) {
            ekran->araedit->clear();
            ASSERT_TRUE(AraVeBekle());
            ASSERT_GT(ekran->stok->recordCount(), 0);
        }
        ekran->araedit->setText(QStringLiteral("QQXZQ BULUNMAZ"));
        QSignalSpy bitti(ekran->denetci.get(), &StokDenetcisi::aramaBitti);
        QTest::keyClick(ekran->araedit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 60000));
        EXPECT_TRUE(bitti.at(0).at(0).toBool());
        EXPECT_EQ(ekran->stok->recordCount(), 0);
        EXPECT_EQ(ekran->Baslik(), QStringLiteral("0=Stok Listesi"));
        EXPECT_TRUE(istemler.istemler.isEmpty());
        EXPECT_TRUE(ekran->araedit->isEnabled());
    }
}

TEST_F(StokArama, AFailedSearchEmptiesTheListResetsTheCaptionAndSaysSoOnce)
{
    ASSERT_TRUE(AraVeBekle());
    ASSERT_GT(ekran->stok->recordCount(), 0);

    // The message shows over the emptied list, with the box usable again.
    int satirlar = -1;
    bool kutuAcik = false;
    istemler.gozlemci = [&](const Istem &i) {
        if (i.tur == Istem::Tur::Mesaj) {
            satirlar = ekran->stok->recordCount();
            kutuAcik = ekran->araedit->isEnabled();
        }
    };
    oturum.erisilemez();
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(istemler.denemeler(), kBaglantiDenemeSayisi) << "each try's own text";
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
    EXPECT_EQ(satirlar, 0);
    EXPECT_TRUE(kutuAcik);
    EXPECT_EQ(ekran->stok->recordCount(), 0);
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("Stok Listesi"));
    EXPECT_TRUE(ekran->araedit->isEnabled());
    EXPECT_TRUE(ekran->araedit->hasFocus());
    EXPECT_EQ(ekran->araedit->selectedText(), ekran->araedit->text());
}

TEST_F(StokArama, AServerErrorIsTheSameFailure)
{
    zi::test::StandinProcess hatali({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                     QStringLiteral("StokAraGetir=Veritabanı meşgul")});
    ASSERT_TRUE(hatali.start()) << hatali.errorString().toStdString();
    Baglan(hatali.port());
    ASSERT_TRUE(AraVeBekle());
    EXPECT_EQ(istemler.denemeler(), 0);
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("Stok Listesi"));
}

// A server that answers every call with one table.
QByteArray TabloCevabi(bool depo2)
{
    using zi::rpc::ColumnType;
    std::vector<zi::rpc::TableColumn> kolonlar = {{QStringLiteral("STOK_STOKNO"), ColumnType::Int32},
                                                  {QStringLiteral("ADI"), ColumnType::String},
                                                  {QStringLiteral("LISTEFIYAT1"), ColumnType::Double},
                                                  {QStringLiteral("KDVDAHIL"), ColumnType::Double}};
    if (depo2)
        kolonlar.push_back({QStringLiteral("DEPO2"), ColumnType::String});
    zi::rpc::AnswerWriter w;
    w.beginTable(kolonlar);
    for (int i = 0; i < 3; ++i) {
        w.beginRow();
        w.cellInt(i + 1);
        w.cellString(QStringLiteral("Parça %1").arg(i));
        w.cellNull();
        w.cellDouble(12);
        if (depo2)
            w.cellString(QStringLiteral("VAR"));
        w.endRow();
    }
    w.endTable();
    return w.finish();
}

TEST_F(StokArama, AnAnswerWithoutDepo2FailsAndANullPriceShowsAsZero)
{
    for (const bool depo2 : {false, true}) {
        istemler.temizle();
        const QByteArray cevap = TabloCevabi(depo2);
        zi::rpc::test::TestServer sunucu(
            zi::rpc::test::serving([cevap](const QByteArray &) { return cevap; }));
        Baglan(sunucu.port());
        ASSERT_TRUE(AraVeBekle());
        if (!depo2) {
            EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
            EXPECT_EQ(ekran->Baslik(), QStringLiteral("Stok Listesi"));
            continue;
        }
        EXPECT_TRUE(istemler.istemler.isEmpty());
        ASSERT_EQ(ekran->stok->recordCount(), 3);
        EXPECT_EQ(ekran->Baslik(), QStringLiteral("3=Stok Listesi"));
        EXPECT_TRUE(zi::ui::FiyatBilgisiMetni(*ekran->stok, 0, true)
                        .startsWith(QStringLiteral("Liste Fiyatı: 0.00")));
        // Painted in the narrow set, where the price cell shows.
        ekran->pencere.resize(1000, 600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->izgara->isColumnVisible(u"Fiyat Bilgisi"); }, 5000));
        ekran->izgara->grab();
    }
}

TEST_F(StokArama, AraAndTemizleDoNothingWhileASearchRunsAndAnAccountSwitchDropsItsRows)
{
    zi::test::StandinProcess yavas(
        {QStringLiteral("--demo"), QStringLiteral("--latency"), QStringLiteral("300")});
    ASSERT_TRUE(yavas.start()) << yavas.errorString().toStdString();
    Baglan(yavas.port());
    ASSERT_TRUE(AraVeBekle());
    const int satir = ekran->stok->recordCount();
    ASSERT_GT(satir, 0);

    QSignalSpy bitti(ekran->denetci.get(), &StokDenetcisi::aramaBitti);
    ekran->araedit->setText(QStringLiteral("FREN"));
    QTest::keyClick(ekran->araedit, Qt::Key_Return);
    ASSERT_TRUE(ekran->denetci->Araniyor());
    EXPECT_FALSE(ekran->araedit->isEnabled());
    EXPECT_TRUE(ekran->animasyon->isVisible());
    ekran->ara->click();
    ekran->temizle->click();
    EXPECT_EQ(ekran->araedit->text(), QStringLiteral("FREN"));
    EXPECT_EQ(ekran->stok->recordCount(), satir) << "Temizle left the list alone";
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 60000));
    EXPECT_FALSE(ekran->denetci->Araniyor()) << "no second search was started";

    // The account changes while a search runs: its rows are the old account's.
    QTest::keyClick(ekran->araedit, Qt::Key_Return);
    ASSERT_TRUE(ekran->denetci->Araniyor());
    ekran->sekmeler->setCurrentWidget(ekran->diger);
    ekran->denetci->HesapDegisti();
    EXPECT_EQ(ekran->stok->recordCount(), 0);
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("0=Stok Listesi"));
    EXPECT_EQ(ekran->sekmeler->currentWidget(), ekran->sstoklistesi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 2; }, 60000));
    EXPECT_EQ(ekran->stok->recordCount(), 0);
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("0=Stok Listesi"));
    EXPECT_TRUE(ekran->araedit->isEnabled());
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(StokArama, AFailedSearchOfAnEarlierAccountIsToldButLeavesTheNewAccountsList)
{
    zi::test::StandinProcess yavas({QStringLiteral("--demo"), QStringLiteral("--latency"),
                                    QStringLiteral("300"), QStringLiteral("--fail"),
                                    QStringLiteral("StokAraGetir=Veritabanı meşgul")});
    ASSERT_TRUE(yavas.start()) << yavas.errorString().toStdString();
    Baglan(yavas.port());
    QSignalSpy bitti(ekran->denetci.get(), &StokDenetcisi::aramaBitti);
    QTest::keyClick(ekran->araedit, Qt::Key_Return);
    ASSERT_TRUE(ekran->denetci->Araniyor());
    ekran->denetci->HesapDegisti();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 60000));
    EXPECT_FALSE(bitti.at(0).at(0).toBool());
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor}) << "any failure of a search is told";
    EXPECT_EQ(ekran->Baslik(), QStringLiteral("0=Stok Listesi"));
    EXPECT_EQ(ekran->stok->recordCount(), 0);
    EXPECT_TRUE(ekran->araedit->isEnabled());
}

TEST_F(StokArama, TheColumnSetFollowsTheWindowWidthAndHidesCampaignPricesFromADealerWithoutCampaigns)
{
    ASSERT_TRUE(AraVeBekle());
    const struct
    {
        int genislik;
        MusteriTipi tip;
        bool genis;
        bool kampanyaFiyati; // with the wide set
    } durumlar[] = {{1152, MusteriTipi::Bayi, false, true},
                    {1153, MusteriTipi::Bayi, true, true},
                    {1024, MusteriTipi::KampanyasizBayi, false, false},
                    {1300, MusteriTipi::KampanyasizBayi, true, false}};
    for (const auto &d : durumlar) {
        ekran->denetci->MusteriTipiUygula(qint32(d.tip));
        ekran->pencere.resize(d.genislik, 652);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ekran->izgara->isColumnVisible(u"KDVDAHIL") == d.genis; }, 5000))
            << d.genislik;
        EXPECT_EQ(ekran->izgara->isColumnVisible(u"NETFIYAT"), d.genis) << d.genislik;
        EXPECT_EQ(ekran->izgara->isColumnVisible(u"LISTEFIYAT1"), d.genis) << d.genislik;
        EXPECT_EQ(ekran->izgara->isColumnVisible(u"KAMPFIYAT"), d.genis && d.kampanyaFiyati) << d.genislik;
        EXPECT_EQ(ekran->izgara->isColumnVisible(u"Fiyat Bilgisi"), !d.genis) << d.genislik;
        EXPECT_EQ(ekran->izgara->rowHeight(), d.genis ? 60 : 100) << d.genislik;
        if (!d.genis) {
            EXPECT_EQ(ekran->izgara->columnWidth(u"Fiyat Bilgisi"), 150);
        }
    }
}

} // namespace
