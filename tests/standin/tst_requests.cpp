// The order server's request layer and connection handling, in process: what a
// request may hold before the database is locked, and how long a connection
// that sends nothing keeps its slot.
#include "platform/protocol/answer.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "standin/core/rpc.h"
#include "tests/standin/servicefixture.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using zi::test::ServiceTest;
using zi::test::V;
namespace demo = standin::demo;

namespace {

// The database lock, held by another thread until release().
class HeldLock
{
public:
    explicit HeldLock(standin::Database &db)
    {
        m_thread = std::thread([&db, this] {
            auto guard = db.lock();
            m_held.set_value();
            m_release.get_future().wait();
        });
        m_held.get_future().wait();
    }
    ~HeldLock() { release(); }
    void release()
    {
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
    }

private:
    std::promise<void> m_held;
    std::promise<void> m_release;
    std::thread m_thread;
};

} // namespace

TEST_F(ServiceTest, ASearchTextBeyondASaneLengthIsRefusedBeforeTheDatabaseIsLocked)
{
    const V dealer = login(demo::kMachineDealer);
    const V manager = login(demo::kMachineManager);
    const QString longest(standin::kSearchTextLimit, QLatin1Char('A'));
    struct Case
    {
        const char *method;
        std::vector<V> args;
    };
    const Case cases[] = {
        {"StokAraGetir", {V::string(longest + QLatin1Char('A')), dealer}},
        {"CariAra", {manager, V::string(longest + QStringLiteral("Ş"))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        HeldLock held(*db);
        auto refused = std::async(std::launch::async, [&] { return failure(c.method, c.args); });
        ASSERT_EQ(refused.wait_for(std::chrono::seconds(20)), std::future_status::ready)
            << "the refusal waited for the database";
        EXPECT_TRUE(refused.get().contains(QStringLiteral("Arama metni çok uzun")));
    }
    // The longest allowed text is searched as any other.
    EXPECT_TRUE(failure("StokAraGetir", {V::string(longest), dealer}).isEmpty());
    EXPECT_TRUE(failure("CariAra", {manager, V::string(longest)}).isEmpty());
}

namespace {

int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed the connection, within `withinMs`.
bool closedByServer(int fd, int withinMs)
{
    pollfd p{fd, POLLIN, 0};
    char byte;
    return ::poll(&p, 1, withinMs) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

} // namespace

TEST_F(ServiceTest, SilentConnectionsAreClosedAfterTheIdleTimeSoTheyCannotLockClientsOut)
{
    EXPECT_EQ(standin::RpcOptions{}.idleTimeoutMs, 30 * 1000);

    standin::RpcOptions options;
    options.idleTimeoutMs = 1000;
    standin::RpcServer rpc(*service, options);
    standin::Listener listener;
    QString error;
    ASSERT_TRUE(listener.bind(0, true, &error)) << error.toStdString();
    constexpr int kSlots = 3;
    listener.start([&rpc](int fd) { rpc.serve(fd); }, kSlots);

    zi::rpc::Connection client;
    client.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    client.setParam(QStringLiteral("Port"), QString::number(listener.port()));
    client.setParam(QStringLiteral("ConnectTimeout"), QStringLiteral("5000"));

    QElapsedTimer clock;
    clock.start();
    int silent[kSlots];
    for (int &fd : silent) {
        fd = connectTo(listener.port());
        ASSERT_GE(fd, 0);
    }
    // Every slot is taken: a client is turned away...
    EXPECT_THROW(client.open(), zi::rpc::Error);
    // ...until the silent connections are closed, after the idle time and not much later.
    for (int fd : silent) {
        EXPECT_TRUE(closedByServer(fd, 10000));
        ::close(fd);
    }
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 6000);
    ASSERT_NO_THROW(client.open());
    EXPECT_EQ(client.session()
                  ->call(QStringLiteral("TServerMethods1.AcilisReklamAdet"), {},
                         std::vector{zi::rpc::Expect::Int32})
                  .at(0)
                  .toInt32(),
              3);
    client.close();
    listener.stop();
}
