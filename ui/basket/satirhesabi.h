#pragma once
// The money of one basket line as the add-to-basket dialog works it out: the discount cascade, the
// discount amount, the VAT-included unit price and the line total, every box at two decimals.
#include <QString>
#include <array>

namespace zi::ui {

using IndirimOranlari = std::array<double, 4>;

// Halves away from zero, as every amount box of the dialog keeps its value.
double IkiHaneYuvarla(double deger);

// The gross amount less each rate above 0 in turn, each taken from what the previous ones left.
double IndirimHesapla(double brut, const IndirimOranlari &oranlar);

// Whether the rates add up to more than 1 (a negative rate counts too); only then is the discount shown.
bool IndirimVarmi(const IndirimOranlari &oranlar);

// The price without a VAT of 20 %, kept at two decimals (F4).
double KdvCikar(double fiyat);

// The quantity as the box's text gives it: a text that is not a whole number counts as 1, the minimum.
int AdetOku(const QString &metin);

struct SatirTutarlari
{
    double indtutar = 0;      // discount amount of the line
    double kdvdahiltutar = 0; // VAT-included unit price
    double geneltutar = 0;    // line total
};

// `fiyat` and the rates as their boxes hold them; `kdvoran` in percent. A quantity of 0 gives 0 unit
// net, VAT-included price and total instead of failing.
SatirTutarlari SatirHesapla(int adet, double fiyat, const IndirimOranlari &oranlar, double kdvoran);

} // namespace zi::ui
