#include "platform/dataset/dataset.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "platform/transport/socket.h"
#include "tests/platform/transport/testserver.h"
#include "tests/support/closedport.h"
#include "tests/support/loopback.h"
#include "tests/support/thrown.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

using namespace zi::rpc;
using namespace zi::rpc::test;

namespace {

template<class F>
Error errorOf(F &&f)
{
    return zi::test::expectThrown<Error>(std::forward<F>(f), Error(Error::Kind::Usage, QString()));
}

// Short time-outs show the time-out faults; the others leave room for a
// loaded machine.
std::unique_ptr<Connection> connectionTo(std::uint16_t port, int connectTimeoutMs = 5000,
                                         int callTimeoutMs = 5000)
{
    return zi::test::loopbackConnection(port, callTimeoutMs, connectTimeoutMs);
}

std::unique_ptr<Command> methodCommand(Session &session, const QString &name,
                                       std::vector<ParameterInfo> params)
{
    auto command = session.createCommand();
    command->setCommandType(QStringLiteral("DataSnap.ServerMethod"));
    command->setText(QStringLiteral("TServerMethods1.") + name);
    command->prepare(std::move(params));
    return command;
}

// Flips a flag when freed: shows when a command lets go of what it owns.
struct Sentinel
{
    explicit Sentinel(bool *freed)
        : freed(freed)
    {}
    ~Sentinel() { *freed = true; }
    bool *freed;
};

QByteArray tableAnswer(int rows)
{
    AnswerWriter w;
    w.addInt(rows); // out count
    const TableColumn columns[] = {{QStringLiteral("STOKNO"), ColumnType::Int32},
                                   {QStringLiteral("STOKADI"), ColumnType::String}};
    w.beginTable(columns);
    for (int i = 0; i < rows; ++i) {
        w.beginRow();
        w.cellInt(i + 1);
        w.cellString(QStringLiteral("Ürün %1").arg(i + 1));
        w.endRow();
    }
    w.endTable();
    return w.finish();
}

const std::vector<ParameterInfo> kListParams{
    {QStringLiteral("kod"), DataType::String, Direction::In},
    {QStringLiteral("bilgi"), DataType::Object, Direction::In},
    {QStringLiteral("adet"), DataType::Int32, Direction::Out},
    {QStringLiteral("Result"), DataType::Reader, Direction::Result},
};

TEST(Transport, CallSendsInputsInOrderAndReadsOutsThenResult)
{
    std::mutex mutex;
    Request seen;
    TestServer server(serving([&](const QByteArray &payload) {
        std::lock_guard lock(mutex);
        seen = decodeRequest(payload);
        return tableAnswer(2);
    }));
    auto connection = connectionTo(server.port());
    connection->open();
    ASSERT_TRUE(connection->isOpen());
    auto command = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
    command->parameter(0).setString(QStringLiteral("çay"));
    command->parameter(1).setJsonValue(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{}})");
    command->executeUpdate();

    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(seen.method, QStringLiteral("TServerMethods1.Liste"));
        ASSERT_EQ(seen.args.size(), 2u); // the out parameter is not sent
        EXPECT_EQ(seen.args[0].toString(), QStringLiteral("çay"));
        EXPECT_EQ(seen.args[1].kind(), ValueKind::Object);
    }
    EXPECT_EQ(command->parameter(2).getInt32(), 2);
    Reader *reader = command->parameter(3).reader();
    ASSERT_NE(reader, nullptr);
    const int name = reader->columnIndex(u"stokadi");
    QStringList names;
    while (reader->next())
        names << reader->getString(name);
    EXPECT_EQ(names, QStringList({QStringLiteral("Ürün 1"), QStringLiteral("Ürün 2")}));
    EXPECT_EQ(errorOf([&] { reader->columnIndex(u"DEPO2"); }).kind(), Error::Kind::Usage);
}

TEST(Transport, ServerErrorFailsTheCallButKeepsTheConnection)
{
    int calls = 0;
    TestServer server(serving([&](const QByteArray &) {
        return ++calls == 1 ? encodeError(u"TServerMethods1.Yok bulunamadı") : tableAnswer(0);
    }));
    auto connection = connectionTo(server.port());
    connection->open();
    auto command = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
    const Error e = errorOf([&] { command->executeUpdate(); });
    EXPECT_EQ(e.kind(), Error::Kind::Server);
    EXPECT_EQ(e.text(), QStringLiteral("TServerMethods1.Yok bulunamadı"));
    EXPECT_TRUE(connection->isOpen());
    command->executeUpdate();
    EXPECT_EQ(command->parameter(2).getInt32(), 0);
}

TEST(Transport, ResultsLiveUntilTheNextExecutionTheCommandOrTheClose)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(1); }));
    auto connection = connectionTo(server.port());
    connection->open();
    auto command = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);

    bool first = false;
    command->executeUpdate();
    command->freeOnExecute(std::make_unique<Sentinel>(&first));
    command->executeUpdate();
    EXPECT_TRUE(first); // freed by the next execution

    bool onDestroy = false;
    command->freeOnExecute(std::make_unique<Sentinel>(&onDestroy));
    command.reset();
    EXPECT_TRUE(onDestroy);

    // A reader taken from the command survives it.
    auto other = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
    other->executeUpdate();
    std::unique_ptr<Reader> taken = other->parameter(3).takeReader();
    EXPECT_TRUE(other->parameter(3).isNull());
    other.reset();
    ASSERT_TRUE(taken->next());
    EXPECT_EQ(taken->getInt32(0), 1);
}

TEST(Transport, ClosingDetachesCommandsAndLaterUseFailsCleanly)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(1); }));
    auto connection = connectionTo(server.port());
    connection->open();
    std::shared_ptr<Session> session = connection->session();
    auto a = methodCommand(*session, QStringLiteral("Liste"), kListParams);
    auto b = methodCommand(*session, QStringLiteral("Liste"), kListParams);
    a->executeUpdate();
    bool freed = false;
    a->freeOnExecute(std::make_unique<Sentinel>(&freed));

    connection->close();
    EXPECT_FALSE(connection->isOpen());
    EXPECT_TRUE(freed);
    EXPECT_FALSE(a->isAttached());
    EXPECT_TRUE(a->parameter(3).isNull()); // the reader went with the close
    EXPECT_EQ(errorOf([&] { a->executeUpdate(); }).kind(), Error::Kind::Connection);
    EXPECT_EQ(errorOf([&] { session->createCommand(); }).kind(), Error::Kind::Connection);
    a.reset(); // freeing detached commands touches nothing
    b.reset();
    connection->close(); // a second close is harmless

    connection->open(); // and the component opens again with a new session
    auto c = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
    c->executeUpdate();
    EXPECT_EQ(c->parameter(2).getInt32(), 1);
    EXPECT_EQ(server.connections(), 2);
}

TEST(Transport, CloneCopiesSettingsButNeverTheSocket)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(0); }));
    auto connection = connectionTo(server.port());
    connection->setParam(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    connection->open();
    auto clone = connection->clone();
    EXPECT_FALSE(clone->isOpen());
    EXPECT_EQ(clone->param(QStringLiteral("hostname")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(clone->param(QStringLiteral("Port")), QString::number(server.port()));
    clone->open();
    EXPECT_NE(clone->session(), connection->session());
    EXPECT_EQ(server.connections(), 2);
}

TEST(Transport, ByteStreamReadsInBlocks)
{
    const QByteArray pdf(2500, 'p');
    TestServer server(serving([&](const QByteArray &) {
        AnswerWriter w;
        w.addInt(pdf.size());
        w.addStream(pdf);
        return w.finish();
    }));
    auto connection = connectionTo(server.port());
    connection->open();
    auto command = methodCommand(*connection->session(), QStringLiteral("Pdf"),
                                 {{QStringLiteral("boy"), DataType::Int64, Direction::Out},
                                  {QStringLiteral("Result"), DataType::Stream, Direction::Result}});
    command->executeUpdate();
    EXPECT_EQ(command->parameter(0).getInt64(), 2500);
    ByteStream *stream = command->parameter(1).stream();
    QByteArray read;
    char block[1024];
    std::int64_t n;
    do {
        n = stream->read(block, sizeof block);
        read.append(block, n);
    } while (n == sizeof block);
    EXPECT_EQ(read, pdf);
}

TEST(Transport, ReaderCopiesTheRowsNotYetReadIntoADataset)
{
    auto table = std::make_shared<zi::dataset::Table>(
        QList<zi::dataset::ColumnInfo>{{QStringLiteral("STOKNO"), zi::dataset::FieldType::Int32}});
    for (int i = 1; i <= 3; ++i) {
        table->beginRow();
        table->setInt32(0, i);
        table->endRow();
    }
    // A reader read to its end, or closed, copies as an empty result, as a
    // row-by-row copy would, rather than as a failure.
    struct Case
    {
        int reads;
        bool close;
        int copied;
    };
    for (const Case c : {Case{0, false, 3}, Case{1, false, 2}, Case{3, false, 0}, Case{4, false, 0},
                         Case{9, false, 0}, Case{1, true, 0}}) {
        Reader reader(table);
        for (int i = 0; i < c.reads; ++i)
            reader.next();
        if (c.close)
            reader.close();
        zi::dataset::Dataset copy;
        EXPECT_TRUE(copy.copyFrom(reader)) << c.reads << " reads, close " << c.close;
        EXPECT_EQ(copy.recordCount(), c.copied) << c.reads << " reads, close " << c.close;
        EXPECT_FALSE(reader.next());
    }
    Reader empty(std::make_shared<zi::dataset::Table>(table->columns()));
    EXPECT_FALSE(empty.next());
    zi::dataset::Dataset copy;
    EXPECT_TRUE(copy.copyFrom(empty));
    EXPECT_EQ(copy.recordCount(), 0);
}

TEST(Transport, MisuseIsRefusedBeforeAnythingIsSent)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(0); }));
    auto connection = connectionTo(server.port());
    connection->open();
    auto command = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
    EXPECT_EQ(errorOf([&] { command->parameter(0).setInt32(1); }).kind(), Error::Kind::Usage);
    EXPECT_EQ(errorOf([&] { command->parameter(4); }).kind(), Error::Kind::Usage);
    EXPECT_EQ(errorOf([&] { command->parameter(2).getInt32(); }).kind(), Error::Kind::Usage); // nothing yet
    command->setCommandType(QStringLiteral("Text"));
    EXPECT_EQ(errorOf([&] { command->executeUpdate(); }).kind(), Error::Kind::Usage);
}

TEST(Transport, ClonesCallFromPoolThreadsWithoutAnEventLoop)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(3); }));
    auto main = connectionTo(server.port());
    std::atomic<int> rowsRead{0};
    std::atomic<int> running{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // Each conversation runs on its own clone, as background work does;
            // the clone is made while the main thread uses the main connection.
            auto clone = main->clone();
            clone->open();
            auto command = methodCommand(*clone->session(), QStringLiteral("Liste"), kListParams);
            for (int i = 0; i < 25; ++i) {
                command->executeUpdate();
                Reader *reader = command->parameter(3).reader();
                while (reader->next())
                    ++rowsRead;
            }
            --running;
        });
    }
    // Meanwhile the main thread opens, uses and closes the main connection,
    // as its own data-changing conversations do.
    int mainCalls = 0;
    do {
        main->open();
        methodCommand(*main->session(), QStringLiteral("Liste"), kListParams)->executeUpdate();
        main->close();
        ++mainCalls;
    } while (running > 0);
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(rowsRead.load(), 4 * 25 * 3);
    EXPECT_EQ(server.connections(), 4 + mainCalls);
}

// --- faults -------------------------------------------------------------------

void drain(int fd)
{
    char c;
    while (::recv(fd, &c, 1, 0) > 0) {
    }
}

struct Fault
{
    const char *name;
    TestServer::Handler handler;
    Error::Kind kind;
};

TEST(Transport, BrokenPeersFailTheOpenWithAClearError)
{
    const Fault faults[] = {
        {"http server",
         [](int fd) {
             writeAll(fd, "HTTP/1.1 400 Bad Request\r\n\r\n");
             drain(fd);
         },
         Error::Kind::Connection},
        {"silent", [](int fd) { drain(fd); }, Error::Kind::Timeout},
        {"closes at once", [](int fd) { ::shutdown(fd, SHUT_RDWR); }, Error::Kind::Connection},
        {"refuses context",
         [](int fd) {
             readFrame(fd);
             writeFrame(fd, encodeError(u"bağlam yok"));
             drain(fd);
         },
         Error::Kind::Connection},
        {"not json",
         [](int fd) {
             readFrame(fd);
             writeFrame(fd, "hello");
             drain(fd);
         },
         Error::Kind::Connection},
    };
    for (const Fault &fault : faults) {
        TestServer server(fault.handler);
        auto connection = connectionTo(server.port(), fault.kind == Error::Kind::Timeout ? 300 : 5000);
        const Error e = errorOf([&] { connection->open(); });
        EXPECT_EQ(e.kind(), fault.kind) << fault.name << ": " << e.what();
        EXPECT_FALSE(e.text().isEmpty());
        EXPECT_FALSE(connection->isOpen()) << fault.name;
    }
    auto refused = connectionTo(zi::test::closedPort());
    EXPECT_EQ(errorOf([&] { refused->open(); }).kind(), Error::Kind::Connection);
    auto noPort = connectionTo(0);
    EXPECT_EQ(errorOf([&] { noPort->open(); }).kind(), Error::Kind::Connection);
}

TEST(Transport, BrokenAnswersFailTheCallAndCloseTheConnection)
{
    auto answering = [](std::function<void(int)> answer) {
        return [answer](int fd) {
            if (greet(fd) && readFrame(fd))
                answer(fd);
            drain(fd);
        };
    };
    const Fault faults[] = {
        {"silent", answering([](int) {}), Error::Kind::Timeout},
        {"over the limit", answering([](int fd) { writeAll(fd, QByteArray("\xff\xff\xff\xff", 4)); }),
         Error::Kind::Protocol},
        {"short read", answering([](int fd) {
             char header[4];
             writeFrameHeader(header, 100);
             writeAll(fd, QByteArray(header, 4) + "{\"values\":");
             ::shutdown(fd, SHUT_RDWR);
         }),
         Error::Kind::Connection},
        {"dropped", answering([](int fd) { ::shutdown(fd, SHUT_RDWR); }), Error::Kind::Connection},
        {"not json", answering([](int fd) { writeFrame(fd, "<html>"); }), Error::Kind::Protocol},
        {"wrong kind", answering([](int fd) { writeFrame(fd, "{\"id\":1,\"values\":[1,\"no table\"]}"); }),
         Error::Kind::Protocol},
    };
    for (const Fault &fault : faults) {
        TestServer server(fault.handler);
        auto connection = connectionTo(server.port(), 5000, fault.kind == Error::Kind::Timeout ? 300 : 5000);
        connection->open();
        auto command = methodCommand(*connection->session(), QStringLiteral("Liste"), kListParams);
        const Error e = errorOf([&] { command->executeUpdate(); });
        EXPECT_EQ(e.kind(), fault.kind) << fault.name << ": " << e.what();
        EXPECT_FALSE(connection->isOpen()) << fault.name;
        // The next call fails at once instead of reading a stale answer.
        EXPECT_EQ(errorOf([&] { command->executeUpdate(); }).kind(), Error::Kind::Connection) << fault.name;
    }
}

// --- misbehaving servers ---------------------------------------------------------
//
// Each ends in a Turkish sentence within its bound (the time-out, never a wait
// per byte), with the connection closed, and a reconnect then works.

// Sends the bytes one at a time, `gapMs` apart, until done or the client is gone.
void trickle(int fd, const QByteArray &bytes, int gapMs)
{
    for (char c : bytes) {
        if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
}

// Tells the test when the server's side of the misbehaving connection has seen
// the client close it: a flag the client only lowers would leave the socket open.
class PeerClosed
{
public:
    void mark()
    {
        std::lock_guard lock(m_mutex);
        m_seen = true;
        m_changed.notify_all();
    }
    bool waitFor(std::chrono::milliseconds bound)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [this] { return m_seen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_seen = false;
};

// The first connection meets the misbehaviour; later ones are served well.
TestServer::Handler firstConnection(std::function<void(int)> misbehave,
                                    std::shared_ptr<PeerClosed> closed = nullptr)
{
    auto connections = std::make_shared<std::atomic<int>>(0);
    const TestServer::Handler good = serving([](const QByteArray &) { return tableAnswer(1); });
    return [=](int fd) {
        const bool first = connections->fetch_add(1) == 0;
        if (first)
            misbehave(fd);
        else
            good(fd);
        drain(fd);
        if (first && closed)
            closed->mark();
    };
}

// Greets, reads the first request and hands over its number.
void afterFirstRequest(int fd, const std::function<void(RequestId)> &then)
{
    if (!greet(fd))
        return;
    if (const auto request = readFrame(fd))
        then(requestIdOf(*request));
}

constexpr int kTimeoutMs = 1000;
// What a loaded machine (or a sanitizer build) may add to a bound.
constexpr int kSlackMs = 1000;

struct Failure
{
    Error error;
    qint64 elapsedMs;
};

// The open, or the first call, against a server; the time it took to fail.
Failure failureOf(Connection &connection, bool atOpen)
{
    QElapsedTimer clock;
    clock.start();
    const Error e = errorOf([&] {
        if (!atOpen) {
            connection.open();
            clock.restart();
            methodCommand(*connection.session(), QStringLiteral("Liste"), kListParams)->executeUpdate();
            // A server that misbehaves only after an answer fails the next call.
            methodCommand(*connection.session(), QStringLiteral("Liste"), kListParams)->executeUpdate();
        } else {
            connection.open();
        }
    });
    return {e, clock.elapsed()};
}

void expectReconnectWorks(Connection &connection)
{
    ASSERT_NO_THROW(connection.open());
    auto command = methodCommand(*connection.session(), QStringLiteral("Liste"), kListParams);
    ASSERT_NO_THROW(command->executeUpdate());
    EXPECT_EQ(command->parameter(2).getInt32(), 1);
}

TEST(Transport, MisbehavingServersEndInAClearMessageWithinTheBoundAndAReconnectWorks)
{
    struct Case
    {
        const char *name;
        std::function<void(int)> misbehave;
        bool atOpen;
        Error::Kind kind;
        QStringList says; // one of these is in the message
        int atLeastMs;    // a deadline is used up, not cut short
        int withinMs;
    };
    const QByteArray greeting = encodeFrame(greetingAnswer());
    // Caught before the call is sent when it has already arrived, by its number otherwise.
    const QStringList stray{QStringLiteral("istenmemiş bir ileti"), QStringLiteral("başka bir isteğe ait")};
    const Case cases[] = {
        {"greeting trickled",
         [&](int fd) {
             if (readFrame(fd))
                 trickle(fd, greeting, 300);
         },
         true,
         Error::Kind::Timeout,
         {QStringLiteral("1 saniye içinde yanıt vermedi")},
         kTimeoutMs,
         kTimeoutMs + kSlackMs},
        {"answer trickled",
         [](int fd) {
             afterFirstRequest(
                 fd, [fd](RequestId id) { trickle(fd, encodeFrame(numbered(tableAnswer(1), id)), 300); });
         },
         false,
         Error::Kind::Timeout,
         {QStringLiteral("1 saniye içinde yanıt vermedi")},
         kTimeoutMs,
         kTimeoutMs + kSlackMs},
        // 10 KiB/s earns little beyond the time-out: 1 s / (1 - 10/64), about 1.2 s.
        {"a large answer announced and sent below a useful rate",
         [](int fd) {
             afterFirstRequest(fd, [fd](RequestId) {
                 char header[4];
                 writeFrameHeader(header, 1024 * 1024);
                 if (!writeAll(fd, QByteArray(header, 4)))
                     return;
                 for (int i = 0; i < 1024; ++i) {
                     if (!writeAll(fd, QByteArray(1024, ' ')))
                         return;
                     std::this_thread::sleep_for(std::chrono::milliseconds(100));
                 }
             });
         },
         false,
         Error::Kind::Timeout,
         {QStringLiteral("1 saniye içinde yanıt vermedi")},
         kTimeoutMs,
         kTimeoutMs * 6 / 5 + kSlackMs},
        {"every answer sent twice",
         [](int fd) {
             if (!greet(fd))
                 return;
             while (const auto request = readFrame(fd)) {
                 const QByteArray frame = encodeFrame(numbered(tableAnswer(1), requestIdOf(*request)));
                 if (!writeAll(fd, frame + frame))
                     return;
             }
         },
         false, Error::Kind::Protocol, stray, 0, kSlackMs},
        {"a frame nobody asked for",
         [](int fd) {
             if (greet(fd) && writeFrame(fd, numbered(tableAnswer(1), 999)))
                 serving([](const QByteArray &) { return tableAnswer(1); })(fd);
         },
         false, Error::Kind::Protocol, stray, 0, kSlackMs},
        {"an answer under another number",
         [](int fd) {
             afterFirstRequest(fd, [fd](RequestId id) { writeFrame(fd, numbered(tableAnswer(1), id + 1)); });
         },
         false,
         Error::Kind::Protocol,
         {QStringLiteral("başka bir isteğe ait")},
         0,
         kSlackMs},
        {"an answer without a number",
         [](int fd) { afterFirstRequest(fd, [fd](RequestId) { writeFrame(fd, tableAnswer(1)); }); },
         false,
         Error::Kind::Protocol,
         {QStringLiteral("istek numarası yok")},
         0,
         kSlackMs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto closed = std::make_shared<PeerClosed>();
        TestServer server(firstConnection(c.misbehave, closed));
        auto connection = connectionTo(server.port(), kTimeoutMs, kTimeoutMs);
        const Failure f = failureOf(*connection, c.atOpen);
        EXPECT_EQ(f.error.kind(), c.kind) << f.error.what();
        EXPECT_TRUE(std::any_of(c.says.begin(), c.says.end(), [&](const QString &s) {
            return f.error.text().contains(s);
        })) << f.error.what();
        EXPECT_GE(f.elapsedMs, c.atLeastMs * 9 / 10);
        EXPECT_LE(f.elapsedMs, c.withinMs);
        EXPECT_FALSE(connection->isOpen());
        // A trickling sender notices at its next byte, 0.3 s apart; the wait
        // ends as soon as it does.
        EXPECT_TRUE(closed->waitFor(std::chrono::seconds(5)));
        expectReconnectWorks(*connection);
    }
}

// A resolver that answers nobody until it is revived, then resolves every name to
// the loopback address.
struct DeadResolver
{
    static inline std::mutex mutex;
    static inline std::condition_variable revived;
    static inline bool dead = true;
    static inline std::atomic<int> asked{0};

    static int lookup(const char *, const char *service, const addrinfo *hints, addrinfo **result)
    {
        ++asked;
        std::unique_lock lock(mutex);
        revived.wait(lock, [] { return !dead; });
        return ::getaddrinfo("127.0.0.1", service, hints, result);
    }
    static void revive()
    {
        std::lock_guard lock(mutex);
        dead = false;
        revived.notify_all();
    }
};

TEST(Transport, ANameLookupThatDoesNotAnswerIsAbandonedAtTheConnectDeadline)
{
    TestServer server(serving([](const QByteArray &) { return tableAnswer(1); }));
    setNameLookup(&DeadResolver::lookup);
    auto connection = connectionTo(server.port(), kTimeoutMs, kTimeoutMs);
    connection->setParam(QStringLiteral("HostName"), QStringLiteral("siparis.bayi.test"));
    const Failure f = failureOf(*connection, true);
    DeadResolver::revive(); // lets the abandoned lookup end, too
    EXPECT_EQ(DeadResolver::asked.load(), 1);
    EXPECT_EQ(f.error.kind(), Error::Kind::Timeout) << f.error.what();
    EXPECT_TRUE(f.error.text().contains(QStringLiteral("1 saniye içinde çözülemedi"))) << f.error.what();
    EXPECT_GE(f.elapsedMs, kTimeoutMs * 9 / 10);
    EXPECT_LE(f.elapsedMs, kTimeoutMs + kSlackMs);
    EXPECT_FALSE(connection->isOpen());
    expectReconnectWorks(*connection);
    EXPECT_EQ(server.connections(), 1);
    setNameLookup(nullptr);
}

// The allowance: an answer far beyond what the time-out alone would let through
// completes, as long as it keeps arriving at a useful rate.
TEST(Transport, ALargeAnswerArrivingAtAUsefulRateOutlastsTheCallTimeout)
{
    const QByteArray blob(3 * 1024 * 1024, 'b');
    TestServer server([&](int fd) {
        if (!greet(fd))
            return;
        while (const auto request = readFrame(fd)) {
            AnswerWriter w(requestIdOf(*request));
            w.addInt(blob.size());
            w.addStream(blob);
            const QByteArray frame = encodeFrame(w.finish());
            // About 2 MB/s: the whole answer takes twice the time-out.
            for (qsizetype at = 0; at < frame.size(); at += 200 * 1024) {
                if (!writeAll(fd, frame.mid(at, 200 * 1024)))
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    });
    auto connection = connectionTo(server.port(), kTimeoutMs, kTimeoutMs);
    connection->open();
    auto command = methodCommand(*connection->session(), QStringLiteral("Pdf"),
                                 {{QStringLiteral("boy"), DataType::Int64, Direction::Out},
                                  {QStringLiteral("Result"), DataType::Stream, Direction::Result}});
    QElapsedTimer clock;
    clock.start();
    ASSERT_NO_THROW(command->executeUpdate());
    EXPECT_GT(clock.elapsed(), kTimeoutMs);
    EXPECT_EQ(command->parameter(0).getInt64(), blob.size());
}

} // namespace
