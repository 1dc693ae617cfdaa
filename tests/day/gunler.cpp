#include "tests/day/gunler.h"

using namespace zi::ui;

namespace zi::gun {

GunTanimi GunVer(const QString &gun, const QString &ariza)
{
    if (gun == QLatin1String("bayi"))
        return {QStringLiteral("BAYI"), BayiGunu(ariza)};
    if (gun == QLatin1String("bayi_yeniden"))
        return {QStringLiteral("BAYI"), BayiYenidenGunu()};
    if (gun == QLatin1String("yonetici"))
        return {QStringLiteral("YONETICI"), YoneticiGunu(ariza)};
    return {};
}

} // namespace zi::gun
