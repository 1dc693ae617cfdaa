// Money rounding as the formatting routine of the original platform did it: the value is first written
// with 18 significant digits, and the half is decided on those digits, away from zero. This is why the
// double nearest to 1.005 (1.00499999999999989...) gives 1.00 while 0.125 gives 0.13.
#include "utils.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Kurus
{
    bool eksi = false;
    std::string rakamlar; // the amount in hundredths, decimal digits without leading zeros ("0" for zero)
};

Kurus kurusaCevir(double deger)
{
    char tampon[64];
    // 17 digits after the point in scientific form: 18 significant digits.
    const auto [son, hata] =
        std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::scientific, 17);
    const std::string metin(tampon, hata == std::errc() ? son : tampon);

    Kurus k;
    std::string d;
    size_t i = 0;
    if (i < metin.size() && metin[i] == '-') {
        k.eksi = true;
        ++i;
    }
    for (; i < metin.size() && metin[i] != 'e'; ++i) {
        if (metin[i] != '.')
            d.push_back(metin[i]);
    }
    const int us = i < metin.size() ? std::stoi(metin.substr(i + 1)) : 0;

    const long tamHane = static_cast<long>(us) + 1; // digits before the decimal point
    const long kesim = tamHane + 2;                 // digits kept: through the second decimal
    std::string tutulan;
    if (kesim >= static_cast<long>(d.size())) {
        tutulan = d + std::string(static_cast<size_t>(kesim) - d.size(), '0');
    } else if (kesim >= 0) {
        tutulan = d.substr(0, static_cast<size_t>(kesim));
        if (d[static_cast<size_t>(kesim)] >= '5') {
            int j = static_cast<int>(tutulan.size()) - 1;
            for (; j >= 0 && tutulan[static_cast<size_t>(j)] == '9'; --j)
                tutulan[static_cast<size_t>(j)] = '0';
            if (j >= 0)
                ++tutulan[static_cast<size_t>(j)];
            else
                tutulan.insert(tutulan.begin(), '1');
        }
    }
    const size_t ilk = tutulan.find_first_not_of('0');
    k.rakamlar = ilk == std::string::npos ? std::string("0") : tutulan.substr(ilk);
    if (k.rakamlar == "0")
        k.eksi = false;
    return k;
}

} // namespace

double ParaYuvarla(double deger)
{
    if (!std::isfinite(deger))
        return deger;
    const Kurus k = kurusaCevir(deger);
    const std::string metin = (k.eksi ? "-" : "") + k.rakamlar + "e-2";
    double sonuc = 0;
    std::from_chars(metin.data(), metin.data() + metin.size(), sonuc);
    return sonuc;
}

QString ParaBicimle(double deger, const QLocale &yerel)
{
    if (!std::isfinite(deger))
        return yerel.toString(deger);
    const Kurus k = kurusaCevir(deger);
    std::string r = k.rakamlar;
    if (r.size() < 3)
        r.insert(0, 3 - r.size(), '0');
    const std::string tam = r.substr(0, r.size() - 2);
    const std::string kesir = r.substr(r.size() - 2);

    QString sonuc;
    if (k.eksi)
        sonuc += yerel.negativeSign();
    const QString grup = yerel.groupSeparator();
    for (size_t i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            sonuc += grup;
        sonuc += QLatin1Char(tam[i]);
    }
    sonuc += yerel.decimalPoint();
    sonuc += QLatin1String(kesir.data(), static_cast<qsizetype>(kesir.size()));
    return sonuc;
}
