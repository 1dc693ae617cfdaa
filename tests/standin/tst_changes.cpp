// The methods of the order server that change data. Who may change what: each method called by each kind
// of user on lines and baskets of their own and of others. What a change does: the order's checks and the
// balance changes' effects. An allowed call has its effect; a refused one leaves the whole database as it
// was, whether it fails with a reason or answers that nothing was done.
#include "tests/standin/servicefixture.h"

#include <functional>

using namespace zi::test;
namespace demo = standin::demo;

namespace {

// A user as the server sees it through the login record the client sends.
struct Caller
{
    const char *name;
    const char *machine; // null: no record at all
    int own;             // the account a dealer's client always names; others name the one they act for
    bool dealer;
    bool wrongPassword = false;
};

const Caller kDealer{"dealer", demo::kMachineDealer, demo::kDealerAccount, true};
const Caller kDealer4{"dealer (type 4)", demo::kMachineDealer4, demo::kDealer4Account, true};
const Caller kRep{"sales rep", demo::kMachineRep, 0, false};
const Caller kManager{"manager", demo::kMachineManager, 0, false};
const Caller kInactive{"inactive dealer", demo::kMachineInactive, 1003, true};
const Caller kWrongPassword{"dealer, wrong password", demo::kMachineDealer, demo::kDealerAccount, true, true};
const Caller kNoRecord{"no record", nullptr, 0, false};

V recordOf(ServiceBench &b, const Caller &c, int carino)
{
    if (!c.machine)
        return V();
    const V record = b.loginWithAccount(c.machine, carino);
    return c.wrongPassword ? ServiceBench::withField(record, "FSIFRE", QStringLiteral("yanlis")) : record;
}

// One row of a table the server answers, found by its line number.
std::optional<size_t> rowOf(const Table &t, int sirano)
{
    for (size_t r = 0; r < t.rows.size(); ++r)
        if (ServiceBench::cell(t, r, "SIRANO").toInt() == sirano)
            return r;
    return std::nullopt;
}
// A number of that row; nothing when the line is not there.
std::optional<double> valueOf(const Table &t, int sirano, const char *column)
{
    const auto r = rowOf(t, sirano);
    return r ? std::optional(ServiceBench::cell(t, *r, column).toDouble()) : std::nullopt;
}

// What one changing method acts on in an account, and how its effect shows.
struct Change
{
    const char *method;
    // Picks the basket line or order line of `owner` the call acts on (into `line`) and gives the inputs.
    std::function<std::vector<V>(ServiceBench &, const V &record, int owner, int &line)> inputs;
    std::function<bool(ServiceBench &, int owner, int line)> done;
};

Table basket(ServiceBench &b, int carino)
{
    return ServiceBench::table(b.call("SepetVer2", {i(carino)}));
}
Table openBalances(ServiceBench &b, int carino)
{
    return ServiceBench::table(b.call("BakiyelerVer2", {i(carino)}));
}
int firstBasketLine(ServiceBench &b, int carino)
{
    return ServiceBench::cell(basket(b, carino), 0, "SIRANO").toInt();
}
// The balance methods' inputs as the balances screen sends them for its first open line.
std::vector<V> balanceInputs(ServiceBench &b, const V &record, int owner, int &line, double amount)
{
    const Table t = openBalances(b, owner);
    line = ServiceBench::cell(t, 0, "SIRANO").toInt();
    return {record,
            i(ServiceBench::cell(t, 0, "STOKNO").toInt()),
            i(line),
            i(ServiceBench::cell(t, 0, "STOKHAR_NO").toInt()),
            d(amount),
            d(amount),
            V::string(ServiceBench::cell(t, 0, "BARKOD").toString())};
}
std::vector<V> basketLineInputs(const V &record, int carino, int stokno, double miktar, int sirano)
{
    return {record,  i(carino), i(stokno), s("869"),  s("Ürün"), d(miktar), d(20),
            d(12.5), d(0),      i(0),      i(sirano), d(0),      d(0),      d(0)};
}

const Change kAdd{"SepetEkle2",
                  [](ServiceBench &, const V &record, int owner, int &) {
                      return basketLineInputs(record, owner, 7, 77, 0);
                  },
                  [](ServiceBench &b, int owner, int) {
                      const Table t = basket(b, owner);
                      for (size_t r = 0; r < t.rows.size(); ++r)
                          if (ServiceBench::cell(t, r, "MIKTAR").toDouble() == 77)
                              return true;
                      return false;
                  }};
const Change kChange{
    "SepetGuncelle2",
    [](ServiceBench &b, const V &record, int owner, int &line) {
        line = firstBasketLine(b, owner);
        return basketLineInputs(record, owner, 0, 55, line);
    },
    [](ServiceBench &b, int owner, int line) { return valueOf(basket(b, owner), line, "MIKTAR") == 55.0; }};
const Change kDelete{"SepetSatirSil",
                     [](ServiceBench &b, const V &record, int owner, int &line) {
                         line = firstBasketLine(b, owner);
                         return std::vector<V>{record, i(line), s("869-Ürün")};
                     },
                     [](ServiceBench &b, int owner, int line) { return !rowOf(basket(b, owner), line); }};
const Change kDeleteAll{"SepetHepsiniSil",
                        [](ServiceBench &, const V &record, int, int &) { return std::vector<V>{record}; },
                        [](ServiceBench &b, int owner, int) { return basket(b, owner).rows.empty(); }};
// The selection carries no login record: the server cannot tell who asks (see the table below).
const Change kSelect{
    "SepetSecimGuncelle",
    [](ServiceBench &b, const V &, int owner, int &line) {
        line = firstBasketLine(b, owner);
        return std::vector<V>{i(line), i(0)};
    },
    [](ServiceBench &b, int owner, int line) { return valueOf(basket(b, owner), line, "SEC") == 0.0; }};
const Change kOrder{"SiparisKaydet",
                    [](ServiceBench &, const V &record, int owner, int &) {
                        return std::vector<V>{record, i(owner), i(1), i(1), s("Acil"), i(0), i(1)};
                    },
                    [](ServiceBench &b, int owner, int) {
                        // Six orders of the demo data, and the new one.
                        return ServiceBench::table(b.call("OncekiSiparisler", {i(owner)})).rows.size() == 7;
                    }};
const Change kCloseBalance{
    "BakiyeDuzenle",
    [](ServiceBench &b, const V &record, int owner, int &line) {
        return balanceInputs(b, record, owner, line, 0);
    },
    [](ServiceBench &b, int owner, int line) { return !rowOf(openBalances(b, owner), line); }};
const Change kChangeBalance{"BakiyeDegistir",
                            [](ServiceBench &b, const V &record, int owner, int &line) {
                                return balanceInputs(b, record, owner, line, 33);
                            },
                            [](ServiceBench &b, int owner, int line) {
                                return valueOf(openBalances(b, owner), line, "KALAN") == 33.0;
                            }};
const Change kChangePrice{"BakiyeFiyatDegistir",
                          [](ServiceBench &b, const V &record, int owner, int &line) {
                              std::vector<V> in = balanceInputs(b, record, owner, line, 1);
                              in[4] = in[5] =
                                  d(ServiceBench::cell(openBalances(b, owner), 0, "KALAN").toDouble());
                              in.push_back(d(44.25));
                              in.push_back(d(5));
                              return in;
                          },
                          [](ServiceBench &b, int owner, int line) {
                              return valueOf(openBalances(b, owner), line, "BIRIMFIYAT") == 44.25;
                          }};

constexpr int kOwn = demo::kDealerAccount;    // BAYI's account, in the sales rep's reach
constexpr int kOther = demo::kDealer4Account; // BAYI4's account, another seller's
constexpr int kRepsOther = 1004;              // another account of the sales rep's seller

TEST(Changes, EveryChangingMethodActsOnlyForAccountsInTheCallersReach)
{
    struct Row
    {
        const Change &change;
        const Caller &who;
        int owner; // the account whose basket or order line the call acts on
        bool allowed;
    };
    const Row rows[] = {
        {kAdd, kDealer, kOwn, true},
        {kAdd, kDealer, kOther, false},
        {kAdd, kDealer4, kOther, true},
        {kAdd, kRep, kRepsOther, true},
        {kAdd, kRep, kOther, false},
        {kAdd, kManager, 1012, true},
        {kAdd, kInactive, 1003, false},
        {kAdd, kWrongPassword, kOwn, false},
        {kAdd, kNoRecord, kOwn, false},

        {kChange, kDealer, kOwn, true},
        {kChange, kDealer, kOther, false},
        {kChange, kRep, kRepsOther, true},
        {kChange, kRep, kOther, false},
        {kChange, kManager, kOther, true},
        {kChange, kWrongPassword, kOwn, false},

        {kDelete, kDealer, kOwn, true},
        {kDelete, kDealer, kOther, false},
        {kDelete, kDealer4, kOwn, false},
        {kDelete, kRep, kRepsOther, true},
        {kDelete, kRep, kOther, false},
        {kDelete, kManager, kOther, true},
        {kDelete, kInactive, 1003, false},
        {kDelete, kNoRecord, kOwn, false},

        {kDeleteAll, kDealer, kOwn, true},
        {kDeleteAll, kDealer, kOther, false},
        {kDeleteAll, kRep, kRepsOther, true},
        {kDeleteAll, kRep, kOther, false},
        {kDeleteAll, kManager, kOther, true},
        {kDeleteAll, kWrongPassword, kOwn, false},
        {kDeleteAll, kNoRecord, kOwn, false},

        // No login record travels with the selection, so nobody can be refused: any line may be set.
        {kSelect, kNoRecord, kOwn, true},
        {kSelect, kNoRecord, kOther, true},

        {kOrder, kDealer, kOwn, true},
        {kOrder, kDealer, kOther, false},
        {kOrder, kDealer4, kOther, true},
        {kOrder, kRep, kRepsOther, true},
        {kOrder, kRep, kOther, false},
        {kOrder, kManager, kOther, true},
        {kOrder, kInactive, 1003, false},
        {kOrder, kWrongPassword, kOwn, false},

        {kCloseBalance, kDealer, kOwn, true},
        {kCloseBalance, kDealer, kOther, false},
        {kCloseBalance, kRep, kRepsOther, true},
        {kCloseBalance, kRep, kOther, false},
        {kCloseBalance, kManager, kOther, true},
        {kCloseBalance, kNoRecord, kOwn, false},

        {kChangeBalance, kDealer, kOwn, true},
        {kChangeBalance, kDealer, kOther, false},
        {kChangeBalance, kRep, kRepsOther, true},
        {kChangeBalance, kRep, kOther, false},
        {kChangeBalance, kManager, kOther, true},
        {kChangeBalance, kWrongPassword, kOwn, false},

        // Only the seller's manager changes prices.
        {kChangePrice, kManager, kOther, true},
        {kChangePrice, kDealer, kOwn, false},
        {kChangePrice, kRep, kRepsOther, false},
    };
    for (const Row &row : rows) {
        const auto bench = ServiceBench::fresh(50);
        ServiceBench &b = *bench;
        // Emptying a basket names it in the record; the other methods name the account in their inputs.
        const bool namesTarget = !row.who.dealer || row.change.method == std::string("SepetHepsiniSil");
        const V record = recordOf(b, row.who, namesTarget ? row.owner : row.who.own);
        int line = 0;
        const std::vector<V> inputs = row.change.inputs(b, record, row.owner, line);
        const QByteArray before = b.digest();
        const QString error = b.failure(row.change.method, inputs);
        const QString what = QStringLiteral("%1 by %2 on %3's line %4: %5")
                                 .arg(QString::fromLatin1(row.change.method))
                                 .arg(QString::fromLatin1(row.who.name))
                                 .arg(row.owner)
                                 .arg(line)
                                 .arg(error);
        SCOPED_TRACE(what.toStdString());
        if (row.allowed) {
            EXPECT_TRUE(error.isEmpty());
            EXPECT_TRUE(row.change.done(b, row.owner, line));
        } else {
            EXPECT_TRUE(b.digest() == before) << "a refused call changed the data";
        }
    }
}

// An order needs a delivery state and a cargo type the server knows, and selected basket lines; it takes
// the selected lines, leaves the others in the basket and starts with every line open.
TEST(Changes, AnOrderTakesTheSelectedLinesOnlyWithKnownChoices)
{
    constexpr int account = 1004; // five basket lines, the third not selected
    struct Row
    {
        int teslim, kargo;
        bool selectNone;
        bool accepted;
        const char *teslimAdi = nullptr, *kargoAdi = nullptr;
    };
    const Row rows[] = {
        {1, 1, false, true, "Kargo ile Gönderilsin", "Anlaşmalı Kargo"},
        {3, 3, false, true, "Servis ile Teslim", "Ambar"},
        {4, 1, false, false},
        {0, 1, false, false},
        {-1, 2, false, false},
        {1, 4, false, false},
        {2, 0, false, false},
        {1, 1, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "delivery " << row.teslim << ", cargo " << row.kargo
                                        << (row.selectNone ? ", nothing selected" : ""));
        const auto bench = ServiceBench::fresh(50);
        ServiceBench &b = *bench;
        const Table before = basket(b, account);
        ASSERT_EQ(before.rows.size(), 5u);
        std::vector<double> selected, unselected;
        for (size_t r = 0; r < before.rows.size(); ++r) {
            if (row.selectNone)
                b.call("SepetSecimGuncelle", {i(ServiceBench::cell(before, r, "SIRANO").toInt()), i(0)});
            const bool sec = !row.selectNone && ServiceBench::cell(before, r, "SEC").toInt() == 1;
            (sec ? selected : unselected).push_back(ServiceBench::cell(before, r, "MIKTAR").toDouble());
        }
        const QByteArray digest = b.digest();

        const bool sent = std::get<bool>(
            b.call("SiparisKaydet", {b.loginWithAccount(demo::kMachineManager, account), i(account),
                                     i(row.teslim), i(row.kargo), s("Not"), i(0), i(1)})
                .result);
        EXPECT_EQ(sent, row.accepted);
        if (!row.accepted) {
            EXPECT_TRUE(b.digest() == digest) << "a refused order changed the data";
            continue;
        }
        const Table orders = ServiceBench::table(b.call("OncekiSiparisler", {i(account)}));
        ASSERT_EQ(orders.rows.size(), 7u);
        const int idno = ServiceBench::cell(orders, 0, "IDNO").toInt(); // newest first
        EXPECT_EQ(ServiceBench::cell(orders, 0, "TESLIM").toString(), QString::fromUtf8(row.teslimAdi));
        EXPECT_EQ(ServiceBench::cell(orders, 0, "KARGO").toString(), QString::fromUtf8(row.kargoAdi));
        const Table lines = ServiceBench::table(b.call("SiparisAyrintisi2", {i(account), i(idno)}));
        std::vector<double> ordered;
        for (size_t r = 0; r < lines.rows.size(); ++r) {
            ordered.push_back(ServiceBench::cell(lines, r, "MIKTAR").toDouble());
            EXPECT_EQ(ServiceBench::cell(lines, r, "KALAN").toDouble(), ordered.back());
        }
        EXPECT_EQ(ordered, selected);
        const Table left = basket(b, account);
        std::vector<double> kept;
        for (size_t r = 0; r < left.rows.size(); ++r)
            kept.push_back(ServiceBench::cell(left, r, "MIKTAR").toDouble());
        EXPECT_EQ(kept, unselected);
    }
}

// Changing an open balance sets what is still to come and makes the ordered quantity what was delivered
// plus that; closing it leaves nothing to come and the ordered quantity as it was.
TEST(Changes, BalanceChangesSetTheOpenAndTheOrderedQuantity)
{
    constexpr int account = demo::kDealerAccount;
    enum Line { Undelivered, PartlyDelivered };
    struct Row
    {
        const char *method;
        Line line;
        double quantity;
        bool allowed;
    };
    const Row rows[] = {
        {"BakiyeDegistir", Undelivered, 3, true},       {"BakiyeDegistir", PartlyDelivered, 2, true},
        {"BakiyeDegistir", PartlyDelivered, 1e6, true}, {"BakiyeDegistir", Undelivered, 0, false},
        {"BakiyeDegistir", PartlyDelivered, -1, false}, {"BakiyeDegistir", Undelivered, 1e6 + 1, false},
        {"BakiyeDuzenle", Undelivered, 0, true},        {"BakiyeDuzenle", PartlyDelivered, 0, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.method << (row.line == Undelivered ? " undelivered" : " partly delivered")
                     << " line to " << row.quantity);
        const auto bench = ServiceBench::fresh(50);
        ServiceBench &b = *bench;
        const Table open = openBalances(b, account);
        std::optional<size_t> pick;
        for (size_t r = 0; r < open.rows.size() && !pick; ++r)
            if ((ServiceBench::cell(open, r, "TESLIMEDILEN").toDouble() > 0) == (row.line == PartlyDelivered))
                pick = r;
        ASSERT_TRUE(pick) << "the demo account has undelivered and partly delivered open lines";
        const int line = ServiceBench::cell(open, *pick, "SIRANO").toInt();
        const double delivered = ServiceBench::cell(open, *pick, "TESLIMEDILEN").toDouble();
        const double ordered = ServiceBench::cell(open, *pick, "MIKTAR").toDouble();
        const QByteArray digest = b.digest();

        const QString error = b.failure(
            row.method, {b.login(demo::kMachineDealer), i(ServiceBench::cell(open, *pick, "STOKNO").toInt()),
                         i(line), i(ServiceBench::cell(open, *pick, "STOKHAR_NO").toInt()), d(row.quantity),
                         d(row.quantity), V::string(ServiceBench::cell(open, *pick, "BARKOD").toString())});
        EXPECT_EQ(error.isEmpty(), row.allowed) << error.toStdString();
        if (!row.allowed) {
            EXPECT_TRUE(b.digest() == digest) << "a refused change changed the data";
            continue;
        }
        const Table all = ServiceBench::table(b.call("TumSiparislerVer", {i(account), i(0)}));
        const auto r = rowOf(all, line);
        ASSERT_TRUE(r);
        const bool close = row.method == std::string("BakiyeDuzenle");
        EXPECT_EQ(ServiceBench::cell(all, *r, "KALAN").toDouble(), close ? 0 : row.quantity);
        EXPECT_EQ(ServiceBench::cell(all, *r, "MIKTAR").toDouble(),
                  close ? ordered : delivered + row.quantity);
        EXPECT_EQ(ServiceBench::cell(all, *r, "TESLIMEDILEN").toDouble(), delivered);
        EXPECT_EQ(rowOf(openBalances(b, account), line).has_value(), !close);
    }
}

// With --other-answers the members whose integer result the client does not read answer 0, 2 and -1 in turn
// when they change something and 1 when they refuse; what they do to the data is what the plain server
// does. The add and the line change keep their 1: it means done.
TEST(Changes, TheOtherAnswersChangeTheSameDataWithOtherIntegers)
{
    constexpr int account = 1004;
    const auto plain = ServiceBench::fresh(50);
    standin::ServiceOptions other{3, 8088};
    other.otherAnswers = true;
    const auto changed = ServiceBench::fresh(50, other);
    const V record = plain->loginWithAccount(demo::kMachineManager, account);
    const Table lines = basket(*plain, account);
    ASSERT_GE(lines.rows.size(), 2u);
    const int first = ServiceBench::cell(lines, 0, "SIRANO").toInt();
    const int second = ServiceBench::cell(lines, 1, "SIRANO").toInt();
    const Table open = openBalances(*plain, account);
    ASSERT_GE(open.rows.size(), 2u);
    const auto balance = [&](size_t r, double amount) {
        return std::vector<V>{record,
                              i(ServiceBench::cell(open, r, "STOKNO").toInt()),
                              i(ServiceBench::cell(open, r, "SIRANO").toInt()),
                              i(ServiceBench::cell(open, r, "STOKHAR_NO").toInt()),
                              d(amount),
                              d(amount),
                              V::string(ServiceBench::cell(open, r, "BARKOD").toString())};
    };
    std::vector<V> price = balance(1, ServiceBench::cell(open, 1, "MIKTAR").toDouble());
    price.push_back(d(44.25));
    price.push_back(d(5));
    std::vector<V> mail(17, s("x"));
    mail[0] = s(demo::kMachineManager);

    const struct
    {
        const char *method;
        std::vector<V> inputs;
        std::int32_t plain, other;
    } calls[] = {
        {"SepetSatirSil", {record, i(first), s("869-Ürün")}, 1, 0},
        {"SepetSatirSil", {record, i(first), s("869-Ürün")}, 0, 1}, // gone already: refused
        {"BakiyeDegistir", balance(0, 3), 1, 2},
        {"BakiyeFiyatDegistir", price, 1, -1},
        {"BakiyeDuzenle", balance(0, 0), 1, 0},
        {"BakiyeDuzenle", balance(0, 0), 0, 1}, // closed already: refused
        {"SepetGuncelle2", basketLineInputs(record, account, 0, 55, second), 1, 1},
        {"SepetEkle2", basketLineInputs(record, account, 7, 77, 0), 1, 1},
        {"SepetHepsiniSil", {record}, std::int32_t(lines.rows.size()), 2},
        {"SepetHepsiniSil", {record}, 0, 1}, // empty already: nothing changes
        {"MailGonserCariNormal", mail, 1, -1},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(std::get<std::int32_t>(plain->call(c.method, c.inputs).result), c.plain);
        EXPECT_EQ(std::get<std::int32_t>(changed->call(c.method, c.inputs).result), c.other);
        // The mail carries the moment it came.
        if (c.method != std::string("MailGonserCariNormal")) {
            EXPECT_TRUE(plain->digest() == changed->digest()) << "the two servers hold other data";
        }
    }
    EXPECT_EQ(plain->db->scalar(QStringLiteral("SELECT COUNT(*) FROM mesaj")),
              changed->db->scalar(QStringLiteral("SELECT COUNT(*) FROM mesaj")));
}

} // namespace
