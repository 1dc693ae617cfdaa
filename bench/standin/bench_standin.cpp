// The stand-in's own time to answer stock searches over a 100,000-item
// catalogue in SQLite, beside a bare SQLite scan of the same rows.
#include "bench/support/paired.h"
#include "standin/core/rpc.h"
#include "standin/core/seed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kItems = 100000;

struct Catalogue
{
    Catalogue()
        : db(QStringLiteral(":memory:"))
    {
        QElapsedTimer t;
        t.start();
        standin::createSchema(db);
        standin::seedDemo(db, {kItems});
        std::printf("seeding %d items: %lld ms\n", kItems, static_cast<long long>(t.elapsed()));
    }
    standin::Database db;
};

Catalogue &catalogue()
{
    static Catalogue c;
    return c;
}

zi::rpc::Value loginRecord()
{
    return zi::rpc::Value::objectJson(
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":"BAYI","FSIFRE":"1234","FCARINO":1001}})");
}

// The whole answer: the query, the table and the encoded answer payload.
struct Search
{
    Search(const char *text, int limit)
        : service(catalogue().db, {3, 0, limit})
        , args{zi::rpc::Value::string(QString::fromLatin1(text)), loginRecord()}
    {}
    void run()
    {
        const standin::Answer a = service.call(QStringLiteral("StokAraGetir"), args);
        rows = std::get<standin::DataPacket>(a.result).table.rows.size();
        const QByteArray payload = standin::encodeAnswer(a);
        bytes = static_cast<size_t>(payload.size());
        benchmark::DoNotOptimize(payload.data());
    }
    standin::Service service;
    std::vector<zi::rpc::Value> args;
    size_t rows = 0, bytes = 0;
};

void answerSearch(benchmark::State &state, const char *text, int limit)
{
    Search search(text, limit);
    for (auto _ : state)
        search.run();
    state.counters["rows"] = static_cast<double>(search.rows);
    state.counters["answer_MB"] = static_cast<double>(search.bytes) / 1e6;
}

// Baseline: SQLite stepping through the same rows and columns, building nothing.
struct BareScan
{
    BareScan(const char *pattern, int limit)
        : guard(catalogue().db.lock())
        , like(QString::fromLatin1(pattern))
        , st(catalogue().db, sql(limit))
    {}
    static QString sql(int limit)
    {
        QString sql = QStringLiteral(
            "SELECT durum, depo2, oem1, oem2, oem3, barkod, adi, oem4, stokno, finishkod, "
            "ureticikodu, resim, barkodno, digeradi, dpkod, oemno, birim, marka, model, anagrup, "
            "ozelkod, kalan, pkod, kdv, alinansiparis, verilensiparis, listefiyat, kampfiyat, "
            "fiyat, listefiyat, yeni, kampanya, indirimyazi, indirim, netfiyat, kdvdahil, ind1, "
            "ind2, ind3, ind4, kod, altgrup, departman FROM stok WHERE arama LIKE ? "
            "ORDER BY adi, stokno");
        if (limit > 0)
            sql += QStringLiteral(" LIMIT %1").arg(limit);
        return sql;
    }
    void run()
    {
        st.bind({like});
        rows = 0;
        while (st.step()) {
            for (int i = 0; i < st.columnCount(); ++i)
                benchmark::DoNotOptimize(st.column(i));
            ++rows;
        }
    }
    std::unique_lock<std::recursive_mutex> guard;
    QString like;
    standin::Database::Statement st;
    size_t rows = 0;
};

void bareScan(benchmark::State &state, const char *like, int limit)
{
    BareScan scan(like, limit);
    for (auto _ : state)
        scan.run();
    state.counters["rows"] = static_cast<double>(scan.rows);
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// This thread's processor time of one run, in milliseconds: the machine is
// shared, and wall time mostly measures the others' work.
double cpuMs(const std::function<void()> &run)
{
    const double start = threadCpuMs();
    run();
    return threadCpuMs() - start;
}

// The answer may cost a few times what SQLite alone needs to step through the same
// rows: building the typed table and writing the wire text are the rest.
void goal(const char *name, const char *text, const char *like, int limit, double target)
{
    Search search(text, limit);
    BareScan scan(like, limit);
    const zi::bench::PairedRatio r = zi::bench::pairedMeasured([&] { return cpuMs([&] { search.run(); }); },
                                                               [&] { return cpuMs([&] { scan.run(); }); }, 9);
    std::printf("%s: answer %.1f ms, bare scan %.1f ms (medians)\n", name, r.oursSeconds, r.baselineSeconds);
    zi::bench::printGoal(name, r, target);
}

BENCHMARK_CAPTURE(answerSearch, all_100000_rows, "", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareScan, all_100000_rows, "%", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerSearch, word_FILTRE_capped, "FILTRE", 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareScan, word_FILTRE_capped, "%FILTRE%", 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerSearch, three_words, "FREN BALATASI DOBLO", 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerSearch, one_code, "ZI-054321", 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareScan, one_code, "%ZI-054321%", 5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    catalogue();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    goal("search_all_answer_vs_bare_scan", "", "%", 0, 4.0);
    goal("search_word_answer_vs_bare_scan", "FILTRE", "%FILTRE%", 5000, 3.0);
    return 0;
}
