#include "ui/basket/satirhesabi.h"

#include "server/shared/para.h"

namespace zi::ui {

double IkiHaneYuvarla(double deger)
{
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
