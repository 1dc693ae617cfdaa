// The order server's methods and their effects on the stored data.
#include "standin/core/wireout.h"
#include "tests/standin/servicefixture.h"
#include "tests/support/numbertexts.h"

#include <QJsonArray>
#include <QSet>

using namespace zi::test;
namespace demo = standin::demo;

namespace {

// SepetEkle2 inputs for one line of the dealer's own account.
std::vector<V> addLine(const V &login, int carino, int stokno, double miktar, double fiyat, double i1 = 0)
{
    return {login,    i(carino), i(stokno), s("869"), s("Ürün"), d(miktar), d(20),
            d(fiyat), d(i1),     i(11),     i(0),     d(0),      d(0),      d(0)};
}

} // namespace

// The stand-in writes the numbers of its data objects as the client's wire form does.
TEST(WireNumber, WritesTheTextsOfTheWireForm)
{
    for (const auto &c : zi::test::kNumberTexts) {
        EXPECT_EQ(standin::wireNumber(c.value), QByteArray(c.text)) << c.text;
        EXPECT_EQ(standin::wireNumber(-c.value), c.value == 0 ? QByteArray("0") : "-" + QByteArray(c.text))
            << c.text;
    }
}

TEST_F(ServiceTest, LoginRecordFollowsTheMachine)
{
    struct Case
    {
        const char *machine;
        bool known;
        const char *adi;
        int tip, aktif, version;
    };
    const Case cases[] = {
        {demo::kMachineDealer, true, "BAYI", 3, 1, 3},    {demo::kMachineDealer4, true, "BAYI4", 4, 1, 3},
        {demo::kMachineRep, true, "TEMSILCI", 1, 1, 3},   {demo::kMachineManager, true, "YONETICI", 2, 1, 3},
        {demo::kMachineInactive, true, "PASIF", 3, 0, 3}, {demo::kMachineOldClient, true, "ESKI", 3, 1, 4},
        {"BILINMEYEN-MAKINE", false, "", 1, 0, 3},
    };
    for (const Case &c : cases) {
        const QJsonObject f = fields(call("BuyukGetir", {s(c.machine)}));
        EXPECT_EQ(f.value(QLatin1String("FVarmi")).toBool(), c.known) << c.machine;
        EXPECT_EQ(f.value(QLatin1String("FADI")).toString(), QString::fromLatin1(c.adi)) << c.machine;
        EXPECT_EQ(f.value(QLatin1String("FMusteriTipi")).toInt(), c.tip) << c.machine;
        EXPECT_EQ(f.value(QLatin1String("FAKTIF")).toInt(), c.aktif) << c.machine;
        EXPECT_EQ(f.value(QLatin1String("FVersion")).toInt(), c.version) << c.machine;
        EXPECT_EQ(f.value(QLatin1String("FBILGISAYARID")).toString(), QString::fromLatin1(c.machine));
    }
    // Twenty fields in declaration order, as the wire form fixes them.
    const QByteArray json =
        std::get<standin::WireObject>(call("BuyukGetir", {s(demo::kMachineDealer)}).result).json;
    EXPECT_TRUE(json.startsWith(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FBILGISAYARID":)"));
    EXPECT_TRUE(json.endsWith(R"("FMusteriTipi":3,"FVersion":3}})")) << json.constData();
    EXPECT_EQ(fields(call("BuyukGetir", {s(demo::kMachineDealer)})).size(), 20);
}

TEST_F(ServiceTest, RegisteredMachineLogsInAsTheGivenUser)
{
    standin::registerMachine(*db, QStringLiteral("BU-MAKINE"), QStringLiteral("YONETICI"));
    EXPECT_EQ(fields(call("BuyukGetir", {s("BU-MAKINE")})).value(QLatin1String("FADI")).toString(),
              QStringLiteral("YONETICI"));
    EXPECT_THROW(standin::registerMachine(*db, QStringLiteral("X"), QStringLiteral("YOK")),
                 standin::MethodError);
}

TEST_F(ServiceTest, BasketLineAddedChangedSelectedAndDeletedSticks)
{
    const V me = login(demo::kMachineDealer);
    const int before = static_cast<int>(table(call("SepetVer2", {i(demo::kDealerAccount)})).rows.size());
    ASSERT_EQ(
        std::get<std::int32_t>(call("SepetEkle2", addLine(me, demo::kDealerAccount, 7, 3, 100, 10)).result),
        1);

    Table basket = table(call("SepetVer2", {i(demo::kDealerAccount)}));
    ASSERT_EQ(static_cast<int>(basket.rows.size()), before + 1);
    const size_t last = basket.rows.size() - 1;
    EXPECT_EQ(cell(basket, last, "STOKNO").toInt(), 7);
    EXPECT_EQ(cell(basket, last, "SEC").toInt(), 1);
    EXPECT_DOUBLE_EQ(cell(basket, last, "TUTAR").toDouble(), 300);
    EXPECT_DOUBLE_EQ(cell(basket, last, "INDIRIMTUTAR").toDouble(), 30);
    EXPECT_DOUBLE_EQ(cell(basket, last, "NETTUTAR").toDouble(), 270);
    EXPECT_DOUBLE_EQ(cell(basket, last, "VERGITUTARI").toDouble(), 54);
    EXPECT_EQ(cell(basket, last, "INDIRIMYAZI").toString(), QStringLiteral("10"));
    EXPECT_FALSE(cell(basket, last, "DURUM").isNull());
    const int sirano = cell(basket, last, "SIRANO").toInt();

    std::vector<V> change = addLine(me, demo::kDealerAccount, 0, 5, 80, 0);
    change[10] = i(sirano);
    ASSERT_EQ(std::get<std::int32_t>(call("SepetGuncelle2", change).result), 1);
    call("SepetSecimGuncelle", {i(sirano), i(0)});
    basket = table(call("SepetVer2", {i(demo::kDealerAccount)}));
    EXPECT_DOUBLE_EQ(cell(basket, last, "MIKTAR").toDouble(), 5);
    EXPECT_DOUBLE_EQ(cell(basket, last, "BIRIMFIYAT").toDouble(), 80);
    EXPECT_EQ(cell(basket, last, "SEC").toInt(), 0);

    // A line that is not there changes nothing and says so.
    change[10] = i(999999);
    EXPECT_EQ(std::get<std::int32_t>(call("SepetGuncelle2", change).result), 0);

    EXPECT_EQ(std::get<std::int32_t>(call("SepetSatirSil", {me, i(sirano), s("869-Ürün")}).result), 1);
    EXPECT_EQ(static_cast<int>(table(call("SepetVer2", {i(demo::kDealerAccount)})).rows.size()), before);
    call("SepetHepsiniSil", {me});
    EXPECT_TRUE(table(call("SepetVer2", {i(demo::kDealerAccount)})).rows.empty());
}

TEST_F(ServiceTest, SentOrderTakesOnlySelectedLinesIntoOrdersAndBalances)
{
    const V me = login(demo::kMachineDealer);
    const int account = demo::kDealerAccount;
    call("SepetHepsiniSil", {me});
    call("SepetEkle2", addLine(me, account, 11, 2, 50));
    call("SepetEkle2", addLine(me, account, 12, 4, 25));
    call("SepetEkle2", addLine(me, account, 13, 1, 999));
    const Table basket = table(call("SepetVer2", {i(account)}));
    call("SepetSecimGuncelle", {i(cell(basket, 2, "SIRANO").toInt()), i(0)});
    const int ordersBefore = static_cast<int>(table(call("OncekiSiparisler", {i(account)})).rows.size());

    ASSERT_TRUE(
        std::get<bool>(call("SiparisKaydet", {me, i(account), i(1), i(1), s("Acil"), i(11), i(2)}).result));

    const Table left = table(call("SepetVer2", {i(account)}));
    ASSERT_EQ(left.rows.size(), 1u);
    EXPECT_EQ(cell(left, 0, "STOKNO").toInt(), 13);

    const Table orders = table(call("OncekiSiparisler", {i(account)}));
    ASSERT_EQ(static_cast<int>(orders.rows.size()), ordersBefore + 1);
    const int idno = cell(orders, 0, "IDNO").toInt(); // newest first
    EXPECT_DOUBLE_EQ(cell(orders, 0, "TUTAR").toDouble(), 200);
    EXPECT_EQ(cell(orders, 0, "DURUM").toString(), QStringLiteral("Alındı"));
    EXPECT_EQ(cell(orders, 0, "KARGOADI").toString(), QStringLiteral("Aras Kargo"));
    EXPECT_EQ(cell(orders, 0, "VERENINNOTU").toString(), QStringLiteral("Acil"));

    const Table lines = table(call("SiparisAyrintisi2", {i(account), i(idno)}));
    ASSERT_EQ(lines.rows.size(), 2u);
    const QJsonObject footer = fields(call("SiparisAytintisiDip", {i(0), i(idno)}));
    EXPECT_EQ(footer.value(QLatin1String("FSizinMesaj")).toString(), QStringLiteral("Acil"));
    EXPECT_EQ(footer.value(QLatin1String("FKargoCinsi")).toString(), QStringLiteral("Anlaşmalı Kargo"));
    EXPECT_EQ(footer.size(), 8);

    int found = 0;
    const Table balances = table(call("BakiyelerVer2", {i(account)}));
    for (size_t r = 0; r < balances.rows.size(); ++r)
        if (cell(balances, r, "IDNO").toInt() == idno) {
            ++found;
            EXPECT_DOUBLE_EQ(cell(balances, r, "KALAN").toDouble(), cell(balances, r, "MIKTAR").toDouble());
        }
    EXPECT_EQ(found, 2);

    // Nothing selected is no order.
    call("SepetSecimGuncelle", {i(cell(left, 0, "SIRANO").toInt()), i(0)});
    EXPECT_FALSE(
        std::get<bool>(call("SiparisKaydet", {me, i(account), i(1), i(1), s(""), i(11), i(1)}).result));
    EXPECT_EQ(static_cast<int>(table(call("OncekiSiparisler", {i(account)})).rows.size()), ordersBefore + 1);
}

TEST_F(ServiceTest, BalanceChangesStickAndPriceChangesNeedTypeTwo)
{
    const V manager = login(demo::kMachineManager);
    const V dealer = login(demo::kMachineDealer);
    const Table open = table(call("BakiyelerVer2", {i(demo::kDealerAccount)}));
    ASSERT_GE(open.rows.size(), 2u);
    const auto args = [&](const V &who, size_t row, double amount) {
        return std::vector<V>{who,
                              i(0),
                              i(cell(open, row, "SIRANO").toInt()),
                              i(cell(open, row, "STOKHAR_NO").toInt()),
                              d(amount),
                              d(amount),
                              V::string(cell(open, row, "BARKOD").toString())};
    };
    const auto lineOf = [&](int sirano) -> std::optional<size_t> {
        const Table t = table(call("BakiyelerVer2", {i(demo::kDealerAccount)}));
        for (size_t r = 0; r < t.rows.size(); ++r)
            if (cell(t, r, "SIRANO").toInt() == sirano)
                return r;
        return std::nullopt;
    };
    const int first = cell(open, 0, "SIRANO").toInt(), second = cell(open, 1, "SIRANO").toInt();

    call("BakiyeDegistir", args(dealer, 0, 1));
    ASSERT_TRUE(lineOf(first));
    EXPECT_DOUBLE_EQ(
        cell(table(call("BakiyelerVer2", {i(demo::kDealerAccount)})), *lineOf(first), "KALAN").toDouble(), 1);

    std::vector<V> price = args(manager, 1, cell(open, 1, "MIKTAR").toDouble());
    price.push_back(d(77.5));
    price.push_back(d(12));
    call("BakiyeFiyatDegistir", price);
    const Table after = table(call("BakiyelerVer2", {i(demo::kDealerAccount)}));
    EXPECT_DOUBLE_EQ(cell(after, *lineOf(second), "BIRIMFIYAT").toDouble(), 77.5);
    EXPECT_DOUBLE_EQ(cell(after, *lineOf(second), "INDIRIMORANI1").toDouble(), 12);
    EXPECT_DOUBLE_EQ(cell(after, *lineOf(second), "ILKFIYAT").toDouble(),
                     cell(open, 1, "ILKFIYAT").toDouble());

    price[0] = dealer;
    EXPECT_FALSE(failure("BakiyeFiyatDegistir", price).isEmpty());

    call("BakiyeDuzenle", args(dealer, 0, 0));
    EXPECT_FALSE(lineOf(first));
}

TEST_F(ServiceTest, BadgeCountsAreOnlyForTheCallersOwnAccounts)
{
    struct Case
    {
        const char *machine;
        int account;
        bool allowed;
    };
    const Case cases[] = {{demo::kMachineDealer, demo::kDealerAccount, true},
                          {demo::kMachineDealer, demo::kDealer4Account, false},
                          {demo::kMachineManager, demo::kDealer4Account, true}};
    for (const Case &c : cases) {
        const QString error = failure("BalonGetir", {loginWithAccount(c.machine, c.account)});
        EXPECT_EQ(error.isEmpty(), c.allowed) << c.machine << " " << c.account << ": " << error.toStdString();
    }
}

TEST_F(ServiceTest, MalformedCallsAreRefusedWithAReason)
{
    const V me = login(demo::kMachineDealer);
    struct Case
    {
        const char *method;
        std::vector<V> args;
    };
    const Case cases[] = {
        {"YokBoyleBirYontem", {}},
        {"SepetVer2", {}},                                                // too few
        {"SepetVer2", {i(1), i(2)}},                                      // too many
        {"SepetVer2", {s("1001")}},                                       // string for Integer
        {"SepetVer2", {d(1.5)}},                                          // fraction for Integer
        {"SepetVer2", {i(1LL << 40)}},                                    // out of Integer range
        {"StokAraGetir", {i(5), me}},                                     // number for string
        {"StokAraGetir", {s("x"), s("not an object")}},                   // string for object
        {"SepetEkle2", addLine(me, demo::kDealerAccount, 5, -1, 10)},     // negative quantity
        {"SepetEkle2", addLine(me, demo::kDealerAccount, 5, 1, 10, 150)}, // rate over 100
        {"RaporAlinanSiparisler", {me, d(1e300), d(0)}},                  // no date
        {"CariSepetVer", {login(demo::kMachineManager), i(9)}},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(failure(c.method, c.args).isEmpty()) << c.method;
}

TEST_F(ServiceTest, StockSearchMatchesEveryWordWithoutTurkishLetters)
{
    const V me = login(demo::kMachineDealer);
    const auto search = [&](const char *text) { return table(call("StokAraGetir", {s(text), me})); };
    const Table brakes = search("FREN BALATASI");
    ASSERT_FALSE(brakes.rows.empty());
    for (size_t r = 0; r < brakes.rows.size(); ++r)
        EXPECT_TRUE(cell(brakes, r, "ADI").toString().startsWith(QStringLiteral("Fren Balatası"))) << r;
    EXPECT_EQ(search("fren balatası").rows.size(), brakes.rows.size());
    EXPECT_GE(brakes.indexOf(QStringLiteral("DEPO2")), 0);
    EXPECT_EQ(search("ŞANZIMAN").rows.size(), search("SANZIMAN").rows.size());
    EXPECT_FALSE(search("SANZIMAN").rows.empty());
    EXPECT_EQ(search("").rows.size(), 400u);
    EXPECT_TRUE(search("%").rows.empty()); // a wildcard is a plain character
    EXPECT_TRUE(search("YOKBOYLEBIRPARCA").rows.empty());
    const Table one = search("ZI-000007");
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(cell(one, 0, "STOK_STOKNO").toInt(), 7);
    const double net = cell(one, 0, "NETFIYAT").toDouble();
    EXPECT_NEAR(cell(one, 0, "KDVDAHIL").toDouble(), net * (1 + cell(one, 0, "KDV").toDouble() / 100), 0.01);

    for (const char *list : {"YenilerVer2", "KampanyaliVer2"}) {
        const Table t = std::string(list) == "YenilerVer2"
                            ? table(call(list, {i(demo::kDealerAccount)}))
                            : table(call(list, {i(demo::kDealerAccount), i(3)}));
        ASSERT_FALSE(t.rows.empty()) << list;
        const char *flag = std::string(list) == "YenilerVer2" ? "Y" : "K";
        for (size_t r = 0; r < t.rows.size(); ++r)
            EXPECT_EQ(cell(t, r, flag).toInt(), 1) << list;
    }
}

// Groups, departments, prices and barcodes a dealer would recognise: a brake pad
// filed under brakes, a spark plug cheaper than an alternator, barcodes that scan.
TEST_F(ServiceTest, DemoCatalogueLooksLikeADealersStock)
{
    const Table all = table(call("StokAraGetir", {s(""), login(demo::kMachineDealer)}));
    ASSERT_EQ(all.rows.size(), 400u);
    const struct
    {
        const char *product, *group;
        double lowest, highest;
    } kinds[] = {{"Fren Balatası", "Fren", 500, 3000},
                 {"Yağ Filtresi", "Filtre", 100, 600},
                 {"Buji", "Ateşleme", 50, 600},
                 {"Amortisör", "Süspansiyon", 1000, 6000},
                 {"Şarj Dinamosu", "Elektrik", 3000, 16000}};
    for (const auto &k : kinds) {
        int seen = 0;
        for (size_t r = 0; r < all.rows.size(); ++r) {
            const QString adi = cell(all, r, "ADI").toString();
            if (!adi.startsWith(QString::fromUtf8(k.product)))
                continue;
            ++seen;
            EXPECT_EQ(cell(all, r, "ANAGRUP").toString(), QString::fromUtf8(k.group)) << adi.toStdString();
            const double liste = cell(all, r, "LISTEFIYAT1").toDouble();
            EXPECT_GE(liste, k.lowest) << adi.toStdString();
            EXPECT_LE(liste, k.highest) << adi.toStdString();
        }
        EXPECT_GT(seen, 0) << k.product;
    }
    for (size_t r = 0; r < all.rows.size(); ++r) {
        const QString adi = cell(all, r, "ADI").toString();
        const bool light = adi.contains(QStringLiteral("Transit")) || adi.contains(QStringLiteral("Doblo"));
        EXPECT_EQ(cell(all, r, "DEPARTMAN").toString(),
                  light ? QStringLiteral("Hafif Ticari") : QStringLiteral("Binek"))
            << adi.toStdString();
        const QString ean = cell(all, r, "BARKOD").toString();
        ASSERT_EQ(ean.size(), 13) << ean.toStdString();
        int sum = 0;
        for (int c = 0; c < 12; ++c)
            sum += ean.at(c).digitValue() * (c % 2 ? 3 : 1);
        EXPECT_EQ(ean.at(12).digitValue(), (10 - sum % 10) % 10) << ean.toStdString();
    }
}

TEST_F(ServiceTest, StatementDocumentsAddUp)
{
    const Table statement = table(call("CariEkstreVer", {i(demo::kDealerAccount)}));
    ASSERT_GT(statement.rows.size(), 10u);
    bool invoice = false, receipt = false;
    for (size_t r = 0; r < statement.rows.size(); ++r) {
        const QString kind = cell(statement, r, "TURADI").toString();
        const int idno = cell(statement, r, "IDNO").toInt();
        if (kind.contains(QStringLiteral("Fatura")) && !invoice) {
            invoice = true;
            const Table totals = table(call("FaturaAltGetir", {i(idno)}));
            ASSERT_EQ(totals.rows.size(), 1u);
            EXPECT_NEAR(cell(totals, 0, "KDVDAHIL").toDouble(), cell(statement, r, "BORC").toDouble(), 0.011);
            const Table lines = table(call("FaturaGetir", {i(demo::kDealerAccount), i(idno)}));
            ASSERT_FALSE(lines.rows.empty());
            double sum = 0;
            for (size_t l = 0; l < lines.rows.size(); ++l)
                sum += cell(lines, l, "STOKHAR_NETTLTUTAR").toDouble();
            EXPECT_NEAR(sum, cell(totals, 0, "MATRAH").toDouble(), 0.011);
            // Another account's invoice number gives nothing.
            EXPECT_TRUE(table(call("FaturaGetir", {i(demo::kDealer4Account), i(idno)})).rows.empty());
        }
        if (kind == QLatin1String("Tahsilat") && !receipt) {
            const int pos = std::get<std::int32_t>(call("SanalposSiranoVer", {i(idno)}).result);
            EXPECT_EQ(table(call("Tahsilat", {i(idno)})).rows.size(), 1u);
            if (pos > 0) {
                receipt = true;
                const Answer pdf = call("SAnalPosPdfVer", {i(pos)});
                const QByteArray bytes = std::get<standin::Stream>(pdf.result).bytes;
                EXPECT_EQ(std::get<std::int64_t>(pdf.outs.at(0)), bytes.size());
                EXPECT_TRUE(bytes.startsWith("%PDF-1.4"));
                EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
            }
        }
    }
    EXPECT_TRUE(invoice);
    EXPECT_TRUE(receipt);
    const Answer none = call("SAnalPosPdfVer", {i(123456)});
    EXPECT_EQ(std::get<std::int64_t>(none.outs.at(0)), 0);
}

TEST_F(ServiceTest, AccountListsFollowTheUsersReach)
{
    const Table rep = table(call("CariAra", {login(demo::kMachineRep), s("")}));
    ASSERT_EQ(rep.rows.size(), 4u); // seller 1 has every third account
    for (size_t r = 0; r < rep.rows.size(); ++r)
        EXPECT_EQ(cell(rep, r, "SATICISI").toString(), QStringLiteral("Mehmet Yılmaz"));
    const V manager = login(demo::kMachineManager);
    EXPECT_EQ(table(call("CariAra", {manager, s("")})).rows.size(), 12u);
    const Table found = table(call("CariAra", {manager, s("sahin")}));
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(cell(found, 0, "CARIADI").toString(), QStringLiteral("Şahin Kardeşler Oto"));

    const QJsonObject counters = fields(call("TusSonuclariVer", {manager}));
    int orders = 0;
    for (const auto &v : counters)
        orders += v.toInt();
    // Six orders an account, one in each state, and 1010 has 1 .. 6 more of each.
    EXPECT_EQ(orders, 12 * 6 + 21);
    EXPECT_EQ(counters.value(QLatin1String("FAlindi")).toInt(), 13);
    // The button's list holds the accounts with an order in the state, not the orders.
    EXPECT_EQ(table(call("CariSepetVer", {manager, i(2)})).rows.size(), 12u);
    EXPECT_EQ(std::get<std::int32_t>(call("SepetSayisi", {manager}).result), 12);
    call("SepetHepsiniSil", {loginWithAccount(demo::kMachineManager, 1005)});
    EXPECT_EQ(std::get<std::int32_t>(call("SepetSayisi", {manager}).result), 11);
    EXPECT_EQ(table(call("CariSepetVer", {manager, i(1)})).rows.size(), 11u);

    const QJsonObject card = fields(call("MobilCariBilgisiGetir", {i(0), s(demo::kMachineDealer)}));
    EXPECT_EQ(card.value(QLatin1String("FCARINO")).toInt(), demo::kDealerAccount);
    EXPECT_EQ(card.size(), 30);
    EXPECT_TRUE(
        std::get<standin::WireObject>(call("MobilCariBilgisiGetir", {i(0), s("YOK")}).result).isNull());
}

TEST_F(ServiceTest, TheDemosStatusCountersAllDiffer)
{
    // The seven buttons of the account choice: the accounts with a basket and the orders of each state. In
    // the demo each shows its own number, for the manager (every account) and the rep (four of them).
    for (const char *machine : {demo::kMachineManager, demo::kMachineRep}) {
        SCOPED_TRACE(machine);
        const V user = login(machine);
        const QJsonObject counters = fields(call("TusSonuclariVer", {user}));
        ASSERT_EQ(counters.size(), 6);
        QSet<int> values{std::get<std::int32_t>(call("SepetSayisi", {user}).result)};
        for (const auto &v : counters) {
            EXPECT_GT(v.toInt(), 0);
            values.insert(v.toInt());
        }
        EXPECT_EQ(values.size(), 7);
    }
}

TEST_F(ServiceTest, AnnouncementsBannersAndTickerAreRealContent)
{
    EXPECT_EQ(std::get<std::int32_t>(call("AcilisReklamAdet").result), 3);
    const QJsonObject first = fields(call("AcilisREklamVer", {i(0)}));
    EXPECT_TRUE(first.value(QLatin1String("FResim")).toString().startsWith(QStringLiteral("FFD8FF")));
    EXPECT_EQ(first.value(QLatin1String("FArama")).toString(), QStringLiteral("#KAMPANYA#"));
    EXPECT_TRUE(std::get<standin::WireObject>(call("AcilisREklamVer", {i(3)}).result).isNull());
    EXPECT_TRUE(std::get<standin::WireObject>(call("AcilisREklamVer", {i(-1)}).result).isNull());

    const QByteArray all = std::get<standin::WireObject>(call("AcilisEkranlarVer2").result).json;
    const QJsonArray screens = QJsonDocument::fromJson(all)
                                   .object()
                                   .value(QLatin1String("fields"))
                                   .toObject()
                                   .value(QLatin1String("FEkranlar"))
                                   .toArray();
    ASSERT_EQ(screens.size(), 3);
    EXPECT_EQ(screens[2].toObject().value(QLatin1String("id")).toInt(), 4); // nested ids follow the parent's

    const std::pair<const char *, QByteArray> banners[] = {
        {"BannerResimVer", "GIF89a"}, {"BannerResimVer2", "GIF89a"}, {"BannerResimVer3", "BM"}};
    for (const auto &[method, magic] : banners) {
        const Answer a = call(method);
        const QByteArray bytes = std::get<standin::Stream>(a.result).bytes;
        EXPECT_EQ(std::get<std::int64_t>(a.outs.at(0)), bytes.size()) << method;
        EXPECT_TRUE(bytes.startsWith(magic)) << method;
    }
    const QString ticker = std::get<QString>(call("KayanYaziGetir").result);
    EXPECT_NE(ticker.indexOf(QStringLiteral("<A HREF=\"http://127.0.0.1:8088/iletisim.html\">")), -1)
        << ticker.toStdString();

    const Table badges = table(call("BalonGetir", {login(demo::kMachineDealer)}));
    ASSERT_EQ(badges.rows.size(), 1u);
    EXPECT_EQ(badges.columns.size(), 5u);
    EXPECT_EQ(cell(badges, 0, "DUYURU").toInt(), 3);
    EXPECT_EQ(cell(badges, 0, "SEPET").toInt(),
              static_cast<int>(table(call("SepetVer2", {i(demo::kDealerAccount)})).rows.size()));
}

TEST_F(ServiceTest, ReportsCoverTheDateRangeAndCarryPdfs)
{
    const V manager = login(demo::kMachineManager);
    const double today = standin::oleToday();
    const Table all = table(call("RaporAlinanSiparisler", {manager, d(today - 400), d(today)}));
    EXPECT_EQ(all.rows.size(), 12u * 6 + 21); // six orders an account, and 21 more of 1010
    const Table recent = table(call("RaporAlinanSiparisler", {manager, d(today - 10), d(today)}));
    EXPECT_LT(recent.rows.size(), all.rows.size());
    for (size_t r = 0; r < recent.rows.size(); ++r)
        EXPECT_GE(cell(recent, r, "TARIH").toDouble(), today - 10);
    const Table sold = table(call("RaporEnCokSatilanStoklar", {manager, d(today - 400), d(today)}));
    ASSERT_GT(sold.rows.size(), 1u);
    EXPECT_GE(cell(sold, 0, "MIKTAR").toDouble(), cell(sold, 1, "MIKTAR").toDouble());
    EXPECT_TRUE(QStringList({QStringLiteral("Binek"), QStringLiteral("Hafif Ticari")})
                    .contains(cell(sold, 0, "DEPARTMAN").toString()));

    for (int carino : {demo::kDealerAccount, 0}) {
        const Answer a = call("RaporGetir", {i(6), i(6), i(14), i(carino), s("."), d(today - 30), d(today)});
        const QByteArray pdf = std::get<standin::Stream>(a.result).bytes;
        EXPECT_EQ(std::get<std::int64_t>(a.outs.at(0)), pdf.size());
        EXPECT_TRUE(pdf.startsWith("%PDF"));
    }

    const auto report = [&](int raporno, int carino, const char *satici, double t1, double t2) {
        return std::get<standin::Stream>(
                   call("RaporGetir", {i(raporno), i(raporno), i(14), i(carino), s(satici), d(t1), d(t2)})
                       .result)
            .bytes;
    };
    // The bulk receivables: a sales rep sends his own user name and gets his seller's accounts only.
    const struct
    {
        const char *satici;
        bool has1001, has1002;
    } bulk[] = {
        {".", true, true}, {"TEMSILCI", true, false}, {"Ayşe Kaya", false, true}, {"YOK", false, false}};
    for (const auto &b : bulk) {
        const QByteArray pdf = report(6, 0, b.satici, today, today);
        EXPECT_EQ(pdf.contains("120.01.001"), b.has1001) << b.satici;
        EXPECT_EQ(pdf.contains("120.01.002"), b.has1002) << b.satici;
    }
    // The account summary asks one date: everything up to it, the opening balance included.
    EXPECT_TRUE(report(6, demo::kDealerAccount, "Mehmet Yılmaz", today, today).contains("Devir"));
    // The account table asks a range: what lies before it is carried over, not listed.
    const QByteArray range = report(7, demo::kDealerAccount, "Mehmet Yılmaz", today - 30, today);
    EXPECT_FALSE(range.contains("Devir  DVR"));
    EXPECT_TRUE(range.contains("Devreden bakiye"));
}

TEST_F(ServiceTest, OrderChoicesAndOverdueWarning)
{
    EXPECT_EQ(table(call("TeslimVer")).rows.size(), 3u);
    EXPECT_EQ(table(call("KargoVer")).columns.size(), 2u);
    EXPECT_EQ(table(call("KargolarVer", {i(2)})).rows.size(), 1u); // one carrier: chosen at once
    EXPECT_EQ(table(call("KargolarVer", {i(1)})).rows.size(), 2u);
    EXPECT_TRUE(table(call("KargolarVer", {i(99)})).rows.empty());
    // Account 1001 pays only part of its invoices, account 1002 pays them all.
    EXPECT_FALSE(std::get<QString>(call("CariVadeGunGecmismiBul", {i(1001)}).result).isEmpty());
    EXPECT_TRUE(std::get<QString>(call("CariVadeGunGecmismiBul", {i(9999)}).result).isEmpty());
    EXPECT_EQ(std::get<std::int32_t>(call("MailGonserCari", std::vector<V>(16, s("x"))).result), 1);
}
