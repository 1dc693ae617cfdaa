#include "ui/announcements/ekranyukle.h"

#include "server/conversation/konusma.h"
#include "server/data/wiretext.h"
#include "ui/announcements/duyururesmi.h"

namespace zi::ui {

EkranSonucu EkranYukle(const zi::rpc::Connection &con, int i)
{
    EkranSonucu sonuc;
    std::optional<WireText> resim;
    // Stops at the first failure, which is dropped: an opening that failed has told it by its boxes, and
    // what came before a failed call stays in the result.
    static_cast<void>(Konus(con, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        sonuc.adet = c.AcilisReklamAdet();
        const TAcilisEkran *ekran = c.AcilisREklamVer(i - 1);
        if (!ekran)
            return; // a missing screen ends the load like an error
        sonuc.ekran = EkranSonucu::Ekran{ekran->Baslik(), ekran->Arama()};
        resim = ekran->ResimText();
    }));
    if (resim)
        sonuc.resim = EkranResmiCoz(*resim);
    return sonuc;
}

std::optional<QImage> EkranResmiCoz(const WireText &resim)
{
    std::optional<QImage> okunan;
    try {
        okunan = DuyuruResmiOku(HexCoz(resim), "jpeg");
    } catch (const DuyuruResmiHatasi &) {
        return std::nullopt;
    }
    if (okunan &&
        (okunan->width() > kEkranEnBuyukResim.width() || okunan->height() > kEkranEnBuyukResim.height()))
        *okunan = okunan->scaled(kEkranEnBuyukResim, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return okunan;
}

} // namespace zi::ui
