#include "ui/statement/ekstrebakiye.h"

#include "platform/dataset/table.h"
#include "server/shared/para.h"

#include <QString>
#include <cmath>

namespace zi::ui {

double Kurus(double tutar)
{
    if (!std::isfinite(tutar))
        return 0;
    const double kurus = tutar * 100.0;
    const double tam = std::nearbyint(kurus);
    // Amounts of whole kuruş (nearly all) land within a hair of an integer; the rest, halves among them,
    // go through the money rule.
    if (std::abs(kurus - tam) < 1e-6 || std::abs(kurus) >= 1e15)
        return tam;
    return std::nearbyint(ParaYuvarla(tutar) * 100.0);
}

void EkstreBakiyeHesapla(zi::dataset::Table &ekstre)
{
    const int borc = ekstre.columnIndex(u"BORC");
    const int alacak = ekstre.columnIndex(u"ALACAK");
    int bakiye = ekstre.columnIndex(u"BAKIYE");
    if (bakiye < 0)
        bakiye = ekstre.addColumn(QStringLiteral("BAKIYE"), zi::dataset::FieldType::Double);
    int d = ekstre.columnIndex(u"D");
    if (d < 0)
        d = ekstre.addColumn(QStringLiteral("D"), zi::dataset::FieldType::String);
    auto oku = [&ekstre](int satir, int sutun) {
        return sutun < 0 || ekstre.isNull(satir, sutun) ? 0.0 : ekstre.toDouble(satir, sutun);
    };
    // Whole kuruş in a double stay exact up to 2^53, far beyond any account.
    double kurus = 0;
    static const QString borclu = QStringLiteral("B"), alacakli = QStringLiteral("A"),
                         sifir = QStringLiteral(" ");
    for (int i = 0; i < ekstre.rowCount(); ++i) {
        kurus += Kurus(oku(i, borc)) - Kurus(oku(i, alacak));
        ekstre.setValue(i, bakiye, kurus / 100.0);
        ekstre.setValue(i, d, kurus > 0 ? borclu : (kurus < 0 ? alacakli : sifir));
    }
}

EvrakTuru EvrakTuruBul(const QString &turadi)
{
    if (turadi == QLatin1String("Tediye") || turadi == QLatin1String("Tahsilat"))
        return EvrakTuru::Tahsilat;
    if (turadi.contains(QLatin1String("Fatura")))
        return EvrakTuru::Fatura;
    return EvrakTuru::Yok;
}

} // namespace zi::ui
