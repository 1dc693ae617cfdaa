#pragma once
// The days the host runs: the dealer's, his second start on the same home, and the seller's manager's,
// each also with the stand-in stopped in the middle (`ariza`).
#include "tests/day/gun.h"

#include <QString>
#include <vector>

namespace zi::gun {

struct GunTanimi
{
    QString kullanici; // the demo user this machine is registered for
    std::vector<Adim> adimlar;
};

// `ariza`: empty for a day without faults; "ara" stops the stand-in between two steps, "cagri" while a
// call is in flight. An unknown day gives no steps.
GunTanimi GunVer(const QString &gun, const QString &ariza);

// The parts of the days.
std::vector<Adim> BayiGunu(const QString &ariza);
std::vector<Adim> BayiYenidenGunu();
std::vector<Adim> YoneticiGunu(const QString &ariza);

} // namespace zi::gun
