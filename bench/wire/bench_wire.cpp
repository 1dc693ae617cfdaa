// Writing and reading wire values beside simdjson's bare parse of the same text: reading a
// value may cost at most twice what parsing its JSON costs. Both sides keep their buffers
// between iterations, as the reader does between answers.

#include "bench/support/paired.h"
#include "server/data/baglantiu.h"
#include "server/data/mobilstokunit.h"
#include "server/data/wireform.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <simdjson.h>
#include <string>
#include <vector>

namespace {

TSonucBilgisi loginRecord()
{
    TSonucBilgisi record;
    record.setBILGISAYARID(QStringLiteral("WD-WCC6Y3KZ1234"));
    record.setSaticiMail(QStringLiteral("satis@ziruririzo.com.tr"));
    record.setSirano(1207);
    record.setCariAdi(QStringLiteral("Öztürk Oto Yedek Parça Ltd. Şti."));
    record.setSIFRE(QStringLiteral("gizli123"));
    record.setCARINO(30412);
    record.setAKTIF(1);
    record.setADI(QStringLiteral("ozturk"));
    record.setSaticiTelefon(QStringLiteral("0212 555 12 34"));
    record.setcarikod(QStringLiteral("120.01.0412"));
    record.setVarmi(true);
    record.setSaticiAdi(QStringLiteral("Ayşe Yılmaz"));
    record.setBilgiSayarAdi(QStringLiteral("MUHASEBE-PC"));
    record.setDisip(QStringLiteral("127.0.0.1"));
    record.setIcip(QStringLiteral("192.168.1.34"));
    record.setBilgisayarKullanici(QStringLiteral("muhasebe"));
    record.setMusteriTipi(3);
    record.setVersion(3);
    return record;
}

const std::string &loginText()
{
    static const std::string text = Marshal(loginRecord()).toStdString();
    return text;
}

const std::string &screensText()
{
    static const std::string text = [] {
        std::mt19937 random(7);
        TAcilisEkranlariki screens;
        WireArray<TAcilisEkran> list;
        for (int i = 0; i < 50; ++i) {
            QByteArray picture(200 * 1024, Qt::Uninitialized);
            for (char &b : picture)
                b = char(random());
            auto screen = std::make_shared<TAcilisEkran>();
            screen->setSiraNo(i + 1);
            screen->setResim(QString::fromLatin1(picture.toHex().toUpper()));
            screen->setBaslik(QStringLiteral("Kampanya %1").arg(i + 1));
            screen->setArama(QStringLiteral("#KAMPANYA#"));
            list.push_back(std::move(screen));
        }
        screens.setEkranlar(std::move(list));
        return Marshal(screens).toStdString();
    }();
    return text;
}

void bareParse(benchmark::State &state, const std::string &text)
{
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The same parse with new buffers each time, as a one-off read of a large value must do.
void BM_ScreensBareParseFresh(benchmark::State &state)
{
    const std::string &text = screensText();
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
}

void unmarshal(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        auto object = Unmarshal(text);
        benchmark::DoNotOptimize(object.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// What the announcement screens do with a read value: every picture into its bytes. The
// pictures are held as their bytes already, so this adds little to the reading.
void BM_ScreensUnmarshalToPictures(benchmark::State &state)
{
    const std::string &text = screensText();
    for (auto _ : state) {
        const auto screens = UnmarshalAs<TAcilisEkranlariki>(text);
        qsizetype bytes = 0;
        for (const auto &screen : screens->Ekranlar())
            bytes += HexResimOku(screen->ResimText()).size();
        benchmark::DoNotOptimize(bytes);
    }
}

// A caller that asks for every picture as text pays for the UTF-16 strings on request.
void BM_ScreensUnmarshalToText(benchmark::State &state)
{
    const std::string &text = screensText();
    for (auto _ : state) {
        const auto screens = UnmarshalAs<TAcilisEkranlariki>(text);
        std::vector<QString> strings;
        strings.reserve(screens->Ekranlar().size());
        for (const auto &screen : screens->Ekranlar())
            strings.push_back(screen->Resim());
        benchmark::DoNotOptimize(strings.data());
    }
}

void BM_LoginMarshal(benchmark::State &state)
{
    const TSonucBilgisi record = loginRecord();
    for (auto _ : state) {
        QByteArray text = Marshal(record);
        benchmark::DoNotOptimize(text.data());
    }
}
void BM_LoginUnmarshal(benchmark::State &state)
{
    unmarshal(state, loginText());
}
void BM_LoginBareParse(benchmark::State &state)
{
    bareParse(state, loginText());
}
void BM_ScreensUnmarshal(benchmark::State &state)
{
    unmarshal(state, screensText());
}
void BM_ScreensBareParse(benchmark::State &state)
{
    bareParse(state, screensText());
}

BENCHMARK(BM_LoginMarshal);
BENCHMARK(BM_LoginUnmarshal);
BENCHMARK(BM_LoginBareParse);
BENCHMARK(BM_ScreensUnmarshal)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScreensBareParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScreensBareParseFresh)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScreensUnmarshalToPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScreensUnmarshalToText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("screens value: %zu bytes, login record: %zu bytes\n", screensText().size(),
                loginText().size());
    const auto ratio = [&](const char *ours, const char *base) {
        const auto a = reporter.times.find(ours), b = reporter.times.find(base);
        return a == reporter.times.end() || b == reporter.times.end() ? -1.0 : a->second / b->second;
    };
    const double login = ratio("BM_LoginUnmarshal", "BM_LoginBareParse");
    std::printf("login record: unmarshal / bare parse = %.2f\n", login);
    const double screens = ratio("BM_ScreensUnmarshal/min_time:2.000", "BM_ScreensBareParse/min_time:2.000");
    const auto time = [&](const char *name) {
        const auto t = reporter.times.find(name);
        return t == reporter.times.end() ? -1.0 : t->second;
    };
    const double parse = time("BM_ScreensBareParse/min_time:2.000");
    const double ours = time("BM_ScreensUnmarshal/min_time:2.000");
    std::printf("screens: unmarshal and every picture into bytes = %.2f x bare parse; "
                "unmarshal and every picture as a QString = %.2f x bare parse\n",
                time("BM_ScreensUnmarshalToPictures/min_time:2.000") / parse,
                time("BM_ScreensUnmarshalToText/min_time:2.000") / parse);
    const double fresh = time("BM_ScreensBareParseFresh/min_time:2.000");
    std::printf("screens: bare parse with fresh buffers = %.2f x with kept ones; unmarshal = %.2f ms\n",
                fresh / parse, ours);
    std::printf("screens: unmarshal / bare parse in the runs above = %.2f\n", screens);
    // The verdict: the two in turn.
    simdjson::dom::parser parser;
    const std::string &text = screensText();
    const zi::bench::PairedRatio r =
        zi::bench::pairedRatio([&] { benchmark::DoNotOptimize(Unmarshal(text).get()); },
                               [&] {
                                   simdjson::dom::element root;
                                   if (parser.parse(text.data(), text.size()).get(root))
                                       std::fprintf(stderr, "parse failed\n");
                                   benchmark::DoNotOptimize(root);
                               },
                               9, 0.2);
    zi::bench::printGoal("unmarshal_screens_vs_bare_parse", r, 2.0);
    return 0;
}
