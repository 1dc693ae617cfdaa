// A stock search answer of 100,000 rows and 30 columns, canned and served over
// loopback by a trivial sender, so that only the client is measured: from the
// request sent to the table filled through StokAraGetir, beside the bare cost
// of reading the same bytes from a socket and parsing them with simdjson.

#include "bench/support/paired.h"
#include "platform/dataset/table.h"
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

// Fresh pages the process touched: a large share of both sides' time on this
// kind of machine, and decided by the allocator as much as by the code.
long minorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// One search through the typed client, from the request to the filled table.
class ClientSide
{
public:
    ClientSide()
    {
        m_connection.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        m_connection.setParam(QStringLiteral("Port"), QString::number(shared().sender->port()));
        m_connection.open();
    }
    void operator()()
    {
        const long faults = minorFaults();
        TServerMethods1Client client(m_connection);
        auto copy = std::make_unique<TSonucBilgisi>();
        copy->Kopyala(m_login);
        OleVariant table = client.StokAraGetir(QString(), std::move(copy));
        m_faults += minorFaults() - faults;
        ++m_calls;
        if (table.rowCount() != kRows)
            std::fprintf(stderr, "wrong row count: %d\n", table.rowCount());
        m_tableBytes = double(table.memoryUsage());
    }
    double tableBytes() const { return m_tableBytes; }
    double faultsPerCall() const { return m_calls ? double(m_faults) / double(m_calls) : 0; }

private:
    zi::rpc::Connection m_connection;
    TSonucBilgisi m_login;
    double m_tableBytes = 0;
    long m_faults = 0;
    long m_calls = 0;
};

// The same bytes read from a socket and parsed with simdjson, nothing more.
class BareSide
{
public:
    BareSide()
    {
        zi::rpc::TransferDeadline opening(5000);
        m_socket = zi::rpc::Socket::connectTo(QStringLiteral("127.0.0.1"), shared().sender->port(), opening);
        const QByteArray hello =
            zi::rpc::encodeFrame(zi::rpc::encodeGreeting({QStringLiteral("tcp/ip"), {}}));
        m_socket.sendAll(hello.constData(), size_t(hello.size()), opening);
        char header[4];
        m_socket.readExact(header, 4, opening);
        std::vector<char> greeting(zi::rpc::readFrameHeader(header));
        m_socket.readExact(greeting.data(), greeting.size(), opening);
    }
    void operator()()
    {
        const long faults = minorFaults();
        static const QByteArray request =
            zi::rpc::encodeFrame(R"({"method":"TServerMethods1.StokAraGetir","args":["",null]})");
        zi::rpc::TransferDeadline deadline(60000);
        m_socket.sendAll(request.constData(), size_t(request.size()), deadline);
        char header[4];
        m_socket.readExact(header, 4, deadline);
        const std::uint32_t length = zi::rpc::readFrameHeader(header);
        auto buffer = std::make_unique_for_overwrite<char[]>(length + simdjson::SIMDJSON_PADDING);
        m_socket.readExact(buffer.get(), length, deadline);
        simdjson::dom::element root;
        if (m_parser.parse(buffer.get(), length, false).get(root))
            std::fprintf(stderr, "parse failed\n");
        benchmark::DoNotOptimize(root);
        m_faults += minorFaults() - faults;
        ++m_calls;
    }
    double faultsPerCall() const { return m_calls ? double(m_faults) / double(m_calls) : 0; }

private:
    zi::rpc::Socket m_socket;
    simdjson::dom::parser m_parser;
    long m_faults = 0;
    long m_calls = 0;
};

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

// The floor of any decoder: the same cells, already read and laid out row by
// row as a parser meets them, written into a fresh table.
void BM_FillOnly(benchmark::State &state)
{
    const zi::rpc::Expect expected[] = {zi::rpc::Expect::Table};
    const auto values = zi::rpc::decodeAnswer(shared().answer, expected);
    const zi::dataset::Table &source = *values[0].tableData();
    using zi::dataset::FieldType;
    struct Cell
    {
        QByteArrayView text;
        double number;
    };
    const int rows = source.rowCount();
    const int columns = source.columnCount();
    std::vector<FieldType> types;
    for (int c = 0; c < columns; ++c)
        types.push_back(source.columnType(c));
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back({source.utf8(r, c), source.isNull(r, c) ? -1.0 : source.toDouble(r, c)});
    for (auto _ : state) {
        zi::dataset::Table table(source.columns());
        {
            zi::dataset::Table::Loader loader(table, rows);
            const Cell *cell = cells.data();
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c, ++cell) {
                    if (types[std::size_t(c)] == FieldType::String)
                        loader.setUtf8(r, c, cell->text);
                    else if (types[std::size_t(c)] == FieldType::Int32)
                        loader.setInt32(r, c, std::int32_t(cell->number));
                    else
                        loader.setDouble(r, c, cell->number);
                }
            }
        }
        benchmark::DoNotOptimize(table);
    }
}

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ClientSide client;
    BareSide bare;
    const zi::bench::PairedRatio time = zi::bench::pairedRatio([&] { client(); }, [&] { bare(); }, 11);
    const double answerBytes = double(shared().answer.size());
    const double memoryRatio = client.tableBytes() / answerBytes;
    std::printf("answer: %d rows x 30 columns, %.1f MB\n", kRows, answerBytes / 1e6);
    std::printf("median StokAraGetir (request to filled table): %.1f ms; bare socket read + simdjson parse: "
                "%.1f ms\n",
                time.oursSeconds * 1e3, time.baselineSeconds * 1e3);
    std::printf("filled table: %.1f MB\n", client.tableBytes() / 1e6);
    std::printf("minor page faults per call: StokAraGetir %.0f, bare %.0f\n", client.faultsPerCall(),
                bare.faultsPerCall());
    zi::bench::printGoal("search_time_vs_bare", time, 1.2);
    std::printf("GOAL search_table_memory_vs_answer: %.2f <= 1.40 %s\n", memoryRatio,
                memoryRatio > 0 && memoryRatio <= 1.4 ? "ok" : "MISSED");
    return 0;
}
