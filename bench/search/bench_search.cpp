// A stock search answer of 100,000 rows and 30 columns, canned and served over
// loopback by a trivial sender, so that only the client is measured: from the
// request sent to the table filled through StokAraGetir, beside the bare cost
// of reading the same bytes from a socket and parsing them with simdjson.

#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/transport/socket.h"
#include "server/client/servermethods.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <simdjson.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 100000;

QByteArray cannedAnswer()
{
    using zi::rpc::ColumnType;
    std::vector<zi::rpc::TableColumn> columns;
    const char *strings[] = {"DURUM", "DEPO2",     "OEM1",        "OEM2",  "OEM3",  "BARKOD", "STOKADI",
                             "OEM4",  "FINISHKOD", "URETICIKODU", "MARKA", "MODEL", "ANAGRUP"};
    const char *ints[] = {"STOKNO", "RESIM", "KAMPANYA", "YENI", "STOKDURUM", "KOLIICI", "BIRIM"};
    const char *doubles[] = {"FIYAT", "NETFIYAT", "KAMPANYAFIYAT", "KDVLIFIYAT", "KDV",
                             "IND1",  "IND2",     "IND3",          "MIKTAR"};
    for (const char *n : strings)
        columns.push_back({QString::fromLatin1(n), ColumnType::String});
    for (const char *n : ints)
        columns.push_back({QString::fromLatin1(n), ColumnType::Int32});
    for (const char *n : doubles)
        columns.push_back({QString::fromLatin1(n), ColumnType::Double});
    columns.push_back({QStringLiteral("TARIH"), ColumnType::DateTime});

    const char *names[] = {"Çelik Somun",   "Şaft Rulmanı",  "Ön Fren Balatası", "Yağ Filtresi",
                           "Gövde Contası", "Debriyaj Seti", "Hava Filtresi",    "Buji Takımı"};
    const char *brands[] = {"ZİRUR", "IRIZO", "KARTAL", "DOĞAN", "BOSCH"};
    // QStringBuilder expressions become text only when a QByteArray is asked for.
    auto text = [](const QByteArray &bytes) { return bytes; };
    zi::rpc::AnswerWriter w;
    w.beginTable(columns);
    for (int r = 0; r < kRows; ++r) {
        w.beginRow();
        w.cellUtf8(r % 7 ? "Var" : "Yok");
        w.cellUtf8(r % 3 ? "D2" : "");
        for (int k = 0; k < 3; ++k)
            w.cellUtf8(text(QByteArray("OEM-") + QByteArray::number(r * 3 + k, 16).toUpper()));
        w.cellUtf8(text(QByteArray("869") + QByteArray::number(1000000000LL + r * 7919LL)));
        w.cellString(QStringLiteral("%1 %2").arg(QString::fromUtf8(names[r % 8])).arg(r % 997));
        if (r % 5)
            w.cellUtf8(text(QByteArray("X") + QByteArray::number(r)));
        else
            w.cellNull();
        w.cellUtf8(text(QByteArray("FK") + QByteArray::number(r % 1000)));
        w.cellUtf8(text(QByteArray("URT-") + QByteArray::number(r * 13)));
        w.cellString(QString::fromUtf8(brands[r % 5]));
        w.cellUtf8(text(QByteArray("M") + QByteArray::number(r % 250)));
        w.cellUtf8(r % 2 ? "Motor" : "Fren");
        w.cellInt(100000 + r);
        w.cellInt(r % 4 == 0);
        w.cellInt(r % 9 == 0);
        w.cellInt(r % 11 == 0);
        w.cellInt(r % 3);
        w.cellInt(12);
        w.cellInt(1);
        const double price = 10.0 + (r % 10000) * 0.37;
        w.cellDouble(price);
        w.cellDouble(price * 0.85);
        w.cellDouble(price * 0.8);
        w.cellDouble(price * 1.2);
        w.cellInt(20);
        w.cellDouble(5.5);
        w.cellInt(0);
        w.cellDouble(2.25);
        w.cellInt(r % 500);
        w.cellDouble(46000.0 + (r % 365) + 0.5);
        w.endRow();
    }
    w.endTable();
    return w.finish();
}

// Greets, then answers every request with the same canned frame.
class Sender
{
public:
    explicit Sender(QByteArray answer)
        : m_answer(std::move(answer))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~Sender()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
        for (auto &t : m_workers)
            t.join();
        for (int fd : m_clients)
            ::close(fd);
        ::close(m_fd);
    }
    std::uint16_t port() const { return m_port; }

private:
    static bool readFrame(int fd, QByteArray *payload)
    {
        char header[4];
        if (::recv(fd, header, 4, MSG_WAITALL) != 4)
            return false;
        *payload = QByteArray(qsizetype(zi::rpc::readFrameHeader(header)), Qt::Uninitialized);
        return payload->isEmpty() ||
               ::recv(fd, payload->data(), size_t(payload->size()), MSG_WAITALL) == payload->size();
    }
    static bool sendAll(int fd, QByteArrayView bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    void run()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            m_clients.push_back(fd);
            m_workers.emplace_back([this, fd] {
                QByteArray request;
                if (!readFrame(fd, &request) || !sendAll(fd, zi::rpc::encodeFrame(zi::rpc::greetingAnswer())))
                    return;
                // The canned answer under the request's number: its head, then the shared body.
                while (readFrame(fd, &request)) {
                    const zi::rpc::RequestId id = zi::rpc::requestIdOf(request);
                    QByteArray head = id ? "{\"id\":" + QByteArray::number(id) + ',' : QByteArray("{");
                    const QByteArrayView body = QByteArrayView(m_answer).sliced(1);
                    QByteArray header(4, Qt::Uninitialized);
                    zi::rpc::writeFrameHeader(header.data(), std::uint32_t(head.size() + body.size()));
                    if (!sendAll(fd, QByteArray(header + head)) || !sendAll(fd, body))
                        break;
                }
            });
        }
    }

    QByteArray m_answer;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<int> m_clients;
    std::vector<std::thread> m_workers;
};

struct Shared
{
    QByteArray answer;
    std::unique_ptr<Sender> sender;
};

Shared &shared()
{
    static Shared s = [] {
        Shared x;
        x.answer = cannedAnswer();
        x.sender = std::make_unique<Sender>(x.answer);
        return x;
    }();
    return s;
}

// Per-run times; the verdict uses medians, which a shared, noisy machine
// disturbs less than means.
struct Measure
{
    std::vector<double> runs;
    void add(double seconds) { runs.push_back(seconds); }
    double median() const
    {
        if (runs.empty())
            return 0;
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};
Measure g_client, g_bare;
double g_tableBytes = 0;

// Fresh pages the process touched: a large share of both sides' time on this
// kind of machine, and decided by the allocator as much as by the code.
long minorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}
struct Faults
{
    long total = 0;
    long calls = 0;
    double perCall() const { return calls ? double(total) / double(calls) : 0; }
};
Faults g_clientFaults, g_bareFaults;

void BM_StokAraGetir(benchmark::State &state)
{
    zi::rpc::Connection connection;
    connection.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    connection.setParam(QStringLiteral("Port"), QString::number(shared().sender->port()));
    connection.open();
    TSonucBilgisi login;
    for (auto _ : state) {
        const long faults = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        TServerMethods1Client client(connection);
        auto copy = std::make_unique<TSonucBilgisi>();
        copy->Kopyala(login);
        OleVariant table = client.StokAraGetir(QString(), std::move(copy));
        const auto end = std::chrono::steady_clock::now();
        g_client.add(std::chrono::duration<double>(end - start).count());
        g_clientFaults.total += minorFaults() - faults;
        ++g_clientFaults.calls;
        if (table.rowCount() != kRows)
            state.SkipWithError("wrong row count");
        g_tableBytes = double(table.memoryUsage());
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * shared().answer.size());
}

void BM_BareSocketAndSimdjson(benchmark::State &state)
{
    using zi::rpc::Socket;
    using zi::rpc::TransferDeadline;
    TransferDeadline opening(5000);
    Socket socket = Socket::connectTo(QStringLiteral("127.0.0.1"), shared().sender->port(), opening);
    const QByteArray hello = zi::rpc::encodeFrame(zi::rpc::encodeGreeting({QStringLiteral("tcp/ip"), {}}));
    socket.sendAll(hello.constData(), size_t(hello.size()), opening);
    char header[4];
    socket.readExact(header, 4, opening);
    std::vector<char> greeting(zi::rpc::readFrameHeader(header));
    socket.readExact(greeting.data(), greeting.size(), opening);

    const QByteArray request =
        zi::rpc::encodeFrame(R"({"method":"TServerMethods1.StokAraGetir","args":["",null]})");
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const long faults = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        TransferDeadline deadline(60000);
        socket.sendAll(request.constData(), size_t(request.size()), deadline);
        socket.readExact(header, 4, deadline);
        const std::uint32_t length = zi::rpc::readFrameHeader(header);
        auto buffer = std::make_unique_for_overwrite<char[]>(length + simdjson::SIMDJSON_PADDING);
        socket.readExact(buffer.get(), length, deadline);
        simdjson::dom::element root;
        if (parser.parse(buffer.get(), length, false).get(root))
            state.SkipWithError("parse failed");
        const auto end = std::chrono::steady_clock::now();
        g_bare.add(std::chrono::duration<double>(end - start).count());
        g_bareFaults.total += minorFaults() - faults;
        ++g_bareFaults.calls;
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(state.iterations() * shared().answer.size());
}

// Breakdown, without the socket: the parse alone, and the whole decoding.
void BM_ParseOnly(benchmark::State &state)
{
    const QByteArray &answer = shared().answer;
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(answer.constData(), size_t(answer.size()), true).get(root))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
}

void BM_DecodeOnly(benchmark::State &state)
{
    const QByteArray &answer = shared().answer;
    const zi::rpc::Expect expected[] = {zi::rpc::Expect::Table};
    for (auto _ : state) {
        auto values = zi::rpc::decodeAnswer(answer, expected);
        benchmark::DoNotOptimize(values);
    }
}

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSocketAndSimdjson)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_StokAraGetir)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double answerBytes = double(shared().answer.size());
    const double timeRatio = g_bare.median() > 0 ? g_client.median() / g_bare.median() : 0;
    const double memoryRatio = g_tableBytes / answerBytes;
    std::printf("answer: %d rows x 30 columns, %.1f MB\n", kRows, answerBytes / 1e6);
    std::printf("median StokAraGetir (request to filled table): %.1f ms; bare socket read + simdjson parse: "
                "%.1f ms\n",
                g_client.median() * 1e3, g_bare.median() * 1e3);
    std::printf("filled table: %.1f MB\n", g_tableBytes / 1e6);
    std::printf("minor page faults per call: StokAraGetir %.0f, bare %.0f\n", g_clientFaults.perCall(),
                g_bareFaults.perCall());
    std::printf("GOAL search_time_vs_bare: %.2f <= 2.00 %s\n", timeRatio,
                timeRatio > 0 && timeRatio <= 2.0 ? "ok" : "MISSED");
    std::printf("GOAL search_table_memory_vs_answer: %.2f <= 2.00 %s\n", memoryRatio,
                memoryRatio > 0 && memoryRatio <= 2.0 ? "ok" : "MISSED");
    return 0;
}
