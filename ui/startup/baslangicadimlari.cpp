#include "ui/startup/baslangicadimlari.h"

#include "server/shared/arkaplan.h"

#include <QLabel>

void AnaBilgiAl(BaslangicBaglami &b)
{
    const QString kullanici = b.bilgi.ADI();
    const QString cari = b.bilgi.CariAdi();
    const QString satici = b.bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + b.bilgi.SaticiTelefon() +
                           QStringLiteral(" email: ") + b.bilgi.SaticiMail();
    AnaIplikteCalistir(b.pencere, [&b, kullanici, cari, satici] {
        b.kullanicilbl->setText(kullanici);
        b.cariadilbl->setText(cari);
        b.saticilbl->setText(satici);
    });
}

// The ticker, the banners, the announcement count and the badges come with the header and tab screens;
// until then these steps leave the window as it is laid out.
void KayanYaziAl(BaslangicBaglami &) {}
void BannerREsimAl(BaslangicBaglami &) {}
void BannerREsimAlUst(BaslangicBaglami &) {}
void BannerREsimAlAlt(BaslangicBaglami &) {}
void AcilisReklamAdetAl(BaslangicBaglami &) {}
void BalonYaz(BaslangicBaglami &) {}
