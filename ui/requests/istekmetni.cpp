#include "ui/requests/istekmetni.h"

#include <algorithm>

namespace zi::ui {

bool BosMu(const QString &metin)
{
    return std::all_of(metin.cbegin(), metin.cend(), [](QChar c) { return c.unicode() <= 0x20; });
}

QStringList SatirlaraBol(const QString &metin)
{
    if (metin.isEmpty())
        return {};
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    if (metin.endsWith(QLatin1Char('\n')))
        satirlar.removeLast();
    return satirlar;
}

QString VirgulluMetin(const QStringList &satirlar)
{
    QStringList parcalar;
    parcalar.reserve(satirlar.size());
    for (const QString &s : satirlar) {
        const bool tirnakli = std::any_of(s.cbegin(), s.cend(), [](QChar c) {
            return c.unicode() <= 0x20 || c == QLatin1Char(',') || c == QLatin1Char('"');
        });
        if (!tirnakli) {
            parcalar << s;
            continue;
        }
        QString t = s;
        t.replace(QLatin1Char('"'), QLatin1String("\"\""));
        parcalar << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return parcalar.join(QLatin1Char(','));
}

} // namespace zi::ui
