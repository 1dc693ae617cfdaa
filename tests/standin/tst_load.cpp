// Many clients at once through the typed client: afterwards every basket holds
// exactly what its client added, with the selection it last set.
#include "platform/protocol/rpcerror.h"
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/loopback.h"

#include <QMap>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using zi::test::StandinProcess;
namespace demo = standin::demo;

namespace {

constexpr int kClients = 32;
constexpr int kCallsPerClient = 500;

std::unique_ptr<zi::rpc::Connection> connection(const StandinProcess &p)
{
    return zi::test::loopbackConnection(p.port());
}

// One client's run; returns a description of the first thing that went wrong, or nothing.
QString runClient(const StandinProcess &p, int index)
{
    const int carino = demo::kDealerAccount + index % demo::kAccountCount;
    const int firstStock = 1 + index * 10; // each client adds only its own ten items
    try {
        auto conn = connection(p);
        conn->open();
        TServerMethods1Client client(*conn);
        TSonucBilgisi me;
        me.Kopyala(*client.BuyukGetir(QString::fromLatin1(demo::kMachineManager)));
        me.CariSec(carino, QString(), QString());
        const auto copy = [&] {
            auto c = std::make_unique<TSonucBilgisi>();
            c->Kopyala(me);
            return c;
        };

        QMap<double, int> added;        // quantity (unique per add) -> expected selection
        QMap<int, double> lineQuantity; // basket line number -> quantity, once seen
        int calls = 0;
        for (int j = 0; calls < kCallsPerClient; ++j) {
            switch (j % 5) {
            case 0:
            case 1: {
                const double quantity = j + 1;
                if (client.SepetEkle2(copy(), carino, firstStock + j % 10, QStringLiteral("B"),
                                      QStringLiteral("A"), quantity, 20, 10, 0, 0, 0, 0, 0, 0) != 1)
                    return QStringLiteral("ekleme reddedildi");
                added.insert(quantity, 1);
                break;
            }
            case 2: {
                if (lineQuantity.isEmpty())
                    break;
                const auto it = std::next(lineQuantity.begin(), j % lineQuantity.size());
                const int secim = (j / 5) % 2;
                client.SepetSecimGuncelle(it.key(), secim);
                added[it.value()] = secim;
                break;
            }
            case 3: {
                const OleVariant basket = client.SepetVer2(carino);
                const int stok = basket.columnIndex(u"STOKNO"), sira = basket.columnIndex(u"SIRANO"),
                          miktar = basket.columnIndex(u"MIKTAR");
                int mine = 0;
                for (int r = 0; r < basket.rowCount(); ++r) {
                    const int s = basket.int32(r, stok);
                    if (s < firstStock || s >= firstStock + 10)
                        continue;
                    ++mine;
                    lineQuantity.insert(basket.int32(r, sira), basket.toDouble(r, miktar));
                }
                if (mine != added.size())
                    return QStringLiteral("sepette %1 satır, eklenen %2").arg(mine).arg(added.size());
                break;
            }
            default:
                client.BalonGetir(copy());
                break;
            }
            ++calls;
        }

        // What the server holds now, line by line.
        const OleVariant basket = client.SepetVer2(carino);
        const int stok = basket.columnIndex(u"STOKNO"), sec = basket.columnIndex(u"SEC"),
                  miktar = basket.columnIndex(u"MIKTAR");
        QMap<double, int> held;
        for (int r = 0; r < basket.rowCount(); ++r) {
            const int s = basket.int32(r, stok);
            if (s >= firstStock && s < firstStock + 10)
                held.insert(basket.toDouble(r, miktar), basket.int32(r, sec));
        }
        if (held != added)
            return QStringLiteral("sepet eklenenlerden farklı (%1 / %2 satır)")
                .arg(held.size())
                .arg(added.size());
    } catch (const zi::rpc::Error &e) {
        return e.text();
    }
    return {};
}

} // namespace

TEST(StandinLoad, ThirtyTwoClientsKeepTheirBasketsExact)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    {
        auto conn = connection(p);
        conn->open();
        TServerMethods1Client client(*conn);
        TSonucBilgisi manager;
        manager.Kopyala(*client.BuyukGetir(QString::fromLatin1(demo::kMachineManager)));
        for (int a = 0; a < demo::kAccountCount; ++a) {
            auto copy = std::make_unique<TSonucBilgisi>();
            copy->Kopyala(manager);
            copy->CariSec(demo::kDealerAccount + a, QString(), QString());
            client.SepetHepsiniSil(std::move(copy));
        }
    }

    std::vector<QString> errors(kClients);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c)
        threads.emplace_back([&, c] { errors[static_cast<size_t>(c)] = runClient(p, c); });
    for (auto &t : threads)
        t.join();
    for (int c = 0; c < kClients; ++c)
        EXPECT_TRUE(errors[static_cast<size_t>(c)].isEmpty())
            << "client " << c << ": " << errors[static_cast<size_t>(c)].toStdString();

    // Still answering.
    auto conn = connection(p);
    ASSERT_NO_THROW(conn->open());
    TServerMethods1Client client(*conn);
    EXPECT_EQ(client.AcilisReklamAdet(), 3);
}
