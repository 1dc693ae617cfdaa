#pragma once
// Watches the GUI thread while a piece of work runs: a timer on that thread ticks every millisecond, and
// the longest gap between two ticks is the longest time the window could neither paint nor answer. A gap
// overstates the stall within it by up to one interval (work that begins just before a tick is due), so
// the interval is kept short: at 5 ms an idle thread already read as a 6 ms stall.
//
//     zi::bench::GuiStallProbe probe;
//     probe.start();                  // GUI thread, just before the work begins
//     ... the work runs; the event loop goes on ...
//     probe.stop();                   // GUI thread, when the work has ended
//     zi::bench::printGoal("gui_stall_login_ms", probe.longestGapMs(), 50);
//
// A wait in a local event loop (a modal dialog, or a call that holds back input but keeps painting) still
// runs timers, so it is no stall; only the thread being busy or blocked is.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace zi::bench {

class GuiStallProbe : public QObject
{
public:
    explicit GuiStallProbe(int intervalMs = 1, QObject *parent = nullptr);

    // Starts watching from now; call on the GUI thread.
    void start();
    // Ends watching; the time since the last tick counts as a gap too, so a stall that lasts to the end
    // is seen.
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    // Longest gap between ticks (or between start, ticks and stop), in milliseconds.
    double longestGapMs() const { return static_cast<double>(m_longestNs) / 1e6; }
    // When the longest gap began, in milliseconds after start: where to look for what held the thread.
    double longestGapAtMs() const { return static_cast<double>(m_longestAtNs) / 1e6; }
    // The GUI thread's own CPU time within the longest gap: near the gap when the thread was busy, far
    // below it when the thread waited (a blocking call, or a machine too busy to give it a core).
    double longestGapCpuMs() const { return static_cast<double>(m_longestCpuNs) / 1e6; }
    qint64 ticks() const { return m_ticks; }
    // Time from start to stop (to now while running), in milliseconds.
    double elapsedMs() const;
    int intervalMs() const { return m_timer.interval(); }

private:
    void tick();
    void measure();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_stoppedNs = -1;
    qint64 m_longestNs = 0;
    qint64 m_longestAtNs = 0;
    qint64 m_longestCpuNs = 0;
    qint64 m_lastCpuNs = 0;
    qint64 m_ticks = 0;
};

// Prints "GOAL <name>: <measured> <= <target> ok|MISSED".
void printGoal(const char *name, double measured, double target);

} // namespace zi::bench
