// The open order balances against the stand-in: the tab that hosts the dialog and the menu item that opens
// it, what the customer types see, deleting a balance, changing a remaining quantity and (a manager) a
// price, what the stand-in then holds and what each change sent, and what happens when the server refuses,
// fails or cannot be reached, or the focused line lacks a value.
#include "platform/dataset/dataset.h"
#include "platform/dataset/floatformat.h"
#include "platform/grid/gridview.h"
#include "platform/grid/savedialog.h"
#include "standin/core/demoaccounts.h"
#include "tests/support/istekgunlugu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/onundekisunucu.h"
#include "tests/support/standinoturumu.h"
#include "ui/balances/adetkutusu.h"
#include "ui/balances/bakiyedegistir.h"
#include "ui/balances/bakiyedenetcisi.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/balances/fiyatdegistir.h"
#include "ui/balances/parakutusu.h"
#include "ui/balances/siparisaltpaneli.h"

#include <QAction>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

using namespace zi::ui;

namespace {

using zi::test::SatirBul;

const QString kDegisti = QStringLiteral("Bakiye Değiştirildi !");
const QString kSilSorusu = QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?");
const QString kDegistirSorusu = QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?");

// The main window's part: the tab "Bakiyeler", the field that holds the embedded dialog, the menu item.
class Bakiyeler : public ::testing::Test
{
protected:
    explicit Bakiyeler(QStringList standinArgumanlari = {QStringLiteral("--demo")})
        : oturum(gunluk.ile(std::move(standinArgumanlari)))
    {
        sekmeler.addTab(new QWidget, QStringLiteral("Stok Listesi"));
        sekmeler.addTab(sekme, QStringLiteral("Bakiyeler"));
        sekmeler.resize(1000, 700);
    }

    // The stand-in started and the record of the user of `makine` as the login leaves it.
    bool baslat(const char *makine)
    {
        if (!oturum.baslat())
            return false;
        oturum.girisYap(makine);
        denetci = std::make_unique<BakiyeDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &sekmeler,
                                     .baglam = {.bag = &oturum.bagc, .bilgi = &oturum.sbilgi}},
            BakiyeDenetcisi::Kontroller{
                .sPageControl1 = &sekmeler, .sTabbakiyeler = sekme, .SipariBakiyeleriniz1 = &menu},
            nullptr);
        return true;
    }

    // The tab shown and its load ended: the embedded dialog with its list loaded and the first line's
    // footer fetched, or with the failure told.
    Tbakiyesiparisler *sekmeyiGoster()
    {
        sekmeler.setCurrentIndex(0);
        const qsizetype once = istemler.istemler.size();
        sekmeler.setCurrentWidget(sekme);
        auto *d = gomulu();
        if (!d)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->Yuklendi() || istemler.istemler.size() > once; }, 10000));
        if (d->Yuklendi()) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Panel1->_sipdurun->text().isEmpty(); }, 5000));
        }
        return d;
    }

    // A list of one line with every value a change reads, but `bosAlan` empty.
    static zi::dataset::Table tekSatir(const char *bosAlan = "")
    {
        using zi::dataset::FieldType;
        zi::dataset::Table t({
            {QStringLiteral("IDNO"), FieldType::Int32},
            {QStringLiteral("SIRANO"), FieldType::Int32},
            {QStringLiteral("STOK_STOKNO"), FieldType::Int32},
            {QStringLiteral("STOKHAR_NO"), FieldType::Int32},
            {QStringLiteral("BARKOD"), FieldType::String},
            {QStringLiteral("FINISHKOD"), FieldType::String},
            {QStringLiteral("ELDEKI"), FieldType::Double},
            {QStringLiteral("MIKTAR"), FieldType::Double},
            {QStringLiteral("KALAN"), FieldType::Double},
            {QStringLiteral("TESLIMEDILEN"), FieldType::Double},
            {QStringLiteral("BIRIMFIYAT"), FieldType::Double},
            {QStringLiteral("INDIRIMORANI1"), FieldType::Double},
        });
        t.beginRow();
        for (int c = 0; c < t.columnCount(); ++c) {
            if (t.columnName(c) == QLatin1String(bosAlan))
                continue;
            if (t.columnType(c) == FieldType::String)
                t.setString(c, QStringLiteral("A1"));
            else
                t.setDouble(c, 3);
        }
        t.endRow();
        return t;
    }

    // The open lines the stand-in holds for the account.
    zi::dataset::Table sunucudakiBakiyeler()
    {
        const int carino = oturum.sbilgi.CARINO();
        return oturum.tablo([carino](TServerMethods1Client &c) { return c.BakiyelerVer2(carino); });
    }

    // The dialog the tab holds, if any.
    Tbakiyesiparisler *gomulu() const
    {
        return sekme->findChild<Tbakiyesiparisler *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The focused line's value.
    static QVariant deger(Tbakiyesiparisler &d, const char *alan)
    {
        return d.bakiyesepet->value(d.cxGrid2->focusedRow(),
                                    d.bakiyesepet->fieldIndex(QString::fromLatin1(alan)));
    }

    zi::test::IstekGunlugu gunluk;
    zi::test::StandinOturumu oturum;
    zi::test::IstemKaydi istemler;
    QTabWidget sekmeler;
    QWidget *sekme = new QWidget;

    QAction menu{QStringLiteral("Sipariş Bakiyeleriniz")};
    std::unique_ptr<BakiyeDenetcisi> denetci;
};

TEST_F(Bakiyeler, AnOrderSentThroughTheBasketIsAmongTheOpenBalancesWithItsFooterAndTotals)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    const int carino = oturum.sbilgi.CARINO();
    // The dealer puts 3 of item 7 into the basket and sends the selected lines.
    oturum.sor([&](TServerMethods1Client &c) {
        ASSERT_EQ(c.SepetEkle2(Kopya(oturum.sbilgi), carino, 7, QStringLiteral("X"), QStringLiteral("X"), 3,
                               20, 100, 0, 0, 0, 0, 0, 0),
                  1);
        ASSERT_TRUE(
            c.SiparisKaydet(Kopya(oturum.sbilgi), carino, 1, 1, QStringLiteral("Acele lütfen"), 0, 1));
    });

    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d && d->isVisibleTo(sekme));
    const zi::dataset::Table &liste = d->bakiyesepet->table();
    int yeni = -1, enBuyuk = 0;
    for (int r = 0; r < liste.rowCount(); ++r)
        enBuyuk = std::max(enBuyuk, liste.int32(r, liste.columnIndex(u"IDNO")));
    for (int r = 0; r < liste.rowCount(); ++r) {
        if (liste.int32(r, liste.columnIndex(u"IDNO")) == enBuyuk &&
            liste.int32(r, liste.columnIndex(u"STOK_STOKNO")) == 7)
            yeni = r;
    }
    ASSERT_GE(yeni, 0) << "the new order's line of item 7";
    EXPECT_EQ(liste.toDouble(yeni, liste.columnIndex(u"KALAN")), 3);

    d->cxGrid2->focusRow(yeni);
    ASSERT_TRUE(QTest::qWaitFor(
        [d] { return d->Panel1->_sizin->toPlainText() == QStringLiteral("Acele lütfen"); }, 5000));
    EXPECT_EQ(d->Panel1->_sipdurun->text(), QStringLiteral("Alındı"));
    const SiparisToplamlari t = SiparisToplamlariHesapla(liste);
    EXPECT_EQ(d->Panel1->aratoplaml->text(), zi::dataset::formatFloat(t.ara, u"#,###,##0.00"));
    EXPECT_GT(t.ara, 0);
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(Bakiyeler, ChangesARemainingQuantityAfterAskingAndTheStandinHoldsIt)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    d->cxGrid2->focusRow(0);
    const int sirano = deger(*d, "SIRANO").toInt();
    const QString barkod = deger(*d, "BARKOD").toString();
    istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
    istemler.diyalog(QStringLiteral("bakiyedegistir"), [&](QDialog &q) {
        auto &b = static_cast<Tbakiyedegistir &>(q);
        EXPECT_EQ(b.barkod->text(), barkod);
        EXPECT_FALSE(b.elimizde->isHidden()) << "a dealer's record is of type 3";
        b.adet->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    // The success message comes after the list has been loaded again.
    QVariant gosterilen;
    istemler.gozlemci = [&](const Istem &i) {
        if (i.metin == kDegisti)
            gosterilen = d->bakiyesepet->value(SatirBul(d->bakiyesepet->table(), u"SIRANO", sirano),
                                               d->bakiyesepet->fieldIndex(u"KALAN"));
    };
    d->B2Click();

    EXPECT_EQ(istemler.mesajlar(), (QStringList{kDegistirSorusu, kDegisti}));
    EXPECT_EQ(istemler.istemler.first().ilkDugme, TMsgDlgBtn::mbYes);
    EXPECT_EQ(gosterilen.toDouble(), 5);
    const zi::dataset::Table sunucuda = sunucudakiBakiyeler();
    const int r = SatirBul(sunucuda, u"SIRANO", sirano);
    ASSERT_GE(r, 0);
    EXPECT_EQ(sunucuda.toDouble(r, sunucuda.columnIndex(u"KALAN")), 5);
}

TEST_F(Bakiyeler, DeletesABalanceOnlyWhenTheUserSaysYes)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    d->cxGrid2->focusRow(1);
    const int sirano = deger(*d, "SIRANO").toInt();

    istemler.yanit(kSilSorusu, TModalResult::mrNo);
    d->B1Click();
    EXPECT_EQ(istemler.istemler.last().ilkDugme, TMsgDlgBtn::mbNo) << "\"Hayır\" comes first";
    EXPECT_GE(SatirBul(sunucudakiBakiyeler(), u"SIRANO", sirano), 0) << "nothing was sent";

    istemler.yanit(kSilSorusu, TModalResult::mrYes);
    d->B1Click();
    EXPECT_LT(SatirBul(sunucudakiBakiyeler(), u"SIRANO", sirano), 0);
    EXPECT_LT(SatirBul(d->bakiyesepet->table(), u"SIRANO", sirano), 0) << "the list was loaded again";
    EXPECT_EQ(istemler.mesajlar(), (QStringList{kSilSorusu, kSilSorusu})) << "no message follows a deletion";
}

TEST_F(Bakiyeler, AManagerChangesPriceAndFirstDiscountADealerCannot)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->F1->isVisible());
    d->cxGrid2->focusRow(0);
    const int sirano = deger(*d, "SIRANO").toInt();
    const double fiyat = deger(*d, "BIRIMFIYAT").toDouble();
    istemler.diyalog(QStringLiteral("fiyatdegistir"), [&](QDialog &q) {
        auto &f = static_cast<Tfiyatdegistir &>(q);
        EXPECT_EQ(f._fiyat->Deger(), fiyat);
        f._fiyat->setText(QStringLiteral("77.5"));
        f._iskonto->setText(QStringLiteral("12"));
        return int(QDialog::Accepted);
    });
    d->F1Click();
    EXPECT_EQ(istemler.mesajlar(), QStringList{QStringLiteral("Fiyat Değiştirildi !")})
        << "no question is asked first";
    const zi::dataset::Table sunucuda = sunucudakiBakiyeler();
    const int r = SatirBul(sunucuda, u"SIRANO", sirano);
    ASSERT_GE(r, 0);
    EXPECT_EQ(sunucuda.toDouble(r, sunucuda.columnIndex(u"BIRIMFIYAT")), 77.5);
    EXPECT_EQ(sunucuda.toDouble(r, sunucuda.columnIndex(u"INDIRIMORANI1")), 12);

    // The same dialog for a dealer: the item is not there, and choosing it anyway does nothing.
    denetci->sTabbakiyelerHide();
    oturum.girisYap(standin::demo::kMachineDealer);
    d = sekmeyiGoster();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->F1->isVisible());
    d->cxGrid2->focusRow(0);
    const int once = istemler.istemler.size();
    d->F1Click();
    EXPECT_EQ(istemler.istemler.size(), once);
}

// The two change dialogs answered: the remaining quantity `adet`; the price 77.5 with the discount rate 12.
void yeniDegerleriVer(zi::test::IstemKaydi &istemler, int adet = 4)
{
    istemler.diyalog(QStringLiteral("bakiyedegistir"), [adet](QDialog &q) {
        static_cast<Tbakiyedegistir &>(q).adet->findChild<QLineEdit *>()->setText(QString::number(adet));
        return int(QDialog::Accepted);
    });
    istemler.diyalog(QStringLiteral("fiyatdegistir"), [](QDialog &q) {
        auto &f = static_cast<Tfiyatdegistir &>(q);
        f._fiyat->setText(QStringLiteral("77.5"));
        f._iskonto->setText(QStringLiteral("12"));
        return int(QDialog::Accepted);
    });
}

// What each change sends for the focused line: its keys and barcode, and the quantities the change means.
// The server ignores some of them (the quantity ordered, a price change's stock number): they are read off
// the request log. Each change takes a line of its own, partly delivered, so that its ordered and open
// quantities differ.
TEST_F(Bakiyeler, EachChangeSendsTheFocusedLinesKeysAndTheQuantitiesItMeans)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    istemler.mesajYaniti = [](const Istem &) { return TModalResult::mrYes; };
    yeniDegerleriVer(istemler, 5);
    struct Satir
    {
        int stokno, sirano, stokhar;
        double miktar, kalan;
        QString barkod;
    };
    const struct
    {
        const char *uye;
        void (Tbakiyesiparisler::*secim)();
        std::function<QJsonArray(const Satir &)> beklenen; // after the login record
    } durumlar[] = {
        {"BakiyeDuzenle", &Tbakiyesiparisler::B1Click,
         [](const Satir &s) {
             return QJsonArray{s.stokno, s.sirano, s.stokhar, s.miktar, s.kalan, s.barkod};
         }},
        {"BakiyeDegistir", &Tbakiyesiparisler::B2Click,
         [](const Satir &s) { return QJsonArray{s.stokno, s.sirano, s.stokhar, 5, 5, s.barkod}; }},
        {"BakiyeFiyatDegistir", &Tbakiyesiparisler::F1Click,
         [](const Satir &s) {
             return QJsonArray{0, s.sirano, s.stokhar, s.miktar, s.miktar, s.barkod, 77.5, 12};
         }},
    };
    QSet<int> kullanilan;
    for (const auto &durum : durumlar) {
        SCOPED_TRACE(durum.uye);
        const zi::dataset::Table &liste = d->bakiyesepet->table();
        const auto sayi = [&](int r, QStringView alan) { return liste.toDouble(r, liste.columnIndex(alan)); };
        int r = 0;
        while (r < liste.rowCount() && (sayi(r, u"MIKTAR") == sayi(r, u"KALAN") || sayi(r, u"MIKTAR") == 5 ||
                                        kullanilan.contains(int(sayi(r, u"SIRANO")))))
            ++r;
        ASSERT_LT(r, liste.rowCount()) << "a partly delivered line";
        const Satir s{int(sayi(r, u"STOK_STOKNO")),
                      int(sayi(r, u"SIRANO")),
                      int(sayi(r, u"STOKHAR_NO")),
                      sayi(r, u"MIKTAR"),
                      sayi(r, u"KALAN"),
                      liste.value(r, liste.columnIndex(u"BARKOD")).toString()};
        ASSERT_NE(s.stokno, 0);
        kullanilan.insert(s.sirano);
        d->cxGrid2->focusRow(r);
        gunluk.isaretle();
        (d->*durum.secim)();
        const QList<QJsonArray> cagrilar = gunluk.cagrilar(QString::fromLatin1(durum.uye));
        ASSERT_EQ(cagrilar.size(), 1);
        QJsonArray gonderilen = cagrilar.first();
        gonderilen.removeFirst();
        EXPECT_EQ(gonderilen, durum.beklenen(s));
    }
}

TEST_F(Bakiyeler, AChangeTheServerRefusesDoesNotLookLikeSuccess)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    d->cxGrid2->focusRow(0);
    const int sirano = deger(*d, "SIRANO").toInt();
    // Meanwhile the balance is deleted elsewhere: the line is closed and the server refuses to change it.
    oturum.sor([&](TServerMethods1Client &c) {
        c.BakiyeDuzenle(Kopya(oturum.sbilgi), 0, sirano, sirano, 1, 1, QString());
    });
    istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
    istemler.diyalog(QStringLiteral("bakiyedegistir"), [](QDialog &q) {
        static_cast<Tbakiyedegistir &>(q).adet->findChild<QLineEdit *>()->setText(QStringLiteral("4"));
        return int(QDialog::Accepted);
    });
    d->B2Click();
    const QStringList m = istemler.mesajlar();
    EXPECT_FALSE(m.contains(kDegisti));
    EXPECT_EQ(m.last(), QStringLiteral("Bakiye değiştirilemedi: sunucu değişikliği kabul etmedi !"));
    EXPECT_LT(SatirBul(d->bakiyesepet->table(), u"SIRANO", sirano), 0)
        << "the list shows what the server holds";
}

// A server that answers the changes' integers otherwise (0, 2 and -1 when it made them, 1 when it refused):
// the dealer is told what the list then shows.
class BaskaYanitliBakiyeler : public Bakiyeler
{
protected:
    BaskaYanitliBakiyeler()
        : Bakiyeler({QStringLiteral("--demo"), QStringLiteral("--other-answers")})
    {}

    // The focused line is closed by another client: the server then refuses to change it.
    void baskasiKapatir(Tbakiyesiparisler &d)
    {
        const int sirano = deger(d, "SIRANO").toInt();
        oturum.sor([&](TServerMethods1Client &c) {
            c.BakiyeDuzenle(Kopya(oturum.sbilgi), 0, sirano, sirano, 1, 1, QString());
        });
    }
};

TEST_F(BaskaYanitliBakiyeler, AChangeIsToldByWhatTheListThenShows)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
    yeniDegerleriVer(istemler);
    const QString fiyatDegisti = QStringLiteral("Fiyat Değiştirildi !");
    const QString bakiyeReddi = QStringLiteral("Bakiye değiştirilemedi: sunucu değişikliği kabul etmedi !");
    const QString fiyatReddi = QStringLiteral("Fiyat değiştirilemedi: sunucu değişikliği kabul etmedi !");

    // Made: the server answers 0, then 2.
    d->cxGrid2->focusRow(0);
    const int sirano = deger(*d, "SIRANO").toInt();
    d->B2Click();
    EXPECT_EQ(istemler.mesajlar(), (QStringList{kDegistirSorusu, kDegisti}));
    d->cxGrid2->focusRow(SatirBul(d->bakiyesepet->table(), u"SIRANO", sirano));
    istemler.istemler.clear();
    d->F1Click();
    EXPECT_EQ(istemler.mesajlar(), QStringList{fiyatDegisti});
    const zi::dataset::Table sunucuda = sunucudakiBakiyeler();
    const int r = SatirBul(sunucuda, u"SIRANO", sirano);
    ASSERT_GE(r, 0);
    EXPECT_EQ(sunucuda.toDouble(r, sunucuda.columnIndex(u"KALAN")), 4);
    EXPECT_EQ(sunucuda.toDouble(r, sunucuda.columnIndex(u"BIRIMFIYAT")), 77.5);

    // Refused, the server answering 1: a line closed meanwhile.
    for (const bool fiyat : {false, true}) {
        SCOPED_TRACE(fiyat ? "price" : "quantity");
        istemler.istemler.clear();
        d->cxGrid2->focusRow(0);
        const int kapanan = deger(*d, "SIRANO").toInt();
        baskasiKapatir(*d);
        istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
        fiyat ? d->F1Click() : d->B2Click();
        const QStringList m = istemler.mesajlar();
        EXPECT_FALSE(m.contains(kDegisti) || m.contains(fiyatDegisti));
        EXPECT_EQ(m.last(), fiyat ? fiyatReddi : bakiyeReddi);
        EXPECT_LT(SatirBul(d->bakiyesepet->table(), u"SIRANO", kapanan), 0);
    }
}

// A server that answers a change with any integer and leaves the line as it was: the list shows the line
// unchanged, and the dealer is told that the change was not made, whatever the integer.
TEST_F(Bakiyeler, AChangeTheServerQuietlyLeavesUndoneIsToldAsNotMadeWhateverItAnswers)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    std::atomic<int> yanit = 0;
    zi::rpc::test::TestServer onunde(zi::test::OnundekiSunucu(
        oturum.standin().port(), [&yanit](const QString &yontem) -> std::optional<QByteArray> {
            if (yontem == QLatin1String("TServerMethods1.BakiyeDegistir") ||
                yontem == QLatin1String("TServerMethods1.BakiyeFiyatDegistir"))
                return zi::test::TamSayiCevabi(yanit.load());
            return std::nullopt;
        }));
    oturum.bagc.setParam(QStringLiteral("Port"), QString::number(onunde.port()));
    yeniDegerleriVer(istemler);
    const struct
    {
        bool fiyat;
        int yanit;
    } durumlar[] = {{false, 1}, {false, 0}, {true, 1}, {true, 2}};
    for (const auto &durum : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1, answer %2")
                         .arg(durum.fiyat ? QStringLiteral("price") : QStringLiteral("quantity"))
                         .arg(durum.yanit)
                         .toStdString());
        yanit = durum.yanit;
        istemler.istemler.clear();
        d->cxGrid2->focusRow(0);
        const int sirano = deger(*d, "SIRANO").toInt();
        const double kalan = deger(*d, "KALAN").toDouble(), fiyat = deger(*d, "BIRIMFIYAT").toDouble();
        ASSERT_NE(kalan, 4);
        ASSERT_NE(fiyat, 77.5);
        istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
        durum.fiyat ? d->F1Click() : d->B2Click();
        const QStringList m = istemler.mesajlar();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.last(),
                  durum.fiyat ? QStringLiteral("Fiyat değiştirilemedi: sunucu değişikliği kabul etmedi !")
                              : QStringLiteral("Bakiye değiştirilemedi: sunucu değişikliği kabul etmedi !"));
        const int r = SatirBul(d->bakiyesepet->table(), u"SIRANO", sirano);
        ASSERT_GE(r, 0) << "the line is still listed, as it was";
        EXPECT_EQ(d->bakiyesepet->table().toDouble(r, d->bakiyesepet->fieldIndex(u"KALAN")), kalan);
    }
}

TEST_F(Bakiyeler, ShowsTheColumnsAndTheMenuItemEachCustomerTypeSees)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    struct Durum
    {
        qint32 tip;
        bool ilkFiyat, eldeki, siparisSayilari, durum;
    };
    const Durum durumlar[] = {
        {1, false, true, true, true},
        {2, true, true, true, true},
        {3, false, false, false, false},
        {4, false, false, false, true},
    };
    for (const Durum &t : durumlar) {
        SCOPED_TRACE(t.tip);
        oturum.sbilgi.setMusteriTipi(t.tip);
        Tbakiyesiparisler *d = sekmeyiGoster();
        ASSERT_TRUE(d);
        const auto acik = [d](const char *alan) {
            const QString a = QString::fromLatin1(alan);
            const bool gorunur = d->cxGrid2->isColumnVisible(a);
            EXPECT_EQ(gorunur, d->cxGrid2->offeredColumns().contains(
                                   d->cxGrid2->columns()[d->cxGrid2->columnIndex(a)].title()))
                << alan << ": shown exactly when offered in the chooser";
            return gorunur;
        };
        EXPECT_EQ(acik("ILKFIYAT"), t.ilkFiyat);
        EXPECT_EQ(d->F1->isVisible(), t.ilkFiyat);
        EXPECT_EQ(acik("ELDEKI"), t.eldeki);
        EXPECT_EQ(acik("ALINANSIPARIS"), t.siparisSayilari);
        EXPECT_EQ(acik("VERILENSIPARIS"), t.siparisSayilari);
        EXPECT_EQ(acik("DURUM"), t.durum);
        EXPECT_TRUE(d->Button1->isHidden()) << "no \"Kapat\" in the tab";
        denetci->sTabbakiyelerHide();

        // The previous orders' menu item: the same, but the order counts stay hidden.
        bool gosterildi = false;
        istemler.diyalog(QStringLiteral("bakiyesiparisler"), [&](QDialog &q) {
            auto &m = static_cast<Tbakiyesiparisler &>(q);
            gosterildi = true;
            EXPECT_EQ(m.cxGrid2->isColumnVisible(u"ILKFIYAT"), t.ilkFiyat);
            EXPECT_EQ(m.cxGrid2->isColumnVisible(u"ELDEKI"), t.eldeki);
            EXPECT_FALSE(m.cxGrid2->isColumnVisible(u"ALINANSIPARIS"));
            EXPECT_EQ(m.cxGrid2->isColumnVisible(u"DURUM"), t.durum);
            EXPECT_FALSE(m.Button1->isHidden());
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Bakiye Siparişler"));
            const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_EQ(m.width(), alan.width() - 100);
            EXPECT_EQ(m.height(), alan.height() - 150);
            return int(QDialog::Rejected);
        });
        menu.trigger();
        EXPECT_TRUE(gosterildi);
    }
}

TEST_F(Bakiyeler, EachShowingOfTheTabMakesANewDialogAndEachHidingFreesIt)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    int serbest = 0;
    for (int i = 0; i < 2; ++i) {
        Tbakiyesiparisler *d = sekmeyiGoster();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->parentWidget(), sekme);
        QObject::connect(d, &QObject::destroyed, [&serbest] { ++serbest; });
        sekmeler.setCurrentIndex(0);
        EXPECT_EQ(gomulu(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(serbest, i + 1);
    }
}

TEST_F(Bakiyeler, AChangeWhoseConversationFailsShowsItsTextAndNeitherReloadsNorReportsSuccess)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    d->cxGrid2->focusRow(0);
    const int satirlar = d->bakiyesepet->recordCount();
    oturum.standin().stop();
    istemler.yanit(kDegistirSorusu, TModalResult::mrYes);
    istemler.diyalog(QStringLiteral("bakiyedegistir"), [](QDialog &q) {
        static_cast<Tbakiyedegistir &>(q).adet->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    d->B2Click();
    ASSERT_EQ(istemler.istemler.size(), 3);
    const Istem &hata = istemler.istemler.last();
    EXPECT_EQ(hata.tip, TMsgDlgType::mtError);
    EXPECT_FALSE(hata.metin.isEmpty());
    EXPECT_NE(hata.metin, kDegisti);
    EXPECT_EQ(istemler.denemeler(), 0) << "one opening, no tries";
    EXPECT_EQ(d->bakiyesepet->recordCount(), satirlar);
    EXPECT_TRUE(d->Yuklendi()) << "the list stays as it was";
}

TEST_F(Bakiyeler, ExcelKaydetWritesTheListAndReportsAFileThatCannotBeWritten)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    QTemporaryDir klasor;
    struct Durum
    {
        const char *ad;
        QString secilen;
        bool yazilir;
    };
    const Durum durumlar[] = {
        {"a file in a folder that exists, its extension made xls", klasor.filePath(QStringLiteral("bakiye")),
         true},
        {"a folder that does not exist", klasor.filePath(QStringLiteral("yok/bakiye.xls")), false},
    };
    for (const Durum &durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        istemler.istemler.clear();
        zi::grid::setSaveFileNameHook(
            [&](QWidget *, const QString &, const QString &) { return durum.secilen; });
        QSignalSpy bitti(d->cxGrid2, &zi::grid::GridView::excelSaved);
        d->Button2->click();
        if (durum.yazilir) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() > 0; }, 10000));
            EXPECT_TRUE(QFile::exists(durum.secilen + QStringLiteral(".xls")));
            EXPECT_TRUE(istemler.istemler.isEmpty());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !istemler.istemler.isEmpty(); }, 10000));
            EXPECT_EQ(istemler.istemler.first().tip, TMsgDlgType::mtError);
        }
    }
    zi::grid::setSaveFileNameHook({});
}

TEST_F(Bakiyeler, AFocusedLineWithoutAValueTheChangeNeedsStopsItWithAMessage)
{
    // No server: anything that tried to reach one would show an error instead of what is expected here.
    struct Durum
    {
        const char *ad;
        const char *bosAlan;
        void (Tbakiyesiparisler::*islem)();
        QString beklenen; // the first prompt
    };
    const QString bos = QStringLiteral("Seçili satırın %1 değeri boş ya da geçersiz; işlem yapılamadı !");
    const Durum durumlar[] = {
        {"deleting without the stock number", "STOK_STOKNO", &Tbakiyesiparisler::B1Click,
         bos.arg("STOK_STOKNO")},
        {"deleting without the barcode", "BARKOD", &Tbakiyesiparisler::B1Click, bos.arg("BARKOD")},
        {"changing without the open quantity", "KALAN", &Tbakiyesiparisler::B2Click, bos.arg("KALAN")},
        {"changing without the line number", "STOKHAR_NO", &Tbakiyesiparisler::B2Click,
         bos.arg("STOKHAR_NO")},
        {"changing without a finish code, which is only shown", "FINISHKOD", &Tbakiyesiparisler::B2Click,
         kDegistirSorusu},
        {"changing without the stock on hand, which is only shown", "ELDEKI", &Tbakiyesiparisler::B2Click,
         kDegistirSorusu},
        {"a price without the discount", "INDIRIMORANI1", &Tbakiyesiparisler::F1Click,
         bos.arg("INDIRIMORANI1")},
    };
    for (const Durum &durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        zi::test::IstemKaydi kayit;
        Tbakiyesiparisler d(nullptr, oturum.baglam());
        d.F1->setVisible(true);
        d.bakiyesepet->setData(tekSatir(durum.bosAlan));
        d.cxGrid2->focusRow(0);
        (d.*durum.islem)();
        ASSERT_FALSE(kayit.istemler.isEmpty());
        EXPECT_EQ(kayit.istemler.first().metin, durum.beklenen);
        EXPECT_TRUE(kayit.diyaloglar().isEmpty());
    }
}

TEST_F(Bakiyeler, TheQuantityDialogShowsTheStockOnHandToEveryUserWhoseRecordCarriesAType)
{
    // No server: the quantity dialog is cancelled and nothing is sent.
    struct Durum
    {
        qint32 tip;
        bool elimizde;
    };
    for (const Durum &durum :
         {Durum{0, false}, Durum{1, true}, Durum{2, true}, Durum{3, true}, Durum{4, true}, Durum{5, true}}) {
        SCOPED_TRACE(durum.tip);
        oturum.sbilgi.setMusteriTipi(durum.tip);
        zi::test::IstemKaydi kayit;
        kayit.yanit(kDegistirSorusu, TModalResult::mrYes);
        std::optional<bool> gorunur;
        kayit.diyalog(QStringLiteral("bakiyedegistir"), [&](QDialog &q) {
            gorunur = !static_cast<Tbakiyedegistir &>(q).elimizde->isHidden();
            return int(QDialog::Rejected);
        });
        Tbakiyesiparisler d(nullptr, oturum.baglam());
        d.bakiyesepet->setData(tekSatir());
        d.cxGrid2->focusRow(0);
        d.B2Click();
        ASSERT_TRUE(gorunur.has_value());
        EXPECT_EQ(*gorunur, durum.elimizde);
        EXPECT_EQ(kayit.mesajlar(), QStringList{kDegistirSorusu});
    }
}

TEST_F(Bakiyeler, AShowingWhileTheLastLoadStillRunsGetsItsOwnListOnceThatLoadEnds)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    sekmeler.setCurrentWidget(sekme);
    // Left and shown again before the first load has ended: its dialog is gone, a new one waits.
    sekmeler.setCurrentIndex(0);
    sekmeler.setCurrentWidget(sekme);
    Tbakiyesiparisler *d = gomulu();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Yuklendi());
    EXPECT_FALSE(d->isVisibleTo(sekme));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->Yuklendi() && d->isVisibleTo(sekme); }, 10000));
    EXPECT_EQ(d->bakiyesepet->recordCount(), sunucudakiBakiyeler().rowCount());
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(Bakiyeler, WithNoFocusedLineTheMenuItemsDoNothing)
{
    Tbakiyesiparisler d(nullptr, oturum.baglam());
    d.F1->setVisible(true);
    d.B1Click();
    d.B2Click();
    d.F1Click();
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

class BakiyelerUlasilamaz : public Bakiyeler
{};

TEST_F(BakiyelerUlasilamaz, AListThatCannotBeLoadedShowsTheFailureAndNoDialog)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineDealer)) << oturum.hata().toStdString();
    oturum.erisilemez();
    Tbakiyesiparisler *d = sekmeyiGoster();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Yuklendi());
    EXPECT_FALSE(d->isVisibleTo(sekme)) << "the tab stays empty";
    ASSERT_EQ(istemler.istemler.size(), 1);
    EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtError);
    EXPECT_FALSE(istemler.istemler[0].metin.isEmpty());
    denetci->sTabbakiyelerHide();

    menu.trigger();
    EXPECT_TRUE(istemler.diyaloglar().isEmpty()) << "the menu item's dialog is not shown";
    EXPECT_EQ(istemler.mesajlar().size(), 2);
    // Nor does a dialog whose load failed show itself when an opener shows it anyway.
    Tbakiyesiparisler baska(nullptr, oturum.baglam());
    baska.BakiyeAlalim();
    EXPECT_EQ(baska.exec(), QDialog::Rejected);
}

} // namespace
