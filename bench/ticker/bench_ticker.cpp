// What one second of scrolling costs: a 1920 x 40 ticker ticking every 10 ms
// with one HTML item of about 5,000 px, against repainting the whole control
// on every tick, and what showing the picture costs the GUI thread; and how
// long the GUI thread's paint waits while the timer renders a server text of
// 100 KB.
#include "bench/support/paired.h"
#include "ticker/html/simplehtml.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 40;
constexpr int kIntervalMs = 10;
constexpr int kTicksPerSecond = 1000 / kIntervalMs;
constexpr int kItemWidth = 5000;

// Fired by hand, so that a tick runs on the measuring thread.
class HandTimer final : public TMarqueeTimer
{
public:
    std::uint32_t Arm(std::uint32_t) override { return armed = ++last; }
    void Kill(std::uint32_t id) override
    {
        if (armed == id)
            armed = 0;
    }
    void Tick()
    {
        const std::uint32_t id = armed;
        armed = 0;
        Fire(id);
    }
    std::uint32_t armed = 0, last = 0;
};

const QString kPiece = QStringLiteral("<b>Kampanya:</b> yeni ürünlerde <font color=red>%20 indirim</font> "
                                      "<a href=\"https://example.com/kampanya\">ayrıntılar</a> &bull; ");

QFont TickerFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    return font;
}

struct Ticker
{
    HandTimer *timer = nullptr;
    std::unique_ptr<TRealTimeMarquee> marquee;
    int itemWidth = 0;

    Ticker()
    {
        auto t = std::make_unique<HandTimer>();
        timer = t.get();
        marquee = std::make_unique<TRealTimeMarquee>(nullptr, std::move(t));
        marquee->setFont(TickerFont());
        marquee->SetSpacing(5);
        marquee->SetInterval(kIntervalMs);
        marquee->resize(kWidth, kHeight);
        marquee->show();
        QApplication::processEvents();

        QString text;
        TMarqueeItem *item = marquee->Items()->Add();
        item->SetStyle(msHTML);
        // Whole pieces while they fit, then single characters up to the width.
        for (;;) {
            item->SetText(text + kPiece);
            if (item->GetWidth() > kItemWidth)
                break;
            text += kPiece;
        }
        do {
            text += QLatin1Char('.');
            item->SetText(text);
        } while (item->GetWidth() < kItemWidth);
        itemWidth = item->GetWidth();
        marquee->SetActive(true);
        // Scroll until the item fills the window, as it does most of the time.
        for (int i = 0; i < kWidth; ++i)
            timer->Tick();
        QApplication::processEvents();
    }
};

// Made on first use and freed by main while the application still exists.
std::unique_ptr<Ticker> g_ticker;

Ticker &Shared()
{
    if (!g_ticker)
        g_ticker = std::make_unique<Ticker>();
    return *g_ticker;
}

void BM_ScrollOneSecond(benchmark::State &state)
{
    Ticker &t = Shared();
    for (auto _ : state) {
        for (int i = 0; i < kTicksPerSecond; ++i)
            t.timer->Tick();
    }
    state.counters["item_px"] = t.itemWidth;
}
BENCHMARK(BM_ScrollOneSecond)->Unit(benchmark::kMicrosecond);

// Baseline: the whole control repainted on every tick.
void BM_FullRepaintOneSecond(benchmark::State &state)
{
    Ticker &t = Shared();
    for (auto _ : state) {
        for (int i = 0; i < kTicksPerSecond; ++i) {
            t.marquee->Invalidate();
            t.timer->Tick();
        }
    }
    QApplication::processEvents();
}
BENCHMARK(BM_FullRepaintOneSecond)->Unit(benchmark::kMicrosecond);

// The GUI thread's share: showing the scrolled picture after every tick.
void BM_ShowOneSecond(benchmark::State &state)
{
    Ticker &t = Shared();
    for (auto _ : state) {
        for (int i = 0; i < kTicksPerSecond; ++i)
            t.marquee->repaint();
    }
}
BENCHMARK(BM_ShowOneSecond)->Unit(benchmark::kMicrosecond);

// A hostile text from the server: short runs nested as deep as the parser
// allows. Drawing it must cost about what measuring it costs, not a
// measurement per level of nesting.
const QString &DeepText()
{
    static const QString text = []() -> QString {
        constexpr int depth = kMaxHtmlDepth - 1;
        const int runs = (kMaxHtmlNodes - 200) / depth / 2;
        const QString level = QStringLiteral("ab<i/>").repeated(runs);
        QString html;
        for (int d = 0; d < depth; ++d)
            html += QStringLiteral("<b>") + level;
        return html + QStringLiteral("</b>").repeated(depth);
    }();
    return text;
}

void BM_DeepDocumentMeasure(benchmark::State &state)
{
    TSimpleHTML doc(DeepText());
    TCompatibleCanvas canvas;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Extend(canvas));
}
BENCHMARK(BM_DeepDocumentMeasure)->Unit(benchmark::kMillisecond);

void BM_DeepDocumentDraw(benchmark::State &state)
{
    TSimpleHTML doc(DeepText());
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    TCanvas canvas(image);
    for (auto _ : state)
        doc.Draw(canvas, TRect{0, 0, kWidth, kHeight});
}
BENCHMARK(BM_DeepDocumentDraw)->Unit(benchmark::kMillisecond);

struct RenderWait
{
    double longestPaintMs = 0;
    double renderMs = 0;
    int paints = 0;
};

// One tick on a thread of its own brings in a 100 KB HTML item, as the main
// window's ticker gets it from the server, while the GUI thread keeps
// painting; the longest paint is how long the window stood still.
RenderWait GuiWaitWhileRendering100Kb()
{
    auto t = std::make_unique<HandTimer>();
    HandTimer *timer = t.get();
    TRealTimeMarquee marquee(nullptr, std::move(t));
    marquee.setFont(TickerFont());
    marquee.resize(kWidth, kHeight);
    marquee.show();
    QApplication::processEvents();

    QString text;
    while (text.size() < 100 * 1024)
        text += kPiece;
    {
        std::lock_guard guard(marquee);
        TMarqueeItem *item = marquee.Items()->Add();
        item->SetText(text);
        item->SetStyle(msHTML);
        marquee.SetActive(true);
    }

    RenderWait result;
    std::atomic<bool> done{false};
    const double start = zi::bench::now();
    std::thread tick([&] {
        timer->Tick();
        result.renderMs = (zi::bench::now() - start) * 1e3;
        done = true;
    });
    while (!done.load()) {
        const double before = zi::bench::now();
        marquee.repaint();
        result.longestPaintMs = std::max(result.longestPaintMs, (zi::bench::now() - before) * 1e3);
        ++result.paints;
    }
    tick.join();
    QApplication::processEvents();
    return result;
}

// Keeps each benchmark's CPU time per iteration (one second of ticks), in seconds.
class Collector : public benchmark::ConsoleReporter
{
public:
    Collector()
        : ConsoleReporter(OO_Tabular)
    {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                cpuSeconds[run.run_name.function_name] = run.cpu_accumulated_time / double(run.iterations);
        }
    }
    std::map<std::string, double> cpuSeconds;
};

void Goal(const char *name, double measured, double target)
{
    std::printf("GOAL %s: %.4f <= %.4f %s\n", name, measured, target, measured <= target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    g_ticker.reset();

    const double scroll = collector.cpuSeconds["BM_ScrollOneSecond"];
    const double full = collector.cpuSeconds["BM_FullRepaintOneSecond"];
    const double show = collector.cpuSeconds["BM_ShowOneSecond"];
    std::printf(
        "one second at %d ms: scrolling %.1f us, full repaint %.1f us, showing on the GUI thread %.1f us\n",
        kIntervalMs, scroll * 1e6, full * 1e6, show * 1e6);
    if (scroll > 0 && full > 0) {
        Goal("scroll_vs_full_repaint", scroll / full, 0.2);
        Goal("core_share_scrolling_and_showing", scroll + show, 0.02);
    }
    const double measure = collector.cpuSeconds["BM_DeepDocumentMeasure"];
    const double draw = collector.cpuSeconds["BM_DeepDocumentDraw"];
    if (measure > 0 && draw > 0) {
        std::printf("deeply nested text: measuring %.1f ms, drawing %.1f ms\n", measure * 1e3, draw * 1e3);
        // Drawing paints every run besides measuring it, a few times the cost;
        // measuring each subtree again per level of nesting costs thirty times.
        Goal("deep_draw_vs_measure", draw / measure, 8.0);
    }

    std::vector<double> waits;
    for (int run = 0; run < 3; ++run) {
        const RenderWait w = GuiWaitWhileRendering100Kb();
        std::printf("100 KB item: rendered in %.0f ms, %d paints meanwhile, the longest %.1f ms\n",
                    w.renderMs, w.paints, w.longestPaintMs);
        waits.push_back(w.longestPaintMs);
    }
    Goal("gui_wait_while_rendering_100kb_ms", zi::bench::median(waits), 20);
    benchmark::Shutdown();
    return 0;
}
