// The order server over the real protocol: calls, bad requests, fault options.
#include "platform/dataset/table.h"
#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/istekgunlugu.h"
#include "tests/support/loopback.h"
#include "tests/support/thrown.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using zi::rpc::Error;
using zi::rpc::Expect;
using zi::rpc::Value;
using zi::test::StandinProcess;
namespace demo = standin::demo;

namespace {

std::unique_ptr<zi::rpc::Connection> connect(const StandinProcess &p, int callTimeoutMs = 20000)
{
    return zi::test::loopbackConnection(p.port(), callTimeoutMs);
}

std::vector<Value> call(zi::rpc::Connection &c, const char *method, std::vector<Value> args,
                        std::vector<Expect> expected)
{
    return c.session()->call(QStringLiteral("TServerMethods1.") + QString::fromLatin1(method), args,
                             expected);
}

// A raw connection that has greeted the server, for requests no client would send.
class RawPeer
{
public:
    explicit RawPeer(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        m_connected = m_socket.waitForConnected(5000);
    }
    bool greet()
    {
        send(zi::rpc::encodeGreeting({QStringLiteral("tcp/ip"), QStringLiteral("datasnap/")}));
        const QByteArray a = next();
        return a == zi::rpc::greetingAnswer();
    }
    void send(const QByteArray &payload) { sendRaw(zi::rpc::encodeFrame(payload)); }
    void sendRaw(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(5000);
    }
    // The next answer payload; empty when the server closed or stayed silent.
    QByteArray next()
    {
        for (;;) {
            if (auto f = m_frames.takeFrame())
                return *f;
            if (!m_socket.waitForReadyRead(10000))
                return {};
            m_frames.append(m_socket.readAll());
        }
    }
    bool closedByServer()
    {
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return true;
        return !m_socket.waitForReadyRead(5000) && m_socket.state() == QAbstractSocket::UnconnectedState;
    }
    bool connected() const { return m_connected; }

private:
    QTcpSocket m_socket;
    zi::rpc::FrameBuffer m_frames;
    bool m_connected = false;
};

QString errorOf(const QByteArray &answer)
{
    const auto e =
        zi::test::thrown<Error>([&] { (void)zi::rpc::decodeAnswer(answer, std::vector<Expect>{}); });
    return e && e->kind() == Error::Kind::Server ? e->text() : QString();
}

} // namespace

TEST(StandinRpc, AnswersCallsWithTheirTablesObjectsAndStreams)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    auto c = connect(p);
    ASSERT_NO_THROW(c->open());

    const auto login =
        call(*c, "BuyukGetir", {Value::string(QString::fromLatin1(demo::kMachineDealer))}, {Expect::Object});
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].json().contains(R"("FADI":"BAYI")"));

    const auto found =
        call(*c, "StokAraGetir", {Value::string(QStringLiteral("FILTRE")), login[0]}, {Expect::Table});
    const auto &table = *found[0].tableData();
    EXPECT_GT(table.rowCount(), 0);
    EXPECT_GE(table.columnIndex(u"DEPO2"), 0);
    EXPECT_GE(table.columnIndex(u"STOK_STOKNO"), 0);

    const auto banner = call(*c, "BannerResimVer3", {}, {Expect::Int64, Expect::Stream});
    EXPECT_EQ(banner[0].toInt64(), banner[1].bytes().size());
    EXPECT_TRUE(banner[1].bytes().startsWith("BM"));

    EXPECT_TRUE(call(*c, "SepetSecimGuncelle", {Value::integer(1), Value::integer(1)}, {}).empty());
    const auto none = call(*c, "AcilisREklamVer", {Value::integer(99)}, {Expect::Object});
    EXPECT_TRUE(none[0].isNull());
}

TEST(StandinRpc, BadRequestsGetErrorsWhileOtherClientsAreServed)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    auto good = connect(p);
    ASSERT_NO_THROW(good->open());

    RawPeer raw(p.port());
    ASSERT_TRUE(raw.connected());
    ASSERT_TRUE(raw.greet());
    const QByteArray bad[] = {
        "not json at all",
        R"({"method":"TServerMethods1.YokBoyle","args":[]})",
        R"({"method":"BaskaSinif.SepetVer2","args":[1001]})",
        R"({"method":"TServerMethods1.SepetVer2","args":[]})",
        R"({"method":"TServerMethods1.SepetVer2","args":["1001"]})",
        R"({"method":"TServerMethods1.SepetVer2","args":[1.5]})",
        R"({"method":"TServerMethods1.SepetVer2"})",
        R"([1,2,3])",
    };
    for (const QByteArray &request : bad) {
        raw.send(request);
        EXPECT_FALSE(errorOf(raw.next()).isEmpty()) << request.constData();
        // The other client is answered in between.
        EXPECT_NO_THROW(call(*good, "AcilisReklamAdet", {}, {Expect::Int32}));
    }
    // The same connection still works after its errors.
    raw.send(R"({"method":"TServerMethods1.AcilisReklamAdet","args":[]})");
    EXPECT_EQ(zi::rpc::decodeAnswer(raw.next(), std::vector<Expect>{Expect::Int32})[0].toInt32(), 3);

    // A frame that declares more than the server takes ends that connection only.
    RawPeer huge(p.port());
    ASSERT_TRUE(huge.greet());
    huge.sendRaw(QByteArray::fromHex("7fffffff") + "{");
    EXPECT_FALSE(errorOf(huge.next()).isEmpty());
    EXPECT_TRUE(huge.closedByServer());

    // Something that does not greet is refused.
    RawPeer stranger(p.port());
    stranger.sendRaw("GET / HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(errorOf(stranger.next()).isEmpty());
    EXPECT_TRUE(stranger.closedByServer());

    EXPECT_NO_THROW(call(*good, "AcilisReklamAdet", {}, {Expect::Int32}));
}

// A frame trickled a byte at a time, never pausing long enough for one read to
// time out, is cut off instead of holding its connection thread indefinitely.
TEST(StandinRpc, ATrickledFrameIsCutOff)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), p.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(QByteArray::fromHex("00000100") + "{");
    QElapsedTimer trickling;
    trickling.start();
    while (socket.state() == QAbstractSocket::ConnectedState && trickling.elapsed() < 40000) {
        socket.write(" ");
        socket.waitForBytesWritten(1000);
        socket.waitForReadyRead(1000); // returns early when the server closes
    }
    EXPECT_NE(socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_LT(trickling.elapsed(), 25000);
}

TEST(StandinRpc, FaultOptionsDoWhatTheySay)
{
    struct Case
    {
        const char *fault;
        bool opens;
        Error::Kind kind;
    };
    const Case cases[] = {
        {"refuse", false, Error::Kind::Connection},
        {"drop", true, Error::Kind::Connection},
        {"garbage", true, Error::Kind::Protocol},
        {"silent", true, Error::Kind::Timeout},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        StandinProcess p({QStringLiteral("--demo"), QStringLiteral("--fault"), QString::fromLatin1(c.fault)});
        ASSERT_TRUE(p.start()) << p.errorString().toStdString();
        auto conn = connect(p, 1500);
        if (!c.opens) {
            const auto e = zi::test::thrown<Error>([&] { conn->open(); });
            ASSERT_TRUE(e) << "opened";
            EXPECT_EQ(e->kind(), c.kind);
            continue;
        }
        ASSERT_NO_THROW(conn->open());
        const auto e =
            zi::test::thrown<Error>([&] { (void)call(*conn, "AcilisReklamAdet", {}, {Expect::Int32}); });
        ASSERT_TRUE(e) << "answered";
        EXPECT_EQ(e->kind(), c.kind) << e->text().toStdString();
    }
}

TEST(StandinRpc, FailOptionFailsOnlyTheNamedMethod)
{
    StandinProcess p({QStringLiteral("--demo"), QStringLiteral("--fail"),
                      QStringLiteral("StokAraGetir=Stok sunucusu bakımda")});
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    auto c = connect(p);
    ASSERT_NO_THROW(c->open());
    const auto e = zi::test::thrown<Error>([&] {
        (void)call(*c, "StokAraGetir", {Value::string(QString()), Value()}, {Expect::Table});
    });
    ASSERT_TRUE(e) << "answered";
    EXPECT_EQ(e->kind(), Error::Kind::Server);
    EXPECT_EQ(e->text(), QStringLiteral("Stok sunucusu bakımda"));
    EXPECT_EQ(call(*c, "AcilisReklamAdet", {}, {Expect::Int32})[0].toInt32(), 3);
}

// The request log: each call's member and arguments as they arrived, the refused ones too, on the disk
// by the time the call has its answer.
TEST(StandinRpc, TheRequestLogHoldsEveryCallAsItArrivedOnceItIsAnswered)
{
    zi::test::IstekGunlugu gunluk;
    StandinProcess p(gunluk.ile({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                 QStringLiteral("StokAraGetir=Stok sunucusu bakımda")}));
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    auto c = connect(p);
    ASSERT_NO_THROW(c->open());
    EXPECT_EQ(call(*c, "AcilisReklamAdet", {}, {Expect::Int32})[0].toInt32(), 3);
    EXPECT_EQ(gunluk.uyeler(), QStringList{QStringLiteral("AcilisReklamAdet")});
    gunluk.isaretle();
    (void)call(*c, "SepetSecimGuncelle", {Value::integer(-7), Value::integer(1)}, {});
    EXPECT_TRUE(zi::test::thrown<Error>([&] {
        (void)call(*c, "StokAraGetir", {Value::string(QStringLiteral("ön\n\"fren\"")), Value()},
                   {Expect::Table});
    }));
    (void)call(*c, "SepetSecimGuncelle", {Value::integer(8), Value::integer(0)}, {});
    EXPECT_EQ(gunluk.uyeler(),
              (QStringList{QStringLiteral("SepetSecimGuncelle"), QStringLiteral("StokAraGetir"),
                           QStringLiteral("SepetSecimGuncelle")}));
    EXPECT_EQ(gunluk.cagrilar(u"StokAraGetir"),
              (QList<QJsonArray>{QJsonArray{QStringLiteral("ön\n\"fren\""), QJsonValue()}}));
    const QList<QJsonArray> secimler = gunluk.cagrilar(u"SepetSecimGuncelle");
    ASSERT_EQ(secimler.size(), 2);
    EXPECT_EQ(secimler[0], (QJsonArray{-7, 1}));
    EXPECT_EQ(secimler[1], (QJsonArray{8, 0}));
}

TEST(StandinRpc, MachineAndVersionOptionsShapeTheLoginRecord)
{
    StandinProcess p({QStringLiteral("--demo"), QStringLiteral("--machine"), QStringLiteral("BU-PC=TEMSILCI"),
                      QStringLiteral("--machine"), QStringLiteral("OTEKI-PC"),
                      QStringLiteral("--client-version"), QStringLiteral("5")});
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    auto c = connect(p);
    ASSERT_NO_THROW(c->open());
    const auto record = [&](const char *machine) {
        return call(*c, "BuyukGetir", {Value::string(QString::fromLatin1(machine))}, {Expect::Object})[0]
            .json();
    };
    EXPECT_TRUE(record("BU-PC").contains(R"("FADI":"TEMSILCI")"));
    EXPECT_TRUE(record("OTEKI-PC").contains(R"("FADI":"BAYI")"));
    EXPECT_TRUE(record("OTEKI-PC").contains(R"("FVersion":5)"));
    EXPECT_TRUE(record(demo::kMachineOldClient).contains(R"("FVersion":4)"));
    EXPECT_TRUE(record("HIC-GORULMEDI").contains(R"("FVarmi":false)"));

    StandinProcess unknownUser(
        {QStringLiteral("--demo"), QStringLiteral("--machine"), QStringLiteral("X=KIMSE")});
    EXPECT_FALSE(unknownUser.start());
}

TEST(StandinRpc, EveryAnswerCarriesItsRequestsNumber)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    RawPeer raw(p.port());
    ASSERT_TRUE(raw.greet());
    // Two requests in one write: the answers come in order, each under its own number.
    raw.sendRaw(zi::rpc::encodeFrame(R"({"id":7,"method":"TServerMethods1.AcilisReklamAdet","args":[]})") +
                zi::rpc::encodeFrame(R"({"id":9,"method":"TServerMethods1.YokBoyle","args":[]})"));
    const std::vector<Expect> count{Expect::Int32};
    EXPECT_EQ(zi::rpc::decodeAnswer(raw.next(), count, 7)[0].toInt32(), 3);
    const Error unknown = [&] {
        try {
            zi::rpc::decodeAnswer(raw.next(), count, 9);
        } catch (const Error &e) {
            return e;
        }
        return Error(Error::Kind::Usage, QString());
    }();
    EXPECT_EQ(unknown.kind(), Error::Kind::Server) << unknown.what();
    // A request it cannot read is still answered under its number.
    raw.send(R"({"id":11,"method":"TServerMethods1.SepetVer2","args":"x"})");
    EXPECT_FALSE(errorOf(raw.next()).isEmpty());
    raw.send(R"({"method":"TServerMethods1.SepetVer2","id":12,"args":[1.5]})");
    const QByteArray refused = raw.next();
    EXPECT_TRUE(refused.startsWith(R"({"id":12,"error":)")) << refused.constData();
    // One without a number is answered without one.
    raw.send(R"({"method":"TServerMethods1.AcilisReklamAdet","args":[]})");
    EXPECT_EQ(raw.next(), QByteArray(R"({"values":[3]})"));
}

// A peer that goes on sending a frame the server refused is cut off at once,
// not left blocked on a full window until its own time-out.
TEST(StandinRpc, ASenderOfAnOverLimitFrameIsCutOffAtOnce)
{
    StandinProcess p;
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(p.port());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    const QByteArray hello = zi::rpc::encodeFrame(
        zi::rpc::encodeGreeting({QStringLiteral("tcp/ip"), QStringLiteral("datasnap/")}));
    ASSERT_EQ(::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL), hello.size());
    char header[4];
    zi::rpc::writeFrameHeader(header, 64u * 1024u * 1024u);
    ASSERT_EQ(::send(fd, header, 4, MSG_NOSIGNAL), 4);

    const QByteArray chunk(256 * 1024, ' ');
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    int error = 0;
    while (error == 0 && sent < 64 * 1024 * 1024 && clock.elapsed() < 20000) {
        pollfd pfd{fd, POLLOUT, 0};
        if (::poll(&pfd, 1, 500) <= 0)
            continue; // the window is full: the server is not reading
        const ssize_t n = ::send(fd, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            error = errno;
    }
    ::close(fd);
    EXPECT_TRUE(error == ECONNRESET || error == EPIPE) << "sent " << sent << " bytes, errno " << error;
    EXPECT_LT(clock.elapsed(), 5000);
}
