// Every member a screen calls, once, against the stand-in order server over
// loopback TCP: the call goes through and its answer has the right shape.

#include "platform/protocol/rpcerror.h"
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"

#include <gtest/gtest.h>

using namespace standin::demo;

namespace {

class ProximStandin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        standin = new zi::test::StandinProcess();
        ASSERT_TRUE(standin->start()) << standin->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete standin;
        standin = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(standin, nullptr);
        connection.setParam(QStringLiteral("HostName"), standin->host());
        connection.setParam(QStringLiteral("Port"), QString::number(standin->port()));
        connection.open();
        client = std::make_unique<TServerMethods1Client>(connection);
        TServerMethods1Client login(connection);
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

    static inline zi::test::StandinProcess *standin = nullptr;
    zi::rpc::Connection connection;
    std::unique_ptr<TServerMethods1Client> client;
    TSonucBilgisi me;
};

TEST_F(ProximStandin, LoginAndCatalogue)
{
    EXPECT_EQ(me.CARINO(), kDealerAccount);
    EXPECT_EQ(me.MusteriTipi(), 3);

    OleVariant stock = client->StokAraGetir(QString(), copy());
    ASSERT_GT(stock.rowCount(), 0);
    EXPECT_GE(stock.columnIndex(u"DEPO2"), 0);
    const int stokno = stock.int32(0, stock.columnIndex(u"STOK_STOKNO"));
    EXPECT_GE(client->YenilerVer2(me.CARINO()).columnCount(), 1);
    EXPECT_GE(client->KampanyaliVer2(me.CARINO(), me.SaticiNo()).columnCount(), 1);
    EXPECT_GE(client->StokHareketVer(me.CARINO(), stokno).columnCount(), 1);
    EXPECT_GE(rows(client->TumSiparislerVer(me.CARINO(), stokno)), 0);
}

TEST_F(ProximStandin, BasketRoundTrip)
{
    OleVariant stock = client->StokAraGetir(QString(), copy());
    ASSERT_GT(stock.rowCount(), 0);
    const int stokno = stock.int32(0, stock.columnIndex(u"STOK_STOKNO"));
    const int before = client->SepetVer2(me.CARINO()).rowCount();
    EXPECT_EQ(client->SepetEkle2(copy(), me.CARINO(), stokno, QStringLiteral("B1"), QStringLiteral("Deneme"),
                                 2, 20, 10.5, 0, me.Sirano(), 0, 0, 0, 0),
              1);
    OleVariant basket = client->SepetVer2(me.CARINO());
    ASSERT_EQ(basket.rowCount(), before + 1);
    const int line = basket.int32(basket.rowCount() - 1, basket.columnIndex(u"SIRANO"));
    EXPECT_EQ(client->SepetGuncelle2(copy(), me.CARINO(), stokno, QStringLiteral("B1"),
                                     QStringLiteral("Deneme"), 3, 20, 10.5, 0, me.Sirano(), line, 0, 0, 0),
              1);
    client->SepetSecimGuncelle(line, 1);
    client->CariVadeGunGecmismiBul(me.CARINO());
    client->SepetSatirSil(copy(), line, QString());
    EXPECT_EQ(client->SepetVer2(me.CARINO()).rowCount(), before);
    client->SepetHepsiniSil(copy());
    EXPECT_EQ(client->SepetVer2(me.CARINO()).rowCount(), 0);
}

TEST_F(ProximStandin, OrdersAndBalances)
{
    EXPECT_GT(rows(client->TeslimVer()), 0);
    TDBXReader *cargo = client->KargoVer();
    ASSERT_TRUE(cargo && cargo->next());
    const int cargoType = cargo->getInt32(0);
    EXPECT_GE(rows(client->KargolarVer(cargoType)), 0);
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
    EXPECT_GT(rows(client->SiparisAyrintisi2(me.CARINO(), order)), 0);
    EXPECT_NE(client->SiparisAytintisiDip(0, order), nullptr);

    TDBXReader *balances = client->BakiyelerVer2(me.CARINO());
    ASSERT_TRUE(balances && balances->next()) << "the demo account has open order lines";
    const int line = balances->getInt32(balances->columnIndex(u"SIRANO"));
    const int stokno = balances->getInt32(balances->columnIndex(u"STOKNO"));
    const double open = balances->getDouble(balances->columnIndex(u"KALAN"));
    const QString barcode = balances->getString(balances->columnIndex(u"BARKOD"));
    EXPECT_EQ(client->BakiyeDegistir(copy(), stokno, line, 0, open, open, barcode), 1);

    // Only a seller's manager may change a price.
    TServerMethods1Client login(connection);
    auto manager = std::make_unique<TSonucBilgisi>();
    manager->Kopyala(*login.BuyukGetir(QString::fromLatin1(kMachineManager)));
    manager->setCARINO(me.CARINO());
    EXPECT_EQ(client->BakiyeFiyatDegistir(std::move(manager), stokno, line, 0, open, open, barcode, 12.5, 5),
              1);
    EXPECT_EQ(client->BakiyeDuzenle(copy(), stokno, line, 0, open, open, barcode), 1);
}

TEST_F(ProximStandin, StatementAndDocuments)
{
    TDBXReader *statement = client->CariEkstreVer(me.CARINO());
    ASSERT_NE(statement, nullptr);
    EXPECT_GT(rows(statement), 0);
    // Document numbers are not known in advance: ask for the first ones.
    EXPECT_GE(rows(client->FaturaGetir(me.CARINO(), 1)), 0);
    EXPECT_GE(rows(client->FaturaAltGetir(1)), 0);
    EXPECT_GE(rows(client->Tahsilat(1)), 0);
    const int receipt = client->SanalposSiranoVer(1);
    std::int64_t size = -1;
    TStream *pdf = client->SAnalPosPdfVer(receipt, size);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->size(), size);
}

TEST_F(ProximStandin, AccountSelectionAndReports)
{
    EXPECT_GE(rows(client->CariAra(copy(), QString())), 0);
    EXPECT_GE(rows(client->CariSepetVer(copy(), 1)), 0);
    EXPECT_GE(client->SepetSayisi(copy()), 0);
    EXPECT_NE(client->TusSonuclariVer(copy()), nullptr);
    std::int64_t size = -1;
    TStream *report = client->RaporGetir(1, 0, 0, me.CARINO(), QString(), 46000, 46100, size);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->size(), size);
    EXPECT_GE(rows(client->RaporAlinanSiparisler(copy(), 40000, 50000)), 0);
    EXPECT_GE(rows(client->RaporEnCokSatilanStoklar(copy(), 40000, 50000)), 0);
}

TEST_F(ProximStandin, StartupContent)
{
    EXPECT_GT(rows(client->BalonGetir(copy())), 0);
    EXPECT_FALSE(client->KayanYaziGetir().isEmpty());
    for (auto banner : {&TServerMethods1Client::BannerResimVer, &TServerMethods1Client::BannerResimVer2,
                        &TServerMethods1Client::BannerResimVer3}) {
        std::int64_t size = -1;
        TStream *picture = (client.get()->*banner)(size);
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(size, 0);
        EXPECT_EQ(picture->size(), size);
    }
    ASSERT_GT(client->AcilisReklamAdet(), 0);
    EXPECT_NE(client->AcilisREklamVer(0), nullptr);
    EXPECT_NE(client->AcilisEkranlarVer2(), nullptr);
}

TEST_F(ProximStandin, RequestsToTheSeller)
{
    TMobilCariBilgisi *card = client->MobilCariBilgisiGetir(0, QString::fromLatin1(kMachineDealer));
    EXPECT_NE(card, nullptr);
    const QString t = QStringLiteral("deneme");
    client->MailGonserCari(QString::fromLatin1(kMachineDealer), t, t, t, t, t, t, t, t, t, t, t, t, t, t, t);
    client->MailGonserCariNormal(QString::fromLatin1(kMachineDealer), t, t, t, t, t, t, t, t, t, t, t, t, t,
                                 t, t, t);
}

} // namespace
