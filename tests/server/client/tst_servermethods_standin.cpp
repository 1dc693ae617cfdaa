// Every member a screen calls, once, against the stand-in order server over
// loopback TCP: the call goes through and answers what the demo data holds.

#include "platform/protocol/rpcerror.h"
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/loopback.h"

#include <gtest/gtest.h>

using namespace standin::demo;

namespace {

// The dealer's account in the demo data: its first invoice, the collection paid by card after the
// second, and that payment's receipt.
constexpr int kFirstInvoice = 50001;
constexpr int kCardCollection = 50003;
constexpr int kCardReceipt = 701;

// Every test on a stand-in of its own, fresh from the demo data.
class ProximStandin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
        connection = zi::test::loopbackConnection(standin.port());
        connection->open();
        client = std::make_unique<TServerMethods1Client>(*connection);
        TServerMethods1Client login(*connection);
        TSonucBilgisi *record = login.BuyukGetir(QString::fromLatin1(kMachineDealer));
        ASSERT_NE(record, nullptr);
        me.Kopyala(*record);
    }

    std::unique_ptr<TSonucBilgisi> copy() const
    {
        auto c = std::make_unique<TSonucBilgisi>();
        c->Kopyala(me);
        return c;
    }

    // Reads every row; returns how many there were.
    static int rows(TDBXReader *reader)
    {
        EXPECT_NE(reader, nullptr);
        if (!reader)
            return -1;
        EXPECT_GT(reader->columnCount(), 0);
        int n = 0;
        while (reader->next())
            ++n;
        return n;
    }

    // Reads every row and gives back the rows' values in one column.
    static QList<QVariant> column(TDBXReader *reader, const char16_t *name)
    {
        QList<QVariant> out;
        EXPECT_NE(reader, nullptr);
        if (!reader)
            return out;
        const int c = reader->columnIndex(name);
        EXPECT_GE(c, 0) << QString::fromUtf16(name).toStdString();
        while (reader->next())
            out << (c < 0 ? QVariant() : QVariant(reader->getString(c)));
        return out;
    }

    zi::test::StandinProcess standin;
    std::unique_ptr<zi::rpc::Connection> connection;
    std::unique_ptr<TServerMethods1Client> client;
    TSonucBilgisi me;
};

TEST_F(ProximStandin, LoginAndCatalogue)
{
    EXPECT_EQ(me.CARINO(), kDealerAccount);
    EXPECT_EQ(me.MusteriTipi(), 3);

    OleVariant stock = client->StokAraGetir(QString(), copy());
    EXPECT_EQ(stock.rowCount(), 3000); // the whole demo catalogue
    EXPECT_GE(stock.columnIndex(u"DEPO2"), 0);
    const struct
    {
        OleVariant list;
        const char16_t *flag;
    } lists[] = {{client->YenilerVer2(me.CARINO()), u"Y"},
                 {client->KampanyaliVer2(me.CARINO(), me.SaticiNo()), u"K"}};
    for (const auto &l : lists) {
        ASSERT_GT(l.list.rowCount(), 0) << QString::fromUtf16(l.flag).toStdString();
        for (int r = 0; r < l.list.rowCount(); ++r)
            EXPECT_EQ(l.list.int32(r, l.list.columnIndex(l.flag)), 1);
    }

    // The account's order lines: six orders of two to six lines; one item's lines are that item's only.
    const QList<QVariant> ordered = column(client->TumSiparislerVer(me.CARINO(), 0), u"STOKNO");
    ASSERT_EQ(ordered.size(), 22);
    const QList<QVariant> one = column(client->TumSiparislerVer(me.CARINO(), ordered[0].toInt()), u"STOKNO");
    EXPECT_EQ(one.size(), ordered.count(ordered[0]));
    // The first invoice's first item was sold to the account: its movements include that invoice.
    const QList<QVariant> invoiced = column(client->FaturaGetir(me.CARINO(), kFirstInvoice), u"BARKOD");
    ASSERT_FALSE(invoiced.isEmpty());
    int stokno = 0;
    for (int r = 0; r < stock.rowCount() && !stokno; ++r)
        if (stock.string(r, stock.columnIndex(u"BARKOD")) == invoiced[0].toString())
            stokno = stock.int32(r, stock.columnIndex(u"STOK_STOKNO"));
    const OleVariant moves = client->StokHareketVer(me.CARINO(), stokno);
    QList<int> documents;
    for (int r = 0; r < moves.rowCount(); ++r)
        documents << moves.int32(r, moves.columnIndex(u"EVRAKSIRA"));
    EXPECT_TRUE(documents.contains(kFirstInvoice)) << moves.rowCount();
}

TEST_F(ProximStandin, BasketRoundTrip)
{
    OleVariant stock = client->StokAraGetir(QString(), copy());
    ASSERT_GT(stock.rowCount(), 0);
    const int stokno = stock.int32(0, stock.columnIndex(u"STOK_STOKNO"));
    const int before = client->SepetVer2(me.CARINO()).rowCount();
    EXPECT_EQ(before, 2); // the dealer's demo basket
    EXPECT_EQ(client->SepetEkle2(copy(), me.CARINO(), stokno, QStringLiteral("B1"), QStringLiteral("Deneme"),
                                 2, 20, 10.5, 0, me.Sirano(), 0, 0, 0, 0),
              1);
    OleVariant basket = client->SepetVer2(me.CARINO());
    ASSERT_EQ(basket.rowCount(), before + 1);
    const int line = basket.int32(basket.rowCount() - 1, basket.columnIndex(u"SIRANO"));
    EXPECT_EQ(client->SepetGuncelle2(copy(), me.CARINO(), stokno, QStringLiteral("B1"),
                                     QStringLiteral("Deneme"), 3, 20, 10.5, 0, me.Sirano(), line, 0, 0, 0),
              1);
    client->SepetSecimGuncelle(line, 0);
    basket = client->SepetVer2(me.CARINO());
    EXPECT_EQ(basket.int32(basket.rowCount() - 1, basket.columnIndex(u"SEC")), 0);
    EXPECT_DOUBLE_EQ(basket.toDouble(basket.rowCount() - 1, basket.columnIndex(u"MIKTAR")), 3);
    // The dealer's account pays only part of its invoices: the overdue warning names its term.
    EXPECT_TRUE(client->CariVadeGunGecmismiBul(me.CARINO()).startsWith(QStringLiteral("Vadesi ")));
    EXPECT_EQ(client->SepetSatirSil(copy(), line, QString()), 1);
    EXPECT_EQ(client->SepetVer2(me.CARINO()).rowCount(), before);
    client->SepetHepsiniSil(copy());
    EXPECT_EQ(client->SepetVer2(me.CARINO()).rowCount(), 0);
}

TEST_F(ProximStandin, OrdersAndBalances)
{
    EXPECT_EQ(rows(client->TeslimVer()), 3);
    TDBXReader *cargo = client->KargoVer();
    ASSERT_TRUE(cargo && cargo->next());
    const int cargoType = cargo->getInt32(0);
    EXPECT_EQ(column(client->KargolarVer(cargoType), u"ADI"),
              (QList<QVariant>{QStringLiteral("Yurtiçi Kargo"), QStringLiteral("Aras Kargo")}));
    // An order sent from a basket with a selected line shows among the previous orders.
    const int ordersBefore = rows(client->OncekiSiparisler(me.CARINO()));
    OleVariant stock = client->StokAraGetir(QString(), copy());
    ASSERT_GT(stock.rowCount(), 0);
    ASSERT_EQ(client->SepetEkle2(copy(), me.CARINO(), stock.int32(0, stock.columnIndex(u"STOK_STOKNO")),
                                 QString(), QString(), 1, 20, 5, 0, me.Sirano(), 0, 0, 0, 0),
              1);
    EXPECT_TRUE(
        client->SiparisKaydet(copy(), me.CARINO(), 1, cargoType, QStringLiteral("deneme"), me.Sirano(), 0));
    EXPECT_EQ(rows(client->OncekiSiparisler(me.CARINO())), ordersBefore + 1);

    TDBXReader *orders = client->OncekiSiparisler(me.CARINO());
    ASSERT_TRUE(orders && orders->next());
    const int order = orders->getInt32(orders->columnIndex(u"IDNO"));
    // The new order holds the basket's selected lines: the two of the demo basket and the one added.
    EXPECT_EQ(rows(client->SiparisAyrintisi2(me.CARINO(), order)), 3);
    const TSiparisDipAyrinti *footer = client->SiparisAytintisiDip(0, order);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->SizinMesaj(), QStringLiteral("deneme"));

    // Open lines: all of the five orders not yet sent in full, and the new one's three.
    EXPECT_EQ(rows(client->BakiyelerVer2(me.CARINO())), 20 + 3);
    TDBXReader *balances = client->BakiyelerVer2(me.CARINO());
    ASSERT_TRUE(balances && balances->next());
    const int line = balances->getInt32(balances->columnIndex(u"SIRANO"));
    const int stokno = balances->getInt32(balances->columnIndex(u"STOKNO"));
    const double open = balances->getDouble(balances->columnIndex(u"KALAN"));
    const QString barcode = balances->getString(balances->columnIndex(u"BARKOD"));
    EXPECT_EQ(client->BakiyeDegistir(copy(), stokno, line, 0, open, open, barcode), 1);

    // Only a seller's manager may change a price.
    TServerMethods1Client login(*connection);
    auto manager = std::make_unique<TSonucBilgisi>();
    manager->Kopyala(*login.BuyukGetir(QString::fromLatin1(kMachineManager)));
    manager->setCARINO(me.CARINO());
    EXPECT_EQ(client->BakiyeFiyatDegistir(std::move(manager), stokno, line, 0, open, open, barcode, 12.5, 5),
              1);
    EXPECT_EQ(client->BakiyeDuzenle(copy(), stokno, line, 0, open, open, barcode), 1);
}

TEST_F(ProximStandin, StatementAndDocuments)
{
    // An opening balance, ten invoices and five payments.
    const QList<QVariant> documents = column(client->CariEkstreVer(me.CARINO()), u"IDNO");
    EXPECT_EQ(documents.size(), 16);
    EXPECT_TRUE(documents.contains(kFirstInvoice));
    EXPECT_TRUE(documents.contains(kCardCollection));
    EXPECT_EQ(rows(client->FaturaGetir(me.CARINO(), kFirstInvoice)), 2);
    EXPECT_EQ(rows(client->FaturaGetir(kDealer4Account, kFirstInvoice)), 0); // not that account's
    EXPECT_EQ(rows(client->FaturaAltGetir(kFirstInvoice)), 1);
    EXPECT_EQ(rows(client->Tahsilat(kCardCollection)), 1);
    EXPECT_EQ(client->SanalposSiranoVer(kCardCollection), kCardReceipt);
    std::int64_t size = -1;
    TStream *pdf = client->SAnalPosPdfVer(kCardReceipt, size);
    ASSERT_NE(pdf, nullptr);
    EXPECT_GT(size, 0);
    EXPECT_EQ(pdf->size(), size);
    EXPECT_TRUE(pdf->bytes().startsWith("%PDF"));
}

TEST_F(ProximStandin, AccountSelectionAndReports)
{
    // A dealer reaches only the own account, which has a basket and six orders, one in each state.
    EXPECT_EQ(column(client->CariAra(copy(), QString()), u"CARINO"), QList<QVariant>{QStringLiteral("1001")});
    EXPECT_EQ(rows(client->CariSepetVer(copy(), 1)), 1);
    EXPECT_EQ(client->SepetSayisi(copy()), 1);
    const TTusSonuclari *counters = client->TusSonuclariVer(copy());
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(counters->Alindi(), 1);
    std::int64_t size = -1;
    TStream *report = client->RaporGetir(6, 6, 14, me.CARINO(), QString(), 46000, 46100, size);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->size(), size);
    EXPECT_TRUE(report->bytes().startsWith("%PDF"));
    EXPECT_EQ(rows(client->RaporAlinanSiparisler(copy(), 40000, 60000)), 6);
    const QList<QVariant> sold = column(client->RaporEnCokSatilanStoklar(copy(), 40000, 60000), u"MIKTAR");
    ASSERT_GT(sold.size(), 1);
    for (qsizetype r = 1; r < sold.size(); ++r)
        EXPECT_GE(sold[r - 1].toDouble(), sold[r].toDouble()) << "most sold first";
}

TEST_F(ProximStandin, StartupContent)
{
    EXPECT_EQ(rows(client->BalonGetir(copy())), 1);
    EXPECT_TRUE(client->KayanYaziGetir().contains(QStringLiteral("/iletisim.html")));
    for (auto banner : {&TServerMethods1Client::BannerResimVer, &TServerMethods1Client::BannerResimVer2,
                        &TServerMethods1Client::BannerResimVer3}) {
        std::int64_t size = -1;
        TStream *picture = (client.get()->*banner)(size);
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(size, 0);
        EXPECT_EQ(picture->size(), size);
    }
    EXPECT_EQ(client->AcilisReklamAdet(), 3);
    const TAcilisEkran *first = client->AcilisREklamVer(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Resim().startsWith(QStringLiteral("FFD8FF"))); // a JPEG in hexadecimal
    EXPECT_EQ(client->AcilisREklamVer(3), nullptr);
    const TAcilisEkranlariki *all = client->AcilisEkranlarVer2();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Ekranlar().size(), 3);
}

TEST_F(ProximStandin, RequestsToTheSeller)
{
    TMobilCariBilgisi *card = client->MobilCariBilgisiGetir(0, QString::fromLatin1(kMachineDealer));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CARINO(), kDealerAccount);
    const QString t = QStringLiteral("deneme");
    EXPECT_EQ(client->MailGonserCari(QString::fromLatin1(kMachineDealer), t, t, t, t, t, t, t, t, t, t, t, t,
                                     t, t, t),
              1);
    EXPECT_EQ(client->MailGonserCariNormal(QString::fromLatin1(kMachineDealer), t, t, t, t, t, t, t, t, t, t,
                                           t, t, t, t, t, t),
              1);
}

} // namespace
