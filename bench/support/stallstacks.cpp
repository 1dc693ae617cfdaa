#include "bench/support/stallstacks.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <map>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace zi::bench::stallstacks {

namespace {

constexpr int kFrames = 40;
constexpr int kSlots = 8192;
constexpr qint64 kWatchAfterNs = 8'000'000;

struct Sample
{
    void *frames[kFrames];
    int count;
    qint64 gapStartNs;
};

Sample g_samples[kSlots];
std::atomic<int> g_used{0};
std::atomic<qint64> g_lastTickNs{0};
std::atomic<bool> g_watching{false};
QElapsedTimer g_clock;
pthread_t g_gui;
std::thread g_watcher;
qint64 g_offsetNs = 0; // the probe's clock against ours

const char *file()
{
    static const char *path = std::getenv("ZI_STALL_STACKS");
    return path && *path ? path : nullptr;
}

void onSignal(int)
{
    const int i = g_used.load(std::memory_order_relaxed);
    if (i >= kSlots)
        return;
    Sample &s = g_samples[i];
    s.count = backtrace(s.frames, kFrames);
    s.gapStartNs = g_lastTickNs.load(std::memory_order_relaxed);
    g_used.store(i + 1, std::memory_order_release);
}

void watch()
{
    while (g_watching.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const qint64 last = g_lastTickNs.load();
        if (g_clock.nsecsElapsed() - g_offsetNs - last > kWatchAfterNs)
            pthread_kill(g_gui, SIGRTMIN + 3);
    }
}

} // namespace

void begin()
{
    if (!file())
        return;
    static bool ready = [] {
        void *warm[4];
        backtrace(warm, 4); // loads the unwinder outside the handler
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        sa.sa_flags = SA_RESTART;
        sigaction(SIGRTMIN + 3, &sa, nullptr);
        g_clock.start();
        return true;
    }();
    (void)ready;
    if (g_watcher.joinable()) { // started again without an end: the earlier watch is dropped
        g_watching = false;
        g_watcher.join();
    }
    g_gui = pthread_self();
    g_used = 0;
    g_offsetNs = g_clock.nsecsElapsed();
    g_lastTickNs = 0;
    g_watching = true;
    g_watcher = std::thread(watch);
}

void tick(qint64 nowNs)
{
    if (g_watching.load(std::memory_order_relaxed))
        g_lastTickNs.store(nowNs, std::memory_order_relaxed);
}

void end(const QByteArray &label, qint64 nowNs)
{
    if (!g_watching.load())
        return;
    g_watching = false;
    g_watcher.join();
    const int used = g_used.load(std::memory_order_acquire);
    // The gaps: samples grouped by the tick they followed; a gap's length is from that tick to the next
    // one (or to the end).
    std::map<qint64, std::vector<int>> gaps;
    for (int i = 0; i < used; ++i)
        gaps[g_samples[i].gapStartNs].push_back(i);
    const int minMs = qEnvironmentVariableIntValue("ZI_STALL_STACKS_MS");
    const qint64 minNs = qint64(minMs > 0 ? minMs : 16) * 1'000'000;
    FILE *out = std::fopen(file(), "a");
    if (!out)
        return;
    for (auto it = gaps.begin(); it != gaps.end(); ++it) {
        const auto next = std::next(it);
        const qint64 endNs = next == gaps.end() ? nowNs : next->first;
        // A later gap starts at the tick that ended this one; with no later gap, the end of the watch.
        const qint64 lengthNs = endNs - it->first;
        if (lengthNs < minNs)
            continue;
        std::fprintf(out, "== %s: gap of at most %.1f ms from %.1f ms, %zu samples\n", label.constData(),
                     double(lengthNs) / 1e6, double(it->first) / 1e6, it->second.size());
        // Distinct stacks, with how many samples each.
        std::map<std::vector<void *>, int> stacks;
        for (int i : it->second)
            ++stacks[std::vector<void *>(g_samples[i].frames, g_samples[i].frames + g_samples[i].count)];
        for (const auto &[frames, n] : stacks) {
            std::fprintf(out, "-- %d samples\n", n);
            char **names = backtrace_symbols(frames.data(), int(frames.size()));
            for (size_t f = 2; f < frames.size(); ++f) // the handler and the signal trampoline first
                std::fprintf(out, "   %s\n", names ? names[f] : "?");
            std::free(names);
        }
    }
    std::fclose(out);
}

} // namespace zi::bench::stallstacks
