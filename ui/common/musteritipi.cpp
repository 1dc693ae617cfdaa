#include "ui/common/musteritipi.h"

namespace zi::ui {

const TipGorunumu &Gorunum(qint32 tip)
{
    static const TipGorunumu temsilci{.cariSecer = true, .stokMiktarlariniGorur = true};
    static const TipGorunumu yonetici{
        .cariSecer = true, .stokMiktarlariniGorur = true, .fiyatlariDegistirir = true};
    static const TipGorunumu bayi{.durumuGorur = false};
    static const TipGorunumu kampanyasizBayi{.kampanyalariGorur = false};
    static const TipGorunumu tipsiz{.elimizdekiniGorur = false};
    static const TipGorunumu yerlesim{};
    switch (static_cast<MusteriTipi>(tip)) {
    case MusteriTipi::Tipsiz:
        return tipsiz;
    case MusteriTipi::Temsilci:
        return temsilci;
    case MusteriTipi::Yonetici:
        return yonetici;
    case MusteriTipi::Bayi:
        return bayi;
    case MusteriTipi::KampanyasizBayi:
        return kampanyasizBayi;
    }
    return yerlesim;
}

} // namespace zi::ui
