#pragma once
// The day host: runs one day (gunler.h) with the whole program in this process, as `ziruririzo` would run,
// pointed at a stand-in the host starts with demo data on free ports and a database file in the day's
// folder, and drives it through the day's steps.
//
//   <host> --gun DAY --klasor DIR [--gecikme MS] [--ariza SPEC] [--standin ARG]...
//
// `--standin` hands one more argument to the stand-in (e.g. --other-answers), as often as it is given.
// The home folder is the caller's to give (a fresh one per user, the same one for a second start:
// zi::test::ProgramOrtami of tests/support/programortami.h). The exit
// code is 0 when every step passed, 1 when one failed ("day: step <name> failed: <what was seen>" on stderr).
// Each step's start prints "ADIM <name>" and its end "ADIM_BITTI <name> <ms>".
#include "tests/support/adimsurucusu.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zi::gun {

class Gun;

// What the step driver tells an observer (zi::test::AdimOlayi), with the day.
using AdimOlayi = zi::test::AdimOlayi;
using AdimGozlemcisi = std::function<void(Gun &g, const QString &adim, AdimOlayi olay)>;

int GunuCalistir(int argc, char *argv[], AdimGozlemcisi gozlemci = {});

} // namespace zi::gun
