// The stand-in's own time to answer stock searches over a 100,000-item
// catalogue in SQLite, beside a bare SQLite scan of the same rows.
#include "standin/core/rpc.h"
#include "standin/core/seed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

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
void answerSearch(benchmark::State &state, const char *text, int limit)
{
    standin::Service service(catalogue().db, {3, 0, limit});
    const std::vector<zi::rpc::Value> args = {zi::rpc::Value::string(QString::fromLatin1(text)),
                                              loginRecord()};
    size_t rows = 0, bytes = 0;
    for (auto _ : state) {
        const standin::Answer a = service.call(QStringLiteral("StokAraGetir"), args);
        rows = std::get<standin::DataPacket>(a.result).table.rows.size();
        const QByteArray payload = standin::encodeAnswer(a);
        bytes = static_cast<size_t>(payload.size());
        benchmark::DoNotOptimize(payload.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["answer_MB"] = static_cast<double>(bytes) / 1e6;
}

// Baseline: SQLite stepping through the same rows and columns, building nothing.
void bareScan(benchmark::State &state, const char *like, int limit)
{
    auto &db = catalogue().db;
    auto guard = db.lock();
    QString sql =
        QStringLiteral("SELECT durum, depo2, oem1, oem2, oem3, barkod, adi, oem4, stokno, finishkod, "
                       "ureticikodu, resim, barkodno, digeradi, dpkod, oemno, birim, marka, model, anagrup, "
                       "ozelkod, kalan, pkod, kdv, alinansiparis, verilensiparis, listefiyat, kampfiyat, "
                       "fiyat, listefiyat, yeni, kampanya, indirimyazi, indirim, netfiyat, kdvdahil, ind1, "
                       "ind2, ind3, ind4, kod, altgrup, departman FROM stok WHERE arama LIKE ? "
                       "ORDER BY adi, stokno");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    standin::Database::Statement st(db, sql);
    size_t rows = 0;
    for (auto _ : state) {
        st.bind({QString::fromLatin1(like)});
        rows = 0;
        while (st.step()) {
            for (int i = 0; i < st.columnCount(); ++i)
                benchmark::DoNotOptimize(st.column(i));
            ++rows;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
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
    return 0;
}
