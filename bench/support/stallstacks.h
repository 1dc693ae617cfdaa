#pragma once
// What held the GUI thread: while a GuiStallProbe watches, and ZI_STALL_STACKS names a file, a watcher
// thread samples the GUI thread's stack every millisecond for as long as the probe has not ticked for
// 8 ms. When the probe stops, the samples of the gaps longer than ZI_STALL_STACKS_MS (default 16) are
// appended to the file, each frame as backtrace_symbols prints it (the benchmark's own frames as
// "<program>(+0x<offset>)", for addr2line -C -f -e <program>). A profiler for the stalls of a benchmark of
// screens, off unless asked for:
//
//     ZI_STALL_STACKS=/tmp/stalls.txt bench_day
//
// The stacks are taken with a signal sent to the GUI thread, so a stall inside a system call shows where
// the call was made.
#include <QByteArray>

namespace zi::bench::stallstacks {

// GUI thread. `label` names the run in the file.
void begin();
void tick(qint64 nowNs);
void end(const QByteArray &label, qint64 nowNs);

} // namespace zi::bench::stallstacks
