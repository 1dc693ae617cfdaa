#pragma once

// Ratio goals measured in pairs: our code and its baseline run in turn, so a
// stretch in which the shared machine is slow slows both sides of a pair, and
// the verdict is the median of the pairs' ratios, printed with their spread.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace zi::bench {

struct PairedRatio
{
    double median = 0;
    double low = 0;
    double high = 0;
    int pairs = 0;
    double oursSeconds = 0; // medians of the single runs
    double baselineSeconds = 0;
};

// Wall time: what a user waits for, other threads and the network included.
inline double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds per call of f, called as often as it takes to fill `minSeconds`.
inline double timeOf(const std::function<void()> &f, double minSeconds)
{
    int calls = 0;
    const double start = now();
    double elapsed = 0;
    do {
        f();
        ++calls;
        elapsed = now() - start;
    } while (elapsed < minSeconds);
    return elapsed / calls;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// `pairs` pairs of timed calls, the baseline first in every other one; each call returns its own time.
inline PairedRatio timedPairs(const std::function<double()> &ours, const std::function<double()> &baseline,
                              int pairs)
{
    std::vector<double> ratios, oursTimes, baseTimes;
    for (int i = 0; i < pairs; ++i) {
        double a, b;
        if (i % 2) {
            b = baseline();
            a = ours();
        } else {
            a = ours();
            b = baseline();
        }
        oursTimes.push_back(a);
        baseTimes.push_back(b);
        ratios.push_back(b > 0 ? a / b : 0);
    }
    PairedRatio r;
    r.median = median(ratios);
    r.low = *std::min_element(ratios.begin(), ratios.end());
    r.high = *std::max_element(ratios.begin(), ratios.end());
    r.pairs = pairs;
    r.oursSeconds = median(oursTimes);
    r.baselineSeconds = median(baseTimes);
    return r;
}

// One warm-up of each side, then `pairs` pairs, the baseline first in every other one.
inline PairedRatio pairedRatio(const std::function<void()> &ours, const std::function<void()> &baseline,
                               int pairs = 9, double minSeconds = 0)
{
    ours();
    baseline();
    return timedPairs([&] { return timeOf(ours, minSeconds); }, [&] { return timeOf(baseline, minSeconds); },
                      pairs);
}

// As pairedRatio, for sides that time themselves: each call returns the time of
// the part being measured, in any unit both sides share, so the set-up around it
// (a fresh copy of the rows, a grid to detach) stays out of the ratio.
inline PairedRatio pairedMeasured(const std::function<double()> &ours,
                                  const std::function<double()> &baseline, int pairs = 5)
{
    ours();
    baseline();
    return timedPairs(ours, baseline, pairs);
}

// GOAL <name>: <median> <= <target> ok|MISSED, then the spread.
inline void printGoal(const char *name, const PairedRatio &r, double target)
{
    const bool ok = r.median > 0 && r.median <= target;
    std::printf("GOAL %s: %.2f <= %.2f %s (median of %d paired runs, spread %.2f-%.2f)\n", name, r.median,
                target, ok ? "ok" : "MISSED", r.pairs, r.low, r.high);
}

} // namespace zi::bench
