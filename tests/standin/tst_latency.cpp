// The slow line (--latency): every answer of the order server and of the web host waits its time, and one
// connection's wait holds back no other connection.
#include "platform/protocol/answer.h"
#include "platform/transport/connection.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/standin/httpclient.h"
#include "tests/support/loopback.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using zi::rpc::Expect;
using zi::rpc::Value;
using zi::test::httpGet;
namespace demo = standin::demo;

namespace {

constexpr int kLatencyMs = 1000;

class SlowStandin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new zi::test::StandinProcess({QStringLiteral("--demo"), QStringLiteral("--stock-count"),
                                                  QStringLiteral("200"), QStringLiteral("--latency"),
                                                  QString::number(kLatencyMs)});
        ASSERT_TRUE(s_process->start()) << s_process->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_process;
        s_process = nullptr;
    }

    static std::unique_ptr<zi::rpc::Connection> connection()
    {
        return zi::test::loopbackConnection(s_process->port(), 20000);
    }

    // A call that reads the database, so that a wait taken under the database's lock would show.
    static bool loginRecord(zi::rpc::Connection &c)
    {
        if (!c.session()) // the open failed (and the test already says so)
            return false;
        const std::vector<Value> args = {Value::string(QString::fromLatin1(demo::kMachineDealer))};
        const auto a = c.session()->call(QStringLiteral("TServerMethods1.BuyukGetir"), args,
                                         std::vector<Expect>{Expect::Object});
        return a.size() == 1 && a[0].json().contains(R"("FADI":"BAYI")");
    }

    static bool picture()
    {
        return httpGet(s_process->httpPort(), "/resimgoster.ashx?id=" + QByteArray::number(firstPicture()))
                   .status == 200;
    }

    // An item that has a picture (about 70 % have), found once without counting its time.
    static int firstPicture()
    {
        static const int id = [] {
            for (int i = 1; i < 50; ++i)
                if (httpGet(s_process->httpPort(), "/resimgoster.ashx?id=" + QByteArray::number(i)).status ==
                    200)
                    return i;
            return 1;
        }();
        return id;
    }

    static zi::test::StandinProcess *s_process;
};
zi::test::StandinProcess *SlowStandin::s_process = nullptr;

qint64 timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.elapsed();
}

} // namespace

TEST_F(SlowStandin, EveryAnswerWaitsItsTime)
{
    firstPicture();
    auto c = connection();
    EXPECT_GE(timed([&] { ASSERT_NO_THROW(c->open()); }), kLatencyMs) << "the greeting";
    bool ok = false;
    EXPECT_GE(timed([&] { ok = loginRecord(*c); }), kLatencyMs) << "a call";
    EXPECT_TRUE(ok);
    EXPECT_GE(timed([&] { ok = picture(); }), kLatencyMs) << "a picture";
    EXPECT_TRUE(ok);
    EXPECT_GE(timed([&] { ok = httpGet(s_process->httpPort(), "/yok.html").status == 404; }), kLatencyMs)
        << "an error page";
    EXPECT_TRUE(ok);
}

// Two calls and two picture requests at once, each waiting its own time: were the waits taken one after
// another (a global pause, or one under the database's lock), the last would end after twice the latency
// at least. The bound leaves a whole latency for the work itself on a slow machine.
TEST_F(SlowStandin, OneConnectionsWaitHoldsBackNoOther)
{
    firstPicture();
    auto a = connection();
    auto b = connection();
    ASSERT_NO_THROW(a->open());
    ASSERT_NO_THROW(b->open());

    struct Client
    {
        std::function<bool()> work;
        qint64 elapsed = 0;
        bool ok = false;
    };
    std::vector<Client> clients = {{[&] { return loginRecord(*a); }},
                                   {[&] { return loginRecord(*b); }},
                                   {[] { return picture(); }},
                                   {[] { return picture(); }}};
    QElapsedTimer all;
    all.start();
    std::vector<std::thread> threads;
    for (Client &c : clients)
        threads.emplace_back([&c] { c.elapsed = timed([&c] { c.ok = c.work(); }); });
    for (std::thread &t : threads)
        t.join();
    const qint64 total = all.elapsed();

    for (size_t i = 0; i < clients.size(); ++i) {
        EXPECT_TRUE(clients[i].ok) << i;
        EXPECT_GE(clients[i].elapsed, kLatencyMs) << i;
    }
    EXPECT_LT(total, 2 * kLatencyMs);
}
