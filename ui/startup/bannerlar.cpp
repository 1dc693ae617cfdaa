#include "ui/startup/bannerlar.h"

#include "ticker/marquee/realtimemarquee.h"
#include "ui/startup/altbantresmi.h"
#include "ui/startup/bannerfilmi.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QSpacerItem>
#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace zi::ui {

namespace {

constexpr std::int64_t kParca = 1024;

bool BoyutMakul(const QSize &boyut)
{
    return boyut.isValid() && !boyut.isEmpty() && boyut.width() <= kBannerEnUzunKenar &&
           boyut.height() <= kBannerEnUzunKenar &&
           qint64(boyut.width()) * boyut.height() <= kBannerEnCokPiksel;
}

// Reads the first frame of `veri` in exactly the format `bicim`, after checking the size the picture's
// header claims: a header that lies about a huge picture is refused before anything is allocated.
std::optional<QImage> IlkKare(const QByteArray &veri, const char *bicim, QSize *boyut,
                              int *kareSayisi = nullptr)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, bicim);
    okuyucu.setAutoDetectImageFormat(false);
    okuyucu.setDecideFormatFromContent(false);
    const QSize bildirilen = okuyucu.size();
    if (!BoyutMakul(bildirilen))
        return std::nullopt;
    QImage kare;
    if (!okuyucu.read(&kare) || kare.isNull() || !BoyutMakul(kare.size()))
        return std::nullopt;
    if (boyut)
        *boyut = bildirilen;
    if (kareSayisi)
        *kareSayisi = std::max(1, okuyucu.imageCount());
    return kare;
}

quint32 Oku32(const QByteArray &v, int at)
{
    quint32 n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | quint8(v[at + i]);
    return n;
}

quint16 Oku16(const QByteArray &v, int at)
{
    return quint16(quint8(v[at]) | (quint8(v[at + 1]) << 8));
}

// The platform's decoders fill what is missing of a picture cut short; a banner must be whole. A GIF
// ends with its trailer; an uncompressed BMP holds every row its header promises.
bool GifTam(const QByteArray &v)
{
    return v.startsWith("GIF8") && v.endsWith(';');
}

bool BmpTam(const QByteArray &v)
{
    if (v.size() < 26 || !v.startsWith("BM"))
        return false;
    const quint32 bilgi = Oku32(v, 14);
    qint64 genislik = 0, yukseklik = 0;
    quint32 bit = 0, sikistirma = 0;
    if (bilgi == 12) { // the old core header
        genislik = Oku16(v, 18);
        yukseklik = Oku16(v, 20);
        bit = Oku16(v, 24);
    } else {
        if (bilgi < 40 || v.size() < 34)
            return false;
        genislik = qint32(Oku32(v, 18));
        yukseklik = qint32(Oku32(v, 22));
        bit = Oku16(v, 28);
        sikistirma = Oku32(v, 30);
    }
    if (genislik <= 0 || yukseklik == 0 || bit == 0 || bit > 32)
        return false;
    // Run-length pictures have no fixed length; the decoder alone judges them.
    if (sikistirma != 0 && sikistirma != 3 && sikistirma != 6)
        return true;
    const qint64 satir = (genislik * bit + 31) / 32 * 4;
    return qint64(Oku32(v, 10)) + satir * std::abs(yukseklik) <= v.size();
}

// A size of the same proportions as `boyut`, `yukseklik` pixels high.
QSize YuksekligeOlcekle(const QSize &boyut, int yukseklik)
{
    const qint64 genislik = qint64(boyut.width()) * yukseklik / std::max(1, boyut.height());
    return {int(std::clamp<qint64>(genislik, 1, kBannerEnUzunKenar)), yukseklik};
}

// Gives the label a player of `gif` at `boyut`, started; the label's previous player goes.
void FilmVer(QLabel &etiket, const GifBanner &gif, const QSize &boyut)
{
    delete BannerFilmi(etiket);
    new TBannerFilmi(etiket, gif.veri, boyut);
}

} // namespace

BannerKopyasi BannerKopyala(const AkisOkuyucu &oku, std::int64_t size)
{
    BannerKopyasi sonuc;
    if (size == 0)
        return sonuc;
    char parca[kParca];
    for (;;) {
        const std::int64_t okunan = oku(parca, kParca);
        if (okunan > 0)
            sonuc.veri.append(parca, qsizetype(std::min(okunan, kParca)));
        // A copy already longer than the server said can never match: stop reading there.
        if (okunan != kParca || sonuc.veri.size() > size)
            break;
    }
    sonuc.durum = sonuc.veri.size() == size ? BannerKopyasi::Tamam : BannerKopyasi::Uyusmaz;
    if (sonuc.durum != BannerKopyasi::Tamam)
        sonuc.veri.clear();
    return sonuc;
}

std::optional<GifBanner> GifCoz(const QByteArray &veri)
{
    QSize boyut;
    int kareSayisi = 0;
    if (!GifTam(veri) || !IlkKare(veri, "gif", &boyut, &kareSayisi))
        return std::nullopt;
    return GifBanner{veri, boyut, kareSayisi};
}

std::optional<QImage> BmpCoz(const QByteArray &veri)
{
    if (!BmpTam(veri))
        return std::nullopt;
    std::optional<QImage> resim = IlkKare(veri, "bmp", nullptr);
    if (!resim)
        return std::nullopt;
    if (resim->height() > kBantEnYuksek)
        *resim = resim->scaled(YuksekligeOlcekle(resim->size(), kBantEnYuksek), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    return resim->convertToFormat(QImage::Format_RGB32);
}

void BasBannerYerlestir(QBoxLayout &yatay, QLabel &RxGIFAnimator1)
{
    RxGIFAnimator1.setFixedHeight(kBasBannerYuksekligi);
    RxGIFAnimator1.setScaledContents(true);
    RxGIFAnimator1.setMinimumWidth(1);
    RxGIFAnimator1.setMaximumWidth(std::max(1, RxGIFAnimator1.pixmap().width()));
    // The lines take their full width before anything else grows (a stretching item counts only its
    // minimum); the banner, the one stretching item, grows next, up to its width; the space beside the
    // lines, which only expands, takes what is left.
    yatay.addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    yatay.addWidget(&RxGIFAnimator1, 1);
}

void BasBannerYukle(QLabel &RxGIFAnimator1, const GifBanner &gif)
{
    FilmVer(RxGIFAnimator1, gif,
            {std::min(gif.boyut.width(), kBasBannerKareGenisligi), kBasBannerYuksekligi});
    RxGIFAnimator1.setMaximumWidth(gif.boyut.width());
}

void UstBannerYukle(QLabel &RxGIFAnimator2, const GifBanner &gif)
{
    const QSize boyut =
        gif.boyut.height() > kBantEnYuksek ? YuksekligeOlcekle(gif.boyut, kBantEnYuksek) : gif.boyut;
    FilmVer(RxGIFAnimator2, gif, boyut);
    RxGIFAnimator2.setFixedHeight(boyut.height());
}

void UstBannerKapat(QLabel &RxGIFAnimator2)
{
    delete BannerFilmi(RxGIFAnimator2);
    RxGIFAnimator2.clear();
    RxGIFAnimator2.setFixedHeight(0);
}

void AltBannerYukle(QFrame &Panel5, TRealTimeMarquee &RealTimeMarquee1, TAltBantResmi &Image3,
                    const QImage &resim)
{
    Image3.Ata(resim);
    {
        // The strip scrolls one owner-drawn item, which takes the picture each time it is drawn anew.
        const std::lock_guard kilit(RealTimeMarquee1);
        TMarqueeCollection *ogeler = RealTimeMarquee1.Items();
        if (ogeler->Count() != 1 || ogeler->Items(0)->Style() != msOwnerDraw) {
            ogeler->Clear();
            ogeler->Add()->SetStyle(msOwnerDraw);
        }
        ogeler->UnprepareAll();
    }
    RealTimeMarquee1.show();
    RealTimeMarquee1.SetActive(true);
    RealTimeMarquee1.setFixedHeight(resim.height());
    Panel5.setFixedHeight(resim.height() + 40);
}

void AltBannerKapat(QFrame &Panel5)
{
    Panel5.setFixedHeight(40);
}

} // namespace zi::ui
