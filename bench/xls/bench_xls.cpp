// Export of a grid-sized table (10,000 rows of 16 columns: texts, amounts,
// dates, integers) to an .xls workbook in memory, beside the cheapest export
// of the same cells there is: CSV text. The workbook's binary records should
// cost no more than a small multiple of writing the text.
#include "bench/support/paired.h"
#include "platform/xls/xlswriter.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 16;

struct Table
{
    QStringList texts;
    std::vector<double> numbers;
    QDate start{2024, 1, 1};
};

const Table &table()
{
    static const Table t = [] {
        Table t;
        for (int i = 0; i < 700; ++i)
            t.texts.append(QStringLiteral("Ürün %1 — Şanzıman Dişlisi Ön Sağ %2").arg(i).arg(i % 37));
        for (int i = 0; i < Rows * Columns; ++i)
            t.numbers.push_back((i * 7919 % 100000) / 100.0);
        return t;
    }();
    return t;
}

// Column kinds repeat across the 16 columns: text, amount, date, integer.
QByteArray exportXls()
{
    const Table &t = table();
    {
        XlsWriter w(QStringLiteral("Sepet"));
        for (int c = 0; c < Columns; ++c)
            w.setCell(0, c, QStringLiteral("Başlık %1").arg(c));
        for (int r = 1; r <= Rows; ++r)
            for (int c = 0; c < Columns; ++c) {
                const double v = t.numbers[size_t((r - 1) * Columns + c)];
                switch (c % 4) {
                case 0:
                    w.setCell(r, c, t.texts.at((r * 13 + c) % t.texts.size()));
                    break;
                case 1:
                    w.setCell(r, c, v, XlsWriter::NumberFormat::Amount);
                    break;
                case 2:
                    w.setCell(r, c, t.start.addDays(r % 900));
                    break;
                default:
                    w.setCell(r, c, double(r));
                }
            }
        return w.toBytes();
    }
}

QByteArray exportCsv()
{
    const Table &t = table();
    {
        QString out;
        for (int c = 0; c < Columns; ++c)
            out += QStringLiteral("Başlık %1").arg(c) + (c + 1 < Columns ? u';' : u'\n');
        for (int r = 1; r <= Rows; ++r)
            for (int c = 0; c < Columns; ++c) {
                const double v = t.numbers[size_t((r - 1) * Columns + c)];
                switch (c % 4) {
                case 0:
                    out += t.texts.at((r * 13 + c) % t.texts.size());
                    break;
                case 1:
                    out += QString::number(v, 'f', 2);
                    break;
                case 2:
                    out += t.start.addDays(r % 900).toString(QStringLiteral("dd.MM.yyyy"));
                    break;
                default:
                    out += QString::number(r);
                }
                out += c + 1 < Columns ? u';' : u'\n';
            }
        return out.toUtf8();
    }
}

void exporting(benchmark::State &state, QByteArray (*exporter)())
{
    for (auto _ : state) {
        const QByteArray bytes = exporter();
        benchmark::DoNotOptimize(bytes.constData());
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK_CAPTURE(exporting, Xls, &exportXls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exporting, CsvBaseline, &exportCsv)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The verdict: the two exports in turn, in wall time.
    const zi::bench::PairedRatio r =
        zi::bench::pairedRatio([] { benchmark::DoNotOptimize(exportXls().constData()); },
                               [] { benchmark::DoNotOptimize(exportCsv().constData()); }, 9, 0.2);
    std::printf("%d rows x %d columns: xls %.1f ms, csv %.1f ms\n", Rows, Columns, r.oursSeconds * 1e3,
                r.baselineSeconds * 1e3);
    zi::bench::printGoal("xls_vs_csv_export", r, 1.5);
    return 0;
}
