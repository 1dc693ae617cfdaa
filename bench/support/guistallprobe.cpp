#include "bench/support/guistallprobe.h"

#include "bench/support/stallstacks.h"

#include <cstdio>
#include <ctime>

namespace zi::bench {

namespace {

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

GuiStallProbe::GuiStallProbe(int intervalMs, QObject *parent)
    : QObject(parent)
{
    // A coarse timer may fire up to 5 % late by design, which would read as a stall that is not there.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &GuiStallProbe::tick);
}

void GuiStallProbe::start()
{
    m_longestNs = m_longestAtNs = m_longestCpuNs = 0;
    m_lastCpuNs = threadCpuNs();
    m_ticks = 0;
    m_stoppedNs = -1;
    m_clock.start();
    m_lastNs = 0;
    m_timer.start();
    stallstacks::begin();
}

void GuiStallProbe::stop()
{
    if (!m_timer.isActive())
        return;
    measure();
    m_stoppedNs = m_lastNs;
    m_timer.stop();
    stallstacks::end(objectName().toUtf8(), m_lastNs);
}

double GuiStallProbe::elapsedMs() const
{
    if (!m_clock.isValid())
        return 0;
    return static_cast<double>(m_stoppedNs >= 0 ? m_stoppedNs : m_clock.nsecsElapsed()) / 1e6;
}

void GuiStallProbe::tick()
{
    measure();
    ++m_ticks;
}

void GuiStallProbe::measure()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 cpu = threadCpuNs();
    if (now - m_lastNs > m_longestNs) {
        m_longestNs = now - m_lastNs;
        m_longestAtNs = m_lastNs;
        m_longestCpuNs = cpu - m_lastCpuNs;
    }
    m_lastNs = now;
    m_lastCpuNs = cpu;
    stallstacks::tick(now);
}

void printGoal(const char *name, double measured, double target)
{
    std::printf("GOAL %s: %.1f <= %g %s\n", name, measured, target, measured <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

} // namespace zi::bench
