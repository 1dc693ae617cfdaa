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
#include <optional>
#include <stdexcept>
#include <vector>

namespace zi::ui {

namespace {

using BannerUyesi = TStream *(TServerMethods1Client::*)(std::int64_t &size);

// One banner's conversation, by the copying rule: no picture from the server runs `kapat` (for a banner
// that has such a step), a copy of the announced length that decodes (`coz`, here on the pool thread) goes
// to `yukle`; anything else leaves the banner as it is. The banners report no failure of their own:
// whatever fails (the call, the copy, the decoding, the step on the GUI thread, all inside the
// conversation) leaves the banner as far as the failing step had brought it.
template<class Resim>
void BannerYukle(BaslangicBaglami &b, BannerUyesi uye, const std::function<void()> &kapat,
                 const std::function<std::optional<Resim>(const QByteArray &)> &coz,
                 const std::function<void(const Resim &)> &yukle)
{
    static_cast<void>(Konus(*b.sablon, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        std::int64_t size = 0;
        TStream *akis = (c.*uye)(size);
        if (!akis)
            throw std::runtime_error("akış yok");
        akis->seek(0);
        const BannerKopyasi kopya =
            BannerKopyala([akis](char *hedef, std::int64_t en) { return akis->read(hedef, en); }, size);
        if (kopya.durum == BannerKopyasi::Bos) {
            if (kapat)
                AnaIplikteCalistir(b.pencere, kapat);
            return;
        }
        if (kopya.durum != BannerKopyasi::Tamam)
            return;
        if (const std::optional<Resim> resim = coz(kopya.veri))
            AnaIplikteCalistir(b.pencere, [&yukle, &resim] { yukle(*resim); });
    }));
}

bool CagriBozuldu(const KonusmaSonucu &sonuc)
{
    return sonuc.Sonuc() == KonusmaSonucu::Durum::Hata;
}

} // namespace

BaslangicBaglami::BaslangicBaglami(QWidget &pencere, const Baglam &baglam,
                                   const BaslangicKontrolleri &kontroller)
    : pencere(&pencere)
    , sablon(baglam.bag->clone())
    , k(kontroller)
{
    bilgi.Kopyala(*baglam.bilgi);
}

void BaslangicIsiniBaslat(QWidget &pencere, const Baglam &baglam, const BaslangicKontrolleri &kontroller,
                          std::function<void(qint32 acilisadet)> bitti)
{
    // The window may go away while the work runs (the program's end does not wait for it). So the work
    // reads its own copies and reaches the window only through hand-overs that run while it lives; and the
    // window never waits for the work, which may be waiting for the GUI thread in a hand-over or in a
    // message box a step raises.
    auto b = std::make_shared<BaslangicBaglami>(pencere, baglam, kontroller);
    auto sonuc = std::make_shared<KonusmaSonucu>();
    const QPointer<QWidget> koruyucu(&pencere);
    Async([b, sonuc] {
        *sonuc = BaslangicAdimlari(*b);
    })->Await([koruyucu, b, sonuc, bitti = std::move(bitti)] {
        if (koruyucu && bitti)
            bitti(b->acilisadet.load());
        // A failed call that ended the steps early is told after the continuation, as the default error
        // report tells work that failed.
        sonuc->Bildir(Bildirim::HataMetniyle);
    });
}

KonusmaSonucu BaslangicAdimlari(BaslangicBaglami &b)
{
    AnaBilgiAl(b);
    if (KonusmaSonucu sonuc = KayanYaziAl(b); CagriBozuldu(sonuc))
        return sonuc;
    BannerREsimAl(b);
    BannerREsimAlUst(b);
    BannerREsimAlAlt(b);
    AcilisReklamAdetAl(b);
    return BalonYaz(b);
}

void AnaBilgiAl(BaslangicBaglami &b)
{
    const QString kullanici = b.bilgi.ADI();
    const QString cari = b.bilgi.CariAdi();
    const QString satici = b.bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + b.bilgi.SaticiTelefon() +
                           QStringLiteral(" email: ") + b.bilgi.SaticiMail();
    AnaIplikteCalistir(b.pencere, [k = b.k, kullanici, cari, satici] {
        // The names are the server's: shown as they are, never read as markup.
        for (QLabel *l : {k.kullanicilbl, k.cariadilbl, k.saticilbl})
            l->setTextFormat(Qt::PlainText);
        k.kullanicilbl->setText(kullanici);
        k.cariadilbl->setText(cari);
        k.saticilbl->setText(satici);
    });
}

KonusmaSonucu KayanYaziAl(BaslangicBaglami &b)
{
    QString metin;
    const KonusmaSonucu sonuc = Konus(*b.sablon, Acilis::DeneyerekSonMesajla,
                                      [&](TServerMethods1Client &c) { metin = c.KayanYaziGetir(); });
    // The ticker is a control of the window: it is changed in a hand-over, which runs only while the window
    // lives, and under the ticker's own lock, which its timer thread takes too.
    if (sonuc) {
        TRealTimeMarquee *kayanyazi = b.k.kayanyazi;
        AnaIplikteCalistir(b.pencere, [kayanyazi, metin] { KayanYaziYaz(*kayanyazi, metin); });
    }
    return sonuc;
}

void BannerREsimAl(BaslangicBaglami &b)
{
    QLabel *etiket = b.k.RxGIFAnimator1;
    // No picture from the server: the built-in header banner stays.
    BannerYukle<GifBanner>(b, &TServerMethods1Client::BannerResimVer, {}, GifCoz,
                           [etiket](const GifBanner &gif) { BasBannerYukle(*etiket, gif); });
}

void BannerREsimAlUst(BaslangicBaglami &b)
{
    QLabel *etiket = b.k.RxGIFAnimator2;
    BannerYukle<GifBanner>(
        b, &TServerMethods1Client::BannerResimVer2, [etiket] { UstBannerKapat(*etiket); }, GifCoz,
        [etiket](const GifBanner &gif) { UstBannerYukle(*etiket, gif); });
}

void BannerREsimAlAlt(BaslangicBaglami &b)
{
    const BaslangicKontrolleri k = b.k;
    BannerYukle<QImage>(
        b, &TServerMethods1Client::BannerResimVer3, [k] { AltBannerKapat(*k.Panel5); },
        // Ten bytes or fewer cannot be a bitmap.
        [](const QByteArray &veri) { return veri.size() < 11 ? std::nullopt : BmpCoz(veri); },
        [k](const QImage &resim) { AltBannerYukle(*k.Panel5, *k.RealTimeMarquee1, *k.Image3, resim); });
}

void AcilisReklamAdetAl(BaslangicBaglami &b)
{
    // Its own failures leave the count 0: no opening announcements are shown then.
    b.acilisadet = 0;
    qint32 adet = 0;
    if (!Konus(*b.sablon, Acilis::DeneyerekSonMesajla,
               [&](TServerMethods1Client &c) { adet = c.AcilisReklamAdet(); }))
        return;
    // A count below zero is no count: it must neither open the announcements nor show as one.
    adet = std::max(adet, 0);
    b.acilisadet = adet;
    QTabWidget *sekmeler = b.k.sekmeler.sPageControl1;
    QWidget *duyurular = b.k.sekmeler.sTabSheetduyuru;
    AnaIplikteCalistir(b.pencere, [sekmeler, duyurular, adet] {
        SekmeBasligiYaz(*sekmeler, *duyurular, adet, QStringLiteral("Duyurular"));
    });
}

KonusmaSonucu BalonYaz(BaslangicBaglami &b)
{
    std::vector<BalonSatiri> satirlar;
    const KonusmaSonucu sonuc = Konus(*b.sablon, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        TDBXReader *okuyucu = c.BalonGetir(Kopya(b.bilgi));
        while (okuyucu && okuyucu->next())
            satirlar.push_back({okuyucu->getInt32(0), okuyucu->getInt32(1), okuyucu->getInt32(2),
                                okuyucu->getInt32(3), okuyucu->getDouble(4)});
    });
    if (sonuc && !satirlar.empty())
        AnaIplikteCalistir(b.pencere,
                           [sekmeler = b.k.sekmeler, satirlar] { BalonlariYaz(sekmeler, satirlar); });
    return sonuc;
}

} // namespace zi::ui
