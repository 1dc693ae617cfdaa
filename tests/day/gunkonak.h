#pragma once
// The day host: runs one day (gunler.h) with the whole program in this process, as `ziruririzo` would run,
// pointed at a stand-in the host starts with demo data on free ports and a database file in the day's
// folder, and drives it through the day's steps.
//
//   <host> --gun DAY --klasor DIR [--gecikme MS] [--ariza SPEC]
//
// The home folder is the caller's to give (a fresh one per user, the same one for a second start). The exit
// code is 0 when every step passed, 1 when one failed ("day: step <name> failed: <what was seen>" on stderr).
// Each step's start prints "ADIM <name>" and its end "ADIM_BITTI <name> <ms>".
#include <QString>
#include <QStringList>
#include <functional>

class QProcessEnvironment;

namespace zi::gun {

class Gun;

// What the runner tells an observer, on the GUI thread: a step begins; each call of it is about to run and
// has returned (what lies between two calls is the program's own time); the step is done.
enum class AdimOlayi { Basladi, Cagriliyor, Cagrildi, Bitti };
using AdimGozlemcisi = std::function<void(Gun &g, const QString &adim, AdimOlayi olay)>;

int GunuCalistir(int argc, char *argv[], AdimGozlemcisi gozlemci = {});

// For the caller: an environment whose home is `ev` (created), with the web view's sandbox off.
QProcessEnvironment GunOrtami(const QString &ev);

} // namespace zi::gun
