#pragma once
// The tour's two processes: the tour itself (main.cpp) and each session, which runs the real program in
// its own process and drives it through the session's steps.
#include <QString>

namespace zi::tur {

// Runs the session of `--oturum USER --port N --http-port M --klasor DIR` in this process: the program
// itself, pointed at the stand-in on those ports, driven through USER's steps. Returns the exit code.
int OturumuCalistir(int argc, char *argv[]);

// A line to stdout, or "tour: <line>" to stderr, flushed at once: the processes' lines interleave.
void Yaz(const QString &satir);
void Hata(const QString &satir);

} // namespace zi::tur
