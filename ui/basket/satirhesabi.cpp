#include "ui/basket/satirhesabi.h"

#include "server/shared/para.h"

#include <cmath>

namespace zi::ui {

namespace {

// Below this the cents of an amount are worked out to within 1e-4 of a cent (the product's rounding and
// the money rule's 18 digits together), far inside kYaridanUzak.
constexpr double kHizliSinir = 1e10;
// A share of a cent this far from a half rounds the same whichever of those digits decides it.
constexpr double kYaridanUzak = 1e-3;

} // namespace

double IkiHaneYuvarla(double deger)
{
    // The money rule formats the amount and reads it back, a thousand times for the totals of a large
    // basket. An amount plainly on one side of a half cent rounds the same way by arithmetic, to the
    // double nearest to its cents over 100 as the rule's reading gives; a half cent, a zero (its sign) and
    // very large amounts are left to the rule.
    const double mutlak = std::fabs(deger);
    if (mutlak < kHizliSinir) {
        const double kurus = mutlak * 100;
        const double tam = std::floor(kurus);
        const double kesir = kurus - tam;
        if (std::fabs(kesir - 0.5) > kYaridanUzak) {
            const double yuvarlak = kesir > 0.5 ? tam + 1 : tam;
            if (yuvarlak != 0)
                return std::copysign(yuvarlak / 100, deger);
        }
    }
    return ParaYuvarla(deger);
}

double IndirimHesapla(double brut, const IndirimOranlari &oranlar)
{
    double kalan = brut;
    for (double oran : oranlar) {
        if (oran > 0)
            kalan -= kalan * oran / 100;
    }
    return kalan;
}

bool IndirimVarmi(const IndirimOranlari &oranlar)
{
    return oranlar[0] + oranlar[1] + oranlar[2] + oranlar[3] > 1;
}

double KdvCikar(double fiyat)
{
    return IkiHaneYuvarla(fiyat / 1.2);
}

int AdetOku(const QString &metin)
{
    bool tamam = false;
    const int adet = metin.trimmed().toInt(&tamam);
    return tamam ? adet : 1;
}

SatirTutarlari SatirHesapla(int adet, double fiyat, const IndirimOranlari &oranlar, double kdvoran)
{
    SatirTutarlari s;
    const double brut = fiyat * adet;
    const double kalan = IndirimHesapla(brut, oranlar);
    s.indtutar = IkiHaneYuvarla(brut - kalan);
    const double net = IkiHaneYuvarla(kalan);
    const double birimNet = adet == 0 ? 0.0 : IkiHaneYuvarla(net / adet);
    s.kdvdahiltutar = IkiHaneYuvarla(birimNet * (kdvoran / 100 + 1));
    s.geneltutar = IkiHaneYuvarla(s.kdvdahiltutar * adet);
    return s;
}

} // namespace zi::ui
