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

// Told on the GUI thread when a step begins (bitti false) and when it is done (bitti true).
using AdimGozlemcisi = std::function<void(Gun &g, const QString &adim, bool bitti)>;

int GunuCalistir(int argc, char *argv[], AdimGozlemcisi gozlemci = {});

// For the caller: an environment whose home is `ev` (created), with the web view's sandbox off.
QProcessEnvironment GunOrtami(const QString &ev);

} // namespace zi::gun
