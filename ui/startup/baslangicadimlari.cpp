#include "ui/startup/baslangicadimlari.h"

#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "ui/common/sekmeyukleyici.h"
#include "ui/startup/balonlar.h"
#include "ui/startup/bannerlar.h"
#include "ui/startup/kayanyazi.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

namespace zi::ui {

namespace {

using BannerUyesi = TStream *(TServerMethods1Client::*)(std::int64_t &size);

// One banner's conversation and its copy by the copying rule; null when the connection could not be
// opened. A failure of the call or of the copy throws, for the loader to swallow.
std::optional<BannerKopyasi> BannerAl(const BaslangicBaglami &b, BannerUyesi uye)
{
    std::optional<BannerKopyasi> kopya;
    Konus(*b.sablon, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
        std::int64_t size = 0;
        TStream *akis = (c.*uye)(size);
        if (!akis)
            throw std::runtime_error("akış yok");
        akis->seek(0);
        kopya = BannerKopyala([akis](char *hedef, std::int64_t en) { return akis->read(hedef, en); }, size);
    });
    return kopya;
}

// The banner loaders report no failure of their own: a banner that could not be had stays as it was.
template<typename F>
void SessizceYukle(F &&yukle)
{
    try {
        yukle();
    } catch (...) {
    }
}

} // namespace

void AnaBilgiAl(BaslangicBaglami &b)
{
    const QString kullanici = b.bilgi.ADI();
    const QString cari = b.bilgi.CariAdi();
    const QString satici = b.bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + b.bilgi.SaticiTelefon() +
                           QStringLiteral(" email: ") + b.bilgi.SaticiMail();
    AnaIplikteCalistir(b.pencere, [&b, kullanici, cari, satici] {
        // The names are the server's: shown as they are, never read as markup.
        for (QLabel *l : {b.kullanicilbl, b.cariadilbl, b.saticilbl})
            l->setTextFormat(Qt::PlainText);
        b.kullanicilbl->setText(kullanici);
        b.cariadilbl->setText(cari);
        b.saticilbl->setText(satici);
    });
}

void KayanYaziAl(BaslangicBaglami &b)
{
    // A failure of the call itself ends the start-up work, which reports it.
    QString metin;
    if (!Konus(*b.sablon, BaglantiUyarisi::SonMesajla,
               [&](TServerMethods1Client &c) { metin = c.KayanYaziGetir(); }))
        return;
    // The ticker is a control of the window: it is changed in a hand-over, which runs only while the window
    // lives, and under the ticker's own lock, which its timer thread takes too.
    TRealTimeMarquee *kayanyazi = b.kayanyazi;
    AnaIplikteCalistir(b.pencere, [kayanyazi, metin] { KayanYaziYaz(*kayanyazi, metin); });
}

void BannerREsimAl(BaslangicBaglami &b)
{
    SessizceYukle([&b] {
        const std::optional<BannerKopyasi> kopya = BannerAl(b, &TServerMethods1Client::BannerResimVer);
        // No picture from the server: the built-in header banner stays.
        if (!kopya || kopya->durum != BannerKopyasi::Tamam)
            return;
        const std::optional<GifBanner> gif = GifCoz(kopya->veri);
        if (!gif)
            return;
        QLabel *etiket = b.RxGIFAnimator1;
        AnaIplikteCalistir(b.pencere, [etiket, gif = *gif] { BasBannerYukle(*etiket, gif); });
    });
}

void BannerREsimAlUst(BaslangicBaglami &b)
{
    SessizceYukle([&b] {
        const std::optional<BannerKopyasi> kopya = BannerAl(b, &TServerMethods1Client::BannerResimVer2);
        if (!kopya || kopya->durum == BannerKopyasi::Uyusmaz)
            return;
        QLabel *etiket = b.RxGIFAnimator2;
        if (kopya->durum == BannerKopyasi::Bos) {
            AnaIplikteCalistir(b.pencere, [etiket] { UstBannerKapat(*etiket); });
            return;
        }
        const std::optional<GifBanner> gif = GifCoz(kopya->veri);
        if (!gif)
            return;
        AnaIplikteCalistir(b.pencere, [etiket, gif = *gif] { UstBannerYukle(*etiket, gif); });
    });
}

void BannerREsimAlAlt(BaslangicBaglami &b)
{
    SessizceYukle([&b] {
        const std::optional<BannerKopyasi> kopya = BannerAl(b, &TServerMethods1Client::BannerResimVer3);
        if (!kopya || kopya->durum == BannerKopyasi::Uyusmaz)
            return;
        QFrame *panel = b.Panel5;
        if (kopya->durum == BannerKopyasi::Bos) {
            AnaIplikteCalistir(b.pencere, [panel] { AltBannerKapat(*panel); });
            return;
        }
        // Ten bytes or fewer cannot be a bitmap.
        if (kopya->veri.size() < 11)
            return;
        const std::optional<QImage> resim = BmpCoz(kopya->veri);
        if (!resim)
            return;
        TRealTimeMarquee *serit = b.RealTimeMarquee1;
        TAltBantResmi *Image3 = b.Image3;
        AnaIplikteCalistir(b.pencere, [panel, serit, Image3, resim = *resim] {
            AltBannerYukle(*panel, *serit, *Image3, resim);
        });
    });
}

void AcilisReklamAdetAl(BaslangicBaglami &b)
{
    b.acilisadet = 0;
    try {
        qint32 adet = 0;
        if (!Konus(*b.sablon, BaglantiUyarisi::SonMesajla,
                   [&](TServerMethods1Client &c) { adet = c.AcilisReklamAdet(); }))
            return;
        // A count below zero is no count: it must neither open the announcements nor show as one.
        adet = std::max(adet, 0);
        b.acilisadet = adet;
        QTabWidget *sekmeler = b.sPageControl1;
        QWidget *duyurular = b.sTabSheetduyuru;
        AnaIplikteCalistir(b.pencere, [sekmeler, duyurular, adet] {
            zi::ui::SekmeBasligiYaz(*sekmeler, *duyurular, adet, QStringLiteral("Duyurular"));
        });
    } catch (...) {
        b.acilisadet = 0;
    }
}

void BalonYaz(BaslangicBaglami &b)
{
    // A failure of the call itself ends the start-up work, which reports it.
    std::vector<BalonSatiri> satirlar;
    if (!Konus(*b.sablon, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
            TDBXReader *okuyucu = c.BalonGetir(Kopya(b.bilgi));
            while (okuyucu && okuyucu->next())
                satirlar.push_back({okuyucu->getInt32(0), okuyucu->getInt32(1), okuyucu->getInt32(2),
                                    okuyucu->getInt32(3), okuyucu->getDouble(4)});
        }))
        return;
    if (satirlar.empty())
        return;
    const BalonSekmeleri sekmeler{b.sPageControl1, b.ssepet,          b.syeniler,
                                  b.skampanyali,   b.sTabSheetduyuru, b.sTabbakiyeler};
    AnaIplikteCalistir(b.pencere, [sekmeler, satirlar] { BalonlariYaz(sekmeler, satirlar); });
}

} // namespace zi::ui
